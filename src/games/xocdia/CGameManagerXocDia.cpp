/*
 * Runs the client side of a Xoc Dia table. Server commands reach DoTableCommand, which updates the
 * round state, seats, bets and banker, while button taps reach OnTableButton, whose handlers check
 * the state and send requests. A tap on a door moves no money by itself: DatCuoc books the stake
 * when the answer arrives. Players are looked up by name through GetPlayer, which lends out one
 * shared proxy for anyone without a seat. SetButtonState derives the standing buttons from the
 * manager's fields, so it has to run after those fields change.
 */
#include "games/xocdia/CGameManagerXocDia.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>

#include "games/xocdia/CGameStageXocDia.h"
#include "games/xocdia/CWindowOtherPlayer.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Log.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "screens/CGui.h"
#include "table/CTableScreens.h"
#include "table/TableValues.h"
#include "util/CAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

namespace {

using e::GetValueOfSmartPointer;
using XocDiaRules::Pick;
using ArrayPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>;
using ObjectPtr = CTableCore::ObjectPtr;

// TableView returns a reference, so a manager without a stage needs a view that outlives the call.
const CTableView kNoView;

CTableTraits XocDiaTraits() {
    // The popup names the game "Mavix_XocDia"; every answer applies at once; the table asks for no
    // snapshot at its start (its "PLAYER_READY" brings one).
    CTableTraits traits{ZONE_XOC_DIA};
    traits.sendsEnterRoom = false;
    traits.usesQueue = false;
    traits.keepsSeatless = true;
    traits.noticeSeconds = 2.5f;
    return traits;
}

float ReadSeconds(const ObjectPtr& params, const char* key) {
    return table::ReadSeconds(params, key);
}

// A missing array reads as an empty list, so callers need no null check.
std::vector<int> ReadInts(const ObjectPtr& params, const char* key) {
    const auto values = params->GetIntArray(key);
    return values ? std::vector<int>(values->begin(), values->end()) : std::vector<int>();
}

// A missing list counts as empty, which lets the loops over server lists run without a separate
// null check.
size_t Size(const ArrayPtr& list) {
    return list ? list->Size() : 0;
}

// The parity door a choice names, or -1 for a missing key or any other number.
int ParityDoor(const ObjectPtr& params, const char* key) {
    // The door also serves as a direct index into amounts_.onOffer and amounts_.surplus, so
    // callers must rule out -1 before using it.
    const auto door = params->GetInt(key);
    return door && ConstantXocDia::IsParityDoor(*door) ? *door : -1;
}

// Anything but CUA_CHAN reads as "lẻ", so the argument has to be a door that ParityDoor accepted.
const char* DoorWord(int door) {
    return door == ConstantXocDia::CUA_CHAN ? "chẵn" : "lẻ";
}

void Play(const char* sound) {
    CGlobal::Function.PlaySound(assets::SoundFile(sound));
}

}  // namespace

CGameManagerXocDia::CGameManagerXocDia() : CTableManager(XocDiaTraits()) {}

// The initializer list sets stage_ before the body runs, so TableView already yields the stage's
// view here and not kNoView.
CGameManagerXocDia::CGameManagerXocDia(CGameStageXocDia* stage)
    : CTableManager(XocDiaTraits()), stage_(stage) {
    // The table core sees the stage's seats from the start, before Start runs.
    BeginStart(&TableView());
}

// ---- the table pattern's hooks

const CTableView& CGameManagerXocDia::TableView() const {
    return stage_ != nullptr ? stage_->tableView : kNoView;
}

// Returns false for a command it does not handle. Refused answers can arrive here as well as good
// ones, so a handler either tests Succeeded or looks for the keys it needs before it changes
// anything that a refusal must leave alone.
bool CGameManagerXocDia::DoTableCommand(const std::string& command, const ObjectPtr& params) {
    if (command == GAME_WAITING) {
        GameWaiting();
    } else if (command == GAME_START) {
        GameStart(params);
    } else if (command == GAME_PLAYING) {
        GamePlaying(params);
    } else if (command == GAME_CAI_LUA_CHON) {
        GameCaiLuaChon(params);
    } else if (command == GAME_FINISH) {
        GameFinished(params);
    } else if (command == PLAYER_LAM_CAI) {
        // Without the name key the current banker stays. PlayerLamCai still runs, and with a stage
        // it ends in SetButtonState, which decides again on the touch that LamCai_OnClick switched
        // off.
        if (params->ContainsKey(Params::PLAYER_LAM_CAI_NAME)) {
            bankerName_ = GetValueOfSmartPointer(params->GetUtfString(Params::PLAYER_LAM_CAI_NAME));
        }
        PlayerLamCai();
    } else if (command == PLAYER_HUY_LAM_CAI) {
        // A refused resignation must not take the badge off or clear the banker's name.
        if (Succeeded(params)) {
            PlayerHuyLamCai();
        }
    } else if (command == PLAYER_DAT_CUOC) {
        PlayerDatCuoc(params);
    } else if (command == PLAYER_DAT_GAP_DOI) {
        PlayerDatCuocList(params);
    } else if (command == CAI_CAN_CUA) {
        CaiCanCua(params);
    } else if (command == CAI_BAN_CUA) {
        CaiBanCua(params);
    } else if (command == CAI_THUA_CUA) {
        CaiThuaCua(params);
    } else if (command == PLAYER_MUA_CUA) {
        PlayerMuaCua(params);
    } else if (command == PLAYER_THEM_CUA) {
        PlayerThemCua(params);
    } else if (command == PLAYER_CHANGE_CASH) {
        PlayerChangeCash(params);
    } else {
        return false;
    }
    return true;
}

// The list window gets its currency before PLAYER_READY goes out, because the snapshot that
// follows fills that window with players.
void CGameManagerXocDia::RequestStart() {
    Gui.windowOtherPlayer.SetCurrencyCode(GetCurrencyCode());
    Send(PLAYER_READY);
}

// Shows the refusal in the way its command calls for, then lets the command run through the
// ordinary handlers. Only a failure that leads to the lobby stops here, since the table is being
// left.
void CGameManagerXocDia::OnCommandFailed(const std::string& command, const ObjectPtr& params) {
    const std::string message = MessageOf(params);
    switch (XocDiaRules::FailureChannel(command)) {
        case XocDiaRules::Failure::Lobby:
            FailToLobby(message);
            return;
        case XocDiaRules::Failure::MessageBox:
            Gui.ShowMessage(message, 0, "");
            break;
        case XocDiaRules::Failure::Toast:
            PublicMessage(message);
            break;
        case XocDiaRules::Failure::Silent:
            break;
    }
    // The refused command still goes to the handlers, so that state and buttons are brought up to
    // date. GameStart relies on this order of things when it meets an answer without a player
    // list.
    DoCommand(command, params);
    DoAtOnceCommand(command, params);
}

void CGameManagerXocDia::OnTableUpdate(float dt) {
    if (!countdownRunning_ || stage_ == nullptr) {
        return;
    }
    // The clamp keeps the shown number from going below zero, and the cast drops the fraction:
    // 9.98 seconds show as 9, and the last second shows as 0.
    secondsLeft_ = std::max(0.0f, secondsLeft_ - dt);
    stage_->textCountdown.SetText(std::to_string(static_cast<int>(secondsLeft_)));
    // Clearing the flag makes the sound stop once, not on each later frame.
    if (secondsLeft_ <= 0) {
        countdownRunning_ = false;
        Function.StopSound();
    }
}

// ---- helpers

