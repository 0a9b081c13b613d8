/*
 * Builds and runs one seat at the table: avatar, name box with cash, chat bubble, emoji, turn ring
 * and effect captions. Create lays out the nodes that the other methods then move and fade.
 * SetPlayerInfo fills a seat through the single setters and Leave empties it through the same
 * ones, where order matters because some setters switch the seat on or change its tint. active_
 * tells a taken seat from an empty one and decides what a tap opens. Animations stop the node's
 * earlier actions before they start, so a new change replaces the running one.
 */
#include "table/CBasePlayer.h"

#include <algorithm>
#include <cmath>

#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Log.h"
#include "platform/engine/SpriteFrameCache.h"
#include "table/CTableScreens.h"
#include "table/TableAssets.h"
#include "table/TableValues.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

constexpr int kEmojiCount = 30;
constexpr int kWhiteCaptionColor = 0xF5F5F5;
constexpr int kVioletCaptionColor = 0xB86AF0;
constexpr int kGainColor = 0xFFA300;
constexpr int kLossColor = 0xDDDDDB;
constexpr int kExpColor = 0xF5F5F5;
// Grey level, out of 255, of the avatar of a player who is not ready.
constexpr int kDimmed = 90;

int Px(float v) {
    return static_cast<int>(v);
}

bool IsPictureName(const std::string& value) {
    return value.empty() || table::IsPlainName(value);
}

engine::RefPtr<engine::FiniteTimeAction> FadeInHoldOut(float in, float hold, float out) {
    return engine::Sequence::Create(
        {engine::FadeIn::Create(in), engine::DelayTime::Create(hold), engine::FadeOut::Create(out)});
}

// Fades the text in from its home, floats it 100 design units up, holds it, fades it out and puts it
// back home. The home is the place the seat gave the text when it was built, never where a flight
// that a new change cut short left it, so quick changes never carry the text upward.
void FloatUp(CText& text, float fadeIn, float hold, int x, int y) {
    text.StopAllAction();
    text.Move(x, y);
    // The closing callback runs after this function has returned, so it holds its own wrapper and
    // not the reference.
    CText target = text;
    text.RunAction(engine::Sequence::Create(
        {engine::FadeIn::Create(fadeIn), engine::MoveBy::Create(0.5f, engine::Vec2(0, 100 * c::GUI_SCALE)),
         engine::DelayTime::Create(hold), engine::FadeOut::Create(0.3f),
         engine::CallFunc::Create([target, x, y]() mutable { target.Move(x, y); })}));
}

}  // namespace

// ---- creation

