/*
 * Runs one hand of a thirteen-card game in which players arrange their cards into rows of three,
 * five and five. Deal opens the arranging phase, which ends when each player has confirmed or the
 * clock runs out. StartComparing then marks special and "Binh lủng" hands, and the clock steps
 * through the three rows before Finish settles between pairs of players. The phase decides which
 * calls are accepted, and the arranged cards kept per member id are what the comparison uses.
 */
#include "MauBinhGame.h"

// Index: the hands' rules (special hands, "Binh lủng", rows), shape and snapshot, what people send
// (confirm, unconfirm), the clock and computer players, then the comparison and the result.

#include <algorithm>
#include <array>

#include "games/maubinh/rules/BinhRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using ConstantBinh::Chi;
using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

constexpr int kRows = 3;

std::vector<std::int32_t> IntList(const std::vector<long>& cards) {
    return std::vector<std::int32_t>(cards.begin(), cards.end());
}

// Row `row` (0 to 2) of a hand: positions 0 to 2, 3 to 7 and 8 to 12.
std::vector<long> RowCards(const std::vector<long>& hand, int row) {
    // The fourth entry is the end of the last row, so each row runs from its own start to the next
    // one: row 1 takes positions 3 up to but not including 8.
    static constexpr int kStart[] = {0, 3, 8, 13};
    // A hand of the wrong size or a row out of range gives an empty list instead of reading past
    // the cards.
    if (hand.size() != ConstantBinh::HAND_SIZE || row < 0 || row >= kRows) {
        return {};
    }
    return std::vector<long>(hand.begin() + kStart[row], hand.begin() + kStart[row + 1]);
}

Chi RowOf(const std::vector<long>& hand, int row) {
    const std::vector<long> cards = RowCards(hand, row);
    return Chi(BinhRules::GetPairType(cards), cards);
}

bool OneSuit(const std::vector<long>& cards) {
    return std::all_of(cards.begin(), cards.end(),
                       [&](long code) { return ConstantBinh::CardClass(code) == ConstantBinh::CardClass(cards[0]); });
}

// Three or five values in a run (the ace low in A 2 3 and A 2 3 4 5 as well).
bool IsRun(const std::vector<long>& cards) {
    std::vector<long> values = BinhRules::GetListValue(cards);
    if (values.size() != cards.size() || values.empty()) {
        return false;
    }
    // Relies on the values being in ascending order. The ace then stands last, so A 2 3 arrives as
    // 2, 3, ace and is turned into 1, 2, 3 before the steps are checked.
    if (values.back() == ConstantBinh::CARD_ACE && values.front() == 2) {
        values.pop_back();
        values.insert(values.begin(), 1);
    }
    for (size_t i = 1; i < values.size(); ++i) {
        // Each value must be exactly one above the last, so a repeated value breaks the run as
        // much as a gap does.
        if (values[i] != values[i - 1] + 1) {
            return false;
        }
    }
    return true;
}

bool IsSound(const std::vector<long>& hand) {
    return BinhRules::IsHand(hand);
}

}  // namespace

// --- The hands' rules

