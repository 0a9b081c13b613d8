/*
 * Runs the hands of a three-card betting game at one server table, moving phase_ from kBets
 * through kDraw and kCompare to kOver. Deal opens the bets; after that Command (people),
 * ComputerTurn (computer players) and Clock (time run out) all drive the same step methods, so a
 * hand goes on even when nobody acts. While bets are open no cash moves: stakes are only noted in
 * seats_, joins_, sides_ and potTotal_, and Committed adds up what a member has already promised.
 * The last Reveal calls Settle, which turns those notes into debts and hands them to the table in
 * one call. Members are keyed by id inside, while messages name them by seat number.
 */
#include "BaCayGame.h"

// Index: shape and snapshot, what people send, the clock and computer players, then the hand: deal,
// bets, draw, comparison and the settlement.

#include <algorithm>

#include "devserver/BettingRound.h"
#include "games/betting/rules/BaCayRules.h"
#include "games/betting/rules/BettingCards.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

// The highest multiple of the table's stake for one own bet, one joined bet or one side bet. With
// a stake of 1000 each of them lies between 1000 and 5000.
constexpr int kMaxRate = 5;

}  // namespace

std::unique_ptr<TableGame> MakeBaCay(const TableSetup& setup) {
    return std::make_unique<BaCayGame>(setup);
}

// Gives a hand one number, so that two hands compare with a plain > or ==. The points come first
// and the best single card breaks ties between equal points; this works as long as top stays below
// 100. Card values 4, 7 and 8 add up to 19, so 9 points; if the best card is the 7 with suit rank
// 3, top is 3 * 16 + 7 = 55 and the rank is 955. A list that does not give three values ranks -1,
// below every full hand.
int BaCayGame::Rank(const std::vector<long>& codes) {
    const std::vector<long> values = BaCayRules::GetListValue(codes);
    if (values.size() != 3) {
        return -1;
    }
    long sum = 0;
    int top = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        sum += values[i];
        // An ace counts 1 in the sum but 10 here, which puts it above a 9 of the same suit. The
        // suit weighs 16, more than any value up to 10, so a better suit beats a higher card.
        const int value = values[i] == 1 ? 10 : static_cast<int>(values[i]);
        top = std::max(top, BettingCards::BaCaySuitRank(codes[i]) * 16 + value);
    }
    // A sum ending in 0 is the best score, not the worst: 2 + 3 + 5 gives 10 points, while 4 + 7 +
    // 8 gives 9.
    const int points = sum % 10 == 0 ? 10 : static_cast<int>(sum % 10);
    return points * 100 + top;
}

// --- Shape and snapshot

TableShape BaCayGame::Shape() const {
    TableShape shape;
    // The upper limit also keeps Draw within its deck: six hands of three take 18 of the 36 cards.
    shape.seats = std::clamp(setup_.seats, 2, 6);
    shape.minPlayers = 2;
    return shape;
}

// The phase as a number for clients. The result flag wins over phase_, and 4 stands for every
// phase other than bets and draw, so a finished hand also gives 4 when no result is asked for.
int BaCayGame::StateNumber(bool result) const {
    if (result) {
        return 5;
    }
    return phase_ == Phase::kBets ? 2 : (phase_ == Phase::kDraw ? 3 : 4);
}

// Adds one member's public state to an object. The cards go in only once the hand is revealed,
// because other people may read this; a member who is not playing, or has no seat entry in this
// hand, adds nothing.
void BaCayGame::MemberState(const TableMember& member, ISFSObject& object) const {
    const auto found = seats_.find(member.id);
    if (!member.playing || found == seats_.end()) {
        return;
    }
    const Seat& seat = found->second;
    object.PutBool("isChuong", member.seat == dealerSeat_);
    object.PutBool("isVaoGa", seat.pot);
    object.PutDouble("totalBet", BoxTotal(member));
    object.PutBool("isCuocBien", seat.sideBet);
    if (seat.revealed) {
        object.PutIntArray("cardInHand", IntList(seat.cards));
    }
}

// Here the viewer gets their own cards even while they are still hidden from the others. They are
// sent only in kCompare, since Draw deals the hands just before it enters that phase.
void BaCayGame::Snapshot(const TableRunner&, const TableMember& viewer, ISFSObject& state) const {
    state.PutInt("noPlayerChuong", dealerSeat_);
    state.PutDouble("totalGa", potTotal_);
    state.PutInt("noPlayerBocCai", dealerSeat_);
    const auto found = seats_.find(viewer.id);
    if (viewer.playing && found != seats_.end() && phase_ == Phase::kCompare) {
        state.PutIntArray("cardInHand", IntList(found->second.cards));
    }
}

