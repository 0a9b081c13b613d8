/*
 * Carries one table from an empty room through hand after hand, leaving the rules to game_. Calls
 * that depend on time bring it as now, which is kept in now_ and compared with deadline_ and
 * botAt_; no timer runs here, so hands move on only while Tick keeps being called. The phases go
 * idle, ready, playing, result and round again, and a table without a ready phase goes straight to
 * playing. The game starts turns and phases through the clock methods and is called back when they
 * fall due. Members live in a vector, so a pointer to one holds only until somebody is added,
 * removed or renumbered.
 */
#include "TableRunner.h"

// Index: members and seats, what people send (join, leave, ready, commands, the snapshot), the
// clock, the hand's frame (ready phase, start, settlement, result pause) and computer players.

#include <algorithm>

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

constexpr double kComputerCash = 10000000;
const std::vector<std::string> kQuickChat = {"Nhanh lên nào!", "Chơi hay quá!", "Ván nữa nhé!"};

}  // namespace

// shape_ is read from game_, so the class must declare game_ before shape_: members are
// initialised in the order of their declaration, not in the order written here.
TableRunner::TableRunner(std::unique_ptr<TableGame> game, const TableSetup& setup, std::int32_t roomId,
                         std::uint32_t seed, Sink sink, Payer payer, Computers computers)
    : game_(std::move(game)),
      setup_(setup),
      shape_(game_->Shape()),
      roomId_(roomId),
      random_(seed),
      sink_(std::move(sink)),
      payer_(std::move(payer)),
      computers_(std::move(computers)) {
    // The setup can lower the game's seat count but not raise it: with a shape of 4 seats, a setup
    // of 2 gives 2, while 6 or 0 gives 4. The minimum is then cut to fit, so 1 <= minPlayers <=
    // seats holds from here on, and FillWithComputers relies on it.
    shape_.seats = std::max(1, std::min(shape_.seats, setup.seats > 0 ? setup.seats : shape_.seats));
    shape_.minPlayers = std::max(1, std::min(shape_.minPlayers, shape_.seats));
}

TableRunner::~TableRunner() {
    // Gives borrowed computer accounts back, so what computers_.giveBack calls into must still
    // exist when the table is destroyed.
    Empty();
}

// --- Members and seats

int TableRunner::People() const {
    return static_cast<int>(
        std::count_if(members_.begin(), members_.end(), [](const TableMember& m) { return m.IsPerson(); }));
}

int TableRunner::TakenSeats() const {
    return static_cast<int>(
        std::count_if(members_.begin(), members_.end(), [](const TableMember& m) { return m.seat != 0; }));
}

// A seat for a newcomer: a free one, or between hands a computer player's; else a watcher's place.
bool TableRunner::HasRoom() const {
    const int seatedPeople = static_cast<int>(std::count_if(
        members_.begin(), members_.end(), [](const TableMember& m) { return m.IsPerson() && m.seat != 0; }));
    // With 4 seats held by 2 people and 2 computer players, a newcomer gets a seat between hands
    // (2 < 4), but during a hand all 4 count as taken and only a watcher's place can be left.
    const bool seat = Playing() ? TakenSeats() < shape_.seats : seatedPeople < shape_.seats;
    return seat || People() - seatedPeople < shape_.watchers;
}

std::vector<TableMember*> TableRunner::Players() {
    std::vector<TableMember*> players;
    for (TableMember& member : members_) {
        if (member.playing) {
            players.push_back(&member);
        }
    }
    return players;
}

std::vector<const TableMember*> TableRunner::Players() const {
    std::vector<const TableMember*> players;
    for (const TableMember& member : members_) {
        if (member.playing) {
            players.push_back(&member);
        }
    }
    return players;
}

int TableRunner::PlayerCount() const {
    return static_cast<int>(
        std::count_if(members_.begin(), members_.end(), [](const TableMember& m) { return m.playing; }));
}

TableMember* TableRunner::MemberById(int id) {
    for (TableMember& member : members_) {
        if (member.id == id) {
            return &member;
        }
    }
    return nullptr;
}