namespace maubinh {

// Names the special hand, or gives an empty string when there is none or the cards are not a valid
// hand. The tests run in order of precedence, so a hand that meets several gets the first name.
// The first two ignore the arrangement; the last two depend on how the cards are split into rows.
std::string SpecialHand(const std::vector<long>& hand) {
    if (!IsSound(hand)) {
        return {};
    }
    std::map<long, int> counts;
    for (long code : hand) {
        ++counts[ConstantBinh::CardValue(code)];
    }
    // Thirteen cards with thirteen different values means one card of each value.
    if (counts.size() == ConstantBinh::HAND_SIZE) {
        return "Sảnh rồng";
    }
    int pairs = 0;
    for (const auto& entry : counts) {
        // Whole pairs are counted per value, so four of a kind gives two and three of a kind gives
        // one. Counts of 4, 2, 2, 2, 2 and 1 make 2 + 4 = 6 pairs, the most thirteen cards can
        // hold.
        pairs += entry.second / 2;
    }
    if (pairs >= 6) {
        return "Lục phé bôn";
    }
    bool flushes = true;
    bool runs = true;
    for (int row = 0; row < kRows; ++row) {
        const std::vector<long> cards = RowCards(hand, row);
        flushes = flushes && OneSuit(cards);
        runs = runs && IsRun(cards);
    }
    if (flushes) {
        return "Ba thùng";
    }
    if (runs) {
        return "Ba sảnh";
    }
    return {};
}

bool IsBinhLung(const std::vector<long>& hand) {
    return IsSound(hand) && !BinhRules::HienTen3Chi(hand).binhLung.empty();
}

// Scores the rows from the side of a: positive when a wins the row, negative when b does.
// CompareRow and Finish multiply these numbers by the stake, so their size matters as well as
// their sign.
std::vector<int> RowResults(const std::vector<long>& a, const std::vector<long>& b) {
    const bool lungA = IsBinhLung(a);
    const bool lungB = IsBinhLung(b);
    std::vector<int> results(kRows, 0);
    for (int row = 0; row < kRows; ++row) {
        if (lungA || lungB) {
            // A "Binh lủng" hand loses each row to a proper one whatever the cards are, -3 over
            // the hand, and two such hands draw.
            results[row] = lungA == lungB ? 0 : (lungA ? -1 : 1);
        } else {
            results[row] = RowOf(a, row).CompareTo(RowOf(b, row));
        }
    }
    return results;
}

}  // namespace maubinh

std::unique_ptr<TableGame> MakeMauBinh(const TableSetup& setup) {
    return std::make_unique<MauBinhGame>(setup);
}

MauBinhGame::MauBinhGame(const TableSetup& setup) : setup_(setup) {}

double MauBinhGame::RowSeconds() const {
    // Twice the computer players' delay, but at least a tenth of a second: a delay of 0.5 gives 1
    // second, and a delay of 0 gives 0.1.
    return std::max(0.1, 2 * setup_.timing.botDelay);
}

// Gives null both for a member who was dealt nothing and for one no longer marked as playing, so
// callers must test the result even in mid-hand.
MauBinhGame::Hand* MauBinhGame::HandOf(const TableMember& member) {
    const auto found = hands_.find(member.id);
    return found != hands_.end() && member.playing ? &found->second : nullptr;
}

const MauBinhGame::Hand* MauBinhGame::HandOf(const TableMember& member) const {
    const auto found = hands_.find(member.id);
    return found != hands_.end() && member.playing ? &found->second : nullptr;
}

// --- Shape and snapshot

TableShape MauBinhGame::Shape() const {
    TableShape shape;
    shape.seats = std::clamp(setup_.seats, 2, 4);
    shape.minPlayers = 2;
    return shape;
}

int MauBinhGame::StateNumber(bool result) const {
    // Once the phase is over the finished number is reported even if the caller does not ask for
    // the result state.
    if (result || phase_ == Phase::kOver) {
        return kFinished;
    }
    return phase_ == Phase::kArrange ? kArranging : kComparing;
}

void MauBinhGame::MemberState(const TableMember& member, ISFSObject& object) const {
    const Hand* hand = HandOf(member);
    object.PutBool("isConfirm", hand != nullptr && hand->confirmed);
    // Only hands already shown whole to the room are included here; an ordinary hand stays hidden
    // because its rows are revealed one at a time.
    if (hand != nullptr && phase_ == Phase::kCompare && (hand->lung || !hand->special.empty())) {
        object.PutIntArray("cardInHand", IntList(hand->arranged));
        if (!hand->special.empty()) {
            object.PutUtfString("tenMauBinh", hand->special);
        }
    }
}