// --- What people send

bool BaCayGame::Command(TableRunner& table, TableMember& member, const std::string& command,
                        const ObjectPtr& params) {
    // A missing number becomes 0. For a rate that leads to a refusal: bets need at least 1, and a
    // confirmation must equal a stored request, which is never 0. A refused command still returns
    // true, as false means that the command is not one of this game's.
    const auto rate = params->GetInt("betRate");
    const auto to = params->GetInt("noToPlayer");
    const auto from = params->GetInt("noFromPlayer");
    if (command == "PLAYER_DAT_CUOC") {
        Bet(table, member, rate ? *rate : 0);
    } else if (command == "PLAYER_KE_CUA") {
        Join(table, member, to ? *to : 0, rate ? *rate : 0);
    } else if (command == "PLAYER_CUOC_BIEN_REQUEST") {
        AskSideBet(table, member, to ? *to : 0, rate ? *rate : 0);
    } else if (command == "PLAYER_CUOC_BIEN_CONFIRM") {
        AcceptSideBet(table, member, from ? *from : 0, rate ? *rate : 0);
    } else if (command == "PLAYER_VAO_GA") {
        EnterPot(table, member);
    } else if (command == "PLAYER_BOC_CAI") {
        if (phase_ != Phase::kDraw || member.seat != dealerSeat_) {
            table.Refuse(member.person.userId, command, "Bạn không thể bốc cái lúc này");
        } else {
            Draw(table);
        }
    } else if (command == "PLAYER_NGUA_BAI") {
        // The playing test comes before the look-up in seats_, because operator[] would otherwise
        // add an entry for a watcher.
        if (phase_ != Phase::kCompare || !member.playing || seats_[member.id].revealed) {
            table.Refuse(member.person.userId, command, "Bạn không thể ngửa bài lúc này");
        } else {
            Reveal(table, member);
        }
    } else {
        return false;
    }
    return true;
}

// --- The clock and computer players

void BaCayGame::Clock(TableRunner& table) {
    // Each phase that runs out of time is finished on the players' behalf: bets close, the draw
    // happens without the dealer, and hidden hands are turned up. In kOver nothing is done.
    if (phase_ == Phase::kBets) {
        StartDraw(table);
    } else if (phase_ == Phase::kDraw) {
        Draw(table);
    } else if (phase_ == Phase::kCompare) {
        for (TableMember* player : table.Players()) {
            if (!seats_[player->id].revealed) {
                // The Reveal of the last hidden hand settles the whole hand, so there is no call
                // to Settle here.
                Reveal(table, *player);
            }
        }
    }
}

// Plays one step for a computer player. It never changes the opening bet that Deal gave it; in the
// bets phase it only enters the pot and answers side bets.
void BaCayGame::ComputerTurn(TableRunner& table, TableMember& member) {
    if (!member.playing) {
        return;
    }
    if (phase_ == Phase::kBets) {
        if (table.PlayerCount() > 2 && !seats_[member.id].pot) {
            EnterPot(table, member);
        }
        // Side bets asked of a computer player: up to two stakes are taken.
        const auto asked = asked_.find(member.id);
        if (asked != asked_.end()) {
            // Works on a copy, because AcceptSideBet erases the accepted request from the map in
            // asked_ and would invalidate the iterator of a loop over the map itself. Requests
            // above two stakes are passed over and stay in asked_.
            const std::map<int, int> requests = asked->second;
            for (const auto& request : requests) {
                const TableMember* from = table.MemberById(request.first);
                if (from != nullptr && request.second <= 2) {
                    AcceptSideBet(table, member, from->seat, request.second);
                }
            }
        }
    } else if (phase_ == Phase::kDraw && member.seat == dealerSeat_) {
        Draw(table);
    } else if (phase_ == Phase::kCompare && !seats_[member.id].revealed) {
        Reveal(table, member);
    }
}

// --- The hand