void CBasePlayer::Create(float scale) {
    const float s = scale;
    const float g = c::GUI_SCALE;
    CFrame::Create();
    active_ = false;
    countUp_->time = 0;
    scale_ = scale;
    const int seatWidth = width_;

    // The avatar is loaded first because its size gives aw, ah and the point ax, ay from which the
    // rest is placed. With a seat 300 wide and an avatar 100 wide, ax is 250.
    avatarButton_.Load(asset::IMG_INVITE, 30, s);
    avatarButton_.clickWhenDisabled = true;
    const int aw = avatarButton_.GetWidth();
    const int ah = avatarButton_.GetHeight();
    const int ax = seatWidth - aw / 2;
    const int ay = -ah / 2;
    avatarButton_.Move(ax, ay);
    AddChild(&avatarButton_);
    avatarButton_.HandleEventCallback(this);
    avatarPath_ = asset::IMG_INVITE;

    emoji_.Load(asset::IMG_EMOJI_01);
    emoji_.SetAnchorPointCenter();
    emoji_.Move(ax, ay);
    emoji_.SetOpacity(0);
    AddChild(&emoji_);

    chatBox_.Create(Px(120 * g), Px(120 * g), asset::BOX_MENU, 70, 30, s);
    chatBox_.SetZOrder(10);
    chatBox_.SetVisible(false);
    AddChild(&chatBox_);
    chatTail_.Load(asset::IMG_CHAT_END);
    chatTail_.CNode::SetScale(g);
    chatTail_.SetAnchorPointCenter();
    chatBox_.AddChild(&chatTail_);
    chatText_.Create(Px(40 * g), 0, 0, 0, 2, 0x000000);
    chatText_.Move(chatBox_.GetWidth() / 2, chatBox_.GetHeight() / 2);
    chatBox_.AddChild(&chatText_);

    const int boxWidth = Px(350 * s);
    const int boxHeight = ah - Px(40 * s);
    nameBox_.Create(boxWidth, boxHeight, asset::BOX_USER, 120, 40, s);
    nameBox_.Move(ax + aw / 2 + Px(10 * s), ay - boxHeight / 2);
    nameBox_.SetVisible(false);
    AddChild(&nameBox_);
    nameRunner_.CreateRunner("", boxWidth - Px(10 * g), Px(50 * g), 50, s);
    nameRunner_.Move(boxWidth / 2, Px(35 * s));
    nameBox_.AddChild(&nameRunner_);

    // The frame is null when the cache does not hold it; the empty image keeps cardBadge_ usable
    // for the calls below.
    if (engine::SpriteFrame* back =
            engine::SpriteFrameCache::Instance().GetSpriteFrameByName("card_back.png")) {
        cardBadge_.LoadWithSpriteFrame(back);
    } else {
        cardBadge_.Create();
    }
    cardBadge_.CNode::SetScale(g);
    cardBadge_.Move(ax - Px(180 * s), ay);
    cardBadge_.SetVisible(false);
    AddChild(&cardBadge_);

    currencyIcon_.Load(asset::IMG_VESSA);
    currencyIcon_.CNode::SetScale(s);
    currencyIcon_.SetAnchorPointCenter();
    currencyPath_ = asset::IMG_VESSA;
    cashText_.CreateWithBMFont(Px(45 * g), 0, 2);
    cashText_.SetText(std::string());
    // Shifted right by half the icon's width so that icon and amount together sit in the middle.
    // The icon must therefore be loaded and scaled before this.
    cashText_.Move(boxWidth / 2 + currencyIcon_.GetWidth() / 2, Px(35 * s) + Px(65 * s));
    nameBox_.AddChild(&cashText_);
    nameBox_.AddChild(&currencyIcon_);
    PlaceCurrencyIcon(Px(5 * s));

    turnRing_.LoadProgressTimer(asset::IMG_PROGRESS, 30, s);
    turnRing_.Move(ax, ay);
    turnRing_.SetTimerPercent(0);
    AddChild(&turnRing_);

    effectPath_ = asset::IMG_EFFECT_RAINY;
    effectImage_.Load(effectPath_);
    effectImage_.SetAnchorPointCenter();
    effectImage_.CNode::SetScale(s);
    effectImage_.SetOpacity(0);
    effectImage_.Move(ax, ay);
    AddChild(&effectImage_);

    effectText_.CreateWithBMFont(Px(60 * g), 0, 3);
    effectText_.SetWidth(2 * aw, true);
    effectText_.Move(ax, ay - Px(5 * g));
    effectText_.SetZOrder(100);
    AddChild(&effectText_);

    cashEffectText_.CreateWithBMFont(Px(50 * g), 0, 3);
    cashEffectText_.SetWidth(2 * aw, true);
    cashEffectText_.Move(boxWidth / 2, boxHeight / 2 - Px(5 * g));
    cashEffectText_.SetZOrder(10);
    // Taken right after the Move, before any flight can shift the text; FloatUp always starts from
    // here.
    cashHome_ = {cashEffectText_.GetX(), cashEffectText_.GetY()};
    nameBox_.AddChild(&cashEffectText_);

    expText_.CreateWithBMFont(Px(60 * s), 0, 3);
    expText_.SetColor(kExpColor);
    expText_.SetWidth(2 * aw, true);
    expText_.Move(ax, ay - Px(5 * g) + Px(50 * s) - Px(5 * s));
    expText_.SetZOrder(100);
    expHome_ = {expText_.GetX(), expText_.GetY()};
    AddChild(&expText_);
}

// ---- filling

void CBasePlayer::SetPlayerInfo(boost::shared_ptr<Sfs2X::Entities::User> user, bool ready) {
    if (!user) {
        return;
    }
    userId_ = table::StringVar(user, Vars::USER_ID);
    SetUserName(user->Name());
    SetDisplayName(table::StringVar(user, Vars::USER_DISPLAY_NAME));
    SetUserCash(table::DoubleVar(user, Vars::USER_CASH));
    SetUserAvatar(table::StringVar(user, Vars::USER_AVATAR));
    sex_ = table::IntVar(user, Vars::USER_SEX);
    SetUserVip(table::IntVar(user, Vars::USER_VIP_ID));
    SetUserStar(table::DoubleVar(user, Vars::USER_STAR));
    // Has to follow SetUserAvatar, which ends by dimming the picture; SetReady then sets the
    // brightness that fits `ready`.
    SetReady(ready);
    nameBox_.SetVisible(true);
    StopEffects();
}

