/*
 * Draws one leaderboard row whose layout depends on its kind. Create must run first: it stores the
 * kind, builds every part and hides those the kind does not use. The setters then fill in the
 * values, and SetIndex and SetBagde look at the stored kind again. The avatar sits in a scaled
 * holder behind a circular clip, so a new picture only has to be brought to the standard avatar
 * size.
 */
#include "social/CFrameSingleHighScore.h"

#include <algorithm>

#include "platform/engine/DrawNode.h"
#include "social/SocialAssets.h"
#include "social/SocialRules.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

constexpr int kGold = 0xffd447;  // (255, 212, 71)
constexpr float kMaskRadius = 90.0f;

}  // namespace

void CFrameSingleHighScore::Create(int w, int h, int kind) {
    CFrame::Create();
    SetSize(w, h);
    kind_ = kind;
    const int avatarX = c::Scaled(130);
    // The avatar is drawn 185 pixels wide (a download is scaled so), in a holder scaled to the row.
    avatarHolder_.Create();
    // The holder turns avatar units into row pixels, leaving a margin of c::Scaled(10) in the
    // height. With h = 100 and a margin of 10, the scale is 90 / 185, about 0.49, and the avatar
    // is 90 wide.
    avatarHolder_.SetScale(static_cast<float>(h - c::Scaled(10)) / CFunction::AVATAR_SIZE);
    avatarHolder_.Move(avatarX, h / 2);
    AddChild(&avatarHolder_);
    // Seen through a circle of radius 90 (in the 185-pixel picture's units).
    engine::RefPtr<engine::DrawNode> stencil = engine::DrawNode::Create();
    // The circle is 180 across, so it trims 2.5 units from each side of the 185-unit picture. It
    // is scaled by the holder together with the picture, so the two stay aligned at any row
    // height.
    stencil->DrawSolidCircle(engine::Vec2(0, 0), kMaskRadius, engine::Color4F(1, 1, 1, 1));
    clip_ = engine::ClippingNode::Create(stencil.get());
    avatarHolder_.GetEngineNode()->AddChild(clip_.get());
    avatar_.Load(asset::IMG_ROW_AVATAR);
    avatar_.SetAnchorPointCenter();
    // The lower limit of 1 keeps a picture without width from causing a division by zero.
    avatar_.SetScale(CFunction::AVATAR_SIZE / std::max(1, avatar_.GetWidth()));
    // The picture goes under the clip's engine node, not into the frame with AddChild like the
    // labels, because the clip cuts only what it contains.
    clip_->AddChild(avatar_.GetEngineNode());
    name_.Create(c::Scaled(40), 1, 0, 0, 2, 0xffffff);
    // Half the drawn avatar width plus a gap, so the name starts just right of the circle.
    name_.Move(avatarX + (h - c::Scaled(10)) / 2 + c::Scaled(20), h / 2);
    AddChild(&name_);
    rankImage_.Load(asset::IMG_FIRST_PLACE);
    rankImage_.SetAnchorPointCenter();
    rankImage_.SetScale(c::GUI_SCALE * 0.9f);
    rankImage_.Move(c::Scaled(45), h / 2);
    // The first-place picture is a placeholder: it stays hidden until SetIndex knows the rank.
    rankImage_.SetVisible(false);
    AddChild(&rankImage_);
    rankText_.Create(c::Scaled(40), 0, 0, 0, 2, 0xffffff);
    rankText_.Move(c::Scaled(45), h / 2);
    rankText_.SetVisible(kind != KIND_MONEY);
    AddChild(&rankText_);
    badge_.Create(c::Scaled(kind == KIND_MONEY ? 35 : 40), 0, 0, 0, 2, kGold);
    badge_.SetText("--------");
    badge_.Move(kind == KIND_MONEY ? c::Scaled(1000) : w - c::Scaled(300), h / 2);
    badge_.SetVisible(kind != KIND_GAME);
    AddChild(&badge_);
    winCount_.Create(c::Scaled(40), 0, 0, 0, 2, kGold);
    winCount_.SetText("------");
    winCount_.Move(w - c::Scaled(500), h / 2);
    winCount_.SetVisible(kind == KIND_GAME);
    AddChild(&winCount_);
    currency_.Load(asset::IMG_HEADER_VESSA);
    currency_.SetAnchorPointCenter();
    currency_.SetScale(c::GUI_SCALE * 0.8f);
    currency_.Move(w - c::Scaled(300), h / 2);
    currency_.SetVisible(kind == KIND_MONEY);
    AddChild(&currency_);
    amount_.Create(c::Scaled(40), 1, 0, 0, 2, kGold);
    amount_.Move(w - c::Scaled(250), h / 2);
    amount_.SetVisible(kind == KIND_MONEY);
    AddChild(&amount_);
    line_.Load(asset::IMG_BORDER_LINE);
    // Stretches the line image to the row's full width and to 2 pixels in height: an image 690
    // wide in a row 1380 wide is scaled by 2. The floats keep the ratios from being cut to whole
    // numbers.
    line_.SetScale(static_cast<float>(w) / std::max(1, line_.GetWidth()),
                   2.0f / std::max(1, line_.GetHeight()));
    line_.Move(0, h - 2);
    AddChild(&line_);
}

void CFrameSingleHighScore::SetIndex(int rank) {
    static const char* const kMedals[] = {asset::IMG_FIRST_PLACE, asset::IMG_SECOND_PLACE,
                                          asset::IMG_THIRD_PLACE};
    rankText_.SetText(std::to_string(rank));
    if (kind_ != KIND_MONEY) {
        return;
    }
    // This range also guards the array access: rank 1 uses kMedals[0] and rank 3 uses kMedals[2].
    // On a row used again with another rank, it hides the old medal.
    const bool medal = rank >= 1 && rank <= 3;
    rankImage_.SetVisible(medal);
    if (medal) {
        rankImage_.SetTexture(kMedals[rank - 1]);
        rankImage_.SetScale(c::GUI_SCALE * 0.9f);
    }
}

void CFrameSingleHighScore::SetName(const std::string& name) {
    name_.SetText(name);
}

void CFrameSingleHighScore::SetAvatar(const std::string& avatar) {
    if (e::StringStartWith(avatar, "http")) {
        // The current picture stays until the download delivers one.
        Function.DownloadAvatar(avatar, CFunction::TAG_GET_AVATAR, &avatar_, this);
        return;
    }
    const std::string picture = social::AvatarPicture(avatar);
    // An avatar value without a picture leaves the present one in place.
    if (!picture.empty()) {
        avatar_.SetTexture(picture);
        // The scale goes back to 1 before the width is read, so the new factor cannot carry over
        // the one chosen for the previous picture.
        avatar_.SetScale(1.0f);
        avatar_.SetScale(CFunction::AVATAR_SIZE / std::max(1, avatar_.GetWidth()));
    }
}

void CFrameSingleHighScore::SetBagde(const std::string& badge) {
    badge_.SetText(badge);
    if (kind_ == KIND_MONEY) {
        // Replaces the position Create gave a money row's badge, measuring from the right edge
        // instead: with unscaled units and a width of 1380 it moves from 1000 to 780.
        badge_.Move(GetWidth() - c::Scaled(600), badge_.GetY());
    }
}

void CFrameSingleHighScore::SetWinCount(int won, int total) {
    // The text is a format string: 3 wins of 7 end it with "3/7".
    winCount_.SetText("Thắng          %d/%d", won, total);
}

void CFrameSingleHighScore::SetTotalCash(double amount) {
    amount_.SetText(e::GetFrendlyNumber(amount));
}