TableMember* TableRunner::MemberOfUser(std::int32_t userId) {
    for (TableMember& member : members_) {
        // Computer players carry user id 0, so 0 must match nobody. A person who left during a
        // hand is still in the list but not present, and is skipped too; Return finds them by
        // account instead.
        if (userId != 0 && member.person.userId == userId && member.present) {
            return &member;
        }
    }
    return nullptr;
}

TableMember* TableRunner::MemberAtSeat(int seat) {
    for (TableMember& member : members_) {
        // Seat 0 marks a watcher and can be shared by several members, so it is no seat to look
        // up.
        if (seat != 0 && member.seat == seat) {
            return &member;
        }
    }
    return nullptr;
}

const TableMember* TableRunner::MemberAtSeat(int seat) const {
    return const_cast<TableRunner*>(this)->MemberAtSeat(seat);
}

double TableRunner::TimeLeft() const {
    // Counts from the time of the last call that brought one, and stays at 0 once the deadline has
    // passed. A grace added by StartTurn or StartPhase is included.
    return std::max(0.0, deadline_ - now_);
}

// The lowest seat number nobody holds (0: every seat is taken).
int TableRunner::FreeSeat() const {
    for (int seat = 1; seat <= shape_.seats; ++seat) {
        if (!MemberAtSeat(seat)) {
            return seat;
        }
    }
    return 0;
}

// Seated members keep their order and hold 1 to their count; watchers stay last.
void TableRunner::Renumber() {
    std::stable_partition(members_.begin(), members_.end(), [](const TableMember& m) { return m.seat != 0; });
    // Where seats are fixed, gaps stay and only the list is put in seat order: seats 3, 0, 1
    // become 1, 3, 0. Otherwise the seats are numbered afresh in list order, which changes the
    // seat of anyone behind a gap.
    if (!shape_.renumber) {
        std::stable_sort(members_.begin(), members_.end(), [](const TableMember& a, const TableMember& b) {
            return a.seat != 0 && (b.seat == 0 || a.seat < b.seat);
        });
        return;
    }
    int number = 1;
    for (TableMember& member : members_) {
        if (member.seat != 0) {
            member.seat = number++;
        }
    }
}

// --- Messages

ObjectPtr TableRunner::Answer() {
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", true);
    return answer;
}

void TableRunner::Send(std::int32_t userId, const std::string& command, ObjectPtr params) {
    if (sink_) {
        sink_(userId, command, std::move(params));
    }
}

// make runs once for each receiver, so a message can differ from person to person. Neither make
// nor the sink may add or remove members, since the loop is walking the list.
void TableRunner::SendToEachPerson(const std::string& command,
                                   const std::function<ObjectPtr(const TableMember&)>& make) {
    for (const TableMember& member : members_) {
        if (member.IsPerson()) {
            Send(member.person.userId, command, make(member));
        }
    }
}

void TableRunner::SendToEachPlayer(const std::string& command,
                                   const std::function<ObjectPtr(const TableMember&)>& make) {
    for (const TableMember& member : members_) {
        if (member.IsPerson() && member.playing) {
            Send(member.person.userId, command, make(member));
        }
    }
}

void TableRunner::Refuse(std::int32_t userId, const std::string& command, const std::string& message) {
    ObjectPtr answer = SFSObject::NewInstance();
    answer->PutBool("status", false);
    answer->PutUtfString("message", message);
    Send(userId, command, answer);
}

ObjectPtr TableRunner::MemberObject(const TableMember& member) const {
    ObjectPtr object = SFSObject::NewInstance();
    object->PutInt("noPlayer", member.seat);
    // The clients' "userID" is the account id, not the connection's user id that Send and
    // MemberOfUser work with.
    object->PutUtfString("userID", std::to_string(member.person.accountId));
    object->PutUtfString("userName", member.person.userName);
    object->PutUtfString("displayName", member.person.displayName);
    object->PutDouble("userCash", member.person.cash);
    object->PutUtfString("userAvatar", member.person.avatar);
    object->PutInt("sex", 0);
    object->PutInt("vipID", 0);
    object->PutDouble("star", 0);
    return object;
}

// --- What people send