void BaCayGame::Deal(TableRunner& table) {
    const std::vector<TableMember*> players = table.Players();
    seats_.clear();
    joins_.clear();
    sides_.clear();
    asked_.clear();
    potTotal_ = 0;
    // The deal passes round the players with each hand: with three players and hands_ at 7, the
    // player at index 1 is dealer. The test for an empty list comes first, as the remainder by
    // zero is undefined.
    dealerSeat_ = players.empty() ? 0 : players[static_cast<size_t>(hands_ % static_cast<int>(players.size()))]->seat;
    ++hands_;
    auto list = SFSArray::NewInstance();
    for (TableMember* player : players) {
        Seat& seat = seats_[player->id];
        // Everyone but the dealer starts with a bet of one stake, or with all their cash if that
        // is less: a stake of 1000 and cash of 600 give a bet of 600. The dealer has no bet, being
        // the other side of all the others.
        seat.bet = player->seat == dealerSeat_ ? 0 : std::min(setup_.stake, player->person.cash);
        ObjectPtr entry = table.MemberObject(*player);
        entry->PutBool("isChuong", player->seat == dealerSeat_);
        entry->PutDouble("totalBet", seat.bet);
        entry->PutDouble("betCash", seat.bet);
        list->AddSFSObject(entry);
    }
    phase_ = Phase::kBets;
    const double seconds = setup_.timing.turnSeconds;
    table.StartPhase(seconds);
    const int count = table.PlayerCount();
    const int dealer = dealerSeat_;
    table.SendToEachPlayer("GAME_START", [&](const TableMember& member) {
        ObjectPtr start = TableRunner::Answer();
        start->PutInt("noPlayer", member.seat);
        start->PutInt("totalPlayer", count);
        start->PutInt("noPlayerChuong", dealer);
        start->PutSFSArray("noPlayerList", list);
        start->PutInt("timeWaiting", static_cast<int>(seconds));
        start->PutFloat("timeRemain", static_cast<float>(seconds));
        return start;
    });
}

// What a player has put on the table: the own bet, the joined bets and the pot entry.
double BaCayGame::Committed(const TableMember& member) const {
    const auto found = seats_.find(member.id);
    // The pot entry is counted as three stakes here, while EnterPot and Settle take it from
    // BaCayRules::GetPotEntryAmount; the two must stay equal or the remaining cash comes out
    // wrong.
    double total = found != seats_.end() ? found->second.bet + (found->second.pot ? setup_.stake * 3 : 0) : 0;
    for (const Pair& join : joins_) {
        total += join.from == member.id ? join.amount : 0;
    }
    for (const Pair& side : sides_) {
        // A side bet counts in full for both sides, since either may have to pay it. With a stake
        // of 1000, a bet of 2000, a pot entry and one side bet of 1000 commit 2000 + 3000 + 1000 =
        // 6000.
        total += side.from == member.id || side.to == member.id ? side.amount : 0;
    }
    return total;
}

// What lies in a player's box: the own bet and the bets joined on it.
double BaCayGame::BoxTotal(const TableMember& member) const {
    const auto found = seats_.find(member.id);
    double total = found != seats_.end() ? found->second.bet : 0;
    for (const Pair& join : joins_) {
        total += join.to == member.id ? join.amount : 0;
    }
    return total;
}

ObjectPtr BaCayGame::DealerCash(TableRunner& table) {
    ObjectPtr dealer = SFSObject::NewInstance();
    const TableMember* member = Dealer(table);
    dealer->PutInt("noPlayer", dealerSeat_);
    dealer->PutDouble("userCash", member != nullptr ? member->person.cash - Committed(*member) : 0);
    return dealer;
}

void BaCayGame::Bet(TableRunner& table, TableMember& member, int rate) {
    const double amount = setup_.stake * rate;
    Seat& seat = seats_[member.id];
    // The new bet replaces the old one, so the old bet is added back before the cash is compared.
    // With cash of 5000 and a bet of 2000, a raise to 5000 passes: 5000 - 2000 + 2000 covers it.
    if (!Open(member) || member.seat == dealerSeat_ || rate < 1 || rate > kMaxRate ||
        member.person.cash - Committed(member) + seat.bet < amount) {
        return table.Refuse(member.person.userId, "PLAYER_DAT_CUOC", "Bạn không thể cược mức này");
    }
    seat.bet = amount;
    ObjectPtr echo = TableRunner::Answer();
    echo->PutInt("noPlayer", member.seat);
    echo->PutDouble("totalBet", BoxTotal(member));
    echo->PutDouble("userCash", member.person.cash - Committed(member));
    echo->PutSFSObject("chuongAffect", DealerCash(table));
    table.SendToRoom("PLAYER_DAT_CUOC", echo);
}

