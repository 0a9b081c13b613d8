/*
 * Builds one scene, a plain background under a centred title, hands it to the director, and stops
 * and restarts the director's animation as the program leaves and returns to the foreground.
 */
#include "platform/desktop/PlaceholderApplication.h"

#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"

namespace desktop {

bool PlaceholderApplication::ApplicationDidFinishLaunching() {
    engine::Director& director = engine::Director::Instance();
    if (!director.HasView()) {
        director.CreateView("Lumo 24");
    }
    // Background, font size and title position are all worked out from this one reading; a height
    // of 720 gives a font size of 72.
    const engine::Size size = director.GetWindowSize();
    auto scene = engine::Scene::Create();
    auto background = engine::LayerColor::Create(engine::Color4B(24, 40, 64, 255), size);
    scene->AddChild(background.get());
    auto title = engine::Label::CreateWithSystemFont("Lumo 24", "", size.height / 10);
    title->SetPosition(size.width / 2, size.height / 2);
    scene->AddChild(title.get());
    director.RunWithScene(scene);
    return true;
}

void PlaceholderApplication::ApplicationDidEnterBackground() {
    engine::Director::Instance().StopAnimation();
}

void PlaceholderApplication::ApplicationWillEnterForeground() {
    engine::Director::Instance().StartAnimation();
}

}  // namespace desktop
