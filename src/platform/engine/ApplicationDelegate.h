#pragma once
// The application's entry callbacks, called by the Director (Director::Launch, EnterBackground,
// EnterForeground) when the host starts the program or the application changes focus.

namespace engine {

class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    // Builds and runs the first scene; false aborts the start.
    virtual bool ApplicationDidFinishLaunching() = 0;
    // The application went to the background (the delegate normally stops the animation loop).
    virtual void ApplicationDidEnterBackground() = 0;
    // The application came back (the delegate normally starts the animation loop again).
    virtual void ApplicationWillEnterForeground() = 0;
};

}  // namespace engine
