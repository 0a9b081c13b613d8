/*
 * Supplies what the TLMN table adds to the shared shedding manager: its title, its snapshot and
 * its game start. There is no phase between the deal and the first turn, so GameStart goes
 * straight to the playing state. Every other command is left to the caller by returning false from
 * DoOwnCommand.
 */
#include "games/shedding/CGameManagerTLMN.h"

#include "net/CNetwork.h"
#include "platform/sfs2x/Entities/Variables/Variable.h"

namespace {

// Gives ShedView something to refer to when the manager has no view.
const CShedView kNoView;

}  // namespace

CGameManagerTLMN::CGameManagerTLMN() : CShedManager(CTableTraits{ZONE_TLMN}) {}

CGameManagerTLMN::CGameManagerTLMN(const CShedView* view)
    : CShedManager(CTableTraits{ZONE_TLMN}), view_(view) {
    AttachBoard();
}

const CShedView& CGameManagerTLMN::ShedView() const {
    return view_ != nullptr ? *view_ : kNoView;
}

bool CGameManagerTLMN::DoOwnCommand(const std::string& command, const ObjectPtr& params) {
    if (command == GAME_START) {
        GameStart(params);
        return true;
    }
    return false;
}

void CGameManagerTLMN::SetTitle(const ObjectPtr& params) {
    CText* title = View().title;
    const auto room = CGlobal::Network.LastJoinedRoom();
    if (title == nullptr || !title->IsCreated()) {
        return;
    }
    const auto countVariable = room ? room->GetVariable("DemLa") : nullptr;
    // A missing room, a missing variable and a false value all lead to the "NHẤT ĂN TẤT" title.
    // Without a room the number shown is 0.
    const bool counted = countVariable && e::GetValueOfSmartPointer(countVariable->GetBoolValue());
    const long id = room ? room->Id() : 0;
    const double stake = e::GetValueOfSmartPointer(params->GetDouble(Params::GAME_CASH));
    const std::string stakeText = table::StakeText(stake);
    if (counted) {
        title->SetText("TLMN - B%ld - ĐẾM LÁ - CƯỢC %s", id, stakeText.c_str());
    } else {
        title->SetText("TLMN - B%ld - NHẤT ĂN TẤT - CƯỢC %s", id, stakeText.c_str());
    }
}

void CGameManagerTLMN::LoadTableSnapshot(const ObjectPtr& params) {
    BeginSnapshot(params);
    SetTitle(params);
    // The result is not needed, since this table has no further phase of its own to restore.
    LoadSharedSnapshotState(params);
}

void CGameManagerTLMN::GameStart(const ObjectPtr& params) {
    ResetBoard();
    state_ = STATE_PLAYING;
    SeatStartPlayers(params);
    CGlobal::Function.PlaySound(assets::SoundFile(SOUND_CHIA_BAI));
    DealHand(params);
    // The same message supplies both the deal and the first turn. IsLocalTurn is asked only after
    // this call, so that it answers for the new game and not the last one.
    StartTurn(params);
    HideButton(View().ready);
    HidePlayButtons();
    if (IsLocalTurn()) {
        ShowButton(View().play);
        CGlobal::Function.Vibrate();
    }
}
