/*
 * Keeps the shedding marks of a seat in step with its labels: each setter stores the flag and
 * updates the label in the same call. SetPlayerExtraInfo, ClearGameInfo and Leave reset the seat
 * through those setters, so a flag and its label cannot drift apart. The Sam seat adds a timed
 * effect that fades out by itself.
 */
#include "games/shedding/CPlayerShed.h"

#include "games/shedding/SheddingAssets.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/IntervalActions.h"
#include "util/Layout.h"

namespace {

// Bitmap font kind of the effect font ("font/font_effect.fnt").
constexpr int kEffectFont = 3;

// Lasts 0.3 + 2.5 + 0.3 = 3.1 seconds. Each call builds a new action, so the picture and the
// caption run one of their own.
engine::RefPtr<engine::FiniteTimeAction> DeclarationFade() {
    return engine::Sequence::Create(
        {engine::FadeIn::Create(0.3f), engine::DelayTime::Create(2.5f), engine::FadeOut::Create(0.3f)});
}

}  // namespace

void CPlayerShed::CreatePlayer(float scale, bool withOneCardLabel) {
    CBasePlayer::Create(scale);
    const float g = c::GUI_SCALE;
    // The base seat must be created first, because both labels are placed from its avatar button.
    const int ax = GetAvatarButton().GetX();
    const int ay = GetAvatarButton().GetY();
    passLabel_.CreateWithBMFont(static_cast<int>(50 * g), 0, kEffectFont);
    passLabel_.SetText(std::string(TEXT_PASSED));
    passLabel_.SetColor(PASS_COLOR);
    passLabel_.Move(ax, ay);
    passLabel_.SetVisible(false);
    AddChild(&passLabel_);
    if (withOneCardLabel) {
        oneCardLabel_.CreateWithBMFont(static_cast<int>(50 * g), 0, kEffectFont);
        oneCardLabel_.Move(ax, ay - static_cast<int>(50 * g));
        AddChild(&oneCardLabel_);
    }
}

void CPlayerShed::SetBoLuot(bool passed) {
    passed_ = passed;
    if (passLabel_.IsCreated()) {
        passLabel_.SetVisible(passed);
    }
}

void CPlayerShed::SetBao1(bool oneCard) {
    oneCard_ = oneCard;
    // At Tien Len this label is never created, so only the flag changes there. The label stays
    // visible and is blanked by an empty text, unlike the pass label, which is hidden.
    if (oneCardLabel_.IsCreated()) {
        oneCardLabel_.SetText(std::string(oneCard ? TEXT_ONE_CARD : ""));
    }
}

void CPlayerShed::SetPlayerExtraInfo(int seatNumber, bool confirm, bool passed, bool oneCard) {
    SetSeatNumber(seatNumber);
    const bool ready = IsReady();
    confirm_ = ready && confirm;
    SetBoLuot(ready && passed);
    SetBao1(ready && oneCard);
    cards_.clear();
    SetTurnPercent(0);
    GetCardBadge().SetVisible(false);
}

void CPlayerShed::ClearGameInfo() {
    cards_.clear();
    SetTurnPercent(0);
    SetBoLuot(false);
    SetBao1(false);
}

void CPlayerShed::Leave() {
    confirm_ = false;
    ClearGameInfo();
    GetCardBadge().SetVisible(false);
    CBasePlayer::Leave();
}

void CPlayerSam::SetBaoSamEffect(bool declared, const std::string& text) {
    // A refusal leaves the picture alone and runs only the caption, in grey instead of orange.
    if (declared) {
        CImage& picture = GetEffectImage();
        picture.SetTexture(asset::IMG_FRAME_CRACKER);
        picture.SetAnchorPointCenter();
        picture.StopAllAction();
        picture.RunAction(DeclarationFade());
    }
    CText& caption = GetEffectText();
    caption.SetColor(declared ? 0xFFA300 : 0xDDDDDB);
    caption.SetText(text);
    // A fade still running from an earlier declaration would work against the new one, so it is
    // stopped first.
    caption.StopAllAction();
    caption.RunAction(DeclarationFade());
}
