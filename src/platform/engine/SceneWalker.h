#pragma once
// Walks a scene in draw order for a renderer (or anything else that needs every visible node with its
// world placement).
//
// For each visible node: children with z < 0 first, then the node's own content (VisitNode), then the
// other children. Invisible nodes and their subtrees are skipped. A ClippingNode brackets its subtree:
// BeginStencil, its stencil subtree visited with `inStencil` set (its geometry, not its colour, defines
// the visible area; an invisible stencil shows nothing), EndStencil, its children, EndClip. A node whose
// ClipsChildrenToBounds() is true (scroll views) brackets its children with BeginBoundsClip/EndBoundsClip
// over its content rectangle. In stencil mode a sprite without a texture still counts as its quad
// rectangle (the toolkit's clipping strips are such sprites at opacity 0). The walk holds each node it
// visits, so a visitor that changes the tree cannot make it read freed nodes.

#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"

namespace engine {

class ClippingNode;
class Node;

struct DrawContext {
    // Node space to world space, with the flip squash of the node and its ancestors applied.
    AffineTransform world;
    uint8_t opacity = 255;  // displayed opacity (cascading applied)
    Color3B color;          // displayed colour (cascading applied)
    bool inStencil = false;
};

class NodeVisitor {
public:
    virtual ~NodeVisitor() = default;

    virtual void VisitNode(Node& node, const DrawContext& context) = 0;
    virtual void BeginStencil(ClippingNode& /*clip*/, const DrawContext& /*context*/) {}
    virtual void EndStencil(ClippingNode& /*clip*/, const DrawContext& /*context*/) {}
    virtual void EndClip(ClippingNode& /*clip*/, const DrawContext& /*context*/) {}
    // `context.world` maps the node's content rectangle (0, 0, content size) to the window.
    virtual void BeginBoundsClip(Node& /*node*/, const DrawContext& /*context*/) {}
    virtual void EndBoundsClip(Node& /*node*/, const DrawContext& /*context*/) {}
};

// Walks `root` (usually the running scene) with `visitor`; `parent` is the context above root.
void WalkScene(Node& root, NodeVisitor& visitor, const DrawContext& parent = DrawContext());

}  // namespace engine
