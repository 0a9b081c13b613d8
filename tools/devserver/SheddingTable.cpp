/*
 * Runs one card table as a state machine: waiting, ready, deal, an extra declaration step in Sam,
 * turns, result, then ready again. Requests from people and the passing of time in Tick both end
 * in the same ApplyPlay and ApplyPass, which change the hand, move the turn and announce it
 * through the sink. There is no timer here, so deadlines take effect when Tick, or a Leave during
 * a hand, looks at them. Seats live in one vector and are addressed by number from 1; pointers and
 * indices into it hold only until a seat is added or erased.
 */
#include "SheddingTable.h"

// Index: messages and seats, what people send (join, leave, ready, play, pass, declare), the clock,
// then the hand itself: ready phase, deal, declaration, turns, tricks, result and computer players.

#include <algorithm>

#include "games/shedding/rules/SamRules.h"
#include "games/shedding/rules/TienLenRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

// Starting cash of a new computer player. It changes with each result while that player stays, and
// Finish keeps it out of the moves given to the payer.
constexpr double kComputerCash = 10000000;
const std::vector<std::string> kQuickChat = {"Nhanh lên nào!", "Chơi hay quá!", "Ván nữa nhé!"};

// Messages carry 32-bit integers while the rule cores work with long card codes, hence the
// conversion.
std::vector<std::int32_t> IntList(const CardList& cards) {
    return std::vector<std::int32_t>(cards.begin(), cards.end());
}

}  // namespace

// A seat count below 2 is raised to 2. The seed fixes the sequence of shuffles, so a hand can be
// dealt again from the same seed and the same course of play.
SheddingTable::SheddingTable(SheddingGame game, std::int32_t roomId, double stake, int seats,
                             std::uint32_t seed, Sink sink, Payer payer, Timing timing)
    : game_(game),
      roomId_(roomId),
      stake_(stake),
      seats_(std::max(2, seats)),
      random_(seed),
      sink_(std::move(sink)),
      payer_(std::move(payer)),
      timing_(timing) {}

// --- Messages and seats

void SheddingTable::Send(std::int32_t userId, const std::string& command, ObjectPtr params) {
    // Without a sink the table plays on silently: state changes do not depend on anything being
    // delivered. User id 0 is used for notices meant for no single person.
    if (sink_) {
        sink_(userId, command, std::move(params));
    }
}

// A new object on each call, so callers may add their own fields without touching another message.
ObjectPtr SheddingTable::Answer() const {
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", true);
    return answer;
}

void SheddingTable::Refuse(std::int32_t userId, const std::string& command, const std::string& message) {
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", false);
    answer->PutUtfString("message", message);
    Send(userId, command, answer);
}

// The four state flags go only into snapshots; the lists sent at the ready phase and the deal
// leave them out. The hand is never part of this object, which is what keeps cards hidden from the
// other players.
ObjectPtr SheddingTable::PersonObject(const Seat& seat, bool withState) const {
    ObjectPtr object = SFSObject::NewInstance();
    object->PutInt("noPlayer", seat.number);
    object->PutUtfString("userID", std::to_string(seat.person.accountId));
    object->PutUtfString("userName", seat.person.userName);
    object->PutUtfString("displayName", seat.person.displayName);
    object->PutDouble("userCash", seat.person.cash);
    object->PutUtfString("userAvatar", seat.person.avatar);
    object->PutInt("sex", 0);
    object->PutInt("vipID", 0);
    object->PutDouble("star", 0);
    if (withState) {
        object->PutBool("isReady", seat.ready || seat.playing);
        object->PutBool("isConfirm", seat.declared);
        object->PutBool("boLuot", seat.passed);
        object->PutBool("bao1", seat.oneCard);
    }
    return object;
}

// Sam has the declaration as state 3, which pushes play from 3 to 4 and the result from 4 to 5.
// Tien Len goes straight from the ready phase to play.
int SheddingTable::StateNumber() const {
    const bool sam = game_ == SheddingGame::kSam;
    switch (phase_) {
        case Phase::kIdle:
            return kWaitingForPlayers;
        case Phase::kReady:
            return kReadyPhase;
        case Phase::kDeclare:
            return 3;
        case Phase::kPlay:
            return sam ? 4 : 3;
        case Phase::kResult:
            return sam ? 5 : 4;
    }
    return kWaitingForPlayers;
}