void MauBinhGame::Snapshot(const TableRunner&, const TableMember& viewer, ISFSObject& state) const {
    const Hand* hand = HandOf(viewer);
    if (hand != nullptr && phase_ == Phase::kArrange) {
        // A viewer who has confirmed gets the confirmed order back. After an unconfirm it is the
        // dealt order again, although the earlier arrangement is still stored.
        state.PutIntArray("cardInHand", IntList(hand->confirmed ? hand->arranged : hand->dealt));
    }
}

// --- What people send

bool MauBinhGame::Command(TableRunner& table, TableMember& member, const std::string& command,
                          const ObjectPtr& params) {
    if (command == "PLAYER_CONFIRM") {
        const auto cards = params->GetIntArray("cardInHand");
        // A missing card list becomes an empty one, which cannot match the thirteen dealt cards
        // and is refused in Confirm.
        Confirm(table, member, cards ? std::vector<long>(cards->begin(), cards->end()) : std::vector<long>());
    } else if (command == "PLAYER_UNCONFIRM") {
        Unconfirm(table, member);
    } else {
        return false;
    }
    return true;
}

// People and computer players both confirm through here, and the last confirmation starts the
// comparison at once without waiting for the clock.
void MauBinhGame::Confirm(TableRunner& table, TableMember& member, const std::vector<long>& arranged) {
    Hand* hand = HandOf(member);
    // Sorted copies of both lists are compared, so a player may reorder the dealt cards but not
    // swap, drop or repeat one. The order as sent is what gets stored.
    std::vector<long> sortedArranged = arranged;
    std::sort(sortedArranged.begin(), sortedArranged.end());
    std::vector<long> sortedDealt = hand != nullptr ? hand->dealt : std::vector<long>();
    std::sort(sortedDealt.begin(), sortedDealt.end());
    if (hand == nullptr || phase_ != Phase::kArrange || hand->confirmed || !IsSound(arranged) ||
        sortedArranged != sortedDealt) {
        return table.Refuse(member.person.userId, "PLAYER_CONFIRM", "Bài xếp không hợp lệ");
    }
    hand->arranged = arranged;
    hand->confirmed = true;
    ObjectPtr echo = TableRunner::Answer();
    // The room learns who has confirmed but not the cards.
    echo->PutUtfString("userName", member.person.userName);
    table.SendToRoom("PLAYER_CONFIRM", echo);
    for (const TableMember* player : table.Players()) {
        const Hand* other = HandOf(*player);
        // One player without a hand or without a confirmation is enough to keep the phase open;
        // the clock ends it in that case.
        if (other == nullptr || !other->confirmed) {
            return;
        }
    }
    StartComparing(table);
}

void MauBinhGame::Unconfirm(TableRunner& table, TableMember& member) {
    Hand* hand = HandOf(member);
    if (hand == nullptr || phase_ != Phase::kArrange || !hand->confirmed) {
        return table.Refuse(member.person.userId, "PLAYER_UNCONFIRM", "Bạn không thể xếp lại lúc này");
    }
    // The arranged cards are left as they were, so if time runs out before a new confirmation the
    // last confirmed order is compared.
    hand->confirmed = false;
    ObjectPtr echo = TableRunner::Answer();
    echo->PutUtfString("userName", member.person.userName);
    table.SendToRoom("PLAYER_UNCONFIRM", echo);
}

// --- The clock and computer players

void MauBinhGame::Clock(TableRunner& table) {
    if (phase_ == Phase::kArrange) {
        StartComparing(table);
    } else if (phase_ == Phase::kCompare && nextRow_ < kRows) {
        CompareRow(table, nextRow_++);
        table.StartWait(RowSeconds());
    } else if (phase_ == Phase::kCompare) {
        Finish(table);
    }
}

void MauBinhGame::ComputerTurn(TableRunner& table, TableMember& member) {
    Hand* hand = HandOf(member);
    // A computer player that has already confirmed is left alone, since a second confirmation
    // would only be refused.
    if (hand == nullptr || phase_ != Phase::kArrange || hand->confirmed) {
        return;
    }
    std::vector<long> arranged = BinhRules::AutoSort(hand->dealt);
    BinhRules::XepBaiConfirm(arranged);
    Confirm(table, member, arranged);
}

