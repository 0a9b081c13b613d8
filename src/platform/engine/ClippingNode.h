#pragma once
// Shows its children only where its stencil node has geometry (or only outside it, when inverted).
// The stencil is any node (a sprite's rectangle, a drawing node's solid circle), placed in the clipping
// node's own space; it is not one of the children and is never drawn itself.

#include "platform/engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static RefPtr<ClippingNode> Create();
    static RefPtr<ClippingNode> Create(Node* stencil);

    NodeKind GetKind() const override { return NodeKind::ClippingNode; }

    void SetStencil(Node* stencil);
    Node* GetStencil() const { return stencil_.get(); }
    void SetInverted(bool inverted) { inverted_ = inverted; }
    bool IsInverted() const { return inverted_; }
    // Stencil pixels with alpha at or below this do not count; 1 (the default) counts all geometry.
    void SetAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float GetAlphaThreshold() const { return alphaThreshold_; }

    void Cleanup() override;

    ClippingNode() = default;
    ~ClippingNode() override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
