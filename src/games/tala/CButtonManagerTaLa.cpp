/*
 * Turns taps on the table's buttons into requests to the server. The discard, lay-down and send
 * handlers pass the selected and own cards to the rule core, then either show a notice and stop or
 * send what the check returned. Those requests do not move cards themselves: the hand and the
 * table change when the command comes back to CGameManagerTaLa. Arranging is the exception, as it
 * reorders the own hand locally.
 */
#include "games/tala/CButtonManagerTaLa.h"

#include "games/tala/CGameManagerTaLa.h"
#include "games/tala/rules/TaLaActions.h"

using TaLaRules::DanhBaiCheck;
using TaLaRules::GuiBaiCheck;

void CButtonManagerTaLa::Ready_OnClick(CGameManagerTaLa& m) const {
    m.Ready_OnClick();
}

void CButtonManagerTaLa::BocBai_OnClick(CGameManagerTaLa& m) const {
    // Drawing and eating are alternatives of the same phase, so choosing one takes both buttons
    // away.
    m.ShowButton(m.view_->eat, false);
    m.ShowButton(m.view_->draw, false);
    m.SendOwnRequest(PLAYER_ADD_CARD, CGameManagerTaLa::NewParams());
}

void CButtonManagerTaLa::AnBai_OnClick(CGameManagerTaLa& m) const {
    // Only the last discard of the seat before can be eaten; without one nothing goes out.
    const long card = m.EatableCard();
    // EatableCard gives -1 when there is no discard to take; real ids start at 1.
    if (card <= 0) {
        return;
    }
    m.ShowButton(m.view_->eat, false);
    m.ShowButton(m.view_->draw, false);
    m.actionCard_ = card;
    auto params = CGameManagerTaLa::NewParams();
    params->PutInt(Params::CARD_IN_ACTION, static_cast<std::int32_t>(card));
    m.SendOwnRequest(PLAYER_EAT_CARD, params);
}

void CButtonManagerTaLa::DanhBai_OnClick(CGameManagerTaLa& m) const {
    const TaLaRules::DanhBaiResult check = TaLaRules::CheckDanhBai(m.board_.Selection(), m.Own().Cards());
    switch (check.check) {
        case DanhBaiCheck::kNoCard:
            m.PublicMessage(TEXT_NO_CARD);
            return;
        case DanhBaiCheck::kManyCards:
            m.PublicMessage(TEXT_MANY_CARDS);
            return;
        case DanhBaiCheck::kInEatenMeld:
            m.PublicMessage(TEXT_THROW_IN_EATEN_MELD);
            return;
        case DanhBaiCheck::kMustLayDown:
            m.PublicMessage(TEXT_MUST_LAY_DOWN);
            return;
        case DanhBaiCheck::kOk:
            break;
    }
    // Reached only after kOk. A refusal returns earlier and leaves the buttons in place for
    // another choice.
    m.ShowButton(m.view_->discard, false);
    m.ShowButton(m.view_->send, false);
    m.ShowButton(m.view_->layDown, false);
    auto params = CGameManagerTaLa::NewParams();
    params->PutInt(Params::CARD_IN_ACTION, static_cast<std::int32_t>(check.card));
    m.SendOwnRequest(PLAYER_THROW_CARD, params);
}

void CButtonManagerTaLa::HaBai_OnClick(CGameManagerTaLa& m) const {
    // An empty result is the refusal. Otherwise the melds found by the check are sent, not the raw
    // selection.
    const ConstantTaLa::Melds melds = TaLaRules::CheckHaBai(m.board_.Selection(), m.Own().Cards());
    if (melds.empty()) {
        m.PublicMessage(TEXT_BAD_MELD);
        return;
    }
    m.SendOwnRequest(PLAYER_FLIP_CARD, CGameManagerTaLa::MeldsObject(melds, CGameManagerTaLa::NewParams()));
}

void CButtonManagerTaLa::GuiBai_OnClick(CGameManagerTaLa& m) const {
    const TaLaRules::GuiBaiResult check =
        TaLaRules::CheckGuiBai(m.board_.Selection(), m.Own().Cards(), m.IsOwnTurn(), m.TableMelds());
    switch (check.check) {
        case GuiBaiCheck::kNotAllowed:
            m.PublicMessage(TEXT_SEND_NOT_ALLOWED);
            return;
        case GuiBaiCheck::kInEatenMeld:
            m.PublicMessage(TEXT_SEND_IN_EATEN_MELD);
            return;
        case GuiBaiCheck::kNotYet:
            m.PublicMessage(TEXT_SEND_NOT_YET);
            return;
        case GuiBaiCheck::kBadCard:
            m.PublicMessage(TEXT_SEND_BAD_CARD);
            return;
        case GuiBaiCheck::kOk:
            break;
    }
    m.SendOwnRequest(PLAYER_SEND_CARD,
                     CGameManagerTaLa::SendsObject(check.sends, CGameManagerTaLa::NewParams()));
}

void CButtonManagerTaLa::XepBai_OnClick(CGameManagerTaLa& m) const {
    m.AutoCardSort();
}
