/*
 * Runs one table of Co Tuong or Co Up as a state machine that moves on when people send something
 * or when Tick is called. A game passes from the ready phase through Start, then through Apply for
 * every move, whether it came from Move or ActForBot, to Finish; a later Tick opens the next ready
 * phase. deadline_ is shared by the states and means the end of the ready wait, of the turn or of
 * the result display, depending on state_. Messages leave through Send, with id 0 for the whole
 * room. Nothing here takes a lock, so calls must come one at a time.
 */
#include "ChessTable.h"

// Index: messages and seats, what people send (join, leave, ready, move, draw, resignation), the
// clock, then the game itself: ready phase, start, moves, mate, result and the computer player.

#include <algorithm>

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using namespace ConStantCoTuong;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

// Finish caps a payment at the loser's cash, so this is also the most a newly seated computer
// player can lose.
constexpr double kComputerCash = 10000000;
const std::vector<std::string> kQuickChat = {"Nhanh lên nào!", "Nước hay!", "Ván nữa nhé!"};

// Where each slot of red starts (black mirrors the rows).
constexpr SPoint kStart[SLOT_COUNT] = {{4, 0}, {3, 0}, {5, 0}, {2, 0}, {6, 0}, {0, 0}, {8, 0}, {1, 2},
                                       {7, 2}, {1, 0}, {7, 0}, {0, 3}, {2, 3}, {4, 3}, {6, 3}, {8, 3}};

// Columns stay the same for both sides and only the row flips: on the ten rows of the board, red's
// slot 7 at {1, 2} becomes {1, 7} for black.
SPoint StartOf(int side, int slot) {
    const SPoint p = kStart[slot];
    return side == PHE_DO ? p : SPoint{p.column, ROW_COUNT - 1 - p.row};
}

}  // namespace

// The seed drives both the Co Up deal and the computer player's choices, so the same seed and the
// same calls replay the same game. The pieces are placed later, by Start.
ChessTable::ChessTable(eLuatCo luat, std::int32_t roomId, double stake, std::uint32_t seed, Sink sink,
                       Payer payer, Timing timing)
    : luat_(luat),
      roomId_(roomId),
      stake_(stake),
      random_(seed),
      sink_(std::move(sink)),
      payer_(std::move(payer)),
      timing_(timing),
      board_(luat) {}

// --- Messages and seats

void ChessTable::Send(std::int32_t userId, const std::string& command, ObjectPtr params) {
    // Without a sink the messages are dropped and the game itself runs on unchanged.
    if (sink_) {
        sink_(userId, command, std::move(params));
    }
}

ObjectPtr ChessTable::Answer() {
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", true);
    return answer;
}

void ChessTable::Refuse(std::int32_t userId, const std::string& command, const std::string& message) {
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", false);
    answer->PutUtfString("message", message);
    Send(userId, command, answer);
}

// Computer players don't count but watchers do, so a table with a watcher still has people. Leave
// and FillWithComputerPlayer use this to decide whether the table goes on.
int ChessTable::People() const {
    int people = static_cast<int>(watchers_.size());
    for (const Seat& seat : seats_) {
        people += seat.taken && !seat.IsBot() ? 1 : 0;
    }
    return people;
}

int ChessTable::SideOf(std::int32_t userId) const {
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        const Seat& seat = SeatOf(side);
        // Id 0 stands for the room in Send, so it must not match a seat whose person has no user
        // id.
        if (userId != 0 && seat.taken && seat.person.userId == userId) {
            return side;
        }
    }
    return PHE_NONE;
}

ObjectPtr ChessTable::PersonObject(int side) const {
    const Seat& seat = SeatOf(side);
    ObjectPtr object = SFSObject::NewInstance();
    object->PutInt("phe", side);
    // The field carries the account id as text, not the userId that Send and SideOf work with.
    object->PutUtfString("userID", std::to_string(seat.person.accountId));
    object->PutUtfString("userName", seat.person.userName);
    object->PutUtfString("displayName", seat.person.displayName);
    object->PutDouble("userCash", seat.person.cash);
    object->PutUtfString("userAvatar", seat.person.avatar);
    object->PutInt("sex", 0);
    object->PutInt("vipID", 0);
    object->PutDouble("star", 0);
    object->PutBool("isReady", seat.ready);
    return object;
}

