#pragma once
// The delegate the desktop program launches when it is built without the application: a dark screen
// with the program's name, so that the window, the renderer and the run command can be tried alone.

#include "platform/engine/ApplicationDelegate.h"

namespace desktop {

class PlaceholderApplication : public engine::ApplicationDelegate {
public:
    bool ApplicationDidFinishLaunching() override;
    void ApplicationDidEnterBackground() override;
    void ApplicationWillEnterForeground() override;
};

}  // namespace desktop