// Id 0 belongs to computer players and so matches nobody. A person who left during the hand is not
// found either, although their seat is still in the vector, so further requests from them are
// refused or ignored.
SheddingTable::Seat* SheddingTable::SeatOfUser(std::int32_t userId) {
    for (Seat& seat : table_) {
        if (userId != 0 && seat.person.userId == userId && seat.present) {
            return &seat;
        }
    }
    return nullptr;
}

SheddingTable::Seat* SheddingTable::SeatOfNumber(int number) {
    for (Seat& seat : table_) {
        if (seat.number == number) {
            return &seat;
        }
    }
    return nullptr;
}

// Counts seats dealt into the hand, including those whose person has left. The number stays the
// same through the result, because the playing flags are cleared only by the next ready phase.
int SheddingTable::PlayerCount() const {
    return static_cast<int>(
        std::count_if(table_.begin(), table_.end(), [](const Seat& s) { return s.playing; }));
}

// Counts people still here, unlike PlayerCount; it decides whether the table goes on at all.
int SheddingTable::People() const {
    return static_cast<int>(std::count_if(table_.begin(), table_.end(),
                                          [](const Seat& s) { return s.person.userId != 0 && s.present; }));
}

int SheddingTable::TakenSeats() const {
    return static_cast<int>(table_.size());
}

bool SheddingTable::Playing() const {
    return phase_ == Phase::kDeclare || phase_ == Phase::kPlay;
}

std::vector<CardList> SheddingTable::Hands() const {
    std::vector<CardList> hands;
    for (const Seat& seat : table_) {
        if (seat.playing) {
            hands.push_back(seat.hand);
        }
    }
    return hands;
}

// --- What people send

void SheddingTable::Join(const TablePerson& person, double now) {
    // The time is kept because SendSnapshot gets none of its own and needs it for the remaining
    // seconds.
    now_ = now;
    if (SeatOfUser(person.userId) || !HasRoom()) {
        return;
    }
    // During a hand no computer player is removed, since its cards, turn and debts are still
    // needed.
    if (TakenSeats() >= seats_ && !Playing()) {
        // A computer player gives its seat up to the person.
        const auto bot = std::find_if(table_.begin(), table_.end(), [](const Seat& s) { return s.IsBot(); });
        if (bot != table_.end()) {
            table_.erase(bot);
        }
    }
    Seat seat;
    seat.person = person;
    // The new seat goes behind the others and is not playing yet. With three players in a running
    // hand it becomes number 4, so the turn order 1 to 3 is not disturbed.
    seat.number = TakenSeats() + 1;
    table_.push_back(seat);
    // Restarting gives the newcomer the full countdown, and it also takes back the ready marks of
    // people already seated. Someone who comes during a hand or its result waits for the next
    // ready phase.
    if (phase_ == Phase::kIdle || phase_ == Phase::kReady) {
        StartReadyPhase(now);
    }
}

void SheddingTable::Leave(std::int32_t userId, double now) {
    now_ = now;
    Seat* seat = SeatOfUser(userId);
    if (!seat) {
        return;
    }
    if (seat->playing && Playing()) {
        seat->present = false;  // a computer player finishes the hand; the result still counts
        // Leaving does not force a move: ActForBots still compares the time with botAt_ and
        // deadline_.
        ActForBots(now);
        return;
    }
    // Copied first because seat points into the vector and no longer refers to this person after
    // the erase.
    const int number = seat->number;
    table_.erase(table_.begin() + (seat - table_.data()));
    // Closes the gap among those waiting. If players hold 1 to 3 and number 4 of two waiting
    // people leaves, number 5 becomes 4, while players keep the numbers the turn order relies on.
    for (Seat& other : table_) {
        if (!other.playing && other.number > number) {
            --other.number;
        }
    }
    // With the last person gone between hands, the computer players go too and the table returns
    // to idle. In the ready phase a departure starts the phase anew, which renumbers and refills
    // the seats.
    if (People() == 0 && !Playing()) {
        table_.clear();
        phase_ = Phase::kIdle;
    } else if (phase_ == Phase::kReady) {
        StartReadyPhase(now);
    }
}