void CBasePlayer::SetPlayerInfo(std::string userId, std::string userName, std::string displayName,
                                double cash, std::string avatar, int sex, int vip, double star, bool ready) {
    userId_ = std::move(userId);
    SetUserName(std::move(userName));
    SetDisplayName(std::move(displayName));
    SetUserCash(cash);
    SetUserAvatar(std::move(avatar));
    SetUserVip(vip);
    SetUserStar(star);
    SetReady(ready);
    sex_ = sex;
    nameBox_.SetVisible(true);
    StopEffects();
}

void CBasePlayer::SetPlayerInfo(const CBasePlayer& other) {
    // The display name comes from the other seat's runner. Seat number, style and currency code
    // are not taken over.
    SetPlayerInfo(other.userId_, other.userName_, other.GetDisplayName(), other.cash_, other.avatar_,
                  other.sex_, other.vip_, other.star_, other.ready_);
}

void CBasePlayer::StopEffects() {
    // Stopping comes before hiding, since a running fade would raise the opacity again. A cash
    // text halted in flight is put home by the next FloatUp.
    for (CText* text : {&effectText_, &cashEffectText_}) {
        text->StopAllAction();
        text->SetOpacity(0);
    }
}

void CBasePlayer::Leave() {
    seatNumber_ = -1;
    userId_.clear();
    SetUserName(std::string());
    SetDisplayName(std::string());
    SetUserCash(0);
    SetUserAvatar(std::string());
    sex_ = 0;
    SetUserVip(0);
    SetUserStar(0);
    SetTurnPercent(0);
    SetReady(false);
    // Must come after the setters above: SetUserName shows the name box and SetUserAvatar marks
    // the seat active. This call undoes both and restores the invite picture.
    SetActive(false);
    cashEffectText_.SetText(std::string());
    emoji_.SetOpacity(0);
    chatBox_.SetVisible(false);
    effectImage_.SetOpacity(0);
    effectText_.SetText(std::string());
    expText_.SetText(std::string());
}

// ---- values

std::string CBasePlayer::GetDisplayName() const {
    // The runner is the only store of the display name, so SetActive(false), which empties the
    // runner, loses it too.
    return nameRunner_.GetText();
}

void CBasePlayer::SetDisplayName(std::string name) {
    nameRunner_.SetText(name);
}

void CBasePlayer::SetUserName(std::string name) {
    userName_ = std::move(name);
    nameBox_.SetVisible(true);
}

void CBasePlayer::SetUserCash(double cash) {
    engine::Node* node = GetEngineNode();
    // Reads the old cash_ as the start, so it must precede the assignment below. cash_ jumps to
    // the new value at once; only the text counts up, and a count cut short is followed by one
    // that starts from its target.
    countUp_ = std::make_shared<CountUp>(CountUp{cash_, cash, 0.0f});
    cash_ = cash;
    if (node == nullptr) {
        return;
    }
    // Ends a count still running, which would otherwise write its own amounts into the same text.
    node->Unschedule(COUNT_UP_KEY);
    // The callback holds wrapper copies (they drive the same engine nodes) and the count's own state.
    const std::shared_ptr<CountUp> count = countUp_;
    CText text = cashText_;
    CImage icon = currencyIcon_;
    const int gap = Px(5 * scale_);
    node->Schedule(
        [node, count, text, icon, gap](float dt) mutable {
            count->time += dt;
            const bool done = count->time >= COUNT_UP_SECONDS;
            // Linear between the two amounts: from 100 to 200 at half the time shows 150. The last
            // step uses the target itself, so overshoot and rounding leave no trace.
            const double shown =
                done ? count->to : count->from + (count->to - count->from) * count->time / COUNT_UP_SECONDS;
            text.SetText(e::GetFrendlyNumber(shown));
            icon.SetVisible(true);
            // Repeated at each step because the text's width changes with the amount; the gap is
            // added only at the end.
            icon.Move(text.GetX() - text.GetWidth() / 2 - icon.GetWidth() / 2 - (done ? gap : 0),
                      icon.GetY());
            if (done) {
                count->time = 0;
                node->Unschedule(COUNT_UP_KEY);
            }
        },
        COUNT_UP_KEY);
}

std::string CBasePlayer::AvatarPicture(const std::string& avatar) {
    // An empty result tells SetUserAvatar to download; it is not an error.
    if (e::StringStartWith(avatar, "http")) {
        return std::string();
    }
    if (!IsPictureName(avatar)) {
        return CFunction::DEFAULT_AVATAR;
    }
    // Length decides: "7" or "12" takes the number format, "cat" the stem format. An empty value
    // also counts as short.
    return e::Format(avatar.size() <= 2 ? asset::AVATAR_NUMBER_FORMAT : asset::AVATAR_STEM_FORMAT,
                     avatar.c_str());
}

