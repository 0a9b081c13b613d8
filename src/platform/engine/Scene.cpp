/*
 * Builds scenes and layers as nodes anchored at (0, 0) and sized from the Director's window size,
 * which is read once in the constructor, so it must be set before they are created.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"

namespace engine {

RefPtr<Scene> Scene::Create() {
    return Make<Scene>();
}

Scene::Scene() {
    SetAnchorPoint({0, 0});
    SetContentSize(Director::Instance().GetWindowSize());
}

RefPtr<Layer> Layer::Create() {
    return Make<Layer>();
}

Layer::Layer() {
    SetAnchorPoint({0, 0});
    SetContentSize(Director::Instance().GetWindowSize());
}

RefPtr<LayerColor> LayerColor::Create(const Color4B& color) {
    return Make<LayerColor>(color);
}

RefPtr<LayerColor> LayerColor::Create(const Color4B& color, const Size& size) {
    auto layer = Make<LayerColor>(color);
    layer->SetContentSize(size);
    return layer;
}

LayerColor::LayerColor(const Color4B& color) {
    // The colour's alpha becomes the node's opacity.
    SetColor({color.r, color.g, color.b});
    SetOpacity(color.a);
}

}  // namespace engine