// Finish limits what a player pays by this figure, so a change made elsewhere has to arrive before
// the hand ends. For a user without a seat it does nothing.
void SheddingTable::CashChanged(std::int32_t userId, double cash) {
    if (Seat* seat = SeatOfUser(userId)) {
        seat->person.cash = cash;
    }
}

void SheddingTable::SendSnapshot(std::int32_t userId) {
    const Seat* own = SeatOfUser(userId);
    if (!own) {
        return Refuse(userId, "GAME_STATE", "Bạn không ngồi ở bàn này");
    }
    ObjectPtr state = Answer();
    state->PutDouble("gameCash", stake_);
    state->PutInt("timeWaiting", static_cast<std::int32_t>(timing_.turnSeconds));
    state->PutInt("gameState", StateNumber());
    state->PutUtfStringArray("quickChatList", kQuickChat);
    state->PutInt("noPlayer", own->number);
    // Before a deal everybody counts as waiting: four taken seats give 0 players and 4 waiters.
    // During the result the hand's players still count as players.
    const int players = Playing() || phase_ == Phase::kResult ? PlayerCount() : 0;
    state->PutInt("totalPlayer", players);
    state->PutInt("totalWaiter", TakenSeats() - players);
    auto list = SFSArray::NewInstance();
    for (const Seat& seat : table_) {
        list->AddSFSObject(PersonObject(seat, true));
    }
    state->PutSFSArray("playerInGame", list);
    // Measured from the last call that brought a time, and never negative. For a person's turn
    // deadline_ includes the grace time, so this can exceed the turn seconds announced with a
    // play.
    state->PutFloat("timeRemain", static_cast<float>(std::max(0.0, deadline_ - now_)));
    state->PutInt("curNoPlayer", current_);
    // The receiver gets their own cards and nobody else's; somebody waiting for the next hand gets
    // no card field.
    if (own->playing) {
        state->PutIntArray("cardInHand", IntList(own->hand));
    }
    auto throws = SFSArray::NewInstance();
    for (const CardList& play : trick_) {
        throws->AddIntArray(IntList(play));
    }
    state->PutSFSArray("cardThrowList", throws);
    Send(userId, "GAME_STATE", state);
}

void SheddingTable::Ready(std::int32_t userId, bool ready, double now) {
    now_ = now;
    Seat* seat = SeatOfUser(userId);
    if (!seat || phase_ != Phase::kReady) {
        return Refuse(userId, "PLAYER_READY", "Chưa đến lúc sẵn sàng");
    }
    // Readiness can be withdrawn again by sending false, as long as the phase lasts.
    seat->ready = ready;
    ObjectPtr notice = Answer();
    notice->PutUtfString("userName", seat->person.userName);
    notice->PutBool("isReady", ready);
    Send(0, "PLAYER_READY", notice);
    // Computer players never hold up the deal. Once the last person is ready the hand starts
    // without waiting for the deadline.
    const bool everyone =
        std::all_of(table_.begin(), table_.end(), [](const Seat& s) { return s.IsBot() || s.ready; });
    if (everyone) {
        Deal(now);
    }
}

// Ownership is checked here and the combination by the rule core. Each card found is taken out of
// the copy, so naming a single card twice fails at the second search. Sam's rule also looks at the
// full hand before the play.
bool SheddingTable::LegalPlay(const Seat& seat, const CardList& cards) const {
    CardList rest = seat.hand;
    for (long card : cards) {
        const auto found = std::find(rest.begin(), rest.end(), card);
        if (found == rest.end()) {
            return false;  // not in the hand, or listed twice
        }
        rest.erase(found);
    }
    return game_ == SheddingGame::kSam ? sam::CanThrow(cards, trick_, seat.hand)
                                       : tienlen::CanThrow(cards, trick_);
}

void SheddingTable::Play(std::int32_t userId, const CardList& cards, double now) {
    now_ = now;
    Seat* seat = SeatOfUser(userId);
    // A refused play leaves hand, trick and turn as they were. The deadline is not tested, so a
    // late play still counts if the clock has not acted for this player yet.
    if (!seat || phase_ != Phase::kPlay || seat->number != current_ || !LegalPlay(*seat, cards)) {
        return Refuse(userId, "PLAYER_DANH_BAI", "Lá bài bạn chọn không hợp lí");
    }
    ApplyPlay(*seat, cards, now);
}