void TableRunner::Join(const TablePerson& person, double now) {
    now_ = now;
    // A second join by the same user, or one with neither seat nor watcher's place left, is
    // dropped without an answer.
    if (MemberOfUser(person.userId) || !HasRoom()) {
        return;
    }
    if (TakenSeats() >= shape_.seats && !Playing()) {
        // A computer player gives its seat up to the person.
        const auto computer = std::find_if(members_.begin(), members_.end(), [](const TableMember& m) {
            return m.seat != 0 && m.person.userId == 0;
        });
        if (computer != members_.end()) {
            RemoveMember(computer);
            // Closes the gap before the newcomer's seat is worked out. With 4 seats and the
            // computer player at 2 gone, seats 1, 3, 4 become 1, 2, 3 and the newcomer gets 4;
            // where seats are fixed, the newcomer gets the freed 2.
            Renumber();
        }
    }
    TableMember member;
    member.id = nextMemberId_++;
    member.person = person;
    if (TakenSeats() < shape_.seats) {
        member.seat = shape_.renumber ? TakenSeats() + 1 : FreeSeat();
    }
    members_.push_back(member);
    Renumber();
    if (phase_ == Phase::kIdle && !shape_.readyPhase) {
        // Rounds that follow one another start with the first person.
        FillWithComputers();
        // If the seats still fall short of the minimum, StartHand leaves the table idle and the
        // next join tries again.
        StartHand();
    } else if (phase_ == Phase::kIdle || phase_ == Phase::kReady) {
        // A join in the ready phase starts it over: ready marks are cleared and the full waiting
        // time runs again. Somebody who joins during a hand or its result reaches neither branch
        // and waits for the next hand.
        StartReadyPhase();
    }
}

void TableRunner::Leave(std::int32_t userId, double now) {
    now_ = now;
    TableMember* member = MemberOfUser(userId);
    if (!member) {
        return;
    }
    if (member->playing && Playing()) {
        // A computer player finishes the hand for them; the result still counts.
        member->present = false;
        game_->Left(*this, *member);
        // Left may have ended the hand, so Playing() is asked again. In a phase without a turn,
        // RunClock's one round of computer moves may be over already, and nothing else would move
        // for this member before the deadline; hence the direct call. If the round is still to
        // come, it includes them.
        if (Playing() && clockRuns_ && turnSeat_ == 0 && botsActed_) {
            game_->ComputerTurn(*this, *member);
        }
        // If the leaver held the turn and the computer players' delay is already over, their move
        // is made now instead of at the next Tick.
        RunClock();
        return;
    }
    const int seat = member->seat;
    members_.erase(members_.begin() + (member - members_.data()));
    // Of seats 1 to 4, when 2 leaves, 3 and 4 become 2 and 3. Members in a running hand keep their
    // numbers, because turnSeat_ and the clients refer to them by seat.
    if (shape_.renumber && seat != 0) {
        for (TableMember& other : members_) {
            if (!other.playing && other.seat > seat) {
                --other.seat;
            }
        }
    }
    // Computer players do not keep a table going: when the last person goes outside a hand, the
    // table is emptied and borrowed accounts are returned.
    if (People() == 0 && !Playing()) {
        Empty();
    } else if (phase_ == Phase::kReady) {
        StartReadyPhase();
    }
}

const TableMember* TableRunner::MemberOfAccount(std::int64_t accountId) const {
    const auto member = std::find_if(members_.begin(), members_.end(), [&](const TableMember& m) {
        // Presence is not asked for, so this also finds a person who left during the hand and
        // whose place is being played on.
        return m.person.userId != 0 && m.person.accountId == accountId;
    });
    return member == members_.end() ? nullptr : &*member;
}

bool TableRunner::Return(const TablePerson& person, double now) {
    now_ = now;
    const TableMember* found = MemberOfAccount(person.accountId);
    // A user id of 0 would turn the member into a computer player, so it is refused. Otherwise id,
    // seat and hand stay as they are, and only the person's data is replaced.
    if (!found || person.userId == 0) {
        return false;
    }
    TableMember& member = members_[static_cast<std::size_t>(found - members_.data())];
    const double cash = member.person.cash;  // the table's count, settled hands included
    member.person = person;
    member.person.cash = cash;
    member.present = true;
    return true;
}

void TableRunner::CashChanged(std::int32_t userId, double cash) {
    if (TableMember* member = MemberOfUser(userId)) {
        member->person.cash = cash;
    }
}