bool CGameManagerXocDia::Succeeded(const ObjectPtr& params) {
    // Broadcasts carry no status; only an answer that says false is a refusal.
    const auto status = params->GetBool(Params::STATUS);
    return !status || *status;
}

// Gives an empty string when there is no local user. Code that compares a name with this one
// therefore tests for an empty name first, or two missing names would count as a match.
std::string CGameManagerXocDia::LocalName() const {
    const UserPtr me = Network.MySelf();
    return me ? me->Name() : std::string();
}

// Without the test for an empty name, a table with no player banker would make a client without a
// local user the banker.
bool CGameManagerXocDia::IsLocalBanker() const {
    return !bankerName_.empty() && bankerName_ == LocalName();
}

// Gives null without a stage or for an index outside the seats. Loops bounded by SEAT_COUNT use
// the result directly; an index that was computed or chosen elsewhere needs the null check.
CPlayerXocDia* CGameManagerXocDia::Seat(int index) const {
    if (stage_ == nullptr || index < 0 || index >= CGameStageXocDia::SEAT_COUNT) {
        return nullptr;
    }
    return &stage_->seats[index];
}

// ---- the snapshot

void CGameManagerXocDia::SetTitle() {
    // Uses stake_ and the table's currency, so both must be current. Without a joined room the
    // title shows number 0, and an unrecognized currency code adds no word after the stake.
    const auto room = Network.LastJoinedRoom();
    const std::string currency = GetCurrencyCode() == CURRENCY_QXV   ? "Vessa"
                                 : GetCurrencyCode() == CURRENCY_QXP ? "Purel"
                                                                     : "";
    stage_->textTitle.SetText(e::Format("Bàn: %ld", static_cast<long>(room ? room->Id() : 0)) + " - " +
                              e::Format("Cược: %s", e::GetFrendlyNumber(stake_).c_str()) + currency);
}

// Rebuilds the whole table from one message, and the order matters. The stake, the state and the
// chip multipliers are read before the seats are loaded, because loading the seats replays running
// bets through DatCuoc. The banker is handled last, when everyone has a seat or a place in the
// list.
void CGameManagerXocDia::LoadTableSnapshot(const ObjectPtr& params) {
    if (stage_ == nullptr) {
        return;
    }
    // The replay below enters the local player's running bets again, so old entries would be
    // counted twice. Clearing the previous round's bets also means there is nothing to repeat
    // after a snapshot.
    ownBets_.clear();
    previousBets_.clear();
    stage_->CoverPlate();
    stage_->HidePlateCoins();
    stage_->ClearFlyingChips();
    stake_ = GetValueOfSmartPointer(params->GetDouble(Params::GAME_CASH));
    SetTitle();
    state_ = GetValueOfSmartPointer(params->GetInt(Params::GAME_STATE));
    secondsLeft_ = ReadSeconds(params, Params::TIME_REMAIN);
    const auto rates = params->GetFloatArray(Params::GAME_BET_RATE_LIST);
    payoutRates_ = rates ? *rates : std::vector<float>();
    bankerMinimum_ = GetValueOfSmartPointer(params->GetDouble(Params::MIN_CASH_TO_HOST));
    history_ = XocDiaRules::KeepNewestHistory(ReadInts(params, Params::HISTORY_LIST));
    evenRounds_ = GetValueOfSmartPointer(params->GetInt(Params::CHAN_TOTAL));
    oddRounds_ = GetValueOfSmartPointer(params->GetInt(Params::LE_TOTAL));
    bankerName_ = GetValueOfSmartPointer(params->GetUtfString(Params::PLAYER_LAM_CAI_NAME));
    chipMultipliers_ = ReadInts(params, Params::BET_CASH_LIST);
    stage_->LoadHistory(history_, evenRounds_, oddRounds_);
    selectedChip_ = 0;
    stage_->SelectPhinh(&stage_->chips[0]);
    // Totals go to zero before LoadSnapshotSeats, since DatCuoc adds each replayed bet to them.
    std::fill(doorTotals_.begin(), doorTotals_.end(), 0.0);
    std::fill(ownDoorTotals_.begin(), ownDoorTotals_.end(), 0.0);
    stage_->ClearDoorTexts();
    for (const XocDiaRules::DoorLabel& label : XocDiaRules::DoorLabels(payoutRates_)) {
        stage_->doors[label.door].SetText(label.label);
    }
    LoadSnapshotSeats(params);
    for (int j = 0; j < CGameStageXocDia::CHIP_COUNT; ++j) {
        // A chip is worth its multiplier times the stake: multiplier 5 at a stake of 1000 is
        // captioned with 5000. A multiplier of zero or less shows dashes.
        const int multiplier = XocDiaRules::ChipMultiplier(chipMultipliers_, j);
        stage_->chips[j].SetText(multiplier > 0 ? e::GetFrendlyNumber(multiplier * stake_)
                                                : std::string("- -"));
    }
    // Only the betting and choosing phases run against the clock. The other states hide it, even
    // if the message carried a remaining time.
    if (state_ == STATE_BETTING || state_ == STATE_CHOOSING) {
        StartTimeCountDown();
    } else {
        StopTimeCountDown();
    }
    // PlayerLamCai may move the banker from the list to a seat, so seats and list must be complete
    // by now. It refreshes the buttons itself, hence the else.
    if (!bankerName_.empty()) {
        PlayerLamCai();
    } else {
        SetButtonState();
    }
}

void CGameManagerXocDia::LoadSnapshotSeats(const ObjectPtr& params) {
    // A visit starts from an empty table: seats the list does not fill are emptied, badges taken off.
    ClearSeatless();
    // Seat 0 belongs to the local player and is filled from the network user, not from the list;
    // the loop below skips that name.
    CPlayerXocDia& own = stage_->seats[0];
    own.SetLamCai(false);
    own.SetPlayerInfo(Network.MySelf(), true);
    own.SetProxy(false);
    own.SetActive(true);
    for (int seat = 1; seat < CGameStageXocDia::SEAT_COUNT; ++seat) {
        Seat(seat)->Leave();
    }
    const ArrayPtr players = params->GetSFSArray(Params::PLAYER_LIST);
    playerCount_ = static_cast<int>(Size(players));
    const std::string me = LocalName();
    int next = 1;
    for (size_t i = 0; i < Size(players); ++i) {
        const ObjectPtr entry = players->GetSFSObject(i);
        const std::string name = entry ? GetValueOfSmartPointer(entry->GetUtfString(Params::USER_NAME)) : "";
        // A name listed twice is seated once.
        if (!entry || name.empty() || name == me || GetMainPlayerIndex(name) >= 0) {
            continue;
        }
        // Entries take seats 1 and up in list order, and whoever is left when the seats run out
        // goes to the seatless list.
        if (next < CGameStageXocDia::SEAT_COUNT) {
            SeatEntry(next++, entry);
        } else {
            AddSeatless(SeatlessOfEntry(entry));
        }
    }
    Gui.windowOtherPlayer.ShowPlayers(GetSeatless());
    // In the other states the bet lists are not replayed, so the door totals stay at zero.
    if (state_ != STATE_BETTING && state_ != STATE_CHOOSING) {
        return;
    }
    // A second pass, because GetPlayer can find a bettor only after everyone has been placed. It
    // includes the local player's entry, which the first pass skipped, and so restores ownBets_
    // and the own door totals.
    for (size_t i = 0; i < Size(players); ++i) {
        const ObjectPtr entry = players->GetSFSObject(i);
        if (entry) {
            ApplyBetList(GetValueOfSmartPointer(entry->GetUtfString(Params::USER_NAME)), entry);
        }
    }
}