void SheddingTable::Pass(std::int32_t userId, double now) {
    now_ = now;
    Seat* seat = SeatOfUser(userId);
    // With no play on the table there is nothing to pass on: the leader has to play a card.
    if (!seat || phase_ != Phase::kPlay || seat->number != current_ || trick_.empty()) {
        return Refuse(userId, "PLAYER_BO_LUOT", "Bạn không thể bỏ lượt lúc này");
    }
    ApplyPass(*seat, now);
}

void SheddingTable::Declare(std::int32_t userId, bool sam, double now) {
    now_ = now;
    Seat* seat = SeatOfUser(userId);
    const char* command = sam ? "PLAYER_BAO_SAM" : "PLAYER_KHONG_SAM";
    // Each player answers once, and a hand has at most one Sam caller. After somebody has called,
    // the others can still decline, which is needed for the phase to complete.
    if (!seat || phase_ != Phase::kDeclare || !seat->playing || seat->declared || (sam && samCaller_ != 0)) {
        return Refuse(userId, command, "Bạn không thể báo lúc này");
    }
    seat->declared = true;
    seat->declaredSam = sam;
    if (sam) {
        samCaller_ = seat->number;
    }
    ObjectPtr notice = Answer();
    notice->PutInt("noPlayer", seat->number);
    Send(0, command, notice);
    const bool everyone =
        std::all_of(table_.begin(), table_.end(), [](const Seat& s) { return !s.playing || s.declared; });
    // The last answer starts play at once. Without a caller the value 0 makes StartPlay use the
    // leader chosen at the deal.
    if (everyone) {
        StartPlay(samCaller_ != 0 ? samCaller_ : 0, now);
    }
}

// --- The clock

void SheddingTable::Tick(double now) {
    now_ = now;
    switch (phase_) {
        case Phase::kIdle:
            return;
        case Phase::kReady:
            if (now >= deadline_) {
                Deal(now);
            }
            return;
        // Both the computer players' delay and the expired clocks of people are handled there.
        case Phase::kDeclare:
        case Phase::kPlay:
            ActForBots(now);
            return;
        case Phase::kResult:
            if (now >= deadline_) {
                // People who left during the hand keep their seat until now because the result had
                // to count them. They go before the next ready phase numbers the seats.
                DropAbsent();
                if (People() == 0) {
                    table_.clear();
                    phase_ = Phase::kIdle;
                    return;
                }
                StartReadyPhase(now);
            }
            return;
    }
}

// --- The hand

void SheddingTable::DropAbsent() {
    table_.erase(std::remove_if(table_.begin(), table_.end(),
                                [](const Seat& s) { return s.person.userId != 0 && !s.present; }),
                 table_.end());
}

void SheddingTable::FillWithComputerPlayers() {
    // One seat stays free for somebody who comes in during the hand; a person alone gets company.
    const int people = People();
    // With 4 seats and one person this gives 3, so one seat stays free; with 4 people it gives 4.
    // With 2 seats and one person the lower bound of 2 wins over the free seat, as a hand needs an
    // opponent.
    const int wanted =
        std::max(people == 0 ? 0 : 2, std::min(seats_, seats_ - 1 + (people >= seats_ ? 1 : 0)));
    // The running number keeps names distinct from one computer player to the next, and the avatar
    // cycles through 1 to 9. Seat numbers are given afterwards by StartReadyPhase.
    while (TakenSeats() < wanted) {
        Seat bot;
        bot.person.userName = "may" + std::to_string(nextBotName_);
        bot.person.displayName = "Máy " + std::to_string(nextBotName_);
        bot.person.avatar = std::to_string(1 + nextBotName_ % 9);
        bot.person.cash = kComputerCash;
        ++nextBotName_;
        table_.push_back(bot);
    }
    // Makes room again after a join. One person and two computer players at 4 seats become four
    // when a second person comes; wanted is 3, so one computer player leaves. People are never
    // removed.
    while (TakenSeats() > std::max(wanted, people)) {
        const auto bot = std::find_if(table_.begin(), table_.end(), [](const Seat& s) { return s.IsBot(); });
        if (bot == table_.end()) {
            break;
        }
        table_.erase(bot);
    }
}