void TableRunner::SendSnapshot(std::int32_t userId) {
    const TableMember* own = MemberOfUser(userId);
    if (!own) {
        return Refuse(userId, "GAME_STATE", "Bạn không ngồi ở bàn này");
    }
    ObjectPtr state = Answer();
    state->PutDouble("gameCash", setup_.stake);
    state->PutInt("timeWaiting", static_cast<std::int32_t>(setup_.timing.turnSeconds));
    const int number = phase_ == Phase::kIdle    ? kWaitingForPlayers
                       : phase_ == Phase::kReady ? kReadyPhase
                                                 : game_->StateNumber(phase_ == Phase::kResult);
    state->PutInt("gameState", number);
    state->PutUtfStringArray("quickChatList", kQuickChat);
    state->PutInt("noPlayer", own->seat);
    const int players = phase_ == Phase::kPlaying || phase_ == Phase::kResult ? PlayerCount() : 0;
    state->PutInt("totalPlayer", players);
    // Seated members outside the hand: 4 taken seats with 3 players give 1.
    state->PutInt("totalWaiter", TakenSeats() - players);
    auto list = SFSArray::NewInstance();
    for (const TableMember& member : members_) {
        if (member.seat != 0) {
            ObjectPtr object = MemberObject(member);
            object->PutBool("isReady", member.ready || member.playing);
            game_->MemberState(member, *object);
            list->AddSFSObject(object);
        }
    }
    state->PutSFSArray("playerInGame", list);
    state->PutFloat("timeRemain", static_cast<float>(TimeLeft()));
    state->PutInt("curNoPlayer", turnSeat_);
    // Comes after the common fields and gets the viewer, so the game can make what it adds depend
    // on who is looking.
    game_->Snapshot(*this, *own, *state);
    Send(userId, "GAME_STATE", state);
}

void TableRunner::Ready(std::int32_t userId, bool ready, double now) {
    now_ = now;
    TableMember* member = MemberOfUser(userId);
    if (!member || member->seat == 0 || phase_ != Phase::kReady) {
        return Refuse(userId, "PLAYER_READY", "Chưa đến lúc sẵn sàng");
    }
    member->ready = ready;
    // Only an explicit "not ready" makes a person sit out. Somebody who sends nothing is not ready
    // either, but is dealt in when the deadline starts the hand.
    member->sitsOut = !ready && member->IsPerson();
    ObjectPtr notice = Answer();
    notice->PutUtfString("userName", member->person.userName);
    notice->PutBool("isReady", ready);
    game_->ReadyState(*member, *notice);
    SendToRoom("PLAYER_READY", notice);
    // Watchers and computer players hold nobody up. One person who is not ready prevents the early
    // start, and then Tick starts the hand at the deadline.
    const bool everyone = std::all_of(members_.begin(), members_.end(), [](const TableMember& m) {
        return m.seat == 0 || m.IsComputer() || m.ready;
    });
    if (everyone) {
        StartHand();
    }
}

bool TableRunner::Command(std::int32_t userId, const std::string& command, const ObjectPtr& params,
                          double now) {
    now_ = now;
    if (command == "PLAYER_ENTER_ROOM" || command == "GAME_STATE") {
        SendSnapshot(userId);
        return true;
    }
    if (command == "PLAYER_READY" && !shape_.readyPhase) {
        // A table without a ready phase takes the client's "ready" as its entry: the snapshot.
        SendSnapshot(userId);
        return true;
    }
    if (command == "PLAYER_READY") {
        // Missing parameters or a missing "isReady" count as not ready, so such a message makes
        // the sender sit out.
        const auto ready = params ? params->GetBool("isReady") : nullptr;
        Ready(userId, ready && *ready, now);
        return true;
    }
    TableMember* member = MemberOfUser(userId);
    if (!member) {
        Refuse(userId, command, "Bạn không ngồi ở bàn này");
        return true;
    }
    // The game's own result is passed on, while the branches above return true even for a refusal.
    // The game gets an empty object in place of null parameters.
    return game_->Command(*this, *member, command, params ? params : ObjectPtr(SFSObject::NewInstance()));
}

// --- The clock