// Takes the banker badge off in every case. Callers put it back once the seating is complete:
// GameStart in its own loop, the snapshot through PlayerLamCai.
void CGameManagerXocDia::SeatEntry(int index, const ObjectPtr& entry) {
    CPlayerXocDia* seat = Seat(index);
    if (seat == nullptr || !entry) {
        return;
    }
    seat->SetLamCai(false);
    FillSeat(index, entry, true);
    seat->SetProxy(false);
}

// Each item is booked as a separate bet, so several bets on one door add up. An answer without the
// list books nothing.
void CGameManagerXocDia::ApplyBetList(const std::string& userName, const ObjectPtr& params) {
    const ArrayPtr bets = params->GetSFSArray(Params::PLAYER_BET_LIST);
    for (size_t i = 0; i < Size(bets); ++i) {
        const ObjectPtr bet = bets->GetSFSObject(i);
        if (bet) {
            DatCuoc(userName, GetValueOfSmartPointer(bet->GetInt(Params::KIEU_CUOC)),
                    GetValueOfSmartPointer(bet->GetInt(Params::MUC_CUOC)),
                    GetValueOfSmartPointer(bet->GetDouble(Params::BET_CASH)));
        }
    }
}

// ---- the round

void CGameManagerXocDia::GameWaiting() {
    state_ = STATE_WAITING;
    OnWaitingState();
    // OnWaitingState can end the visit, and then neither the buttons nor the message are to be
    // touched.
    if (IsVisitOver()) {
        return;
    }
    SetButtonState();
    PublicMessage(TEXT_WAITING);
}

// Starts the shaking effect and reseats the table. PlanRoundStart compares the names now on the
// seats with the names in the new list and answers with seats to clear, newcomers as pairs of seat
// and list index, and list indexes that stay without a seat.
void CGameManagerXocDia::GameStart(const ObjectPtr& params) {
    if (stage_ == nullptr) {
        return;
    }
    // Gain effects of the new round are queued from zero again; ShowCashAffect pushes this delay
    // up.
    gainEffectDelay_ = 0;
    stage_->CoverPlate();
    state_ = STATE_SHAKING;
    stage_->EffectXocDia();
    if (GameUserData.IsVibrateOn()) {
        Function.Vibrate();
    }
    if (!params->ContainsKey(Params::PLAYER_LIST)) {
        // A start without its list (a refusal) leaves the seats as they are.
        return;
    }
    ClearSeatless();
    const ArrayPtr players = params->GetSFSArray(Params::PLAYER_LIST);
    playerCount_ = static_cast<int>(Size(players));
    std::vector<ObjectPtr> entries;
    std::vector<std::string> names;
    for (size_t i = 0; i < Size(players); ++i) {
        const ObjectPtr entry = players->GetSFSObject(i);
        // A null entry is kept, with an empty name, so that an index into names fits entries as
        // well; the plan refers to players by that index.
        entries.push_back(entry);
        names.push_back(entry ? GetValueOfSmartPointer(entry->GetUtfString(Params::USER_NAME)) : "");
    }
    std::vector<std::string> seatNames;
    for (const CPlayerXocDia& seat : stage_->seats) {
        // The position in seatNames is the seat number, so an empty seat has to add an empty
        // string and cannot be skipped.
        seatNames.push_back(seat.IsActive() ? seat._GetUserName() : std::string());
    }
    // The draw returns a number from 0 to n - 1. A seatDraw_ that has been set replaces the random
    // one and must keep to the same range.
    const auto draw = seatDraw_ ? seatDraw_ : [](int n) { return e::Random(0, n - 1); };
    const XocDiaRules::SeatingPlan plan = XocDiaRules::PlanRoundStart(seatNames, names, LocalName(), draw);
    // Seats are cleared before newcomers sit down, since a newcomer may be given a seat that has
    // just been freed.
    for (int seat : plan.cleared) {
        Seat(seat)->Leave();
    }
    for (const auto& newcomer : plan.newcomers) {
        SeatEntry(newcomer.first, entries[newcomer.second]);
    }
    for (size_t index : plan.seatless) {
        AddSeatless(SeatlessOfEntry(entries[index]));
    }
    Gui.windowOtherPlayer.ShowPlayers(GetSeatless());
    // A banker reseated keeps the badge.
    for (CPlayerXocDia& seat : stage_->seats) {
        seat.SetLamCai(!bankerName_.empty() && seat._GetUserName() == bankerName_);
    }
    if (plan.finished) {
        SetButtonState();
        Play(SOUND_XOC_DIA);
    }
}

// Opens betting. An answer without a time keeps the old secondsLeft_, and the state is set before
// SetButtonState because the rules for the doors depend on it.
void CGameManagerXocDia::GamePlaying(const ObjectPtr& params) {
    Function.StopSound();
    state_ = STATE_BETTING;
    PublicMessage(TEXT_BETTING);
    if (params->ContainsKey(Params::TIME_REMAIN)) {
        secondsLeft_ = ReadSeconds(params, Params::TIME_REMAIN);
    }
    SetButtonState();
    StartTimeCountDown();
}

// Opens the banker's choice. The local banker's buttons are set here directly from the amounts on
// offer; everyone else gets the general button rules. A missing key leaves the earlier value in
// place, which GameFinished has reset at the end of the last round.
void CGameManagerXocDia::GameCaiLuaChon(const ObjectPtr& params) {
    state_ = STATE_CHOOSING;
    StopTimeCountDown();
    if (IsLocalBanker() && stage_ != nullptr) {
        if (params->ContainsKey(Params::CHAN_COULD_SOLD_CASH)) {
            amounts_.onOffer[0] = GetValueOfSmartPointer(params->GetDouble(Params::CHAN_COULD_SOLD_CASH));
        }
        if (params->ContainsKey(Params::LE_COULD_SOLD_CASH)) {
            amounts_.onOffer[1] = GetValueOfSmartPointer(params->GetDouble(Params::LE_COULD_SOLD_CASH));
        }
        if (params->ContainsKey(Params::CO_THE_CAN_CUA)) {
            balanceAllowed_ = GetValueOfSmartPointer(params->GetBool(Params::CO_THE_CAN_CUA));
        }
        // A parity door can be sold only while something is on offer for it, so an amount of 0
        // hides its button.
        stage_->btnBanChan.SetVisible(amounts_.onOffer[0] > 0);
        stage_->btnBanLe.SetVisible(amounts_.onOffer[1] > 0);
        stage_->btnCanCua.SetVisible(balanceAllowed_);
        stage_->btnMoBat.SetVisible(true);
    } else {
        SetButtonState();
    }
    // The clock was stopped above and comes back only if the message brings a new time.
    if (params->ContainsKey(Params::TIME_REMAIN)) {
        secondsLeft_ = ReadSeconds(params, Params::TIME_REMAIN);
        StartTimeCountDown();
    }
}

void CGameManagerXocDia::StartTimeCountDown() {
    if (stage_ == nullptr) {
        return;
    }
    stage_->textCountdown.SetVisible(true);
    // The text is written at once, so the old number does not stay visible until the next update.
    // OnTableUpdate counts down from here.
    stage_->textCountdown.SetText(std::to_string(static_cast<int>(std::max(0.0f, secondsLeft_))));
    countdownRunning_ = true;
}

void CGameManagerXocDia::StopTimeCountDown() {
    // The flag is cleared even without a stage, so that no countdown goes on unseen.
    countdownRunning_ = false;
    if (stage_ != nullptr) {
        stage_->textCountdown.SetText(std::string());
        stage_->textCountdown.SetVisible(false);
    }
}