void CBasePlayer::SetUserAvatar(std::string avatar) {
    avatar_ = std::move(avatar);
    const std::string path = AvatarPicture(avatar_);
    if (path.empty()) {
        Function.DownloadAvatar(avatar_, CFunction::TAG_GET_AVATAR, &GetAvatarImage(), this);
    } else {
        if (!IsPictureName(avatar_)) {
            engine::Log("CBasePlayer::SetUserAvatar refused avatar value of %zu bytes", avatar_.size());
        }
        ShowPicture(path);
    }
    // From here a tap opens the player popup and not the invitation.
    SetActive(true);
    Tint(false);
}

void CBasePlayer::ShowPicture(const std::string& path) {
    avatarPath_ = path;
    if (avatarButton_.IsCreated()) {
        avatarButton_.SetAvatar(path);
    }
}

void CBasePlayer::Tint(bool bright) {
    const int v = bright ? 255 : kDimmed;
    GetAvatarImage().SetColor(v, v, v);
}

void CBasePlayer::SetCurencyCode(std::string code) {
    currencyCode_ = std::move(code);
    currencyPath_ = currencyCode_ == CURRENCY_QXV ? asset::IMG_VESSA : asset::IMG_PUREL;
    if (currencyIcon_.IsCreated()) {
        currencyIcon_.SetTexture(currencyPath_);
        currencyIcon_.SetAnchorPointCenter();
    }
}

void CBasePlayer::SetReady(bool ready) {
    ready_ = ready;
    Tint(ready);
}

void CBasePlayer::SetActive(bool active) {
    // Switching on just sets the flag, but switching off clears the seat every time, even if it
    // was off already.
    if (active && active_) {
        return;
    }
    active_ = active;
    if (active) {
        return;
    }
    ShowPicture(asset::IMG_INVITE);
    avatarButton_.SetOpacity(1.0f);
    nameRunner_.SetText(std::string());
    cashText_.SetText(std::string());
    currencyIcon_.SetVisible(false);
    nameBox_.SetVisible(false);
}

void CBasePlayer::SetStyle(int style) {
    style_ = style;
    const int aw = avatarButton_.GetWidth();
    const int ah = avatarButton_.GetHeight();
    const int ax = avatarButton_.GetX();
    const int ay = avatarButton_.GetY();
    if (style <= 1) {
        // With scale 1, an avatar centred at 250 and 100 wide puts the box at 250 + 50 + 20 = 320.
        nameBox_.Move(ax + aw / 2 + Px(20 * scale_), ay - nameBox_.GetHeight() / 2);
    } else {
        nameBox_.Move(ax - nameBox_.GetWidth() / 2, ay + ah / 2 + Px(30 * scale_));
        chatBox_.Move(ax + aw / 2 + Px(20 * c::GUI_SCALE), ay);
    }
}

void CBasePlayer::PlaceCurrencyIcon(int gap) {
    // Treats both positions as centres, so half of each width is taken off: text at 200 and 80
    // wide, icon 40 wide, gap 5 gives 200 - 40 - 20 - 5 = 135.
    currencyIcon_.Move(cashText_.GetX() - cashText_.GetWidth() / 2 - currencyIcon_.GetWidth() / 2 - gap,
                       cashText_.GetY() + Px(3 * scale_));
}

// ---- effects

void CBasePlayer::SetEffect(PlayerEffectType kind, std::string caption) {
    effectPath_ = kind == EFFECT_SUNNY ? asset::IMG_EFFECT_SUNNY : asset::IMG_EFFECT_RAINY;
    effectImage_.SetTexture(effectPath_);
    effectImage_.SetAnchorPointCenter();
    effectText_.SetText(caption);
    // White is for EFFECT_RAINY_WHITE alone; the sunny effect gets the violet caption too.
    effectText_.SetColor(kind == EFFECT_RAINY_WHITE ? kWhiteCaptionColor : kVioletCaptionColor);
    for (CNode* node : {static_cast<CNode*>(&effectImage_), static_cast<CNode*>(&effectText_)}) {
        node->StopAllAction();
        node->RunAction(FadeInHoldOut(0.3f, 4.0f, 0.3f));
    }
}

void CBasePlayer::SetEarnExp(std::string text) {
    expText_.SetText(text);
    FloatUp(expText_, 0.3f, 2.0f, expHome_.x, expHome_.y);
}