ChessTable::ArrayPtr ChessTable::PlayerList() const {
    auto list = SFSArray::NewInstance();
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        if (SeatOf(side).taken) {
            list->AddSFSObject(PersonObject(side));
        }
    }
    return list;
}

// In Co Up the index follows the slot, so it survives a reveal that changes the kind: slot 1 gives
// 0 and slot 15 gives 14. The general also has 0 and is told apart by its kind. In Co Tuong red's
// index serves both sides, because Start gives a slot the same index on either side.
int ChessTable::IndexOf(int slot) const {
    if (CoUp()) {
        return slot == 0 ? 0 : slot - 1;
    }
    return board_.GetQuan(PHE_DO, slot).index;
}

ChessTable::ArrayPtr ChessTable::BoardList() const {
    auto list = SFSArray::NewInstance();
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const SQuanCo p = board_.GetQuan(side, slot);
            if (p.dead) {
                continue;
            }
            ObjectPtr entry = SFSObject::NewInstance();
            entry->PutInt("phe", side);
            // For a face-down piece this is the kind Start put on the board, the one belonging to
            // its starting point. The true kind stays in trueKind_ until Apply reveals it, so the
            // list doesn't give it away.
            entry->PutInt("quanCo", p.kind);
            entry->PutInt("thuTu", IndexOf(slot));
            entry->PutInt("hang", p.row);
            entry->PutInt("cot", p.column);
            if (CoUp()) {
                entry->PutBool("isUp", p.up);
            }
            list->AddSFSObject(entry);
        }
    }
    return list;
}

// Works out the clocks as they stand at now_, without changing the stored ones. Callers that need
// exact values must have set now_ first; SendSnapshot takes no time and uses the one from the
// latest call that did.
void ChessTable::PutClocks(const ObjectPtr& params) const {
    double red = SeatOf(PHE_DO).clock;
    double black = SeatOf(PHE_DEN).clock;
    double turn = timing_.turnSeconds;
    if (state_ == kPlaying) {
        const double spent = now_ - turnStart_;
        (toMove_ == PHE_DO ? red : black) -= spent;
        // The running side's clock has already been reduced by the time spent. With 60 seconds a
        // turn, 45 on the clock and 10 spent, the clock shows 35 and the turn shows min(50, 35) =
        // 35.
        turn = std::min(timing_.turnSeconds - spent, toMove_ == PHE_DO ? red : black);
    }
    // The grace in deadline_ lets a side overrun a little, so the stored clock can fall below
    // zero; clients are shown zero instead.
    params->PutFloat("timeRemainDo", static_cast<float>(std::max(0.0, red)));
    params->PutFloat("timeRemainDen", static_cast<float>(std::max(0.0, black)));
    params->PutFloat("timeRemain", static_cast<float>(std::max(0.0, turn)));
}

// Used for messages that differ by recipient, as each must carry the receiver's own side; watchers
// get side 0.
std::vector<std::pair<std::int32_t, int>> ChessTable::Viewers() const {
    std::vector<std::pair<std::int32_t, int>> viewers;
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        if (SeatOf(side).taken && !SeatOf(side).IsBot()) {
            viewers.emplace_back(SeatOf(side).person.userId, side);
        }
    }
    for (const TablePerson& w : watchers_) {
        viewers.emplace_back(w.userId, PHE_NONE);
    }
    return viewers;
}

// --- What people send

void ChessTable::Join(const TablePerson& person, double now) {
    now_ = now;
    if (SideOf(person.userId) != PHE_NONE) {
        return;
    }
    // Red's seat is tried first. Leave ends a running game before it frees a seat, so someone who
    // joins during play finds both seats taken and becomes a watcher.
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        Seat& seat = SeatOf(side);
        // A free seat, or a computer player's outside a game.
        if (!seat.taken || (seat.IsBot() && state_ != kPlaying)) {
            seat = Seat();
            seat.person = person;
            seat.taken = true;
            FillWithComputerPlayer(now);
            // Joining during the ready phase restarts it, with a new deadline and both ready marks
            // cleared. After a game the newcomer just takes the seat, and Tick opens the ready
            // phase once the result has been shown.
            if (state_ != kPlaying && state_ != kFinished) {
                StartReadyPhase(now);
            }
            return;
        }
    }
    watchers_.push_back(person);
}

