#pragma once
// What a node draws, so that a renderer can switch on it without a chain of dynamic casts.

namespace engine {

enum class NodeKind {
    Node,            // draws nothing of its own (containers, layers, scenes)
    Sprite,          // a texture rectangle
    NineSlice,       // a texture cut in nine and stretched to the content size
    Label,           // laid-out text lines (TrueType, system or bitmap font)
    Drawing,         // segments, solid circles and rectangles
    ClippingNode,    // clips its children to its stencil node
    ProgressTimer,   // a sprite shown partly, radial or as a bar
    ParticleSystem,  // an emitter described by its effect file
    EditBox,         // text input; its background and text are ordinary child nodes
    ScrollView,      // clips its inner container to its view size
    Slider,          // bar and thumb; both are ordinary child nodes
    LayerColor,      // a solid rectangle of the content size
};

}  // namespace engine
