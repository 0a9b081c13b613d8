#pragma once
// The command line of `lumo24`: window size, off-screen mode, frame count, screenshots, resources and
// an input script to replay.

#include <string>
#include <vector>

namespace desktop {

// A picture of the frame with this number (the count of frames run, from 1), written as PNG.
struct FrameShot {
    int frame = 0;
    std::string file;
};

struct RunOptions {
    int width = 1280;
    int height = 720;
    // No window: frames are drawn off-screen. Also chosen by itself when there is no display.
    bool headless = false;
    // Frames to run before exiting; 0 runs until the window is closed or the application ends.
    int frames = 0;
    // Where the last frame is written as PNG at exit; empty writes nothing.
    std::string screenshot;
    // The resource folder; empty keeps the setting (LUMO24_RESOURCES).
    std::string resources;
    // A script of timed input events (see InputScript.h); empty replays nothing.
    std::string input;
    // Pictures along the way (`--screenshot-at FRAME:FILE`, as often as wanted).
    std::vector<FrameShot> screenshotsAt;
    bool showHelp = false;
};

// The largest window side accepted, far above any real screen, so a typo cannot ask for gigabytes.
constexpr int kMaxWindowSide = 16384;

// Parses the arguments after the program name into `options`. False, with `error` naming the bad
// argument, on an unknown option, a missing or malformed value, or a value out of range.
bool ParseCommandLine(const std::vector<std::string>& args, RunOptions& options, std::string& error);

// The help text, one option per line.
std::string CommandLineUsage();

}  // namespace desktop