// ---- the round end

void CGameManagerXocDia::GameFinished(const ObjectPtr& params) {
    // Closes the round: result and effects first, then the payouts, then the reset of everything
    // that belongs to this round alone. The own bets are kept as previousBets_ before they are
    // cleared.
    if (stage_ == nullptr) {
        return;
    }
    // Counts rounds per zone in the user data, and only those in which the local seat was ready.
    if (stage_->seats[0].IsReady()) {
        const std::string zone = Network.CurrentZone();
        GameUserData.SetInt(zone, GameUserData.GetInt(zone) + 1);
    }
    StopTimeCountDown();
    state_ = STATE_FINISHED;
    SetButtonState();
    if (params->ContainsKey(Params::RESULT)) {
        result_ = ReadInts(params, Params::RESULT);
        ShowResult(result_);
    }
    stage_->EffectMoBat();
    Play(SOUND_MO_BAT);
    std::fill(doorTotals_.begin(), doorTotals_.end(), 0.0);
    std::fill(ownDoorTotals_.begin(), ownDoorTotals_.end(), 0.0);
    stage_->ClearDoorTexts();
    const ArrayPtr payouts = params->GetSFSArray(Params::PLAYER_FINISH_CASH);
    const std::string me = LocalName();
    for (size_t i = 0; i < Size(payouts); ++i) {
        const ObjectPtr entry = payouts->GetSFSObject(i);
        if (!entry) {
            continue;
        }
        const std::string name = GetValueOfSmartPointer(entry->GetUtfString(Params::USER_NAME));
        // For a player without a seat this is the shared proxy, which the next GetPlayer call
        // fills with somebody else. All work on one payout must therefore finish within its own
        // turn of the loop.
        CPlayerXocDia* player = GetPlayer(name);
        if (entry->ContainsKey(Params::USER_CASH)) {
            player->SetUserCash(GetValueOfSmartPointer(entry->GetDouble(Params::USER_CASH)));
        }
        ShowCashAffect(player, GetValueOfSmartPointer(entry->GetDouble(Params::USER_CASH_AFFECT)));
        const double returned = GetValueOfSmartPointer(entry->GetDouble(Params::CASH_TRA_LAI));
        // A refund is announced only to the player who gets it; the name test keeps a nameless
        // entry from matching a client without a local user.
        if (!name.empty() && name == me && returned > 0) {
            // The server's reason is joined as text; only the amount goes through the format.
            PublicMessage(GetValueOfSmartPointer(entry->GetUtfString(Params::LY_DO_TRA_LAI)) +
                          e::Format("Trả lại %s", e::GetFrendlyNumber(returned).c_str()));
        }
    }
    // DatLai_OnClick and DatGapDoi_OnClick need these bets in the next round. A round without own
    // bets leaves the list empty, and then neither button has anything to repeat.
    previousBets_ = ownBets_;
    ownBets_.clear();
    // Offers and choices hold for one round only; left in place, they would open the next choice
    // phase with old amounts.
    amounts_ = XocDiaRules::ChoiceAmounts();
    balanceAllowed_ = false;
    bankerHasChosen_ = false;
    stage_->ClearFlyingChips();
    HideChoiceButtons();
}

void CGameManagerXocDia::ShowResult(const std::vector<int>& faces) {
    const XocDiaRules::RoundResult result = XocDiaRules::ReadResult(faces);
    // The coins are shown even when the faces make no valid result. In that case the counters, the
    // history and the doors stay as they were.
    stage_->ShowPlateCoins(faces);
    if (!result.valid) {
        engine::Log("CGameManagerXocDia::ShowResult a result of %zu faces lights no door", faces.size());
        return;
    }
    // The counter and the history entry are updated before LoadHistory, which receives all three.
    if (result.parity == ConstantXocDia::KET_QUA_LE) {
        ++oddRounds_;
    } else {
        ++evenRounds_;
    }
    stage_->ShowResultEffect(result.parityDoor);
    XocDiaRules::AppendHistory(history_, result.parity);
    stage_->LoadHistory(history_, evenRounds_, oddRounds_);
    stage_->ShowResultEffect(result.patternDoor);
}

// Shows a gain or loss in one of two ways. Gains above 1 of players without a seat are queued one
// after another, while anything else is shown at once by the player object. An amount of 0 shows
// nothing.
void CGameManagerXocDia::ShowCashAffect(CPlayerXocDia* player, double amount) {
    if (player == nullptr || amount == 0) {
        return;
    }
    if (player->IsProxy() && amount > 1) {
        // The name and avatar the proxy holds now: by the time the effect shows it stands for another.
        CGameStageXocDia* stage = stage_;
        const std::string name = player->GetDisplayName();
        const std::string avatar = player->GetUserAvatar();
        Schedule(gainEffectDelay_,
                 [stage, name, avatar, amount] { stage->ShowGainEffect(name, avatar, amount); });
        // Spaces the queued effects: the first gain starts with no delay, the second after one
        // GAIN_EFFECT_GAP, the third after two.
        gainEffectDelay_ += GAIN_EFFECT_GAP;
        return;
    }
    // Only the local player's own result is heard; other seats change without a sound.
    if (!player->IsProxy() && player == &stage_->seats[0]) {
        Play(amount > 0 ? SOUND_WINER : SOUND_LOSE);
    }
    player->ShowCashAffect(amount);
}

// ---- doors and bets

void CGameManagerXocDia::DatCuoc(const std::string& userName, int door, int mucCuoc, double amount) {
    // Books one accepted bet: it launches the chip, takes the amount from the player's shown cash
    // and adds it to the door's total. Live answers and the snapshot's replay both come through
    // here.
    if (stage_ == nullptr || !ConstantXocDia::IsDoor(door)) {
        engine::Log("CGameManagerXocDia::DatCuoc a bet on door %d is no door", door);
        return;
    }
    CPlayerXocDia* player = GetPlayer(userName);
    // mucCuoc is the chip's multiplier, as KieuCuoc_OnClick sends it, and not its position, so the
    // position must be looked up to pick the flying chip's picture.
    const int chip = XocDiaRules::ChipIndexOf(chipMultipliers_, mucCuoc);
    // Chips of players without a seat start at the button that opens their list; a seated player's
    // chip starts at the avatar, whose position is relative to the seat.
    int fromX = stage_->btnNguoiChoi.GetX();
    int fromY = stage_->btnNguoiChoi.GetY();
    if (!player->IsProxy()) {
        fromX = player->GetX() + player->GetAvatarButton().GetX();
        fromY = player->GetY() + player->GetAvatarButton().GetY();
    }
    stage_->EffectDatCuoc(fromX, fromY, stage_->DoorX(door), stage_->DoorY(door), chip);
    const bool own = !userName.empty() && userName == LocalName();
    if (own) {
        ownBets_.push_back(DatCuocData{door, mucCuoc - 1, amount});
    }
    player->SetUserCash(player->GetUserCash() - amount);
    const size_t d = static_cast<size_t>(door);
    // Bets add up on the door: 5000 and then 2000 show as 7000. The own total below grows only
    // with the local player's share.
    doorTotals_[d] += amount;
    stage_->doors[door].GetTotalText().SetText(e::GetFrendlyNumber(doorTotals_[d]));
    if (own) {
        ownDoorTotals_[d] += amount;
        stage_->doors[door].GetOwnText().SetText(e::GetFrendlyNumber(ownDoorTotals_[d]));
    }
    Play(SOUND_DAT_TIEN);
}

