/*
 * Lays out a player popup and passes its button taps to the controller, which holds a reference
 * back to this window. Create builds and places every widget, and InitLang then sets the fixed
 * texts, so it has to come second. The Row enum ties the pieces together: its value is the index
 * into the captions and values and also sets the height of the line.
 */
#include "table/CWindowPlayerInfo.h"

#include "platform/engine/DrawNode.h"
#include "screens/ScreenAssets.h"
#include "table/TableAssets.h"
#include "util/CAssets.h"
#include "util/Layout.h"

void CWindowPlayerInfo::Create() {
    const float g = c::GUI_SCALE;
    CWindow::Create(c::Scaled(1200), c::Scaled(700), nullptr, g, true, true, true, false, false, false);

    // The avatar through a round clip, the border ring above it.
    auto stencil = engine::DrawNode::Create();
    stencil->DrawSolidCircle(engine::Vec2(0, 0), 90, engine::Color4F(1, 1, 1, 1));
    clip_ = engine::ClippingNode::Create(stencil.get());
    // The stencil's radius of 90 and the avatar inside are in the clip's own units, so this one
    // scale sizes both.
    clip_->SetScale(g);
    // This position goes straight to the engine, where y grows upwards, hence the minus sign; the
    // border's Move(250, 250) below reaches the same point with y growing downwards.
    clip_->SetPosition(engine::Vec2(static_cast<float>(c::Scaled(250)), static_cast<float>(-c::Scaled(250))));
    GetEngineNode()->AddChild(clip_.get());
    avatar_.Load(assets::AvatarPicture(1));
    avatar_.SetAnchorPointCenter();
    clip_->AddChild(avatar_.GetEngineNode());
    avatarBorder_.Load(asset::IMG_AVATAR_BORDER);
    avatarBorder_.CNode::SetScale(g);
    avatarBorder_.SetAnchorPointCenter();
    avatarBorder_.Move(c::Scaled(250), c::Scaled(250));
    AddChild(&avatarBorder_);

    currencyIcon_.Load(asset::IMG_VESSA);
    currencyIcon_.CNode::SetScale(g);
    currencyIcon_.SetAnchorPointCenter();
    currencyIcon_.Move(c::Scaled(320), c::Scaled(400));
    AddChild(&currencyIcon_);
    money_.Create(c::Scaled(45), 2, 0);
    money_.Move(currencyIcon_.GetX() - c::Scaled(40), currencyIcon_.GetY() - c::Scaled(3));
    AddChild(&money_);

    vipName_.Create(c::Scaled(55), 0, 0);
    vipName_.SetColor(0xEFC700);
    vipName_.Move(c::Scaled(670), c::Scaled(160));
    AddChild(&vipName_);
    for (int row = 0; row < ROW_COUNT; ++row) {
        // Rows hang off the VIP name, which must be placed first. Before scaling, row 0 is at 160
        // + 80 = 240 and row 5 at 490.
        const int y = vipName_.GetY() + c::Scaled(80) + row * c::Scaled(50);
        captions_[row].Create(c::Scaled(40), 2, 0);
        captions_[row].Move(vipName_.GetX(), y);
        AddChild(&captions_[row]);
        values_[row].Create(c::Scaled(row == ROW_GAMES ? 35 : 40), 1, 0);
        values_[row].Move(vipName_.GetX() + c::Scaled(10), y);
        AddChild(&values_[row]);
    }

    const int panelW = GetContentPanel().GetWidth();
    const int panelH = GetContentPanel().GetHeight();
    kick_.Load(asset::BTN_BLUE_SMALL, 30, g);
    kick_.Move(panelW / 2, panelH + c::Scaled(60));
    AddChild(&kick_);
    friend_.Load(asset::POPUP_BTN_FRIEND, 30, g);
    // Half the button's own width plus 50 puts its left edge 50 units right of the panel's middle.
    // It copies the kick button's y, so that one is placed first.
    friend_.Move(panelW / 2 + friend_.GetWidth() / 2 + c::Scaled(50), kick_.GetY());
    friend_.SetVisible(false);
    AddChild(&friend_);
}

void CWindowPlayerInfo::InitLang() {
    SetTitle("THÔNG TIN");
    // Must follow the order of Row. A row added to the enum without a text here would leave a null
    // pointer, from which no std::string can be built.
    const char* captions[ROW_COUNT] = {
        "GameID:", "Tên hiển thị:", "Level:", "Giới tính:", "Tỉ lệ thắng:", "Số ván chơi:"};
    for (int row = 0; row < ROW_COUNT; ++row) {
        captions_[row].SetText(std::string(captions[row]));
    }
    values_[ROW_ID].SetText(std::string());
    kick_.SetText("Sút ra");
}

void CWindowPlayerInfo::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
}

// Every tap goes to the base class first; buttons other than these two end there.
void CWindowPlayerInfo::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    if (button == &friend_) {
        controller_.Friend_OnClick();
    } else if (button == &kick_) {
        controller_.Kick_Onclick();
    }
}