void ChessTable::Leave(std::int32_t userId, double now) {
    now_ = now;
    watchers_.erase(std::remove_if(watchers_.begin(), watchers_.end(),
                                   [userId](const TablePerson& p) { return p.userId == userId; }),
                    watchers_.end());
    const int side = SideOf(userId);
    if (side == PHE_NONE) {
        return;
    }
    // Finish has to run before the seat is cleared, since it reads the leaver's cash and account
    // to settle the debt.
    if (state_ == kPlaying) {
        Finish(Opponent(side), now);
    }
    SeatOf(side) = Seat();
    // With nobody left the computer players go too, and the state returns to waiting so that the
    // next person to join starts a ready phase.
    if (People() == 0) {
        seats_[0] = Seat();
        seats_[1] = Seat();
        state_ = kWaitingForPlayers;
        return;
    }
    // After a finished game, including one ended just above, the empty seat is left for Tick to
    // fill when the result time is over.
    if (state_ != kFinished) {
        FillWithComputerPlayer(now);
        StartReadyPhase(now);
    }
}

// Finish limits the debt to the cash held here, so a change made during a game alters what the
// loser can pay.
void ChessTable::CashChanged(std::int32_t userId, double cash) {
    const int side = SideOf(userId);
    if (side != PHE_NONE) {
        SeatOf(side).person.cash = cash;
    }
}

void ChessTable::SendSnapshot(std::int32_t userId) {
    ObjectPtr s = Answer();
    s->PutInt("gameState", state_);
    s->PutFloat("timeWaiting", static_cast<float>(timing_.turnSeconds));
    s->PutDouble("gameCash", stake_);
    s->PutInt("phe", SideOf(userId));
    s->PutInt("curPhe", toMove_);
    s->PutSFSArray("playerInGame", PlayerList());
    s->PutUtfStringArray("quickChatList", kQuickChat);
    PutClocks(s);
    // The board and the taken pieces are sent during play only; in other states the receiver gets
    // the seats, stake and clocks.
    if (state_ == kPlaying) {
        s->PutSFSArray("banCo", BoardList());
        auto taken = SFSArray::NewInstance();
        for (const auto& [side, kind] : taken_) {
            ObjectPtr t = SFSObject::NewInstance();
            t->PutInt("phe", side);
            t->PutInt("quanCo", kind);
            taken->AddSFSObject(t);
        }
        s->PutSFSArray("quanBiAnList", taken);
    }
    Send(userId, "GAME_STATE", s);
}

void ChessTable::Ready(std::int32_t userId, bool ready, double now) {
    now_ = now;
    const int side = SideOf(userId);
    if (side == PHE_NONE || state_ != kReadyPhase) {
        Refuse(userId, "PLAYER_READY", "Bàn chưa sẵn sàng");
        return;
    }
    SeatOf(side).ready = ready;
    ObjectPtr answer = Answer();
    answer->PutUtfString("userName", SeatOf(side).person.userName);
    answer->PutBool("isReady", ready);
    Send(0, "PLAYER_READY", answer);
    // A computer player becomes ready in Tick, so against one the game starts from there or, if
    // the person is ready later, from here.
    if (seats_[0].ready && seats_[1].ready) {
        Start(now);
    }
}

void ChessTable::Move(std::int32_t userId, int kind, int column, int row, int toColumn, int toRow, double now) {
    now_ = now;
    const int side = SideOf(userId);
    if (state_ != kPlaying || side == PHE_NONE || side != toMove_) {
        Refuse(userId, "PLAYER_MOVE", "Chưa đến lượt của bạn");
        return;
    }
    // The piece is looked up by its point, and the kind the client named must match the one on the
    // board, so a client with an outdated board is refused. The slot test comes first in the
    // condition below, which keeps -1 out of the board calls.
    const SOCo from = board_.GetOCo(column, row);
    const int slot = from.side == side ? board_.GetSlot(side, from.kind, from.index) : -1;
    if (slot < 0 || from.kind != kind || !board_.IsCanMove(side, slot, toColumn, toRow) ||
        !board_.IsKingSafe(side, slot, toColumn, toRow)) {
        Refuse(userId, "PLAYER_MOVE", "Nước đi không hợp lệ");
        return;
    }
    Apply(side, slot, toColumn, toRow, now);
}