// An answer without a name or a door books nothing, yet the buttons are still refreshed.
void CGameManagerXocDia::PlayerDatCuoc(const ObjectPtr& params) {
    if (params->ContainsKey(Params::USER_NAME) && params->ContainsKey(Params::KIEU_CUOC)) {
        DatCuoc(GetValueOfSmartPointer(params->GetUtfString(Params::USER_NAME)),
                GetValueOfSmartPointer(params->GetInt(Params::KIEU_CUOC)),
                GetValueOfSmartPointer(params->GetInt(Params::MUC_CUOC)),
                GetValueOfSmartPointer(params->GetDouble(Params::BET_CASH)));
    }
    SetButtonState();
}

// Serves answers that carry several bets of one player at once, such as the reply to doubling the
// last round's bets.
void CGameManagerXocDia::PlayerDatCuocList(const ObjectPtr& params) {
    if (params->ContainsKey(Params::USER_NAME)) {
        ApplyBetList(GetValueOfSmartPointer(params->GetUtfString(Params::USER_NAME)), params);
    }
    SetButtonState();
}

// Gathers what the rules need and lets CheckBet decide; every outcome but Send returns from the
// switch. Nothing is booked here, so cash and totals change only when the server's answer reaches
// DatCuoc.
void CGameManagerXocDia::KieuCuoc_OnClick(int door) {
    XocDiaRules::BetInput in;
    in.state = state_;
    in.door = door;
    in.cash = stage_->seats[0].GetUserCash();
    in.ownBets = static_cast<int>(ownBets_.size());
    const int multiplier = XocDiaRules::ChipMultiplier(chipMultipliers_, selectedChip_);
    // The money value serves the check against the player's cash. The request below carries the
    // multiplier instead.
    in.chipValue = multiplier * stake_;
    in.playerBanker = !bankerName_.empty();
    switch (XocDiaRules::CheckBet(in)) {
        case XocDiaRules::BetCheck::Ignore:
            return;
        case XocDiaRules::BetCheck::TooMany:
            PublicMessage(TEXT_TOO_MANY);
            return;
        case XocDiaRules::BetCheck::NotEnough:
            PublicMessage(TEXT_NOT_ENOUGH);
            return;
        case XocDiaRules::BetCheck::SystemBanker:
            PublicMessage(TEXT_SYSTEM_BANKER);
            return;
        case XocDiaRules::BetCheck::Send:
            break;
    }
    ObjectPtr params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    params->PutInt(Params::KIEU_CUOC, door);
    params->PutInt(Params::MUC_CUOC, multiplier);
    Send(PLAYER_DAT_CUOC, params);
}

// Only a local choice: the index is remembered and turned into a multiplier when a door is tapped,
// so it must stay within the chips.
void CGameManagerXocDia::MucCuoc_OnClick(int chip) {
    if (chip < 0 || chip >= CGameStageXocDia::CHIP_COUNT) {
        return;
    }
    stage_->SelectPhinh(&stage_->chips[chip]);
    selectedChip_ = chip;
}

void CGameManagerXocDia::DatLai_OnClick() {
    // Both buttons vanish before the check, so a further tap cannot send a second request.
    // Repeating needs an open betting phase, no own bet yet in this round and bets from the last
    // one.
    stage_->btnDatLai.SetVisible(false);
    stage_->btnDatX2.SetVisible(false);
    if (state_ == STATE_BETTING && ownBets_.empty() && !previousBets_.empty()) {
        Send(PLAYER_DAT_LAI_CUOC);
    }
}

// Works under the same conditions as DatLai_OnClick but asks for the doubled bets; the answer is
// booked by PlayerDatCuocList.
void CGameManagerXocDia::DatGapDoi_OnClick() {
    stage_->btnDatLai.SetVisible(false);
    stage_->btnDatX2.SetVisible(false);
    if (state_ == STATE_BETTING && ownBets_.empty() && !previousBets_.empty()) {
        Send(PLAYER_DAT_GAP_DOI);
    }
}

// ---- the banker

void CGameManagerXocDia::LamCai_OnClick() {
    if (state_ != STATE_WAITING) {
        return;
    }
    // The touch stays off until SetButtonState next decides on it, so quick repeated taps send a
    // single request.
    stage_->btnLamCai.SetEnableTouch(false);
    if (!bankerName_.empty()) {
        return;
    }
    // Cash equal to the minimum is enough; only less is turned away, with the amount named in the
    // message.
    if (bankerMinimum_ > stage_->seats[0].GetUserCash()) {
        PublicMessage(e::Format(TEXT_BANKER_MINIMUM, e::GetFrendlyNumber(bankerMinimum_).c_str()));
        return;
    }
    Send(PLAYER_LAM_CAI);
}

void CGameManagerXocDia::HuyLamCai_OnClick() {
    if (state_ != STATE_WAITING) {
        return;
    }
    // The touch goes off before the check, as in LamCai_OnClick, and only the banker's own client
    // sends the request.
    stage_->btnHuyLamCai.SetEnableTouch(false);
    if (IsLocalBanker()) {
        Send(PLAYER_HUY_LAM_CAI);
    }
}

// Gives the badge to the player named in bankerName_ and makes sure that a banker from the list
// gets a seat. If the banker already has a seat, or is unknown, only badges and buttons change.
void CGameManagerXocDia::PlayerLamCai() {
    if (stage_ == nullptr) {
        return;
    }
    // Only the banker wears the badge.
    for (CPlayerXocDia& seat : stage_->seats) {
        seat.SetLamCai(!bankerName_.empty() && seat._GetUserName() == bankerName_);
    }
    CPlayerXocDia* banker = GetPlayer(bankerName_);
    if (!IsKnown(banker) || !banker->IsProxy()) {
        SetButtonState();
        return;
    }
    // A banker without a seat takes the poorest seat; its player goes into the banker's place in the list.
    std::vector<double> cash;
    // The position in this vector is the seat number, so all seats are added, including empty
    // ones.
    for (const CPlayerXocDia& seat : stage_->seats) {
        cash.push_back(seat.GetUserCash());
    }
    CPlayerXocDia* poorest = Seat(XocDiaRules::PoorestSeat(cash));
    if (poorest != nullptr) {
        CSeatlessPlayer displaced;
        // If the seat was empty, displaced keeps its default values and no player's data is
        // carried over.
        if (poorest->IsActive()) {
            displaced = {poorest->GetUserId(),   poorest->_GetUserName(),  poorest->GetDisplayName(),
                         poorest->GetUserCash(), poorest->GetUserAvatar(), poorest->GetUserSex(),
                         poorest->GetUserVip(),  poorest->GetUserStar(),   true};
        }
        // Copied, because FindSeatless points into the list that the next line changes. The
        // pointer cannot be null here: a known proxy is one that GetPlayer filled from this list.
        const CSeatlessPlayer taker = *FindSeatless(bankerName_);
        ReplaceSeatless(bankerName_, displaced);
        Gui.windowOtherPlayer.ShowPlayers(GetSeatless());
        poorest->SetLamCai(false);
        poorest->SetActive(true);
        poorest->SetPlayerInfo(taker.userId, taker.userName, taker.displayName, taker.cash, taker.avatar,
                               taker.sex, taker.vip, taker.star, true);
        poorest->SetProxy(false);
        poorest->SetLamCai(true);
        // The proxy still holds the banker, who now has a seat, so it is given the displaced
        // player instead.
        stage_->proxy.SetPlayerInfo(displaced.userId, displaced.userName, displaced.displayName,
                                    displaced.cash, displaced.avatar, displaced.sex, displaced.vip,
                                    displaced.star, true);
    }
    SetButtonState();
}