void BaCayGame::Join(TableRunner& table, TableMember& member, int toSeat, int rate) {
    TableMember* joined = table.MemberAtSeat(toSeat);
    const double amount = setup_.stake * rate;
    if (!Open(member) || joined == nullptr || !joined->playing || joined == &member || member.seat == dealerSeat_ ||
        toSeat == dealerSeat_ || rate < 1 || rate > kMaxRate || member.person.cash - Committed(member) < amount) {
        return table.Refuse(member.person.userId, "PLAYER_KE_CUA", "Bạn không thể ké cửa này");
    }
    // Summed before the new join is stored, so it holds only the earlier ones. Joining the same
    // box again adds a further bet instead of replacing the first: 1000 and then 2000 sends an old
    // amount of 1000 and leaves 3000 on the box.
    double old = 0;
    for (const Pair& join : joins_) {
        old += join.from == member.id && join.to == joined->id ? join.amount : 0;
    }
    joins_.push_back({member.id, joined->id, amount});
    ObjectPtr echo = TableRunner::Answer();
    echo->PutInt("noFromPlayer", member.seat);
    echo->PutInt("noToPlayer", toSeat);
    echo->PutDouble("totalBet", BoxTotal(*joined));
    echo->PutDouble("userCash", member.person.cash - Committed(member));
    echo->PutSFSObject("chuongAffect", DealerCash(table));
    echo->PutDouble("oldBetCash", old);
    echo->PutDouble("betCash", amount);
    table.SendToRoom("PLAYER_KE_CUA", echo);
}

void BaCayGame::AskSideBet(TableRunner& table, TableMember& member, int toSeat, int rate) {
    TableMember* other = table.MemberAtSeat(toSeat);
    if (!Open(member) || other == nullptr || !other->playing || other == &member || member.seat == dealerSeat_ ||
        toSeat == dealerSeat_ || rate < 1 || rate > kMaxRate) {
        return table.Refuse(member.person.userId, "PLAYER_CUOC_BIEN_REQUEST", "Bạn không thể cược biên lúc này");
    }
    // Only notes the request: no cash is checked or counted as committed until the other side
    // accepts. Asking the same player again overwrites the earlier rate. A computer player gets no
    // message and finds the request here on its turn.
    asked_[other->id][member.id] = rate;
    ObjectPtr ask = TableRunner::Answer();
    ask->PutInt("noFromPlayer", member.seat);
    ask->PutInt("betRate", rate);
    if (other->IsPerson()) {
        table.Send(other->person.userId, "PLAYER_CUOC_BIEN_REQUEST", ask);
    }
}

void BaCayGame::AcceptSideBet(TableRunner& table, TableMember& member, int fromSeat, int rate) {
    TableMember* from = table.MemberAtSeat(fromSeat);
    const auto asked = asked_.find(member.id);
    // The rate must be the very one that was asked, so the accepting side cannot change the
    // amount. A null member or an absent request ends the test before anything is read through it.
    const bool wasAsked = from != nullptr && asked != asked_.end() && asked->second.count(from->id) != 0 &&
                          asked->second.at(from->id) == rate;
    const double amount = setup_.stake * rate;
    // Both sides' cash is checked now, because the asker may have placed other bets since asking.
    // The wasAsked test has to stay ahead of the last one, which reads through from.
    if (!Open(member) || !wasAsked || member.person.cash - Committed(member) < amount ||
        from->person.cash - Committed(*from) < amount) {
        return table.Refuse(member.person.userId, "PLAYER_CUOC_BIEN_CONFIRM", "Cược biên không còn hiệu lực");
    }
    // Removing the request makes it good for one bet only; a second confirmation is refused.
    asked->second.erase(from->id);
    sides_.push_back({from->id, member.id, amount});
    seats_[from->id].sideBet = true;
    seats_[member.id].sideBet = true;
    ObjectPtr echo = TableRunner::Answer();
    echo->PutInt("noFromPlayer", fromSeat);
    echo->PutInt("noToPlayer", member.seat);
    echo->PutDouble("betCash", amount);
    echo->PutDouble("fromCash", from->person.cash - Committed(*from));
    echo->PutDouble("toCash", member.person.cash - Committed(member));
    table.SendToRoom("PLAYER_CUOC_BIEN_CONFIRM", echo);
}