void CBasePlayer::ShowCashAffect(double amount) {
    // Changes of one or less either way show nothing. The method only shows a caption: cash_ is
    // left alone.
    if (std::fabs(amount) <= 1) {
        return;
    }
    if (amount > 1) {
        cashEffectText_.SetText("+" + e::GetFrendlyNumber(amount));
        cashEffectText_.SetColor(kGainColor);
    } else {
        cashEffectText_.SetText(e::GetFrendlyNumber(amount));
        cashEffectText_.SetColor(kLossColor);
    }
    FloatUp(cashEffectText_, 0.6f, 4.0f, cashHome_.x, cashHome_.y);
}

std::string CBasePlayer::EmojiPicture(const std::string& name) {
    // Builds each allowed name and compares, so chat text becomes part of a picture path only when
    // it equals one of them.
    for (int k = 1; k <= kEmojiCount; ++k) {
        if (name == e::Format(asset::EMOJI_NAME_FORMAT, k)) {
            return e::Format(asset::EMOJI_FORMAT, name.c_str());
        }
    }
    return std::string();
}

void CBasePlayer::ShowChatMessage(std::string text, bool isIcon) {
    if (isIcon) {
        const std::string path = EmojiPicture(text);
        if (path.empty()) {
            engine::Log("CBasePlayer::ShowChatMessage unknown emoji ignored");
            return;
        }
        emojiPath_ = path;
        emoji_.SetTexture(path);
        emoji_.StopAllAction();
        // Scale that aims at the avatar's width: 120 over 60 gives 2. The lower bound of 1 avoids
        // a division by zero.
        const float target =
            static_cast<float>(avatarButton_.GetWidth()) / static_cast<float>(std::max(emoji_.GetWidth(), 1));
        emoji_.RunAction(
            engine::Sequence::Create({engine::Spawn::Create({engine::FadeIn::Create(1.0f),
                                                             engine::ScaleTo::Create(0.5f * scale_, target)}),
                                      engine::DelayTime::Create(2.0f), engine::FadeOut::Create(0.3f)}));
        return;
    }
    chatText_.SetText(text);
    // Text and width are set before PlaceChatBubble, which measures them.
    chatText_.SetWidth(2 * avatarButton_.GetWidth(), true);
    PlaceChatBubble();
    chatBox_.SetVisible(true);
    // Cancels the Hide of an earlier message, which would cut this one short.
    chatBox_.StopAllAction();
    chatBox_.RunAction(
        engine::Sequence::Create({engine::DelayTime::Create(CHAT_SECONDS), engine::Hide::Create()}));
}

void CBasePlayer::PlaceChatBubble() {
    const float g = c::GUI_SCALE;
    chatBox_.ResizeBox(chatText_.GetWidth() + Px(10 * g), chatText_.GetHeight() + Px(10 * g));
    // The box keeps a least height of its corners: place it by the size it took.
    const int bw = chatBox_.GetWidth();
    const int bh = chatBox_.GetHeight();
    const int ax = avatarButton_.GetX();
    const int ay = avatarButton_.GetY();
    const int tailY = bh + Px(5 * g);
    // Style 0 grows from the avatar's x, style 3 ends there, the rest are centred: a bubble 200
    // wide starts at ax, ax - 200 or ax - 100. The tail moves to the matching side.
    if (style_ == 0) {
        chatBox_.Move(ax, ay - bh);
        chatTail_.Move(Px(20 * g), tailY);
    } else if (style_ == 3) {
        chatBox_.Move(ax - bw, ay - bh);
        chatTail_.Move(bw - Px(20 * g), tailY);
    } else {
        chatBox_.Move(ax - bw / 2, ay - bh);
        chatTail_.Move(bw / 2, tailY);
    }
    chatText_.Move(bw / 2, bh / 2 - Px(5 * g));
}

void CBasePlayer::SetTurnPercent(float p) {
    // NaN is tested apart because clamp's comparisons are all false for it and would pass it
    // through. 150 becomes 100 and -5 becomes 0.
    turnRing_.SetTimerPercent(std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 100.0f));
}

// ---- taps

void CBasePlayer::OnClickButton(CButton* button) {
    if (button != &avatarButton_) {
        return;
    }
    if (!active_) {
        table::ShowInvite();
        return;
    }
    // The flag is that of the local player, not of the one in this seat.
    const bool owner = table::BoolVar(Network.MySelf(), Vars::USER_OWNER);
    table::ShowPlayerPopup(userName_, owner, userId_, GetAvatarImage());
}

void CBasePlayer::UserInfo_OnClick() {
    // Read and dropped: nothing calls this.
    (void)table::BoolVar(Network.MySelf(), Vars::USER_OWNER);
}