void TableRunner::StartTurn(int seat, double seconds) {
    const TableMember* member = MemberAtSeat(seat);
    turnSeat_ = seat;
    clockRuns_ = true;
    // People get the grace on top of the turn, computer players do not: at time 100 with 15
    // seconds and a grace of 2, the deadline is 117 for a person and 115 for a computer player.
    deadline_ = now_ + seconds + (member && !member->IsComputer() ? setup_.timing.grace : 0);
    botAt_ = now_ + setup_.timing.botDelay;
    botsActed_ = true;
    ++clockGeneration_;
}

// Opens a stretch in which nobody holds the turn. Clearing botsActed_ lets RunClock give each
// computer player one move once botDelay has passed.
void TableRunner::StartPhase(double seconds) {
    const bool person = std::any_of(members_.begin(), members_.end(),
                                    [](const TableMember& m) { return m.playing && !m.IsComputer(); });
    turnSeat_ = 0;
    clockRuns_ = true;
    deadline_ = now_ + seconds + (person ? setup_.timing.grace : 0);
    botAt_ = now_ + setup_.timing.botDelay;
    botsActed_ = false;
    ++clockGeneration_;
}

// A plain pause: no grace and no computer moves, just the game's Clock call at the deadline.
void TableRunner::StartWait(double seconds) {
    turnSeat_ = 0;
    clockRuns_ = true;
    deadline_ = now_ + seconds;
    botsActed_ = true;
    ++clockGeneration_;
}

// Leaves turnSeat_ and deadline_ alone. The ready and result phases use deadline_ with the clock
// stopped, as Tick checks it there without asking clockRuns_.
void TableRunner::StopClock() {
    clockRuns_ = false;
    botsActed_ = true;
    ++clockGeneration_;
}

// The running clock's due actions: a computer player's turn, the computer players' part of a phase,
// or the game's answer to a clock that ran out. Each action may start another clock, which then waits
// for its own time.
void TableRunner::RunClock() {
    if (phase_ != Phase::kPlaying || !clockRuns_) {
        return;
    }
    // Every start or stop of the clock raises the number, so a changed value shows that a game
    // call below has replaced this clock or ended the hand. What remains to be done for the old
    // clock is then dropped.
    const unsigned generation = clockGeneration_;
    if (turnSeat_ != 0) {
        TableMember* member = MemberAtSeat(turnSeat_);
        if (member && member->IsComputer() && now_ >= botAt_) {
            game_->ComputerTurn(*this, *member);
        } else if (now_ >= deadline_) {
            game_->Clock(*this);
        }
        // At most one turn action happens per call, so a new turn started by it is looked at on
        // the next call, even if it is due already.
        return;
    }
    if (!botsActed_ && now_ >= botAt_) {
        // Set before the moves, since a move can lead back into this method and must not begin the
        // round again.
        botsActed_ = true;
        for (std::size_t i = 0; i < members_.size() && generation == clockGeneration_; ++i) {
            if (members_[i].playing && members_[i].IsComputer()) {
                game_->ComputerTurn(*this, members_[i]);
            }
        }
    }
    if (generation == clockGeneration_ && phase_ == Phase::kPlaying && now_ >= deadline_) {
        game_->Clock(*this);
    }
}

void TableRunner::Tick(double now) {
    now_ = now;
    switch (phase_) {
        case Phase::kIdle:
            return;
        case Phase::kReady:
            if (now >= deadline_) {
                StartHand();
            }
            return;
        case Phase::kPlaying:
            RunClock();
            return;
        case Phase::kResult:
            if (now >= deadline_) {
                // Those who left during the hand stayed in the list for its settlement and go only
                // now. They must be gone before the next hand is filled, or they would hold their
                // seats.
                DropAbsent();
                if (People() == 0) {
                    return Empty();
                }
                if (shape_.readyPhase) {
                    StartReadyPhase();
                } else {
                    FillWithComputers();
                    StartHand();
                }
            }
            return;
    }
}

// --- The hand's frame

void TableRunner::Empty() {
    while (!members_.empty()) {
        RemoveMember(members_.begin());
    }
    phase_ = Phase::kIdle;
    clockRuns_ = false;
}

