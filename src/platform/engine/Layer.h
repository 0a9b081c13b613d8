#pragma once
// A full-window node that the application builds its screens in (its input listeners hang on it).
// LayerColor also fills its content rectangle with a colour.

#include "platform/engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static RefPtr<Layer> Create();
    Layer();
};

class LayerColor : public Layer {
public:
    static RefPtr<LayerColor> Create(const Color4B& color);
    static RefPtr<LayerColor> Create(const Color4B& color, const Size& size);
    NodeKind GetKind() const override { return NodeKind::LayerColor; }
    // The fill colour is the node colour and opacity: the renderer reads GetDisplayedColor/Opacity.
    explicit LayerColor(const Color4B& color);
};

}  // namespace engine