// Filling has to come first, so that new computer players are numbered and listed with the rest.
void SheddingTable::StartReadyPhase(double now) {
    FillWithComputerPlayers();
    phase_ = Phase::kReady;
    deadline_ = now + timing_.readySeconds;
    trick_.clear();
    int number = 1;
    for (Seat& seat : table_) {
        // Only the person is carried over; hand, declaration, pass and one-card marks of the last
        // hand fall away with the old seat. Numbers run from 1 without gaps in vector order, which
        // NextInTrick depends on.
        Seat fresh;
        fresh.person = seat.person;
        fresh.number = number++;
        fresh.ready = fresh.IsBot();
        seat = fresh;
    }
    // One list serves all recipients; what differs for each person is the seat number beside it.
    auto list = SFSArray::NewInstance();
    for (const Seat& seat : table_) {
        list->AddSFSObject(PersonObject(seat, false));
    }
    for (const Seat& seat : table_) {
        if (!seat.IsBot()) {
            ObjectPtr waiting = Answer();
            waiting->PutInt("noPlayer", seat.number);
            waiting->PutSFSArray("noPlayerList", list);
            Send(seat.person.userId, "GAME_WAITING", waiting);
        }
    }
    // The computer players are ready at once; the clients are told as of a person's tap.
    for (const Seat& seat : table_) {
        if (seat.IsBot()) {
            ObjectPtr ready = Answer();
            ready->PutUtfString("userName", seat.person.userName);
            ready->PutBool("isReady", true);
            Send(0, "PLAYER_READY", ready);
        }
    }
}

void SheddingTable::Deal(double now) {
    CardList deck;
    for (long code = shedding::kLowestCode; code <= shedding::kHighestCode; ++code) {
        deck.push_back(code);
    }
    std::shuffle(deck.begin(), deck.end(), random_);
    // Hands are consecutive slices of the shuffled deck, so seats times hand size must fit into
    // it: four Tien Len hands take 4 * 13 = 52 cards.
    const std::size_t handSize = game_ == SheddingGame::kSam ? 10 : 13;
    auto list = SFSArray::NewInstance();
    std::size_t next = 0;
    for (Seat& seat : table_) {
        seat.playing = true;
        // Sorting puts the lowest card in front, which the search for the leader below reads.
        seat.hand = shedding::SortedCopy(CardList(deck.begin() + next, deck.begin() + next + handSize));
        next += handSize;
        list->AddSFSObject(PersonObject(seat, false));
    }
    // Leftovers here would distort the new hand: an old pass count would end a trick early, and an
    // old caller would make a normal play count as an answer to Sam.
    trick_.clear();
    passes_ = 0;
    samCaller_ = 0;
    // The last winner leads when still at the table, otherwise whoever holds the lowest card.
    int leader = 0;
    // Compared by user name because seat numbers are given out afresh between hands.
    for (const Seat& seat : table_) {
        if (seat.person.userName == lastWinnerName_) {
            leader = seat.number;
        }
    }
    if (leader == 0) {
        // Starts one above the highest code, so the first hand looked at already gives a leader.
        long lowest = shedding::kHighestCode + 1;
        for (const Seat& seat : table_) {
            if (seat.hand.front() < lowest) {
                lowest = seat.hand.front();
                leader = seat.number;
            }
        }
    }
    const bool sam = game_ == SheddingGame::kSam;
    phase_ = sam ? Phase::kDeclare : Phase::kPlay;
    // In Sam nobody has the turn until the declarations are in; the leader is kept in leader_ for
    // StartPlay.
    current_ = sam ? current_ : leader;
    leader_ = leader;
    // A person gets grace time on top of the turn, while the message below states the turn seconds
    // alone. The clock shown to them therefore ends before the table acts.
    deadline_ = now + (sam ? timing_.declareSeconds
                           : timing_.turnSeconds + (SeatOfNumber(leader)->IsBot() ? 0 : timing_.grace));
    botAt_ = now + timing_.botDelay;
    for (const Seat& seat : table_) {
        if (seat.IsBot()) {
            continue;
        }
        ObjectPtr start = Answer();
        start->PutInt("noPlayer", seat.number);
        start->PutInt("totalPlayer", PlayerCount());
        start->PutSFSArray("noPlayerList", list);
        start->PutIntArray("cardInHand", IntList(seat.hand));
        if (!sam) {
            start->PutInt("curNoPlayer", leader);
        }
        start->PutFloat("timeRemain", static_cast<float>(sam ? timing_.declareSeconds : timing_.turnSeconds));
        Send(seat.person.userId, "GAME_START", start);
    }
}