// --- The hand

void MauBinhGame::Deal(TableRunner& table) {
    std::vector<long> deck;
    for (long code = ConstantBinh::FIRST_CARD_CODE; code <= ConstantBinh::LAST_CARD_CODE; ++code) {
        deck.push_back(code);
    }
    std::shuffle(deck.begin(), deck.end(), table.Random());
    hands_.clear();
    std::size_t next = 0;
    for (TableMember* player : table.Players()) {
        Hand& hand = hands_[player->id];
        // Each player takes the next thirteen cards: the first gets positions 0 to 12, the second
        // 13 to 25. Four seats use exactly the 52 cards, which is why Shape allows no more.
        hand.dealt.assign(deck.begin() + next, deck.begin() + next + ConstantBinh::HAND_SIZE);
        // The dealt order serves as the arrangement of a player who never confirms.
        hand.arranged = hand.dealt;
        next += ConstantBinh::HAND_SIZE;
    }
    phase_ = Phase::kArrange;
    nextRow_ = 0;
    const double seconds = ArrangeSeconds();
    table.StartPhase(seconds);
    table.SendToEachPlayer("GAME_START", [&](const TableMember& member) {
        ObjectPtr start = TableRunner::Answer();
        const Hand* hand = HandOf(member);
        start->PutIntArray("cardInHand", IntList(hand != nullptr ? hand->dealt : std::vector<long>()));
        start->PutFloat("timeRemain", static_cast<float>(seconds));
        return start;
    });
}

void MauBinhGame::StartComparing(TableRunner& table) {
    // Set before anything is sent or scored, so confirming and unconfirming are refused from here
    // on.
    phase_ = Phase::kCompare;
    table.SendToRoom("GAME_PLAYING", TableRunner::Answer());
    for (const TableMember* player : table.Players()) {
        Hand* hand = HandOf(*player);
        if (hand == nullptr) {
            continue;
        }
        hand->special = maubinh::SpecialHand(hand->arranged);
        // A special hand is never marked "Binh lủng" as well, so its rows being out of order costs
        // it nothing.
        hand->lung = hand->special.empty() && maubinh::IsBinhLung(hand->arranged);
        if (!hand->special.empty() || hand->lung) {
            ObjectPtr whole = TableRunner::Answer();
            whole->PutUtfString("userName", player->person.userName);
            whole->PutIntArray("cardInHand", IntList(hand->arranged));
            if (!hand->special.empty()) {
                whole->PutUtfString("tenMauBinh", hand->special);
            }
            table.SendToRoom(hand->special.empty() ? "PLAYER_BINH_LUNG" : "PLAYER_MAU_BINH", whole);
        }
    }
    nextRow_ = 0;
    // The first row is shown only after this wait, which leaves time for the whole hands sent
    // above.
    table.StartWait(RowSeconds());
}

void MauBinhGame::CompareRow(TableRunner& table, int row) {
    const std::vector<TableMember*> players = table.Players();
    auto list = SFSArray::NewInstance();
    for (const TableMember* player : players) {
        const Hand* hand = HandOf(*player);
        // Special hands take no part in the rows, neither as an entry nor as an opponent below;
        // they are scored whole in Finish.
        if (hand == nullptr || !hand->special.empty()) {
            continue;
        }
        int won = 0;
        for (const TableMember* other : players) {
            const Hand* theirs = HandOf(*other);
            if (other != player && theirs != nullptr && theirs->special.empty()) {
                // Adds up this row against each ordinary opponent. With results of 1 and 1 and a
                // stake of 100 the entry shows 200; with 1 and -1 it shows 0. No cash moves here.
                won += maubinh::RowResults(hand->arranged, theirs->arranged)[static_cast<size_t>(row)];
            }
        }
        const std::vector<long> cards = RowCards(hand->arranged, row);
        ObjectPtr entry = SFSObject::NewInstance();
        entry->PutUtfString("userName", player->person.userName);
        entry->PutIntArray("cardThrow", IntList(cards));
        entry->PutUtfString("tenChi", hand->lung ? "Binh lủng"
                                                 : ConstantBinh::TYPE_NAMES[BinhRules::GetPairType(cards)]);
        entry->PutDouble("userCashAffect", won * setup_.stake);
        list->AddSFSObject(entry);
    }
    ObjectPtr compare = TableRunner::Answer();
    compare->PutSFSArray("playerInGame", list);
    table.SendToRoom("PLAYER_COMPARE", compare);
}

