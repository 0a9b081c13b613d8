// The Chan manager's seats and pot: lookups by server index and name, the server's player lists, the
// rotation of newcomers and the compaction after a departure, contributions, the split and the title.

#include <algorithm>

#include "games/chan/CGameManagerChan.h"
#include "games/chan/rules/ConstantChan.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "table/TableValues.h"
#include "util/Layout.h"

namespace key = ConstantChan::Constants;
using e::GetValueOfSmartPointer;

namespace {

using EntryPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

// Yields an empty vector when the entry or its array is null, so a caller that assigns the result
// clears the pile or hand instead of failing.
std::vector<int> Ints(const EntryPtr& params, const char* name) {
    const auto list = params ? params->GetIntArray(name) : nullptr;
    return list ? std::vector<int>(list->begin(), list->end()) : std::vector<int>();
}

std::string NameOf(const EntryPtr& entry) {
    return entry ? GetValueOfSmartPointer(entry->GetUtfString(key::PARS_USER_NAME)) : std::string();
}

// Null elements are dropped and a null list gives an empty vector, so callers can use the entries
// without checking them. The size counts usable entries, which XepDanhSachPlayer compares with the
// number of active players.
std::vector<EntryPtr> Entries(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>& list) {
    std::vector<EntryPtr> entries;
    for (size_t i = 0; list && i < list->Size(); ++i) {
        if (const auto entry = list->GetSFSObject(i)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace

// ---- lookups

namespace {

// Copies the live seats into plain values for the chan:: rule functions. Those functions work on
// the snapshot and return a verdict, which the manager then applies to the real seats. The
// snapshot goes stale with the next seat change, so it is taken anew for every call. A null seat
// keeps the default entry.
chan::Seats SeatsOf(const CChanBoard& board) {
    chan::Seats seats;
    for (int i = 0; i < chan::kSeatCount; ++i) {
        if (const CPlayerChan* s = board.Seat(i)) {
            seats[static_cast<size_t>(i)] = {s->IsActive(), s->IsReady(), s->GetServerIndex(), s->_GetUserName()};
        }
    }
    return seats;
}

}  // namespace

// This lookup can write: when the rule reports markReady, the live seat is set ready before its
// number is returned. It differs from FindSeat by index only in passing true as the last argument
// of FindByIndex, so the two are not interchangeable.
int CGameManagerChan::GetPlayerIndex(int serverIndex, bool readyOnly) {
    const chan::Found found =
        chan::FindByIndex(SeatsOf(board_), serverIndex, readyOnly, state_ == STATE_PLAYING, true);
    if (found.markReady) {
        Seat(found.seat)->SetReady(true);
    }
    return found.seat;
}

int CGameManagerChan::FindSeat(int serverIndex, bool readyOnly) {
    const chan::Found found =
        chan::FindByIndex(SeatsOf(board_), serverIndex, readyOnly, state_ == STATE_PLAYING, false);
    if (found.markReady) {
        Seat(found.seat)->SetReady(true);
    }
    return found.seat;
}

// Name variant of the lookup, with the same side effect of marking the found seat ready on
// request. Callers in this file take a negative result as "no such seat".
int CGameManagerChan::FindSeat(const std::string& name, bool readyOnly) {
    const chan::Found found = chan::FindByName(SeatsOf(board_), name, readyOnly, state_ == STATE_PLAYING, false);
    if (found.markReady) {
        Seat(found.seat)->SetReady(true);
    }
    return found.seat;
}

// ---- the server's player lists

void CGameManagerChan::UpdateOwner(const ArrayPtr& list) {
    // Refreshes the local player from its own entry. Server index, cash, pot share and readiness
    // are taken over in every state; the message or the hand follows only outside the waiting and
    // declaring states. It has to run before others are seated, because ThemPlayer places them
    // relative to the own server index.
    CPlayerChan& own = Own();
    EntryPtr mine;
    for (const EntryPtr& entry : Entries(list)) {
        // The empty check keeps a local seat without a name from matching an entry without a name.
        // If the name occurs twice in the list, the later entry wins.
        if (!own._GetUserName().empty() && NameOf(entry) == own._GetUserName()) {
            mine = entry;
        }
    }
    if (!mine) {
        return;
    }
    own.SetServerIndex(GetValueOfSmartPointer(mine->GetInt(key::PARS_PLAYER_INDEX)));
    own.SetUserCash(GetValueOfSmartPointer(mine->GetDouble(key::PARS_USER_CASH)));
    own.SetPotShare(GetValueOfSmartPointer(mine->GetDouble(key::PARS_PLAYER_GOP_GA)));
    own.SetReady(GetValueOfSmartPointer(mine->GetBool(key::PARS_IS_READY)));
    if (state_ == STATE_WAITING || state_ == STATE_DECLARING) {
        return;
    }
    if (!own.IsReady()) {
        PublicMessage(TEXT_WAIT_GAME);
    } else if (playerState_ != chan::kStateDeclaring) {
        // A list without this key leaves the present hand as it is, while a key holding no cards
        // empties it. The hand is laid out again in both cases.
        if (mine->ContainsKey(key::PARS_CARD_IN_HAND)) {
            own.Hand() = Ints(mine, key::PARS_CARD_IN_HAND);
        }
        XepBai();
    }
}

// Brings the seats in line with the server's list. It first tries to prove that nothing moved and
// returns early; otherwise it empties the seats of unlisted players, places the others again in
// list order, and during play restores the piles on the table.
void CGameManagerChan::XepDanhSachPlayer(const ArrayPtr& list) {
    if (!board_.IsAttached()) {
        return;
    }
    UpdateOwner(list);
    const std::vector<EntryPtr> entries = Entries(list);
    // The quick check runs only when no rebuild is pending. An unknown name or a changed server
    // index forces the rebuild; a player who has become ready is just updated in place.
    if (!relayout_) {
        for (const EntryPtr& entry : entries) {
            const int seat = FindSeat(NameOf(entry), false);
            if (seat < 0) {
                relayout_ = true;
                break;
            }
            if (!Seat(seat)->IsReady() && GetValueOfSmartPointer(entry->GetBool(key::PARS_IS_READY))) {
                Seat(seat)->SetReady(true);
            }
            if (GetValueOfSmartPointer(entry->GetInt(key::PARS_PLAYER_INDEX)) != Seat(seat)->GetServerIndex()) {
                relayout_ = true;
                break;
            }
        }
        // Finding every listed name is not enough, since somebody may have left: with four active
        // seats and three entries all names match, yet the counts differ and the rebuild goes
        // ahead.
        if (!relayout_ && GetNumberOfActivePlayer() == static_cast<int>(entries.size())) {
            return;
        }
    }
    relayout_ = false;
    // Counting restarts at 1 because seat 0 is the local player's and is never reassigned here.
    // With two ready opponents, ThemPlayer sees 1 and then 2, and placed_ ends at 3.
    placed_ = 1;
    for (int i = 1; i < chan::kSeatCount; ++i) {
        const std::string name = Seat(i)->_GetUserName();
        // Seats are cleared by name, not by index, since server indices may have shifted while the
        // same people stayed. This must precede the placing below, so that departed players do not
        // hold seats.
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&name](const EntryPtr& e) { return NameOf(e) == name; });
        if (!listed) {
            Seat(i)->LeaveRoom();
        }
    }
    for (const EntryPtr& entry : entries) {
        const std::string name = NameOf(entry);
        if (name.empty() || name == Own()._GetUserName()) {
            continue;
        }
        const bool ready = GetValueOfSmartPointer(entry->GetBool(key::PARS_IS_READY));
        const int index = GetValueOfSmartPointer(entry->GetInt(key::PARS_PLAYER_INDEX));
        const double share = GetValueOfSmartPointer(entry->GetDouble(key::PARS_PLAYER_GOP_GA));
        const std::string id = GetValueOfSmartPointer(entry->GetUtfString(key::PARS_PLAYER_ID));
        const std::string display = GetValueOfSmartPointer(entry->GetUtfString(key::PARS_DISPLAY_NAME));
        const double cash = GetValueOfSmartPointer(entry->GetDouble(key::PARS_USER_CASH));
        const std::string avatar = GetValueOfSmartPointer(entry->GetUtfString(key::PARS_USER_AVATAR));
        const int sex = GetValueOfSmartPointer(entry->GetInt(key::PARS_USER_SEX));
        const int vip = GetValueOfSmartPointer(entry->GetInt(key::PARS_VIP_ID));
        const double star = GetValueOfSmartPointer(entry->GetDouble(key::PARS_USER_STAR));
        if (ready || state_ == STATE_WAITING) {
            ThemPlayer(id, name, index, cash, share, avatar, display, sex, vip, star, ready);
            continue;
        }
        // A player waiting for the next game sits on a free seat, or stays on the seat it holds.
        relayout_ = true;
        int seat = FindSeat(name, false);
        // The search stops at the first inactive seat from 1 upwards, as seat turns non-negative
        // there. With all seats taken it stays at -1 and the entry is not shown.
        for (int i = 1; seat < 0 && i < chan::kSeatCount; ++i) {
            seat = Seat(i)->IsActive() ? -1 : i;
        }
        if (seat > 0) {
            Seat(seat)->SetPlayerInfo(id, name, display, cash, avatar, sex, vip, star, false);
            Seat(seat)->SetPlayerExtraInfo(index, share);
        }
    }
    // Piles are restored only for a hand in play. In the waiting and declaring states the method
    // ends with the seating done.
    if (state_ == STATE_WAITING || state_ == STATE_DECLARING || playerState_ == chan::kStateDeclaring) {
        return;
    }
    for (const EntryPtr& entry : entries) {
        // The seat is looked up afresh by server index, because the placing above may have moved
        // players between seats. The three piles are replaced rather than extended, so receiving
        // the same list twice does not double the cards.
        const int seat = FindSeat(GetValueOfSmartPointer(entry->GetInt(key::PARS_PLAYER_INDEX)), false);
        if (seat >= 0) {
            Seat(seat)->Eaten() = Ints(entry, key::PARS_CARD_LEFT);
            Seat(seat)->Chiu() = Ints(entry, key::PARS_CARD_LEFT_CHIU);
            Seat(seat)->Drawn() = Ints(entry, key::PARS_CARD_RIGHT);
        }
    }
    XepBaiDuoiChieu();
}

// Seats one player relative to the local one. PlaceNewcomer decides from the number already placed
// and the own server index which seated players must shift and where the newcomer goes; this
// method carries that out and raises placed_.
void CGameManagerChan::ThemPlayer(const std::string& userId, const std::string& name, int serverIndex,
                                  double cash, double potShare, const std::string& avatar,
                                  const std::string& displayName, int sex, int vip, double star, bool ready) {
    const chan::Placement placement = chan::PlaceNewcomer(placed_, Own().GetServerIndex());
    ++placed_;
    // The order matters: copies read the live seats, so they must finish before the vacated seats
    // are cleared, and the newcomer is written last so that neither step overwrites it.
    for (const chan::SeatMove& move : placement.copies) {
        Seat(move.to)->CopyPlayerInfo(*Seat(move.from));
    }
    for (int seat : placement.emptied) {
        Seat(seat)->LeaveRoom();
    }
    CPlayerChan* seat = Seat(placement.target);
    if (seat == nullptr) {
        return;
    }
    seat->SetPlayerInfo(userId, name, displayName, cash, avatar, sex, vip, star, ready);
    seat->SetPlayerExtraInfo(serverIndex, potShare);
}

// ---- players entering and leaving

int CGameManagerChan::SeatNewcomer(const UserPtr& user) {
    if (user && !IsLocalUser(user)) {
        OnUserEnterRoomDelay(user);
    }
    return -1;
}

void CGameManagerChan::SeatLeaver(const UserPtr& user) {
    OnUserExitRoomDelay(user);
}

// Handles three cases: a name already seated is simply made active again, a newcomer during a hand
// gets a provisional free seat, and a newcomer while waiting is placed by ThemPlayer.
void CGameManagerChan::OnUserEnterRoomDelay(const UserPtr& user) {
    if (!user || !board_.IsAttached()) {
        return;
    }
    const std::string name = user->Name();
    bool seated = false;
    int highest = -1;
    for (int i = 0; i < chan::kSeatCount; ++i) {
        if (!name.empty() && Seat(i)->_GetUserName() == name) {
            Seat(i)->SetActive(true);
            seated = true;
        }
        // The newcomer is assumed to come after everyone at the table: with server indices 0, 1
        // and 2 seated, it gets 3.
        highest = std::max(highest, Seat(i)->GetServerIndex());
    }
    if (!seated && state_ != STATE_WAITING) {
        // Nobody is shifted while a hand runs, so the first free seat is used and the proper order
        // is left to the rebuild that this flag triggers on the next player list. With no free
        // seat the newcomer is not shown.
        relayout_ = true;
        for (int i = 1; i < chan::kSeatCount; ++i) {
            if (!Seat(i)->IsActive()) {
                Seat(i)->SetPlayerInfo(user, false);
                Seat(i)->SetPlayerExtraInfo(highest + 1, 0);
                break;
            }
        }
    } else if (!seated) {
        const double cash = table::DoubleVar(user, GetCurrencyCode() == CURRENCY_QXV ? Vars::USER_CASH : Vars::USER_CASH_S);
        ThemPlayer(table::StringVar(user, Vars::USER_ID), name, highest + 1, cash, 0,
                   table::StringVar(user, Vars::USER_AVATAR), table::StringVar(user, Vars::USER_DISPLAY_NAME),
                   table::IntVar(user, Vars::USER_SEX), table::IntVar(user, Vars::USER_VIP_ID),
                   table::DoubleVar(user, Vars::USER_STAR), false);
    }
    if (GetNumberOfActivePlayer() > 1 && state_ == STATE_WAITING) {
        ShowButton(board_.View().ready, true);
    }
}

// What happens depends on state and readiness. The local user's exit leaves the room altogether; a
// spectator's seat is freed at once; a participant's seat is only marked while a hand is on;
// outside a hand the seat is freed and the server indices close up. Compaction then follows for
// the remote cases.
void CGameManagerChan::OnUserExitRoomDelay(const UserPtr& user) {
    if (!user || !board_.IsAttached()) {
        return;
    }
    const std::string name = user->Name();
    if (IsLocalUser(user)) {
        ForceLeaveRoom();
        return;
    }
    const bool playing = state_ != STATE_WAITING;
    int seat = FindSeat(name, false);
    if (playing && seat > 0 && !Seat(seat)->IsReady()) {
        Seat(seat)->LeaveRoom();
        // The count never falls below 1, which stands for the local player's own seat.
        placed_ = std::max(1, placed_ - 1);
        // Resetting seat keeps the branches below from treating the freed seat as that of a
        // participant.
        seat = -1;
    } else if (!playing) {
        if (CPlayerChan* current = Seat(currentSeat_)) {
            current->SetTurnPercent(0);
        }
    }
    if (seat > 0 && playing) {
        // A player of the running hand keeps the seat until the hand is over.
        Seat(seat)->SetLeftDuringGame(true);
    } else if (seat > 0) {
        // The index is read before LeaveRoom resets the seat, as the loop below needs it to close
        // the gap. If index 1 leaves a table of 0 to 3, then 2 becomes 1 and 3 becomes 2. The loop
        // includes seat 0, because the local player's index shifts too.
        const int left = Seat(seat)->GetServerIndex();
        Seat(seat)->LeaveRoom();
        placed_ = std::max(1, placed_ - 1);
        for (int i = 0; i < chan::kSeatCount; ++i) {
            if (Seat(i)->GetServerIndex() > left) {
                Seat(i)->SetServerIndex(Seat(i)->GetServerIndex() - 1);
            }
        }
    }
    // Works on a fresh snapshot and the lowered count, so it must come after the removal. As in
    // ThemPlayer, copies are applied before the vacated seats are cleared.
    const chan::Placement compaction = chan::CompactSeats(SeatsOf(board_), placed_);
    for (const chan::SeatMove& move : compaction.copies) {
        Seat(move.to)->CopyPlayerInfo(*Seat(move.from));
    }
    for (int emptied : compaction.emptied) {
        Seat(emptied)->LeaveRoom();
    }
    if (GetNumberOfActivePlayer() < 2) {
        ShowButton(board_.View().ready, false);
    }
}

// ---- the pot

void CGameManagerChan::GopGa(const ObjectPtr& params) {
    PublicMessage(GetValueOfSmartPointer(params->GetUtfString(key::PARS_MESSAGE)));
    const std::vector<EntryPtr> entries = Entries(params->GetSFSArray(key::PARS_LIST_PLAYER));
    const CText* pot = board_.View().potLabel;
    for (int i = 0; i < chan::kSeatCount; ++i) {
        CPlayerChan* seat = Seat(i);
        if (!seat->IsActive() || !seat->IsReady()) {
            continue;
        }
        for (const EntryPtr& entry : entries) {
            const double affect = GetValueOfSmartPointer(entry->GetDouble(key::PARS_CASH_AFFECT));
            // Entries with no positive amount are skipped, so they neither change the pot nor
            // start a flight.
            if (NameOf(entry) != seat->_GetUserName() || affect <= 0) {
                continue;
            }
            seat->SetUserCash(GetValueOfSmartPointer(entry->GetDouble(key::PARS_USER_CASH)));
            if (pot != nullptr) {
                CText* label = board_.View().potLabel;
                CashFly(affect, seat->GetX(), seat->GetY(), label->GetX(), label->GetY(), CASH_FLY_SECONDS);
            }
            SetGameInf();
            SetTienGa(potAmount_ + affect);
        }
    }
}

void CGameManagerChan::ChiaGa(const ObjectPtr& params) {
    // The state is set to busy while the message, the flight and the new pot are handled, then put
    // back. An early return added in between would leave the manager busy.
    const int saved = state_;
    state_ = STATE_BUSY;
    PublicMessage(GetValueOfSmartPointer(params->GetUtfString(key::PARS_MESSAGE)));
    const CChanView& view = board_.View();
    if (view.potLabel != nullptr && view.potIcon != nullptr) {
        CashFly(GetValueOfSmartPointer(params->GetDouble(key::PARS_CASH_AFFECT)), view.potLabel->GetX(),
                view.potLabel->GetY(), view.potIcon->GetX(), view.potIcon->GetY(), CASH_FLY_SECONDS);
    }
    // Unlike GopGa, which adds to the pot, this takes the server's figure as the new total,
    // replacing whatever was summed up locally.
    SetTienGa(GetValueOfSmartPointer(params->GetDouble(key::PARS_TIEN_GA)));
    state_ = saved;
}

// The amount is stored even when there is no board or label to show it, so later additions start
// from the right total.
void CGameManagerChan::SetTienGa(double amount) {
    potAmount_ = amount;
    CapNhatGa();
}

void CGameManagerChan::CapNhatGa() {
    if (board_.IsAttached() && board_.View().potLabel != nullptr) {
        board_.View().potLabel->SetText(potAmount_ != 0 ? e::GetFrendlyNumber(potAmount_) : std::string("$ 0"));
    }
}

void CGameManagerChan::CashFly(double amount, int fromX, int fromY, int toX, int toY, float seconds) {
    if (!board_.IsAttached() || board_.View().stage == nullptr) {
        return;
    }
    // The label belongs to the stage's node; its own flight's end removes it, and only it.
    CText label;
    label.CreateWithBMFont(static_cast<int>(30 * c::GUI_SCALE), 0, 2);
    label.SetText(e::GetFrendlyNumber(amount));
    label.Move(fromX, fromY);
    label.SetZOrder(200);
    board_.View().stage->CNode::AddChild(&label);
    label.RunAction(engine::Sequence::Create(
        {engine::MoveTo::Create(seconds, engine::Vec2(static_cast<float>(toX), static_cast<float>(-toY))),
         engine::RemoveSelf::Create()}));
}

// Rebuilds the title from the options, the room id and the stake, and sets the pot's visibility on
// the way. With the pot option and 4-17 on, the option text becomes " [nuôi gà, ù 4-17 ]".
void CGameManagerChan::SetGameInf() {
    std::vector<std::string> options;
    if (potOption_) {
        options.emplace_back("nuôi gà");
    }
    if (hints_) {
        options.emplace_back("gợi ý");
    }
    if (u417_) {
        options.emplace_back("ù 4-17");
    }
    std::string text;
    for (size_t i = 0; i < options.size(); ++i) {
        text += (i == 0 ? "" : ", ") + options[i];
    }
    const CChanView& view = board_.View();
    // With no option set, the text stays empty and the pot's label and icon keep the visibility
    // they had.
    if (!options.empty()) {
        text = " [" + text + " ]";
        for (CNode* node : {static_cast<CNode*>(view.potLabel), static_cast<CNode*>(view.potIcon)}) {
            if (node != nullptr && node->IsCreated()) {
                node->SetVisible(potOption_);
            }
        }
    }
    const auto room = Network.LastJoinedRoom();
    // Without a joined room the title shows table 0.
    const long id = room ? static_cast<long>(room->Id()) : 0L;
    if (view.title != nullptr) {
        view.title->SetText(e::Format("Bàn: %ld - %s - Cược: $%s", id, text.c_str(), e::GetFrendlyNumber(stake_).c_str()));
    }
}