// Removes a member, giving a computer player's account back.
void TableRunner::RemoveMember(std::vector<TableMember>::iterator member) {
    // Read before the erase, which ends the iterator's validity. A person yields 0, so no account
    // is given back for them.
    const std::int64_t account = member->person.userId == 0 ? member->person.accountId : 0;
    members_.erase(member);
    if (account != 0 && computers_.giveBack) {
        computers_.giveBack(account);
    }
}

bool TableRunner::AddComputer() {
    TableMember computer;
    computer.id = nextMemberId_++;
    if (computers_.borrow) {
        const std::optional<TablePerson> person = computers_.borrow();
        // With nobody to borrow, the caller must stop asking: FillWithComputers ends its loop on
        // this false and may stay below the wanted number.
        if (!person) {
            return false;
        }
        computer.person = *person;
        // User id 0 is what marks a computer player throughout, whatever the lender filled in.
        computer.person.userId = 0;
    } else {
        computer.person.userName = "may" + std::to_string(nextComputerName_);
        computer.person.displayName = "Máy " + std::to_string(nextComputerName_);
        // Keeps the avatar within 1 to 9: name number 8 gives 9, and number 9 starts again at 1.
        computer.person.avatar = std::to_string(1 + nextComputerName_ % 9);
        computer.person.cash = kComputerCash;
        ++nextComputerName_;
    }
    computer.seat = shape_.renumber ? TakenSeats() + 1 : FreeSeat();
    members_.push_back(computer);
    Renumber();
    return true;
}

void TableRunner::DropAbsent() {
    members_.erase(std::remove_if(members_.begin(), members_.end(),
                                  [](const TableMember& m) { return m.person.userId != 0 && !m.present; }),
                   members_.end());
    Renumber();
}

void TableRunner::FillWithComputers() {
    const int people = static_cast<int>(std::count_if(
        members_.begin(), members_.end(), [](const TableMember& m) { return m.IsPerson() && m.seat != 0; }));
    const int seats = shape_.seats;
    int wanted = 0;
    // With 4 seats and a minimum of 2, two people give max(2, min(4, 3)) = 3, so one computer
    // player joins; four people give 4 and none joins. With 2 seats and one person, the minimum
    // lifts the 1 to 2.
    if (people > 0 && shape_.computers == TableShape::kFillAllButOne) {
        // One seat stays free for somebody who comes in during the hand; a person alone gets company.
        wanted = std::max(shape_.minPlayers, std::min(seats, seats - 1 + (people >= seats ? 1 : 0)));
    } else if (people > 0 && shape_.computers == TableShape::kFillToMinimum) {
        wanted = shape_.minPlayers;
    }
    while (TakenSeats() < wanted && AddComputer()) {
    }
    // Computer players beyond the wanted number leave, but people are not removed for it. Without
    // any seated person wanted is 0, so the computer players all go.
    while (TakenSeats() > std::max(wanted, people)) {
        const auto computer = std::find_if(members_.begin(), members_.end(), [](const TableMember& m) {
            return m.seat != 0 && m.person.userId == 0;
        });
        if (computer == members_.end()) {
            break;
        }
        RemoveMember(computer);
        Renumber();
    }
}

// Also the way back from a hand that cannot start. Each call clears the marks of the last hand and
// begins a new waiting time; with too few seats taken, the table goes idle and no message is sent.
void TableRunner::StartReadyPhase() {
    FillWithComputers();
    Renumber();
    StopClock();
    for (TableMember& member : members_) {
        member.playing = false;
        member.ready = member.IsComputer();
        member.sitsOut = false;
    }
    if (TakenSeats() < shape_.minPlayers) {
        phase_ = Phase::kIdle;  // waiting for players
        return;
    }
    phase_ = Phase::kReady;
    deadline_ = now_ + setup_.timing.readySeconds;
    // One list serves all receivers; only "noPlayer" and what Waiting adds differ between their
    // messages.
    auto list = SFSArray::NewInstance();
    for (const TableMember& member : members_) {
        if (member.seat != 0) {
            ObjectPtr object = MemberObject(member);
            game_->MemberState(member, *object);
            list->AddSFSObject(object);
        }
    }
    SendToEachPerson("GAME_WAITING", [&](const TableMember& member) {
        ObjectPtr waiting = Answer();
        waiting->PutInt("noPlayer", member.seat);
        waiting->PutSFSArray("noPlayerList", list);
        game_->Waiting(member, *waiting);
        return waiting;
    });
    game_->ReadyPhaseStarted(*this);
    // The computer players are ready at once; the clients are told as of a person's tap.
    for (const TableMember& member : members_) {
        if (member.seat != 0 && member.IsComputer()) {
            ObjectPtr ready = Answer();
            ready->PutUtfString("userName", member.person.userName);
            ready->PutBool("isReady", true);
            game_->ReadyState(member, *ready);
            SendToRoom("PLAYER_READY", ready);
        }
    }
}

