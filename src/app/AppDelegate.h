#pragma once
// The application's entry callbacks. Launch creates the view "Lumo 24" when there is none, starts the
// Facebook plug-in and the platform answers' per-frame delivery, and runs the root layer's scene;
// going to the background stops the animation loop and coming back starts it again.

#include "platform/engine/ApplicationDelegate.h"

class AppDelegate : public engine::ApplicationDelegate {
public:
    static constexpr const char* VIEW_NAME = "Lumo 24";

    // The drawing surface the application asks its host for, in bits per channel.
    struct GLContextAttrs {
        int red = 8;
        int green = 8;
        int blue = 8;
        int alpha = 8;
        int depth = 24;
        int stencil = 8;
    };
    static GLContextAttrs GetGLContextAttrs() { return GLContextAttrs(); }

    bool ApplicationDidFinishLaunching() override;
    void ApplicationDidEnterBackground() override;
    void ApplicationWillEnterForeground() override;
};
