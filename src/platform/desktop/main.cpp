// The desktop program `lumo24`: parses the command line, starts the window (or the off-screen canvas)
// and runs the application through its delegate.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopHost.h"

// ---- The application's delegate: the one place where the program chooses what it runs. ----
// The application's own delegate when it is part of the build; otherwise a placeholder screen, so the
// window, the renderer and the run command work on their own.
#if __has_include("app/AppDelegate.h")
#include "app/AppDelegate.h"
using LaunchedDelegate = AppDelegate;
#else
#include "platform/desktop/PlaceholderApplication.h"
using LaunchedDelegate = desktop::PlaceholderApplication;
#endif
// ---------------------------------------------------------------------------------------------

int main(int argc, char** argv) {
    desktop::RunOptions options;
    std::string error;
    if (!desktop::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "lumo24: %s\n%s", error.c_str(), desktop::CommandLineUsage().c_str());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(desktop::CommandLineUsage().c_str(), stdout);
        return 0;
    }
    desktop::DesktopHost host(options);
    if (!host.Start()) {
        return 1;
    }
    LaunchedDelegate delegate;
    return host.Run(delegate);
}