void ChessTable::OfferDraw(std::int32_t userId, double now) {
    now_ = now;
    const int side = SideOf(userId);
    if (state_ != kPlaying || side == PHE_NONE) {
        Refuse(userId, "PLAYER_XIN_HOA", "");
        return;
    }
    const Seat& other = SeatOf(Opponent(side));
    if (other.IsBot()) {
        // The computer player plays on.
        Send(userId, "PLAYER_TU_CHOI_HOA", Answer());
        return;
    }
    // The offer stands until it is answered, until either side moves or until a new game starts.
    // Either side may offer, whoever's turn it is, and a later offer from the opponent replaces
    // this one.
    drawOfferBy_ = side;
    Send(other.person.userId, "PLAYER_XIN_HOA", Answer());
}

void ChessTable::AnswerDraw(std::int32_t userId, bool accept, double now) {
    now_ = now;
    const int side = SideOf(userId);
    // Only the opponent of the side that offered can answer; an answer without a standing offer,
    // or to one's own, is ignored silently.
    if (state_ != kPlaying || side == PHE_NONE || drawOfferBy_ != Opponent(side)) {
        return;
    }
    const int offerer = drawOfferBy_;
    drawOfferBy_ = PHE_NONE;
    if (accept) {
        Finish(PHE_NONE, now);
    } else {
        Send(SeatOf(offerer).person.userId, "PLAYER_TU_CHOI_HOA", Answer());
    }
}

void ChessTable::Resign(std::int32_t userId, double now) {
    now_ = now;
    const int side = SideOf(userId);
    if (state_ == kPlaying && side != PHE_NONE) {
        Finish(Opponent(side), now);
        return;
    }
    // Nothing to resign (the game has just ended): the answer only lets the client go on.
    Send(userId, "PLAYER_XIN_THUA", Answer());
}

// --- The clock

void ChessTable::Tick(double now) {
    now_ = now;
    switch (state_) {
        case kReadyPhase:
            if (now >= deadline_) {
                for (Seat& seat : seats_) {
                    // The deadline stays passed while a person is not ready, so this runs again on
                    // later ticks; the ready test keeps the announcement from being repeated.
                    if (seat.IsBot() && !seat.ready) {
                        seat.ready = true;
                        ObjectPtr answer = Answer();
                        answer->PutUtfString("userName", seat.person.userName);
                        answer->PutBool("isReady", true);
                        Send(0, "PLAYER_READY", answer);
                    }
                }
                if (seats_[0].ready && seats_[1].ready) {
                    Start(now);
                }
            }
            break;
        case kPlaying:
            // Time is checked before the computer player's move, so a tick that comes after both
            // moments counts as a loss on time.
            if (now >= deadline_) {
                // The side to move ran out of time.
                Finish(Opponent(toMove_), now);
            } else if (SeatOf(toMove_).IsBot() && now >= botAt_) {
                ActForBot(now);
            }
            break;
        case kFinished:
            if (now >= deadline_) {
                FillWithComputerPlayer(now);
                StartReadyPhase(now);
            }
            break;
        default:
            break;
    }
}

// --- The game

void ChessTable::FillWithComputerPlayer(double /*now*/) {
    if (People() == 0) {
        return;
    }
    // Computer players already seated keep their name and the cash they have won or lost; only
    // free seats get a new one.
    for (Seat& seat : seats_) {
        if (!seat.taken) {
            seat = Seat();
            seat.taken = true;
            seat.person.userName = "may" + std::to_string(nextBotName_++);
            // The counter was raised one line up, hence the minus one: with the counter at 7 the
            // names are may7 and Máy 7, and the next player gets 8.
            seat.person.displayName = "Máy " + std::to_string(nextBotName_ - 1);
            seat.person.avatar = "5";
            seat.person.cash = kComputerCash;
        }
    }
}

void ChessTable::StartReadyPhase(double now) {
    if (!seats_[0].taken || !seats_[1].taken) {
        state_ = kWaitingForPlayers;
        Send(0, "GAME_WAIT_PLAYER", Answer());
        return;
    }
    state_ = kReadyPhase;
    deadline_ = now + timing_.readySeconds;
    for (Seat& seat : seats_) {
        seat.ready = false;
    }
    // Each client is told its own side.
    for (const auto& [userId, side] : Viewers()) {
        ObjectPtr waiting = Answer();
        waiting->PutInt("phe", side);
        waiting->PutSFSArray("playerList", PlayerList());
        Send(userId, "GAME_WAITING", waiting);
    }
}

