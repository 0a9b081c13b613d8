/*
 * Turns the program's arguments into a RunOptions in one pass from left to right, and holds the
 * help text. ParseCommandLine splits an argument into name and value, sets the flags itself and
 * passes the rest to ApplyValue, which checks a value before storing it. The first bad argument
 * ends the pass with a message in `error`; what earlier arguments set stays set. A repeated option
 * replaces the earlier value, except --screenshot-at, which adds to a list.
 */
#include "platform/desktop/CommandLine.h"

#include <climits>
#include <cstdlib>

namespace desktop {
namespace {

// A whole decimal number in [low, high]; no sign, blanks or trailing characters.
bool ParseInt(const std::string& text, int low, int high, int& out) {
    // Nine digits at most keep the number below 1,000,000,000, so it fits an int and a 32-bit
    // long. Leading zeros count too: "0000000001" is refused.
    if (text.empty() || text.size() > 9) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < low || value > high) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// not all digits. Both sides are read into locals, so a bad height leaves `options` as it was.
bool ParseWindowSize(const std::string& text, RunOptions& options) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    int width = 0;
    int height = 0;
    if (!ParseInt(text.substr(0, x), 1, kMaxWindowSide, width) ||
        !ParseInt(text.substr(x + 1), 1, kMaxWindowSide, height)) {
        return false;
    }
    options.width = width;
    options.height = height;
    return true;
}

// Applies option `name` with `value`; false with `error` set when the value does not fit.
bool ApplyValue(const std::string& name, const std::string& value, RunOptions& options, std::string& error) {
    if (name == "--window") {
        if (!ParseWindowSize(value, options)) {
            error = "--window wants WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxWindowSide) +
                    ", not '" + value + "'";
            return false;
        }
        return true;
    }
    if (name == "--frames") {
        if (!ParseInt(value, 1, INT_MAX, options.frames)) {
            error = "--frames wants a whole number of frames above 0, not '" + value + "'";
            return false;
        }
        return true;
    }
    if (name == "--screenshot-at") {
        const size_t colon = value.find(':');
        FrameShot shot;
        // The missing colon is tested first, because the other two tests use its position.
        // Splitting at the first colon lets the file name hold more of them: "5:a:b" writes frame
        // 5 to "a:b".
        if (colon == std::string::npos || !ParseInt(value.substr(0, colon), 1, INT_MAX, shot.frame) ||
            colon + 1 == value.size()) {
            error = "--screenshot-at wants FRAME:FILE with a frame above 0, not '" + value + "'";
            return false;
        }
        shot.file = value.substr(colon + 1);
        options.screenshotsAt.push_back(shot);
        return true;
    }
    // The path options end up here, and --resources is whatever the names below do not match. A
    // name added to TakesValue therefore needs its own case, or its value lands in
    // `options.resources`.
    if (value.empty()) {
        error = name + " wants a non-empty path";
        return false;
    }
    (name == "--screenshot" ? options.screenshot
     : name == "--input"    ? options.input
                            : options.resources) = value;
    return true;
}

bool TakesValue(const std::string& name) {
    return name == "--window" || name == "--frames" || name == "--screenshot" || name == "--resources" ||
           name == "--input" || name == "--screenshot-at";
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, RunOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        const size_t equals = name.find('=');
        // The first '=' splits, so "--input=a=b" has the value "a=b".
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            inlineValue = true;
        }
        if (name == "--headless" || name == "--help" || name == "-h") {
            if (inlineValue) {
                error = name + " takes no value";
                return false;
            }
            (name == "--headless" ? options.headless : options.showHelp) = true;
            continue;
        }
        if (!TakesValue(name)) {
            error = "unknown argument '" + args[i] + "'";
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like, even when it starts with "--",
            // and the index moves on so that it is not read as an option again.
            value = args[++i];
        }
        if (!ApplyValue(name, value, options, error)) {
            return false;
        }
    }
    return true;
}

std::string CommandLineUsage() {
    return "usage: lumo24 [options]\n"
           "  --window WxH       window size in pixels (default 1280x720)\n"
           "  --headless         no window: draw frames off-screen\n"
           "  --frames N         run N frames, then exit\n"
           "  --screenshot FILE  write the last frame to FILE as PNG\n"
           "  --resources DIR    folder of the pictures, fonts and sounds\n"
           "  --input FILE       replay the timed input events of FILE, frame by frame\n"
           "  --screenshot-at FRAME:FILE  write frame FRAME to FILE as PNG (repeatable)\n"
           "  --help             this text\n";
}

}  // namespace desktop