void BaCayGame::EnterPot(TableRunner& table, TableMember& member) {
    Seat& seat = seats_[member.id];
    const double amount = BaCayRules::GetPotEntryAmount(setup_.stake);
    // One entry per member and hand, and only with three or more players. There is no test for the
    // dealer's seat as in the other bets, and Settle lets the dealer's hand compete for the pot as
    // well.
    if (!Open(member) || table.PlayerCount() <= 2 || seat.pot || member.person.cash - Committed(member) < amount) {
        return table.Refuse(member.person.userId, "PLAYER_VAO_GA", "Bạn không thể vào gà lúc này");
    }
    seat.pot = true;
    potTotal_ += amount;
    ObjectPtr echo = TableRunner::Answer();
    echo->PutInt("noPlayer", member.seat);
    echo->PutDouble("totalGa", potTotal_);
    echo->PutDouble("userCash", member.person.cash - Committed(member));
    table.SendToRoom("PLAYER_VAO_GA", echo);
}

// Ends the betting and asks the dealer to draw. The draw then comes from the dealer's command,
// from a computer dealer's turn or from Clock, whichever is first.
void BaCayGame::StartDraw(TableRunner& table) {
    phase_ = Phase::kDraw;
    table.StartPhase(setup_.timing.declareSeconds);
    ObjectPtr pick = TableRunner::Answer();
    pick->PutInt("noPlayer", dealerSeat_);
    table.SendToRoom("GAME_PICK_FIRST", pick);
}

void BaCayGame::Draw(TableRunner& table) {
    std::vector<long> deck;
    for (long code = 1; code <= 36; ++code) {
        deck.push_back(code);
    }
    std::shuffle(deck.begin(), deck.end(), table.Random());
    // Taken from the back of the shuffled deck while hands are dealt from the front, so with at
    // most six players it is in nobody's hand. It is only shown to clients and has no part in the
    // ranking.
    const long drawn = deck.back();
    const std::vector<TableMember*> players = table.Players();
    auto list = SFSArray::NewInstance();
    for (TableMember* player : players) {
        seats_[player->id].cards = {deck[0], deck[1], deck[2]};
        deck.erase(deck.begin(), deck.begin() + 3);
        ObjectPtr entry = SFSObject::NewInstance();
        entry->PutInt("noPlayer", player->seat);
        list->AddSFSObject(entry);
    }
    phase_ = Phase::kCompare;
    const double seconds = setup_.timing.turnSeconds;
    table.StartPhase(seconds);
    // The message is built per person because of the cards: the shared list names only the seats,
    // and each player receives just their own hand.
    table.SendToEachPerson("GAME_COMPARE", [&](const TableMember& member) {
        ObjectPtr compare = TableRunner::Answer();
        compare->PutInt("timeWaiting", static_cast<int>(seconds));
        compare->PutFloat("timeRemain", static_cast<float>(seconds));
        compare->PutInt("cardNumber", static_cast<int>(drawn));
        compare->PutSFSArray("noPlayerList", list);
        if (member.playing) {
            compare->PutIntArray("cardInHand", IntList(seats_[member.id].cards));
        }
        return compare;
    });
}

// Turns up one hand and settles once no player's hand is hidden. Callers must first check that the
// phase is kCompare and the hand still hidden; a repeated call after the last hand would settle
// the same bets twice.
void BaCayGame::Reveal(TableRunner& table, TableMember& member) {
    Seat& seat = seats_[member.id];
    seat.revealed = true;
    ObjectPtr shown = TableRunner::Answer();
    shown->PutInt("noPlayer", member.seat);
    shown->PutIntArray("cardInHand", IntList(seat.cards));
    table.SendToRoom("PLAYER_NGUA_BAI", shown);
    for (const TableMember* player : table.Players()) {
        if (!seats_[player->id].revealed) {
            return;
        }
    }
    Settle(table);
}