void ChessTable::Start(double now) {
    state_ = kPlaying;
    board_.ResetBanCo();
    taken_.clear();
    drawOfferBy_ = PHE_NONE;
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        // Co Up deals the fifteen true kinds of a side at random over its face-down pieces.
        std::vector<int> kinds;
        for (int slot = 1; slot < SLOT_COUNT; ++slot) {
            kinds.push_back(KindOfSlot(slot));
        }
        std::shuffle(kinds.begin(), kinds.end(), random_);
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const SPoint at = StartOf(side, slot);
            const int kind = KindOfSlot(slot);
            // A Co Tuong index counts within the kind: if a kind's first slot is 11, slot 13 gets
            // 2. Co Up numbers the fifteen face-down pieces straight through, as IndexOf does.
            const int index = CoUp() ? (slot == 0 ? 0 : slot - 1) : slot - FirstSlot(kind);
            // The last argument marks the piece as face down, so "up" on the board means hidden,
            // not face up. The kind given is that of the starting point, not the dealt one.
            board_.SetQuanCo(side, kind, at.column, at.row, index, CoUp() && slot != 0);
            // The shuffled list starts at slot 1, hence the shift by one. Shuffling a side's own
            // kinds keeps their numbers right. In Co Tuong the table is filled as well but not
            // read, since no piece is face down.
            trueKind_[side - 1][slot] = slot == 0 ? kind : kinds[static_cast<size_t>(slot - 1)];
        }
        SeatOf(side).clock = timing_.gameSeconds;
    }
    toMove_ = PHE_DO;
    turnStart_ = now;
    // The turn ends at the shorter of the turn limit and the clock, plus the grace: with 60 a
    // turn, 20 on the clock and a grace of 2, the side loses after 22 seconds.
    deadline_ = now + std::min(timing_.turnSeconds, SeatOf(PHE_DO).clock) + timing_.grace;
    botAt_ = now + timing_.botDelay;
    const ArrayPtr board = BoardList();
    for (const auto& [userId, side] : Viewers()) {
        ObjectPtr start = Answer();
        start->PutInt("phe", side);
        start->PutInt("curPhe", toMove_);
        PutClocks(start);
        start->PutSFSArray("banCo", board);
        Send(userId, "GAME_START", start);
    }
}

// Must run before toMove_ changes, or the time would come off the opponent's clock. Restarting
// turnStart_ makes PutClocks show the next side with nothing spent yet.
void ChessTable::ChargeClock(double now) {
    SeatOf(toMove_).clock -= now - turnStart_;
    turnStart_ = now;
}

// Expects a move already checked, by Move or by the board's own target list. The computer player's
// moves take the same path, so clocks, messages and the mate test are the same for both.
void ChessTable::Apply(int side, int slot, int toColumn, int toRow, double now) {
    ChargeClock(now);
    const int other = Opponent(side);
    // Everything about the taken piece is read before MoveTo, because afterwards the point holds
    // the piece that moved.
    const SOCo target = board_.GetOCo(toColumn, toRow);
    const bool takes = target.side == other;
    const int takenSlot = takes ? board_.GetSlot(other, target.kind, target.index) : -1;
    const bool takenFaceDown = takes && board_.IsUp(other, takenSlot);
    const int takenKind = takenFaceDown ? trueKind_[other - 1][takenSlot] : target.kind;
    // The reveal comes before the message is built, so quanCo below names the true kind and not
    // the one the piece stood for.
    if (CoUp() && board_.IsUp(side, slot)) {
        board_.Reveal(side, slot, trueKind_[side - 1][slot]);
    }
    board_.MoveTo(side, slot, toColumn, toRow);
    if (takes) {
        taken_.emplace_back(other, takenKind);
    }
    drawOfferBy_ = PHE_NONE;
    toMove_ = other;
    const SQuanCo general = board_.GetQuan(other, 0);
    ObjectPtr move = Answer();
    move->PutInt("phe", side);
    move->PutInt("quanCo", board_.GetQuan(side, slot).kind);
    move->PutInt("thuTu", CoUp() ? IndexOf(slot) : board_.GetQuan(side, slot).index);
    move->PutInt("toHang", toRow);
    move->PutInt("toCot", toColumn);
    if (board_.ChieuTuong(other, general.column, general.row)) {
        move->PutBool("chieuTuong", true);
    }
    // Both players and the watchers learn the true kind of a taken piece, even if it was still
    // face down.
    if (CoUp() && takes) {
        move->PutInt("quanCoBiAn", takenKind);
        move->PutBool("isUp", takenFaceDown);
    }
    PutClocks(move);
    Send(0, "PLAYER_MOVE", move);
    if (!HasLegalMove(other)) {
        // Mate (or no move at all, which loses as well).
        Finish(side, now);
        return;
    }
    deadline_ = now + std::min(timing_.turnSeconds, SeatOf(other).clock) + timing_.grace;
    botAt_ = now + timing_.botDelay;
}

