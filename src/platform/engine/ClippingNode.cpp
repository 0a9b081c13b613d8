/*
 * Holds the stencil node and links it to this node as parent without listing it as a child, so
 * cleanup and unlinking are done here by hand.
 */
#include "platform/engine/ClippingNode.h"

namespace engine {

RefPtr<ClippingNode> ClippingNode::Create() {
    return Make<ClippingNode>();
}

RefPtr<ClippingNode> ClippingNode::Create(Node* stencil) {
    RefPtr<ClippingNode> clip = Make<ClippingNode>();
    clip->SetStencil(stencil);
    return clip;
}

ClippingNode::~ClippingNode() {
    // The stencil may outlive this node through other references, so its parent pointer must not
    // be left dangling.
    if (stencil_ && stencil_->GetParent() == this) {
        stencil_->SetParent(nullptr);
    }
}

void ClippingNode::SetStencil(Node* stencil) {
    if (stencil_ && stencil_->GetParent() == this) {
        stencil_->SetParent(nullptr);
    }
    stencil_.reset(stencil);
    // The stencil hangs below this node for conversions, without being a child.
    if (stencil_ && stencil_->GetParent() == nullptr) {
        // A stencil that already has a parent keeps it.
        stencil_->SetParent(this);
    }
}

void ClippingNode::Cleanup() {
    Node::Cleanup();
    if (stencil_) {
        stencil_->Cleanup();
    }
}

}  // namespace engine
