/*
 * Runs the Sam table's declaration phase and hands over to normal play. GameStart or a snapshot
 * opens the phase with a common countdown and the two declaration buttons. PlayerDeclared then
 * marks each seat as its answer arrives, and GamePlaying closes the phase and starts the first
 * turn. state_ and the seats' confirm flags link these steps: they decide which rings run and
 * whether a timeout still has to decline for the local player.
 */
#include "games/shedding/CGameManagerSam.h"

#include "net/CNetwork.h"

namespace {

// Stands in when the manager was built without a view, so that ShedView can return a reference in
// both cases.
const CShedView kNoView;

CTableTraits SamTraits() {
    CTableTraits traits{ZONE_SAM};
    traits.hidesBusyAfterCommand = true;
    return traits;
}

}  // namespace

CGameManagerSam::CGameManagerSam() : CShedManager(SamTraits()) {}

CGameManagerSam::CGameManagerSam(const CShedView* view) : CShedManager(SamTraits()), view_(view) {
    AttachBoard();
}

const CShedView& CGameManagerSam::ShedView() const {
    return view_ != nullptr ? *view_ : kNoView;
}

// The cast checks nothing at run time, so the stage must supply seats of this type. A null seat
// stays null, and PlayerDeclared relies on that.
CPlayerSam* CGameManagerSam::SamSeat(int index) const {
    // The Sam stage's seats are all CPlayerSam.
    return static_cast<CPlayerSam*>(board_.Seat(index));
}

// Returns false for a command it does not handle, so the caller can tell that nothing was done
// with it.
bool CGameManagerSam::DoOwnCommand(const std::string& command, const ObjectPtr& params) {
    if (command == PLAYER_BAO_SAM) {
        PlayerDeclared(params, true);
    } else if (command == PLAYER_KHONG_SAM) {
        PlayerDeclared(params, false);
    } else if (command == PLAYER_BAO_1) {
        PlayerBao1(params);
    } else if (command == GAME_START) {
        GameStart(params);
    } else if (command == GAME_PLAYING) {
        GamePlaying(params);
    } else {
        return false;
    }
    return true;
}

// ---- buttons

bool CGameManagerSam::OnOwnButton(CButton* button) {
    if (button == View().declare) {
        Sam_OnClick();
    } else if (button == View().decline) {
        KhongSam_OnClick();
    } else {
        return false;
    }
    return true;
}

void CGameManagerSam::HideOwnButtons() {
    HideButton(View().declare);
    HideButton(View().decline);
}

void CGameManagerSam::ShowDeclarationButtons() {
    ShowButton(View().declare);
    ShowButton(View().decline);
}

void CGameManagerSam::Sam_OnClick() {
    // The buttons go before the request is sent, not when the answer comes back, so a second tap
    // cannot send another declaration.
    HideOwnButtons();
    SendOwnRequest(PLAYER_BAO_SAM, NewParams());
}

void CGameManagerSam::KhongSam_OnClick() {
    HideOwnButtons();
    SendOwnRequest(PLAYER_KHONG_SAM, NewParams());
}

// ---- frame

void CGameManagerSam::UpdateOtherRings(float percent) {
    if (state_ != STATE_DECLARING) {
        return;
    }
    for (CPlayerShed* seat : View().seats) {
        // Seats numbered outside 1 to the player count are skipped, as are those that have
        // answered. With three players, a seat numbered 0 or 4 gets no ring.
        if (seat->GetSeatNumber() >= 1 && seat->GetSeatNumber() <= GetPlayerCount() && !seat->GetConfirm()) {
            seat->SetTurnPercent(percent);
        }
    }
}

void CGameManagerSam::OnCountdownFired() {
    const CPlayerShed* local = board_.Seat(0);
    // A player who has answered is already confirmed, so the timeout sends no second answer. The
    // state does not change here; it waits for the server's GAME_PLAYING.
    if (state_ == STATE_DECLARING && IsLocalInGame() && local != nullptr && !local->GetConfirm()) {
        HideOwnButtons();
        PlayerAutoKhongSam();
    }
}

// ---- commands