// Stops at the first slot with a target. Dead pieces and moves that expose the general aren't
// filtered here, so the mate test rests on GetCanMoveTargets leaving them out.
bool ChessTable::HasLegalMove(int side) const {
    SPoint targets[CBanCoModel::MAX_TARGETS];
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (board_.GetCanMoveTargets(side, slot, targets) > 0) {
            return true;
        }
    }
    return false;
}

void ChessTable::ActForBot(double now) {
    std::vector<std::pair<int, SPoint>> moves;
    SPoint targets[CBanCoModel::MAX_TARGETS];
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const int count = board_.GetCanMoveTargets(toMove_, slot, targets);
        for (int i = 0; i < count; ++i) {
            moves.emplace_back(slot, targets[i]);
        }
    }
    // Apply already ends the game when the next side has no move, so this is a second guard;
    // without it, size() - 1 would wrap around on an empty list.
    if (moves.empty()) {
        Finish(Opponent(toMove_), now);
        return;
    }
    // The draw is over moves, not pieces, so mobile pieces move more often: one with 8 of 40 moves
    // is picked one time in five.
    std::uniform_int_distribution<size_t> pick(0, moves.size() - 1);
    const auto& [slot, to] = moves[pick(random_)];
    Apply(toMove_, slot, to.column, to.row, now);
}

void ChessTable::Finish(int winner, double now) {
    // Makes a second call harmless, so the stake is settled once per game.
    if (state_ != kPlaying) {
        return;
    }
    state_ = kFinished;
    deadline_ = now + timing_.resultSeconds;
    double change[2] = {0, 0};
    if (IsSide(winner)) {
        const int loser = Opponent(winner);
        // A loser pays no more than they have: a stake of 500 against 300 in cash moves 300, and a
        // negative balance moves nothing.
        const double amount = std::min(stake_, std::max(0.0, SeatOf(loser).person.cash));
        std::vector<std::pair<std::int64_t, double>> moves;
        for (int side : {winner, loser}) {
            const Seat& seat = SeatOf(side);
            // Computer players have no account to book, so in a game against one the payer gets a
            // single entry, for the person.
            if (!seat.IsBot() && seat.person.accountId != 0) {
                moves.emplace_back(seat.person.accountId, side == winner ? amount : -amount);
            }
        }
        // If the payer refuses, both changes stay zero: the winner is still announced, but the
        // cash at the table stays as it was. Without a payer or any entry to book, the change is
        // made at the table alone.
        if (moves.empty() || !payer_ || payer_(moves)) {
            change[winner - 1] = amount;
            change[loser - 1] = -amount;
        }
    }
    auto affects = SFSArray::NewInstance();
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        Seat& seat = SeatOf(side);
        seat.person.cash += change[side - 1];
        seat.ready = false;
        ObjectPtr affect = SFSObject::NewInstance();
        affect->PutInt("phe", side);
        affect->PutDouble("userCash", seat.person.cash);
        affect->PutDouble("userCashAffect", change[side - 1]);
        affects->AddSFSObject(affect);
    }
    ObjectPtr finish = Answer();
    finish->PutInt("phe", winner);
    finish->PutSFSArray("userAffect", affects);
    Send(0, "GAME_FINISH", finish);
}

}  // namespace devserver