// Every bet against the dealer (with the bets joined on it), every side bet and the pot, by rank.
void BaCayGame::Settle(TableRunner& table) {
    const std::vector<TableMember*> players = table.Players();
    const TableMember* dealer = Dealer(table);
    std::vector<TableRunner::Debt> debts;
    auto dealerFlows = SFSArray::NewInstance();
    auto sideFlows = SFSArray::NewInstance();
    const auto flow = [&](const TableMember& payer, const TableMember& receiver, double amount) {
        ObjectPtr entry = SFSObject::NewInstance();
        entry->PutInt("noFromPlayer", payer.seat);
        entry->PutInt("noToPlayer", receiver.seat);
        entry->PutDouble("userCashAffect", amount);
        return entry;
    };
    const auto rankOf = [this](const TableMember& m) { return Rank(seats_[m.id].cards); };
    for (const TableMember* player : players) {
        if (dealer == nullptr || player == dealer) {
            continue;
        }
        // A tie goes to the dealer, as the player must rank strictly higher.
        const bool wins = rankOf(*player) > rankOf(*dealer);
        // The player's own bet and those joined on it share one result but are paid one by one. If
        // a box with a bet of 2000 and a join of 1000 wins, the dealer owes 2000 to the player and
        // 1000 to the joiner.
        std::vector<std::pair<const TableMember*, double>> riders = {{player, seats_[player->id].bet}};
        for (const Pair& join : joins_) {
            if (join.to == player->id) {
                riders.push_back({table.MemberById(join.from), join.amount});
            }
        }
        for (const auto& rider : riders) {
            // Skips a joiner the table no longer finds, and an empty bet such as the opening one
            // of a player without cash.
            if (rider.first == nullptr || rider.second <= 0) {
                continue;
            }
            const TableMember& payer = wins ? *dealer : *rider.first;
            const TableMember& receiver = wins ? *rider.first : *dealer;
            debts.push_back({payer.id, receiver.id, rider.second});
            dealerFlows->AddSFSObject(flow(payer, receiver, rider.second));
        }
    }
    for (const Pair& side : sides_) {
        const TableMember* a = table.MemberById(side.from);
        const TableMember* b = table.MemberById(side.to);
        // Equal ranks cancel a side bet, unlike a bet against the dealer; so does a side that is
        // no longer at the table.
        if (a == nullptr || b == nullptr || rankOf(*a) == rankOf(*b)) {
            continue;
        }
        const TableMember& payer = rankOf(*a) > rankOf(*b) ? *b : *a;
        const TableMember& receiver = &payer == a ? *b : *a;
        debts.push_back({payer.id, receiver.id, side.amount});
        sideFlows->AddSFSObject(flow(payer, receiver, side.amount));
    }
    ObjectPtr finish = TableRunner::Answer();
    const TableMember* potWinner = nullptr;
    for (const TableMember* player : players) {
        // Between equal ranks the pot stays with whoever comes first in the table's player order.
        if (seats_[player->id].pot && (potWinner == nullptr || rankOf(*player) > rankOf(*potWinner))) {
            potWinner = player;
        }
    }
    if (potWinner != nullptr) {
        const double share = BaCayRules::GetPotEntryAmount(setup_.stake);
        for (const TableMember* player : players) {
            // The winner's own entry makes no debt. With three entries of 3000 the message names a
            // pot of 9000, while two debts of 3000 are what the winner gains.
            if (player != potWinner && seats_[player->id].pot) {
                debts.push_back({player->id, potWinner->id, share});
            }
        }
        ObjectPtr pot = SFSObject::NewInstance();
        pot->PutInt("noPlayer", potWinner->seat);
        pot->PutDouble("userCashAffect", potTotal_);
        finish->PutSFSObject("gaAffect", pot);
    }
    // All debts go to the table together, and this has to come before the loop below, which
    // reports each player's cash as the final balance.
    table.Settle(debts);
    auto money = SFSArray::NewInstance();
    for (const TableMember* player : players) {
        ObjectPtr entry = SFSObject::NewInstance();
        entry->PutInt("noPlayer", player->seat);
        entry->PutDouble("userCash", player->person.cash);
        money->AddSFSObject(entry);
    }
    finish->PutSFSArray("chuongAffect", dealerFlows);
    finish->PutSFSArray("bienAffect", sideFlows);
    finish->PutSFSArray("userAffect", money);
    table.SendToRoom("GAME_FINISH", finish);
    // Set before table.Finish, so that from here on Clock and ComputerTurn do nothing and a late
    // draw or reveal command is refused.
    phase_ = Phase::kOver;
    table.Finish();
}

}  // namespace devserver
