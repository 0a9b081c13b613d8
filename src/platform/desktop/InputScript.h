#pragma once
// A script of timed input events that the desktop host replays frame by frame (`--input FILE`), so a
// session can be run again exactly: the same touches, keys and text at the same frames.
//
// One event a line; blank lines and lines starting with '#' are skipped. FRAME is the number of
// frames run before the event is delivered (0: before the first frame); X and Y are window pixels
// from the top-left corner.
//
//   FRAME tap X Y        press at FRAME, release at FRAME + 1 (touch 0, as the left mouse button)
//   FRAME down X Y       press
//   FRAME move X Y       move the pressed touch
//   FRAME up X Y         release
//   FRAME key NAME       press and release a key, by its SDL name ("Return", "Backspace", "Tab", "A")
//   FRAME text TEXT      type TEXT (the rest of the line, UTF-8) into the edit box holding the keyboard
//
// Events of one frame are delivered in the order they are listed.

#include <SDL.h>

#include <string>
#include <vector>

namespace desktop {

struct ScriptedEvent {
    int frame = 0;
    SDL_Event event{};
};

// Parses a script; false with `error` naming the line ("line 3: ...") when a line does not fit.
bool ParseInputScript(const std::string& text, std::vector<ScriptedEvent>& events, std::string& error);
// Reads and parses the file.
bool LoadInputScript(const std::string& path, std::vector<ScriptedEvent>& events, std::string& error);

}  // namespace desktop
