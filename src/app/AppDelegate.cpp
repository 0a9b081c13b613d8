#include "app/AppDelegate.h"

#include "app/CMavix.h"
#include "platform/bridge/DesktopActivity.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/facebook/PluginFacebook.h"
#include "platform/sfs2x/Util/Logger.h"

bool AppDelegate::ApplicationDidFinishLaunching() {
    engine::Director& director = engine::Director::Instance();
    if (!director.HasView()) {
        director.CreateView(VIEW_NAME);
    }
    facebook::PluginFacebook::Init();
    // The game-server library logs on its own; its lines join the engine's log.
    Sfs2X::Util::SetLogSink([](const std::string& line) { engine::Log("%s", line.c_str()); });
    // The Java side and the plug-in answer on the main thread, between frames, as on the phone.
    director.AddFramePump([] {
        bridge::DesktopActivity::Instance().DeliverPending();
        facebook::PluginFacebook::DeliverPending();
    });
    director.RunWithScene(CMavix::createScene());
    return true;
}

void AppDelegate::ApplicationDidEnterBackground() {
    engine::Director::Instance().StopAnimation();
}

void AppDelegate::ApplicationWillEnterForeground() {
    engine::Director::Instance().StartAnimation();
}