// A Sam caller leads the first trick, otherwise the leader from the deal. The turn is set before
// the notice is built, because the notice reports current_.
void SheddingTable::StartPlay(int leader, double now) {
    phase_ = Phase::kPlay;
    BeginTurn(leader != 0 ? leader : leader_, now);
    ObjectPtr playing = Answer();
    playing->PutInt("curNoPlayer", current_);
    playing->PutFloat("timeRemain", static_cast<float>(timing_.turnSeconds));
    Send(0, "GAME_PLAYING", playing);
}

// Turn, deadline and computer delay are set together, since ActForBots judges the current seat by
// all three.
void SheddingTable::BeginTurn(int number, double now) {
    current_ = number;
    const Seat* seat = SeatOfNumber(number);
    deadline_ = now + timing_.turnSeconds + (seat && !seat->IsBot() ? timing_.grace : 0);
    botAt_ = now + timing_.botDelay;
}

// Walks the numbers 1 to count in a circle. With 4 players and from 3 it tries 4, 1, 2 and finally
// 3 itself, skipping those who passed. It needs the hand's players to hold exactly these numbers.
int SheddingTable::NextInTrick(int from) const {
    const int count = PlayerCount();
    for (int step = 1; step <= count; ++step) {
        const int number = (from - 1 + step) % count + 1;
        const auto seat =
            std::find_if(table_.begin(), table_.end(), [&](const Seat& s) { return s.number == number; });
        if (seat != table_.end() && seat->playing && !seat->passed) {
            return number;
        }
    }
    return from;
}

// The cards must already have been found in the hand: each is erased where the search finds it,
// without a check for a miss.
void SheddingTable::ApplyPlay(Seat& seat, CardList cards, double now) {
    for (long card : cards) {
        seat.hand.erase(std::find(seat.hand.begin(), seat.hand.end(), card));
    }
    // The caller leads, so any play by another player, even a single one, means the declaration
    // was answered.
    const bool beatsCaller = samCaller_ != 0 && seat.number != samCaller_;
    trick_.push_back(cards);
    lastPlayer_ = seat.number;
    const int number = seat.number;
    const bool out = seat.hand.empty();
    // The one-card notice belongs to Sam and goes out once per player and hand; the mark on the
    // seat also appears in snapshots.
    const bool oneLeft = game_ == SheddingGame::kSam && seat.hand.size() == 1 && !seat.oneCard;
    seat.oneCard = seat.oneCard || oneLeft;
    // The turn moves on before the message is built, so curNoPlayer names the next player. If the
    // hand ends here, Finish replaces the deadline.
    BeginTurn(NextInTrick(number), now);
    ObjectPtr play = Answer();
    play->PutInt("noPlayer", number);
    play->PutIntArray("cardThrow", IntList(cards));
    play->PutInt("curNoPlayer", current_);
    play->PutFloat("timeRemain", static_cast<float>(timing_.turnSeconds));
    Send(0, "PLAYER_DANH_BAI", play);
    if (oneLeft) {
        ObjectPtr last = Answer();
        last->PutInt("noPlayer", number);
        Send(0, "PLAYER_BAO_1", last);
    }
    // Tested before the empty hand and followed by a return, so a last card that also answers a
    // Sam call settles the hand once, not twice.
    if (beatsCaller) {
        return Finish(number, now);  // a Sam declaration that was answered is lost
    }
    if (out) {
        Finish(number, now);
    }
}