void MauBinhGame::Finish(TableRunner& table) {
    const std::vector<TableMember*> players = table.Players();
    std::vector<TableRunner::Debt> debts;
    for (size_t i = 0; i < players.size(); ++i) {
        // Starting after i visits each pair of players once, so four players give six comparisons
        // and no debt is counted twice.
        for (size_t j = i + 1; j < players.size(); ++j) {
            const Hand* a = HandOf(*players[i]);
            const Hand* b = HandOf(*players[j]);
            if (a == nullptr || b == nullptr) {
                continue;
            }
            int net = 0;  // stakes that players[i] wins from players[j]
            if (!a->special.empty() || !b->special.empty()) {
                // Two special hands draw whatever their names are; against an ordinary hand the
                // special one wins a fixed number of stakes and the rows are not looked at.
                net = a->special.empty() == b->special.empty()
                          ? 0
                          : (a->special.empty() ? -maubinh::SPECIAL_STAKES : maubinh::SPECIAL_STAKES);
            } else {
                // Row results of 1, 1 and -1 leave a net of 1, so with a stake of 100 the second
                // player owes the first 100.
                for (int result : maubinh::RowResults(a->arranged, b->arranged)) {
                    net += result;
                }
            }
            if (net > 0) {
                // The first id is the one who pays and the second the one who receives. The
                // negative case swaps them and flips the sign, so the amount is positive either
                // way, and a draw records no debt.
                debts.push_back({players[j]->id, players[i]->id, net * setup_.stake});
            } else if (net < 0) {
                debts.push_back({players[i]->id, players[j]->id, -net * setup_.stake});
            }
        }
    }
    const std::map<int, double> change = table.Settle(debts);
    auto affected = SFSArray::NewInstance();
    for (const TableMember* player : players) {
        const Hand* hand = HandOf(*player);
        const auto found = change.find(player->id);
        // A player for whom the settlement reports no change counts as 0 and gets the note for a
        // draw.
        const double amount = found != change.end() ? found->second : 0;
        std::string note = amount > 0 ? "Thắng" : (amount < 0 ? "Thua" : "Hòa");
        // The name of a special hand or "Binh lủng" replaces the win or loss note, so the amount
        // alone tells how such a player came out.
        if (hand != nullptr && !hand->special.empty()) {
            note = hand->special;
        } else if (hand != nullptr && hand->lung) {
            note = "Binh lủng";
        }
        ObjectPtr result = SFSObject::NewInstance();
        result->PutUtfString("userName", player->person.userName);
        // Read after the debts were settled above, so that step has to stay ahead of this loop.
        result->PutDouble("userCash", player->person.cash);
        result->PutDouble("userCashAffect", amount);
        result->PutUtfString("userMessageAffect", note);
        affected->AddSFSObject(result);
    }
    ObjectPtr finish = TableRunner::Answer();
    finish->PutSFSArray("userAffect", affected);
    table.SendToRoom("GAME_FINISH", finish);
    // Changed before the runner is told, so StateNumber already reports the finished state while
    // the table closes the hand.
    phase_ = Phase::kOver;
    table.Finish();
}

}  // namespace devserver
