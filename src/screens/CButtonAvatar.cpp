/*
 * Builds a button whose picture is cut to a circle: the ordinary button is loaded first, then its
 * picture is taken out and hung under a clipping node, and a ring is laid on top.
 */
#include "screens/CButtonAvatar.h"

#include "platform/engine/DrawNode.h"
#include "screens/ScreenAssets.h"

void CButtonAvatar::Load(const std::string& file, int textSize, float scale) {
    pressEffect = false;
    pictureName_ = file;
    // The plain button first: nodes, picture, label and listener; then the picture moves into the mask.
    CButton::Load(file, textSize, scale);
    GetEngineNode()->SetName(file);
    imageScale = scale;

    engine::RefPtr<engine::DrawNode> stencil = engine::DrawNode::Create();
    stencil->DrawSolidCircle(engine::Vec2(0, 0), MASK_RADIUS, engine::Color4F(1, 1, 1, 1));
    clip_ = engine::ClippingNode::Create(stencil.get());
    clip_->SetScale(scale);
    CImage& picture = GetNormalImage();
    picture.RemoveFromParent();
    // The clipping node already carries the scale; left on the picture as well, it would count
    // twice.
    picture.CNode::SetScale(1.0f, 1.0f);
    picture.SetAnchorPointCenter();
    clip_->AddChild(picture.GetEngineNode());
    GetEngineNode()->AddChild(clip_.get());

    // A picture 180 wide at scale 0.5 gives a square of 90.
    const int side = static_cast<int>(picture.GetWidth() * scale);
    SetSize(side, side);
    GetContent().SetSize(side, side);
    GetLabel().Move(0, static_cast<int>(-3 * scale));
    SetEnable(true);

    border_.Load(asset::IMG_AVATAR_BORDER);
    border_.SetScale(scale);
    border_.SetZOrder(10);
    border_.SetAnchorPointCenter();
    CNode::AddChild(&border_);
}

void CButtonAvatar::SetAvatar(const std::string& file) {
    GetNormalImage().SetTexture(file);
}