void SheddingTable::ApplyPass(Seat& seat, double now) {
    seat.passed = true;
    ++passes_;
    const int number = seat.number;
    // The trick ends when all but one have passed: with 4 players at the third pass. Plays in
    // between do not reset the count, because whoever passed stays out until the trick is over.
    // The last to play then leads on an empty table.
    if (passes_ >= PlayerCount() - 1) {
        trick_.clear();
        passes_ = 0;
        for (Seat& other : table_) {
            other.passed = false;
        }
        BeginTurn(lastPlayer_, now);
    } else {
        BeginTurn(NextInTrick(number), now);
    }
    ObjectPtr pass = Answer();
    pass->PutInt("noPlayer", number);
    pass->PutInt("curNoPlayer", current_);
    pass->PutFloat("timeRemain", static_cast<float>(timing_.turnSeconds));
    Send(0, "PLAYER_BO_LUOT", pass);
}

// For an unknown number this returns the size of the table, which is not a valid index, so callers
// must pass the number of a seated player.
std::size_t SheddingTable::IndexOfNumber(int number) const {
    const auto found =
        std::find_if(table_.begin(), table_.end(), [&](const Seat& s) { return s.number == number; });
    return static_cast<std::size_t>(found - table_.begin());
}

// What each loser owes the winner; a lost Sam declaration makes its caller pay every other player.
std::vector<SheddingTable::Debt> SheddingTable::Debts(std::size_t winner) const {
    const bool sam = game_ == SheddingGame::kSam;
    std::vector<Debt> debts;
    // The caller pays each other player 20 stakes, not just the one who answered. At a stake of
    // 1000 with 4 players that is 3 * 20000 = 60000.
    if (sam && samCaller_ != 0 && table_[winner].number != samCaller_) {
        const std::size_t caller = IndexOfNumber(samCaller_);
        for (std::size_t i = 0; i < table_.size(); ++i) {
            if (table_[i].playing && i != caller) {
                debts.push_back({caller, i, stake_ * 20});
            }
        }
        return debts;
    }
    for (std::size_t i = 0; i < table_.size(); ++i) {
        const Seat& seat = table_[i];
        if (!seat.playing || i == winner) {
            continue;
        }
        // Tien Len costs one stake, or two with all 13 cards unplayed. Sam costs one stake per
        // card left, and an untouched hand of 10 counts as 15: at a stake of 1000, 4 cards cost
        // 4000 and 10 cost 15000. A successful Sam call costs each loser 20 stakes.
        double owed = stake_;
        if (sam && samCaller_ != 0) {
            owed = stake_ * 20;
        } else if (sam) {
            owed = stake_ * static_cast<double>(seat.hand.size() == 10 ? 15 : seat.hand.size());
        } else if (seat.hand.size() == 13) {
            owed = stake_ * 2;
        }
        debts.push_back({i, winner, owed});
    }
    return debts;
}

void SheddingTable::Finish(int winner, double now) {
    // The changes below are held by vector index, so no seat may be added or removed before this
    // method is done.
    const std::size_t w = IndexOfNumber(winner);
    std::vector<double> change(table_.size(), 0);
    for (const Debt& debt : Debts(w)) {
        // Nobody pays more than the cash they hold.
        const double paid =
            std::max(0.0, std::min(debt.amount, table_[debt.from].person.cash + change[debt.from]));
        change[debt.from] -= paid;
        change[debt.to] += paid;
    }
    // Holds real accounts with a nonzero change, including people who left during the hand. Gains
    // and losses of computer players stay inside the table.
    std::vector<std::pair<std::int64_t, double>> moves;
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (table_[i].person.userId != 0 && change[i] != 0) {
            moves.emplace_back(table_[i].person.accountId, change[i]);
        }
    }
    // The payer takes all moves or the hand ends without money: on a refusal every change becomes
    // 0, for computer players too, and the result is still announced.
    if (!moves.empty() && payer_ && !payer_(moves)) {
        std::fill(change.begin(), change.end(), 0);
    }
    auto affected = SFSArray::NewInstance();
    for (std::size_t i = 0; i < table_.size(); ++i) {
        Seat& seat = table_[i];
        if (!seat.playing) {
            continue;
        }
        seat.person.cash += change[i];
        ObjectPtr result = SFSObject::NewInstance();
        result->PutInt("noPlayer", seat.number);
        result->PutIntArray("cardInHand", IntList(seat.hand));
        result->PutDouble("userCash", seat.person.cash);
        result->PutUtfString("userMessageAffect", i == w ? "Thắng" : "Thua");
        result->PutDouble("userCashAffect", change[i]);
        affected->AddSFSObject(result);
    }
    // Read by the next Deal to choose the leader.
    lastWinnerName_ = table_[w].person.userName;
    ObjectPtr finish = Answer();
    finish->PutSFSArray("userAffect", affected);
    Send(0, "GAME_FINISH", finish);
    // From here plays and passes are refused. Hands and playing flags stay until the next ready
    // phase, so a snapshot can still show the result's players.
    phase_ = Phase::kResult;
    deadline_ = now + timing_.resultSeconds;
    trick_.clear();
}