void CGameManagerXocDia::PlayerHuyLamCai() {
    if (stage_ != nullptr) {
        for (CPlayerXocDia& seat : stage_->seats) {
            seat.SetLamCai(false);
        }
    }
    // The name is cleared before the buttons are set, as their rules ask whether there is a player
    // banker.
    bankerName_.clear();
    SetButtonState();
}

// ---- the banker's choice phase

void CGameManagerXocDia::ShowDoorButton(CButton* even, CButton* odd, int door, bool forOthers) {
    // Only ever shows a button; hiding is left to the Hide methods and to PlayerDeal. With
    // forOthers set, the banker's client shows nothing, since a banker cannot buy the own offer.
    if (forOthers && IsLocalBanker()) {
        return;
    }
    CButton* button = door == ConstantXocDia::CUA_CHAN ? even
                      : door == ConstantXocDia::CUA_LE ? odd
                                                       : nullptr;
    if (button != nullptr) {
        button->SetVisible(true);
    }
}

// Handles both banker moves that put a door up for purchase. The first part concerns everyone: the
// door on offer and its amount. The second part, reached only when the message has a time, tells
// the banker which door can be given up, with the amount read from surplusKey.
void CGameManagerXocDia::BankerOffers(const ObjectPtr& params, const char* toast, const char* surplusKey) {
    if (Succeeded(params)) {
        bankerHasChosen_ = true;
    }
    const int door = ParityDoor(params, Params::CUA_CAN_BAN);
    if (door >= 0) {
        if (params->ContainsKey(Params::CASH)) {
            amounts_.onOffer[door] = GetValueOfSmartPointer(params->GetDouble(Params::CASH));
        }
        ShowDoorButton(&stage_->btnMuaChan, &stage_->btnMuaLe, door, true);
        PublicMessage(std::string(toast) + DoorWord(door));
    }
    if (!params->ContainsKey(Params::TIME_REMAIN)) {
        return;
    }
    // What can be given up matters only to the banker, while the restarted clock below is for
    // everyone.
    if (IsLocalBanker()) {
        const int door2 = ParityDoor(params, Params::CUA_CAN_THUA);
        if (door2 >= 0) {
            if (params->ContainsKey(surplusKey)) {
                amounts_.surplus[door2] = GetValueOfSmartPointer(params->GetDouble(surplusKey));
            }
            ShowDoorButton(&stage_->btnThuaChan, &stage_->btnThuaLe, door2, false);
        }
    }
    secondsLeft_ = ReadSeconds(params, Params::TIME_REMAIN);
    StartTimeCountDown();
}

void CGameManagerXocDia::CaiCanCua(const ObjectPtr& params) {
    BankerOffers(params, "Cái cân cửa, cho phép mua ", Params::CASH);
}

void CGameManagerXocDia::CaiBanCua(const ObjectPtr& params) {
    BankerOffers(params, "Cái bán ", Params::CASH_CO_THE_THUA);
}

// The surplus counterpart of an offer: the other players may add to the door the banker gave up.
// Unlike BankerOffers, it leaves the clock alone.
void CGameManagerXocDia::CaiThuaCua(const ObjectPtr& params) {
    if (Succeeded(params)) {
        bankerHasChosen_ = true;
    }
    const int door = ParityDoor(params, Params::CUA_CAN_THUA);
    if (door < 0) {
        return;
    }
    if (params->ContainsKey(Params::CASH)) {
        amounts_.surplus[door] = GetValueOfSmartPointer(params->GetDouble(Params::CASH));
    }
    PublicMessage(std::string("Cái thừa ") + DoorWord(door));
    ShowDoorButton(&stage_->btnThemChan, &stage_->btnThemLe, door, true);
}

// In this answer CASH is the amount just bought, which ToastDeal shows, and what is still for sale
// comes under CASH_CO_THE_MUA.
void CGameManagerXocDia::PlayerMuaCua(const ObjectPtr& params) {
    PlayerDeal(params, {Params::CUA_CAN_BAN, Params::CASH_CO_THE_MUA, amounts_.onOffer, &stage_->btnMuaChan,
                        &stage_->btnMuaLe, "Bạn đã mua ", " đã mua "});
}

void CGameManagerXocDia::PlayerThemCua(const ObjectPtr& params) {
    PlayerDeal(params, {Params::CUA_CAN_THUA, Params::CASH, amounts_.surplus, &stage_->btnThemChan,
                        &stage_->btnThemLe, "Bạn đã thêm ", " đã thêm "});
}

void CGameManagerXocDia::PlayerDeal(const ObjectPtr& params, const DealKeys& keys) {
    // What is left on the door's offer, for the others to deal further; an answer without the door
    // closes the offer (a refusal closes nothing).
    if (params->ContainsKey(keys.door)) {
        const int door = ParityDoor(params, keys.door);
        if (door >= 0) {
            if (params->ContainsKey(keys.left)) {
                // keys.amounts points into amounts_, so this write also changes the maximum that
                // Choose and ShowMucCuoc offer next.
                keys.amounts[door] = GetValueOfSmartPointer(params->GetDouble(keys.left));
            }
            ShowDoorButton(keys.even, keys.odd, door, true);
        }
    } else if (Succeeded(params)) {
        keys.even->SetVisible(false);
        keys.odd->SetVisible(false);
    }
    // The announcement has its own key checks, so it runs whether or not the answer named a door.
    ToastDeal(params, keys.own, keys.other);
}

// Words the deal differently for the local player and for others. A buyer who is neither seated
// nor listed gets no message, since there is no display name to show.
void CGameManagerXocDia::ToastDeal(const ObjectPtr& params, const char* own, const char* other) {
    if (!params->ContainsKey(Params::USER_NAME) || !params->ContainsKey(Params::CASH)) {
        return;
    }
    const std::string name = GetValueOfSmartPointer(params->GetUtfString(Params::USER_NAME));
    const std::string amount = e::GetFrendlyNumber(GetValueOfSmartPointer(params->GetDouble(Params::CASH)));
    if (!name.empty() && name == LocalName()) {
        PublicMessage(own + amount);
        return;
    }
    CPlayerXocDia* buyer = GetPlayer(name);
    if (IsKnown(buyer)) {
        PublicMessage(buyer->GetDisplayName() + other + amount);
    }
}

void CGameManagerXocDia::HideBankerButtons() {
    for (CButton* b : {&stage_->btnBanChan, &stage_->btnBanLe, &stage_->btnThuaChan, &stage_->btnThuaLe,
                       &stage_->btnMoBat, &stage_->btnCanCua}) {
        b->SetVisible(false);
    }
}

void CGameManagerXocDia::HideBuyerButtons() {
    for (CButton* b : {&stage_->btnMuaChan, &stage_->btnMuaLe, &stage_->btnThemChan, &stage_->btnThemLe}) {
        b->SetVisible(false);
    }
}

// Leaves btnMoBat and btnCanCua alone, because SetButtonState controls those two.
void CGameManagerXocDia::HideChoiceButtons() {
    for (CButton* b : {&stage_->btnBanChan, &stage_->btnBanLe, &stage_->btnThuaChan, &stage_->btnThuaLe}) {
        b->SetVisible(false);
    }
    HideBuyerButtons();
}

void CGameManagerXocDia::MoBat_OnClick() {
    if (state_ == STATE_CHOOSING && IsLocalBanker()) {
        // The whole banker group is hidden before sending, so a choice cannot be followed by a
        // second one while the answer is on its way.
        HideBankerButtons();
        Send(CAI_MO_BAT);
    }
}