void TableRunner::StartHand() {
    if (TakenSeats() < shape_.minPlayers) {
        phase_ = Phase::kIdle;
        return;
    }
    // A person who un-readied waits for the next hand; with nobody left to play, the ready phase
    // starts again.
    for (TableMember& member : members_) {
        member.playing = (member.seat != 0 || shape_.watchersPlay) && !member.sitsOut;
    }
    const bool person = std::any_of(members_.begin(), members_.end(),
                                    [](const TableMember& m) { return m.playing && m.IsPerson(); });
    // At a table for at least 2, one person against one who un-readied counts 1 < 2. The ready
    // phase then starts over, which clears sitsOut and gives both a new chance. Computer players
    // do not play among themselves.
    if (!person || PlayerCount() < shape_.minPlayers) {
        for (TableMember& member : members_) {
            member.playing = false;
        }
        return StartReadyPhase();
    }
    phase_ = Phase::kPlaying;
    turnSeat_ = 0;
    // Phase, turn and clock are set before Deal, so that a turn the deal starts, or a hand it
    // finishes at once, is not overwritten. Deal has to start a clock for RunClock to do anything.
    StopClock();
    game_->Deal(*this);
}

// Works the debts off in list order, so the order matters when cash runs short: with 100 in hand,
// debts of 70 and then 50 pay 70 and 30. What a member won earlier in the list can cover a later
// debt. The result has an entry for every player, 0 included.
std::map<int, double> TableRunner::Settle(const std::vector<Debt>& debts) {
    std::map<int, double> change;
    for (const TableMember& member : members_) {
        if (member.playing) {
            change[member.id] = 0;
        }
    }
    for (const Debt& debt : debts) {
        const bool houseFrom = debt.from == kHouse;
        const bool houseTo = debt.to == kHouse;
        const TableMember* from = houseFrom ? nullptr : MemberById(debt.from);
        // Skips house-to-house debts, unknown members and amounts that are not above 0; written as
        // a negation, the last test also catches NaN.
        if ((houseFrom && houseTo) || (!houseFrom && !from) || (!houseTo && !MemberById(debt.to)) ||
            !(debt.amount > 0)) {
            continue;
        }
        // Nobody pays more than the cash they hold; the house pays in full.
        const double paid = houseFrom
                                ? debt.amount
                                : std::max(0.0, std::min(debt.amount, from->person.cash + change[debt.from]));
        if (!houseFrom) {
            change[debt.from] -= paid;
        }
        if (!houseTo) {
            change[debt.to] += paid;
        }
    }
    std::vector<std::pair<std::int64_t, double>> moves;
    for (const auto& entry : change) {
        const TableMember* member = MemberById(entry.first);
        // Made-up computer players without an account change only their cash at the table. House
        // money is not listed either, so the moves need not add up to zero.
        if (member->person.accountId != 0 && entry.second != 0) {
            moves.emplace_back(member->person.accountId, entry.second);
        }
    }
    // All moves go to the payer in one call. If it refuses, every change becomes 0, so the cash at
    // the table and the returned amounts show that nothing was paid.
    if (!moves.empty() && payer_ && !payer_(moves)) {
        for (auto& entry : change) {
            entry.second = 0;
        }
    }
    for (const auto& entry : change) {
        MemberById(entry.first)->person.cash += entry.second;
    }
    return change;
}

void TableRunner::Finish() {
    // Stopping the clock also raises clockGeneration_, which ends a round of computer moves in
    // RunClock when one of them finished the hand. The result's deadline is set after that, for
    // Tick to check.
    StopClock();
    phase_ = Phase::kResult;
    deadline_ = now_ + setup_.timing.resultSeconds;
}

}  // namespace devserver
