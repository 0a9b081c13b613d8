/*
 * Turns a text script into SDL events sorted by frame. LoadInputScript reads the file,
 * ParseInputScript walks its lines and ParseLine makes the events of one line. A line is a frame
 * number followed by tap, down, move or up with X and Y, by key with a key name, or by text with
 * the characters to type; blank lines and lines starting with # are skipped. `events` is replaced
 * only when the whole script parses, so a failure leaves it unchanged.
 */
#include "platform/desktop/InputScript.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

constexpr int kMaxCoordinate = 1 << 20;
// A tap puts its release on frame + 1, which must not overflow an int.
constexpr int kMaxFrame = INT_MAX - 2;

// Reads the next word, which must be digits throughout: "-3" and "12a" fail. The limit of nine
// digits also keeps std::stol from throwing on a number too large.
bool ReadNumber(std::istringstream& in, int low, int high, int& out) {
    std::string word;
    if (!(in >> word) || word.empty() || word.size() > 9 ||
        word.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const long value = std::stol(word);
    if (value < low || value > high) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

ScriptedEvent Mouse(int frame, Uint32 type, int x, int y) {
    ScriptedEvent scripted;
    scripted.frame = frame;
    SDL_Event& e = scripted.event;
    e.type = type;
    // SDL_Event is a union, so only the fields that belong to `type` may be written.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    return scripted;
}

ScriptedEvent KeyEvent(int frame, Uint32 type, SDL_Keycode key) {
    ScriptedEvent scripted;
    scripted.frame = frame;
    scripted.event.type = type;
    scripted.event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    scripted.event.key.keysym.sym = key;
    scripted.event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return scripted;
}

// SDL's text events hold at most 31 bytes: the text is cut between whole UTF-8 characters.
void AddText(int frame, const std::string& text, std::vector<ScriptedEvent>& out) {
    // One byte stays free for the zero that ends the text.
    constexpr std::size_t kChunk = sizeof(SDL_TextInputEvent::text) - 1;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + kChunk);
        // text[end] would open the next piece. While it is a UTF-8 continuation byte (10xxxxxx),
        // the cut moves back to the start of that character: with 30 ASCII letters and a two-byte
        // letter, the cut goes from 31 to 30 and the letter moves whole into the next event.
        while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        ScriptedEvent scripted;
        scripted.frame = frame;
        scripted.event.type = SDL_TEXTINPUT;
        std::memcpy(scripted.event.text.text, text.data() + start, end - start);
        out.push_back(scripted);
        start = end;
    }
}

// One line; false with `error` set.
bool ParseLine(const std::string& line, std::vector<ScriptedEvent>& out, std::string& error) {
    std::istringstream in(line);
    int frame = 0;
    std::string verb;
    if (!ReadNumber(in, 0, kMaxFrame, frame) || !(in >> verb)) {
        error = "wants FRAME and an event";
        return false;
    }
    if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
        int x = 0;
        int y = 0;
        std::string extra;
        // Reading a further word must fail, so anything after Y makes the line an error.
        if (!ReadNumber(in, 0, kMaxCoordinate, x) || !ReadNumber(in, 0, kMaxCoordinate, y) || (in >> extra)) {
            error = verb + " wants X Y in window pixels";
            return false;
        }
        if (verb == "tap") {
            // "5 tap 10 20" presses at frame 5 and releases at frame 6, so a frame can run with
            // the button down.
            out.push_back(Mouse(frame, SDL_MOUSEBUTTONDOWN, x, y));
            out.push_back(Mouse(frame + 1, SDL_MOUSEBUTTONUP, x, y));
        } else {
            out.push_back(Mouse(frame,
                                verb == "down" ? SDL_MOUSEBUTTONDOWN
                                : verb == "up" ? SDL_MOUSEBUTTONUP
                                               : SDL_MOUSEMOTION,
                                x, y));
        }
        return true;
    }
    if (verb == "key") {
        std::string name;
        // Reads to the end of the line, because key names such as "Left Shift" contain blanks.
        std::getline(in >> std::ws, name);
        const SDL_Keycode key = name.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(name.c_str());
        if (key == SDLK_UNKNOWN) {
            error = "unknown key '" + name + "'";
            return false;
        }
        out.push_back(KeyEvent(frame, SDL_KEYDOWN, key));
        out.push_back(KeyEvent(frame, SDL_KEYUP, key));
        return true;
    }
    if (verb == "text") {
        std::string text;
        // Just one character is dropped, so further blanks belong to the typed text. With nothing
        // after the verb, `text` stays empty and the line adds no events.
        in.get();  // the blank after the verb
        std::getline(in, text);
        AddText(frame, text, out);
        return true;
    }
    error = "unknown event '" + verb + "'";
    return false;
}

}  // namespace

bool ParseInputScript(const std::string& text, std::vector<ScriptedEvent>& events, std::string& error) {
    std::vector<ScriptedEvent> parsed;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The file is opened in binary mode, so lines ending in CR LF still carry the CR, which
        // would otherwise become part of a key name or typed text.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::string why;
        if (!ParseLine(line, parsed, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    // A tap's release may belong after events of later lines, so even a script written in order
    // needs sorting. The sort must be stable: a key's press and release share a frame and have to
    // keep their order.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    events = std::move(parsed);
    return true;
}

bool LoadInputScript(const std::string& path, std::vector<ScriptedEvent>& events, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    // An empty file leaves `text` empty, which parses as a script without events.
    text << file.rdbuf();
    if (!ParseInputScript(text.str(), events, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace desktop