void CGameManagerXocDia::CanCua_OnClick() {
    if (state_ == STATE_CHOOSING && IsLocalBanker()) {
        HideBankerButtons();
        Send(CAI_CAN_CUA);
    }
}

void CGameManagerXocDia::Choose(Pick pick, int door) {
    // The banker sells and gives up; the other players buy and add under a player banker.
    const bool bankers = pick == Pick::BanCua || pick == Pick::ThuaCua;
    const bool allowed = bankers ? IsLocalBanker() : !bankerName_.empty() && !IsLocalBanker();
    // Written as !(x > 0) so that an amount of zero, a negative one and a NaN all stop here.
    if (state_ != STATE_CHOOSING || !allowed || !(XocDiaRules::PickerMaximum(pick, door, amounts_) > 0)) {
        return;
    }
    if (bankers) {
        HideBankerButtons();
    } else {
        HideBuyerButtons();
    }
    ShowMucCuoc(pick, door);
}

void CGameManagerXocDia::ShowMucCuoc(Pick pick, int door) {
    // Remembered for Bet_OnClick, which runs later, when the player confirms an amount, and
    // receives only that amount.
    pendingPick_ = pick;
    pendingDoor_ = door;
    const double maximum = XocDiaRules::PickerMaximum(pick, door, amounts_);
    const std::vector<double> list =
        XocDiaRules::AmountList(pick, maximum, stage_->seats[0].GetUserCash(), stake_);
    // With no amount to choose from, the picker does not open.
    if (list.empty()) {
        return;
    }
    // The window is global and can keep this callback after the manager is gone. The weak pointer
    // shows whether the session still exists before the manager pointer is used.
    std::weak_ptr<char> session = Session();
    CGameManagerXocDia* manager = this;
    Gui.windowSelectBet.SetBetList(list, [session, manager] {
        if (!session.expired()) {
            manager->Bet_OnClick(Gui.windowSelectBet.GetChosenAmount());
        }
    });
}

void CGameManagerXocDia::Bet_OnClick(double amount) {
    ObjectPtr params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    params->PutDouble(Params::CASH, amount);
    // The banker's picks name their door. Buying and adding send the amount alone.
    switch (pendingPick_) {
        case Pick::BanCua:
            params->PutInt(Params::CUA_CAN_BAN, pendingDoor_);
            break;
        case Pick::ThuaCua:
            params->PutInt(Params::CUA_CAN_THUA, pendingDoor_);
            break;
        case Pick::MuaCua:
        case Pick::ThemCua:
            break;
    }
    Send(XocDiaRules::PickCommand(pendingPick_), params);
}

// ---- shown state

void CGameManagerXocDia::SetButtonState() {
    // The single place where the rules' answer is put on the doors, the repeat buttons and the
    // banker's main buttons. The buttons for selling, buying, adding and giving up are not touched
    // here; the choice phase shows and hides them.
    if (stage_ == nullptr) {
        return;
    }
    XocDiaRules::ButtonInput in;
    in.state = state_;
    in.localBanker = IsLocalBanker();
    in.playerBanker = !bankerName_.empty();
    in.bankerHasChosen = bankerHasChosen_;
    in.balanceAllowed = balanceAllowed_;
    in.ownBets = static_cast<int>(ownBets_.size());
    in.previousBets = static_cast<int>(previousBets_.size());
    in.playerCount = playerCount_;
    const XocDiaRules::ButtonState out = XocDiaRules::GetButtonState(in);
    for (CButtonDatCuoc& door : stage_->doors) {
        door.SetEnableTouch(out.doorsTouch);
    }
    stage_->btnDatLai.SetVisible(out.repeatShown);
    stage_->btnDatX2.SetVisible(out.repeatShown);
    stage_->btnLamCai.SetVisible(out.lamCaiShown);
    stage_->btnLamCai.SetEnableTouch(out.lamCaiTouch);
    stage_->btnHuyLamCai.SetVisible(out.huyLamCaiShown);
    stage_->btnHuyLamCai.SetEnableTouch(out.huyLamCaiTouch);
    stage_->btnMoBat.SetVisible(out.moBatShown);
    stage_->btnCanCua.SetVisible(out.canCuaShown);
}

// ---- players

int CGameManagerXocDia::GetMainPlayerIndex(const std::string& userName) const {
    // An empty name finds no one; otherwise it could match a seat whose name is empty. The result
    // may be 0, the local player's seat.
    if (stage_ == nullptr || userName.empty()) {
        return -1;
    }
    for (int i = 0; i < CGameStageXocDia::SEAT_COUNT; ++i) {
        if (stage_->seats[i]._GetUserName() == userName) {
            return i;
        }
    }
    return -1;
}

// Returns the seat of that name or else the shared proxy, filled from the list. The proxy is
// overwritten by each call that finds no seat, so the pointer must be used up before the next
// lookup. Needs a stage, and then never returns null: IsKnown tells a listed player from an
// unknown one.
CPlayerXocDia* CGameManagerXocDia::GetPlayer(const std::string& userName) {
    const int index = GetMainPlayerIndex(userName);
    if (index >= 0) {
        return Seat(index);
    }
    CPlayerXocDia& proxy = stage_->proxy;
    const CSeatlessPlayer* listed = FindSeatless(userName);
    // Someone in neither place gets a blank record with UNKNOWN_ID, the mark that IsKnown tests.
    CSeatlessPlayer unknown;
    unknown.userId = UNKNOWN_ID;
    const CSeatlessPlayer& p = listed != nullptr ? *listed : unknown;
    proxy.SetPlayerInfo(p.userId, p.userName, p.displayName, p.cash, p.avatar, p.sex, p.vip, p.star, p.ready);
    proxy.SetVisible(false);
    return &proxy;
}

bool CGameManagerXocDia::IsKnown(const CPlayerXocDia* player) {
    return player != nullptr && player->GetUserId() != UNKNOWN_ID;
}

void CGameManagerXocDia::PlayerChangeCash(const ObjectPtr& params) {
    if (!params->ContainsKey(Params::USER_NAME)) {
        return;
    }
    CPlayerXocDia* player = GetPlayer(GetValueOfSmartPointer(params->GetUtfString(Params::USER_NAME)));
    const double affect = GetValueOfSmartPointer(params->GetDouble(Params::USER_CASH_AFFECT));
    const std::string message = GetValueOfSmartPointer(params->GetUtfString(Params::USER_MESSAGE_AFFECT));
    // The message itself describes an unknown player. Name, avatar and cash go into the proxy
    // first, since ShowCashAffect reads the name and avatar from it.
    if (!IsKnown(player)) {
        const std::string shown = GetValueOfSmartPointer(params->GetUtfString(Params::USER_DISPLAY_NAME));
        player->SetUserName(shown);
        player->SetDisplayName(shown);
        player->SetUserAvatar(GetValueOfSmartPointer(params->GetUtfString(Params::USER_AVATAR)));
        player->SetUserCash(GetValueOfSmartPointer(params->GetDouble(Params::USER_CASH)));
        player->SetVisible(false);
    }
    ShowCashAffect(player, affect);
    if (!message.empty()) {
        PublicMessage(message);
    }
}