void CGameManagerSam::StartDeclaration(const ObjectPtr& params) {
    // The declaration's clock belongs to no single seat: every seat still to declare shows it.
    const float remain = table::ReadSeconds(params, Params::TIME_REMAIN);
    // The larger of the two times is passed as the length, so the remaining time cannot exceed it.
    // With a turn length of 20, 10 seconds left gives 20 and 10, while 25 left gives 25 and 25.
    StartTurnClock(-1, std::max(static_cast<float>(GetTurnLength()), remain), remain);
}

void CGameManagerSam::LoadTableSnapshot(const ObjectPtr& params) {
    BeginSnapshot(params);
    if (CText* title = View().title; title != nullptr && title->IsCreated()) {
        const auto room = CGlobal::Network.LastJoinedRoom();
        const std::string stake =
            table::StakeText(e::GetValueOfSmartPointer(params->GetDouble(Params::GAME_CASH)));
        title->SetText("SÂM - B%ld - CƯỢC %s", static_cast<long>(room ? room->Id() : 0), stake.c_str());
    }
    // The shared load stands first in the condition because it has to run in every state. The rest
    // applies only when it returns false and the table is still declaring.
    if (LoadSharedSnapshotState(params) || state_ != STATE_DECLARING) {
        return;
    }
    StartDeclaration(params);
    if (IsLocalInGame()) {
        board_.Seat(0)->SetReady(true);
        DealHand(params);
        // A player who returns after answering gets the hand back but is not asked again.
        if (!board_.Seat(0)->GetConfirm()) {
            ShowDeclarationButtons();
        }
    }
}

void CGameManagerSam::GameStart(const ObjectPtr& params) {
    // The board is cleared before anything of the new game is put on it; run later, the reset
    // would undo the seating and the deal.
    ResetBoard();
    state_ = STATE_DECLARING;
    SeatStartPlayers(params);
    DealHand(params);
    CGlobal::Function.PlaySound(assets::SoundFile(SOUND_CHIA_BAI));
    CGlobal::Function.Vibrate();
    StartDeclaration(params);
    HideButton(View().ready);
    HidePlayButtons();
    // Someone who only watches sees the countdown but gets no buttons.
    if (IsLocalInGame()) {
        ShowDeclarationButtons();
    }
}

// Handles both answers; declared only selects the effect and its text. The confirm flag takes the
// seat out of UpdateOtherRings, so its ring has to be cleared here or it would stay at its last
// value. An unknown seat is ignored.
void CGameManagerSam::PlayerDeclared(const ObjectPtr& params, bool declared) {
    const int seat = GetPlayerIndex(e::GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER)));
    CPlayerSam* s = SamSeat(seat);
    if (s == nullptr) {
        return;
    }
    s->SetConfirm(true);
    s->SetTurnPercent(0);
    s->SetBaoSamEffect(declared, declared ? CPlayerSam::TEXT_DECLARED : CPlayerSam::TEXT_DECLINED);
    if (seat == 0) {
        HideOwnButtons();
    }
}

void CGameManagerSam::GamePlaying(const ObjectPtr& params) {
    for (CPlayerShed* seat : View().seats) {
        // UpdateOtherRings stops once the state changes, so rings of seats that never answered are
        // cleared here.
        seat->SetTurnPercent(0);
    }
    HideOwnButtons();
    StartTurn(params);
    state_ = STATE_PLAYING;
    if (IsLocalTurn()) {
        ShowButton(View().play);
        CGlobal::Function.Vibrate();
    }
}

void CGameManagerSam::PlayerBao1(const ObjectPtr& params) {
    CGlobal::Function.PlaySound(assets::SoundFile(SOUND_MO_BAT));
    CPlayerShed* s =
        board_.Seat(GetPlayerIndex(e::GetValueOfSmartPointer(params->GetInt(Params::NO_PLAYER))));
    // Without a matching seat the call is still heard and felt, but no mark or message is shown.
    if (s != nullptr) {
        s->SetBao1(true);
        s->ShowChatMessage(TEXT_ONE_CARD_CALL, false);
    }
    CGlobal::Function.Vibrate();
}
