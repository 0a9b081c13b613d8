/*
 * Visits a tree depth first and reports nodes and clip brackets to a NodeVisitor. WalkScene makes
 * the root's context, and Walk then recurses through WalkContentAndChildren and WalkChildren.
 * ChildContext derives a new context for every step down, so nothing leaks between siblings.
 */
#include "platform/engine/SceneWalker.h"

#include <algorithm>
#include <vector>

#include "platform/engine/ClippingNode.h"
#include "platform/engine/Node.h"

namespace engine {
namespace {

DrawContext ChildContext(const Node& node, const DrawContext& parent, bool parentCascadesOpacity,
                         bool parentCascadesColor) {
    DrawContext context;
    context.world = parent.world * node.GetDrawTransform();
    const uint8_t opacity = node.GetOpacity();
    // Multiplies two 0..255 values and rounds to nearest: 128 under 128 gives (16384 + 127) / 255
    // = 64, and a parent at 255 leaves the value unchanged.
    context.opacity =
        parentCascadesOpacity ? static_cast<uint8_t>((opacity * parent.opacity + 127) / 255) : opacity;
    const Color3B& c = node.GetColor();
    context.color = parentCascadesColor ? Color3B(static_cast<uint8_t>((c.r * parent.color.r + 127) / 255),
                                                  static_cast<uint8_t>((c.g * parent.color.g + 127) / 255),
                                                  static_cast<uint8_t>((c.b * parent.color.b + 127) / 255))
                                        : c;
    context.inStencil = parent.inStencil;
    return context;
}

// Children and engine-owned children merged in draw order; held so the visitor cannot free them.
std::vector<RefPtr<Node>> DrawOrder(Node& node) {
    // Both lists are sorted first because the early return hands back the children as they stand.
    node.SortAllChildren();
    node.SortProtectedChildren();
    const auto& children = node.GetOwnChildren();
    const auto& protectedChildren = node.GetProtectedChildren();
    if (protectedChildren.empty()) {
        return children;
    }
    std::vector<RefPtr<Node>> merged = children;
    merged.insert(merged.end(), protectedChildren.begin(), protectedChildren.end());
    std::stable_sort(merged.begin(), merged.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->GetLocalZOrder() != b->GetLocalZOrder()) {
            return a->GetLocalZOrder() < b->GetLocalZOrder();
        }
        return a->GetOrderOfArrival() < b->GetOrderOfArrival();
    });
    return merged;
}

void Walk(Node& node, NodeVisitor& visitor, const DrawContext& context);

// Runs twice per node, once for each sign of z, and fetches the list anew, so changes made in
// VisitNode show in the second pass. Visibility is tested here because Walk itself does not test
// it.
void WalkChildren(Node& node, NodeVisitor& visitor, const DrawContext& context, bool negative) {
    const std::vector<RefPtr<Node>> children = DrawOrder(node);
    for (const auto& child : children) {
        if ((child->GetLocalZOrder() < 0) != negative) {
            continue;
        }
        if (child->IsVisible()) {
            Walk(*child, visitor,
                 ChildContext(*child, context, node.IsCascadeOpacityEnabled(), node.IsCascadeColorEnabled()));
        }
    }
}

void WalkContentAndChildren(Node& node, NodeVisitor& visitor, const DrawContext& context) {
    // Read once, so Begin and End stay paired even if the visitor changes the setting. The node's
    // own VisitNode falls inside the bracket too.
    const bool clips = node.ClipsChildrenToBounds();
    if (clips) {
        visitor.BeginBoundsClip(node, context);
    }
    WalkChildren(node, visitor, context, true);
    visitor.VisitNode(node, context);
    WalkChildren(node, visitor, context, false);
    if (clips) {
        visitor.EndBoundsClip(node, context);
    }
}

void Walk(Node& node, NodeVisitor& visitor, const DrawContext& context) {
    if (node.GetKind() != NodeKind::ClippingNode) {
        WalkContentAndChildren(node, visitor, context);
        return;
    }
    auto& clip = static_cast<ClippingNode&>(node);
    visitor.BeginStencil(clip, context);
    // Held here, so replacing the stencil during the walk cannot free it.
    const RefPtr<Node> stencil(clip.GetStencil());
    if (stencil && stencil->IsVisible()) {
        // The stencil takes its placement from the clipping node but not its opacity or colour.
        // inStencil is set before Walk so that the stencil's descendants inherit it.
        DrawContext stencilContext = ChildContext(*stencil, context, false, false);
        stencilContext.inStencil = true;
        Walk(*stencil, visitor, stencilContext);
    }
    visitor.EndStencil(clip, context);
    WalkContentAndChildren(node, visitor, context);
    visitor.EndClip(clip, context);
}

}  // namespace

void WalkScene(Node& root, NodeVisitor& visitor, const DrawContext& parent) {
    if (!root.IsVisible()) {
        return;
    }
    // The root must already be owned by a RefPtr: for an unowned one, releasing `keep` would bring
    // the count to zero and delete it.
    const RefPtr<Node> keep(&root);
    DrawContext context = ChildContext(root, parent, false, false);
    context.inStencil = parent.inStencil;
    Walk(root, visitor, context);
}

}  // namespace engine