void SheddingTable::ActForBots(double now) {
    if (phase_ == Phase::kDeclare) {
        // Computer players always decline after their delay. At the deadline the same answer is
        // given for people who have not replied.
        if (now >= botAt_) {
            for (Seat& seat : table_) {
                if (seat.playing && !seat.declared && (seat.IsBot() || now >= deadline_)) {
                    seat.declared = true;
                    ObjectPtr notice = Answer();
                    notice->PutInt("noPlayer", seat.number);
                    Send(0, "PLAYER_KHONG_SAM", notice);
                }
            }
        }
        // Checked on each call, with StartPlay receiving the caller's number or 0 if nobody
        // called.
        const bool everyone =
            std::all_of(table_.begin(), table_.end(), [](const Seat& s) { return !s.playing || s.declared; });
        if (everyone) {
            StartPlay(samCaller_, now);
        }
        return;
    }
    if (phase_ != Phase::kPlay) {
        return;
    }
    Seat* seat = SeatOfNumber(current_);
    if (!seat) {
        return;
    }
    // A computer player moves once its short delay is over, while a person is acted for only after
    // the full deadline with its grace time.
    const bool botTurn = seat->IsBot() && now >= botAt_;
    const bool timedOut = now >= deadline_;
    if (!botTurn && !timedOut) {
        return;
    }
    // A person whose clock ran out passes, or leads their lowest card, as their own client would.
    CardList play;
    if (!botTurn) {
        play = trick_.empty() ? CardList{shedding::SortedCopy(seat->hand).front()} : CardList();
    } else {
        play = BotPlay(*seat);
    }
    // An empty list is the agreed sign for a pass.
    if (play.empty()) {
        ApplyPass(*seat, now);
    } else {
        ApplyPlay(*seat, play, now);
    }
}

// Gathers plays in order of preference and returns the first that LegalPlay accepts. The rule
// core's suggestion comes first but has to pass the same check as a person's play.
CardList SheddingTable::BotPlay(const Seat& seat) const {
    const CardList hand = shedding::SortedCopy(seat.hand);
    std::vector<CardList> candidates;
    if (!trick_.empty()) {
        const shedding::CPlaySuggestion suggestion = game_ == SheddingGame::kSam
                                                         ? sam::GuideCardToThrow(hand, trick_)
                                                         : tienlen::GuideCardToThrow(hand, trick_);
        if (!suggestion.picks.empty()) {
            candidates.push_back(suggestion.PickedCards());
        }
        // Sets of the size of the play to beat, lowest first.
        const std::size_t size = trick_.back().size();
        // Slides a window over the sorted hand: 8 cards against a play of 3 give 6 sets. Only
        // neighbouring cards are tried together, and a play larger than the hand gives none.
        for (std::size_t i = 0; i + size <= hand.size(); ++i) {
            candidates.emplace_back(hand.begin() + static_cast<long>(i),
                                    hand.begin() + static_cast<long>(i + size));
        }
    }
    // Single cards come last when there is a trick to beat, but are the only candidates when
    // leading, so the lead is the lowest card the rules allow.
    for (long card : hand) {
        candidates.push_back({card});
    }
    for (const CardList& candidate : candidates) {
        if (LegalPlay(seat, candidate)) {
            return candidate;
        }
    }
    return {};  // nothing beats the trick: pass
}

}  // namespace devserver