// Gives a newcomer a random free seat, or a place in the list when there is none. Returns the seat
// number, and -1 both for a listed newcomer and for someone who is ignored, such as a player
// already known here.
int CGameManagerXocDia::SeatNewcomer(const UserPtr& user) {
    if (!user || IsLocalUser(user) || stage_ == nullptr || IsKnown(GetPlayer(user->Name()))) {
        return -1;
    }
    std::vector<int> free;
    // Starts at 1, because seat 0 is reserved for the local player.
    for (int seat = 1; seat < CGameStageXocDia::SEAT_COUNT; ++seat) {
        if (!Seat(seat)->IsActive()) {
            free.push_back(seat);
        }
    }
    int index = -1;
    if (free.empty()) {
        CSeatlessPlayer player = SeatlessOf(user);
        player.ready = true;
        if (GetCurrencyCode() == CURRENCY_QXP) {
            player.cash = table::DoubleVar(user, Vars::USER_CASH_S);
        }
        NewSeatless(player);
    } else {
        const int count = static_cast<int>(free.size());
        // The clamp keeps a replaced draw within the free seats: with three free, a draw of 5
        // becomes 2.
        const int pick = std::clamp(seatDraw_ ? seatDraw_(count) : e::Random(0, count - 1), 0, count - 1);
        index = free[static_cast<size_t>(pick)];
        CPlayerXocDia* seat = Seat(index);
        seat->SetLamCai(false);
        seat->SetActive(true);
        seat->SetPlayerInfo(user, true);
        seat->SetProxy(false);
    }
    // Listed newcomers count too, since playerCount_ covers the whole table and feeds the button
    // rules.
    ++playerCount_;
    SetButtonState();
    return index;
}

void CGameManagerXocDia::SeatLeaver(const UserPtr& user) {
    // During a round nothing changes: the next round start seats everybody again.
    if (!user || stage_ == nullptr || state_ != STATE_WAITING) {
        return;
    }
    const std::string name = user->Name();
    const int index = GetMainPlayerIndex(name);
    // Seat 0 is left out, so the local player's own departure never hands that seat to someone
    // from the list.
    if (index >= 1) {
        MainPlayerLeave(Seat(index));
    } else if (FindSeatless(name) != nullptr) {
        SeatlessLeave(name);
    } else {
        return;
    }
    playerCount_ = std::max(0, playerCount_ - 1);
    SetButtonState();
}

// Empties the seat and moves the first player of the list into it, so a seat stays empty only when
// nobody is waiting.
void CGameManagerXocDia::MainPlayerLeave(CPlayerXocDia* seat) {
    if (seat == nullptr) {
        return;
    }
    seat->Leave();
    if (GetSeatless().empty()) {
        return;
    }
    // A copy, because the record is still needed while SeatlessLeave takes it out of the list.
    const CSeatlessPlayer first = GetSeatless().front();
    seat->SetActive(true);
    seat->SetPlayerInfo(first.userId, first.userName, first.displayName, first.cash, first.avatar, first.sex,
                        first.vip, first.star, true);
    seat->SetProxy(false);
    SeatlessLeave(first.userName);
}

void CGameManagerXocDia::RoutePublicMessage(const UserPtr& sender, const std::string& message, bool isIcon) {
    // Chat appears at a seat, so a message from a player without one is not shown.
    const int seat = sender ? GetMainPlayerIndex(sender->Name()) : -1;
    if (seat >= 0) {
        Seat(seat)->ShowChatMessage(message, isIcon);
    }
}

void CGameManagerXocDia::NewSeatless(const CSeatlessPlayer& player) {
    AddSeatless(player);
    Gui.windowOtherPlayer.ShowPlayers(GetSeatless());
}

void CGameManagerXocDia::SeatlessLeave(const std::string& userName) {
    const CSeatlessPlayer* listed = FindSeatless(userName);
    if (listed == nullptr) {
        return;
    }
    // The position is worked out before the removal, while the pointer is still valid; the list
    // window is told which row went away. For the third player it is 2.
    const size_t index = static_cast<size_t>(listed - GetSeatless().data());
    RemoveSeatless(userName);
    Gui.windowOtherPlayer.ShowPlayers(GetSeatless(), index);
}

// Turns a server entry into a list record and marks it ready. A null entry gives a default record,
// and fields not set here keep their defaults.
CSeatlessPlayer CGameManagerXocDia::SeatlessOfEntry(const ObjectPtr& entry) {
    CSeatlessPlayer p;
    if (!entry) {
        return p;
    }
    p.userId = GetValueOfSmartPointer(entry->GetUtfString(Params::USER_ID));
    p.userName = GetValueOfSmartPointer(entry->GetUtfString(Params::USER_NAME));
    p.displayName = GetValueOfSmartPointer(entry->GetUtfString(Params::USER_DISPLAY_NAME));
    p.cash = GetValueOfSmartPointer(entry->GetDouble(Params::USER_CASH));
    p.avatar = GetValueOfSmartPointer(entry->GetUtfString(Params::USER_AVATAR));
    p.sex = GetValueOfSmartPointer(entry->GetInt(Params::USER_SEX));
    p.vip = GetValueOfSmartPointer(entry->GetInt(Params::VIP_ID));
    p.ready = true;
    return p;
}

// Empties all seats, the local one included, together with the clock and the list. Without a
// stage, the clock and the list are still reset.
void CGameManagerXocDia::ResetPlayer() {
    if (stage_ != nullptr) {
        for (CPlayerXocDia& seat : stage_->seats) {
            seat.Leave();
        }
    }
    StopTimeCountDown();
    ClearSeatless();
    Gui.windowOtherPlayer.ResetList();
}

// ---- buttons

bool CGameManagerXocDia::OnTableButton(CButton* button) {
    if (stage_ == nullptr) {
        return false;
    }
    CGameStageXocDia& s = *stage_;
    // Buttons are recognized by address, and a door's index in the array is the door number sent
    // to the server.
    for (int d = 0; d < CGameStageXocDia::DOOR_COUNT; ++d) {
        if (button == &s.doors[d]) {
            KieuCuoc_OnClick(d);
            return true;
        }
    }
    for (int j = 0; j < CGameStageXocDia::CHIP_COUNT; ++j) {
        if (button == &s.chips[j]) {
            MucCuoc_OnClick(j);
            return true;
        }
    }
    // In the paired routes 0 stands for the even door and 1 for the odd one, the same indexes that
    // amounts_ uses. The table is built for each press and used at once, so its lambdas never
    // outlive the manager.
    const std::pair<CButton*, std::function<void()>> routes[] = {
        {&s.btnMoiChoi, [] { table::ShowInvite(); }},
        {&s.btnNguoiChoi, [] { Gui.windowOtherPlayer.Show(); }},
        {&s.btnBanChan, [this] { BanCua_OnClick(0); }},
        {&s.btnBanLe, [this] { BanCua_OnClick(1); }},
        {&s.btnCanCua, [this] { CanCua_OnClick(); }},
        {&s.btnMoBat, [this] { MoBat_OnClick(); }},
        {&s.btnDatLai, [this] { DatLai_OnClick(); }},
        {&s.btnDatX2, [this] { DatGapDoi_OnClick(); }},
        {&s.btnLamCai, [this] { LamCai_OnClick(); }},
        {&s.btnHuyLamCai, [this] { HuyLamCai_OnClick(); }},
        {&s.btnMuaChan, [this] { MuaCua_OnClick(0); }},
        {&s.btnMuaLe, [this] { MuaCua_OnClick(1); }},
        {&s.btnThemChan, [this] { ThemCua_OnClick(0); }},
        {&s.btnThemLe, [this] { ThemCua_OnClick(1); }},
        {&s.btnThuaChan, [this] { ThuaCua_OnClick(0); }},
        {&s.btnThuaLe, [this] { ThuaCua_OnClick(1); }},
    };
    for (const auto& route : routes) {
        if (button == route.first) {
            route.second();
            return true;
        }
    }
    // An unclaimed button is reported to the caller as not handled.
    return false;
}
