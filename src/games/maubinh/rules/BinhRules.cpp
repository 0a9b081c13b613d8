// Index: card checks; row categories; the searches; FindChi5 and FindChi3; the hand operations.
#include "games/maubinh/rules/BinhRules.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace BinhRules {
namespace {

using namespace ConstantBinh;

// Straight flushes and flushes are looked for in the classes in this order; the first class that
// holds one wins, even when a later class holds a higher one.
constexpr int kClassOrder[4] = {0, 3, 2, 1};

// True when every code is a card and none repeats: the only rows the searches index without risk.
bool AreCards(const long* codes, size_t count) {
    // One bit per code marks the cards already met. IsCardCode has to come before the shift, which
    // is undefined for a negative count or one of 64 and more.
    uint64_t seen = 0;
    for (size_t i = 0; i < count; ++i) {
        if (!IsCardCode(codes[i])) {
            return false;
        }
        const uint64_t bit = uint64_t{1} << codes[i];
        if (seen & bit) {
            return false;
        }
        seen |= bit;
    }
    return true;
}

bool AreCards(const std::vector<long>& codes) {
    return AreCards(codes.data(), codes.size());
}

std::vector<long> SortedAscending(std::vector<long> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The searches need ascending values, which this gives only because a higher code never has a
// lower value.
std::vector<long> ValuesOf(const std::vector<long>& sortedCodes) {
    std::vector<long> values;
    values.reserve(sortedCodes.size());
    for (long code : sortedCodes) {
        values.push_back(CardValue(code));
    }
    return values;
}

// Five sorted distinct cards c with values x.
PairType PairType5Of(const long* c, const long* x) {
    // A step of 4 in the code is the next value in the same class, so 21, 25, 29, 33, 37 is a run.
    // The ace has the highest codes, so the wheel ends in a jump: 5, 9, 13, 17, 53, where 53 = 5 +
    // 48. This test must come before the flush and the straight, which such a row would also
    // match.
    const bool runOfClass = c[1] == c[0] + 4 && c[2] == c[0] + 8 && c[3] == c[0] + 12;
    if (runOfClass && (c[4] == c[0] + 16 || (c[4] >= 53 && c[4] == c[0] + 48))) {
        return kStraightFlush;
    }
    if (x[0] == x[3] || x[1] == x[4]) {
        return kFourOfAKind;
    }
    if ((x[0] == x[2] && x[3] == x[4]) || (x[0] == x[1] && x[2] == x[4])) {
        return kFullHouse;
    }
    const int cls = CardClass(c[0]);
    if (CardClass(c[1]) == cls && CardClass(c[2]) == cls && CardClass(c[3]) == cls &&
        CardClass(c[4]) == cls) {
        return kFlush;
    }
    const bool lowRun = x[1] == x[0] + 1 && x[2] == x[0] + 2 && x[3] == x[0] + 3;
    // A straight up to the ace passes by the difference of 4; A 2 3 4 5 is sorted as 2 3 4 5 14
    // and passes by the difference of 12.
    if (lowRun && (x[4] == x[0] + 4 || (x[4] >= CARD_ACE && x[4] == x[0] + 12))) {
        return kStraight;
    }
    if (x[0] == x[2] || x[1] == x[3] || x[2] == x[4]) {
        return kThreeOfAKind;
    }
    // The odd card may stand last, in the middle or first: 3 3 8 8 9, 3 3 5 8 8 or 2 3 3 8 8.
    // Fours and full houses would match too, but have already returned.
    if ((x[0] == x[1] && (x[2] == x[3] || x[3] == x[4])) || (x[0] != x[1] && x[1] == x[2] && x[3] == x[4])) {
        return kTwoPairs;
    }
    if (x[0] == x[1] || x[1] == x[2] || x[2] == x[3] || x[3] == x[4]) {
        return kPair;
    }
    return kHighCard;
}

std::vector<long> CodesAt(const std::vector<long>& codes, const std::vector<int>& positions) {
    std::vector<long> picked;
    picked.reserve(positions.size());
    for (int position : positions) {
        picked.push_back(codes[static_cast<size_t>(position)]);
    }
    return picked;
}

// The `count` highest of the ascending codes, descending.
std::vector<long> HighestDescending(const std::vector<long>& sortedCodes, size_t count) {
    count = std::min(count, sortedCodes.size());
    return std::vector<long>(sortedCodes.rbegin(), sortedCodes.rbegin() + static_cast<long>(count));
}

// The ascending codes of each suit class.
using ByClass = std::array<std::vector<long>, 4>;
using Search = std::vector<int> (*)(const std::vector<long>&);

bool FindStraightFlush(const ByClass& byClass, Chi& row) {
    for (int cls : kClassOrder) {
        std::vector<long> run = TimThungPhaSanh(byClass[static_cast<size_t>(cls)]);
        if (!run.empty()) {
            row = Chi(kStraightFlush, std::move(run));
            return true;
        }
    }
    return false;
}

// The highest four of a kind, four cards.
bool FindFourOfAKind(const std::vector<long>& sorted, const std::vector<long>& values, Chi& row) {
    // j is tested before it is lowered, so the body sees size - 1 down to 3, and lists under four
    // cards never enter it.
    for (size_t j = sorted.size(); j-- > 3;) {
        if (values[j] == values[j - 3]) {
            row = Chi(kFourOfAKind, {sorted[j], sorted[j - 1], sorted[j - 2], sorted[j - 3]});
            return true;
        }
    }
    return false;
}

// The five highest codes of the first class with five or more.
bool FindFlush(const ByClass& byClass, Chi& row) {
    for (int cls : kClassOrder) {
        const std::vector<long>& suit = byClass[static_cast<size_t>(cls)];
        if (suit.size() >= 5) {
            row = Chi(kFlush, HighestDescending(suit, 5));
            return true;
        }
    }
    return false;
}

// A row of `category` from the positions a search over the values returns.
bool FindBySearch(PairType category, Search search, const std::vector<long>& sorted,
                  const std::vector<long>& values, Chi& row) {
    const std::vector<int> found = search(values);
    if (found.empty()) {
        return false;
    }
    row = Chi(category, CodesAt(sorted, found));
    return true;
}

// `rest` without the cards of `row`, order kept.
void RemoveCards(std::vector<long>& rest, const std::vector<long>& row) {
    rest.erase(
        std::remove_if(rest.begin(), rest.end(),
                       [&row](long code) { return std::find(row.begin(), row.end(), code) != row.end(); }),
        rest.end());
}

// Moves the highest remaining codes to the end of `row` until it holds `size` cards.
void FillRow(Chi& row, std::vector<long>& rest, size_t size) {
    while (row.cards.size() < size && !rest.empty()) {
        row.cards.push_back(rest.back());
        rest.pop_back();
    }
}

Chi RowAt(const std::vector<long>& hand, size_t first, size_t count) {
    std::vector<long> cards(hand.begin() + static_cast<long>(first),
                            hand.begin() + static_cast<long>(first + count));
    // Read before the move on the next line: as arguments of one call, the two could run in the
    // wrong order.
    const PairType category = GetPairType(cards);
    return Chi(category, std::move(cards));
}

// A hand is one flat list: with rows of 3, 5 and 5 cards the top is positions 0 to 2, the middle 3
// to 7 and the bottom 8 to 12. RowAt does not test its range, so callers check IsHand first.
std::array<Chi, 3> RowsOf(const std::vector<long>& hand) {
    return {RowAt(hand, 0, CHI1_SIZE), RowAt(hand, CHI1_SIZE, CHI5_SIZE),
            RowAt(hand, CHI1_SIZE + CHI5_SIZE, CHI5_SIZE)};
}

}  // namespace

std::vector<long> GetListValue(const std::vector<long>& codes) {
    if (!AreCards(codes)) {
        return {};
    }
    return ValuesOf(SortedAscending(codes));
}

// Rows of other lengths are not judged and come back as kHighCard, the same answer a list with an
// invalid or repeated card gets.
PairType GetPairType(const std::vector<long>& codes) {
    if (codes.size() == 3) {
        return GetPairType3(codes);
    }
    return codes.size() == 5 ? GetPairType5(codes) : kHighCard;
}

PairType GetPairType3(const std::vector<long>& codes) {
    if (codes.size() != 3 || !AreCards(codes)) {
        return kHighCard;
    }
    std::array<long, 3> x = {CardValue(codes[0]), CardValue(codes[1]), CardValue(codes[2])};
    std::sort(x.begin(), x.end());
    if (x[0] == x[2]) {
        return kThreeOfAKind;
    }
    return (x[0] == x[1] || x[1] == x[2]) ? kPair : kHighCard;
}

PairType GetPairType5(const std::vector<long>& codes) {
    if (codes.size() != 5 || !AreCards(codes)) {
        return kHighCard;
    }
    // On the stack: the hand-count oracle calls this millions of times.
    std::array<long, 5> c = {codes[0], codes[1], codes[2], codes[3], codes[4]};
    std::sort(c.begin(), c.end());
    std::array<long, 5> x{};
    for (size_t i = 0; i < 5; ++i) {
        x[i] = CardValue(c[i]);
    }
    return PairType5Of(c.data(), x.data());
}

// Needs ascending values and returns positions, the three of a kind before the pair. b stops at
// the last place of the highest three: 2 2 5 5 5 9 9 gives b = 4 and the result 4, 3, 2, 1, 0,
// which leaves the nines for a later row.
std::vector<int> TimCuLuIndex(const std::vector<long>& values) {
    const int n = static_cast<int>(values.size());
    if (n < 5) {
        return {};
    }
    int b = n - 1;
    while (b >= 2 && values[b] != values[b - 2]) {
        --b;
    }
    if (b < 2) {
        return {};
    }
    // The lowest pair among the positions outside the three of a kind b-2..b; a pair that would reuse
    // one of its cards (a fourth card of that value) is skipped.
    for (int i = 0; i + 1 < n; ++i) {
        // With 3 3 3 3 8 8, b is 3 and the three holds positions 1 to 3. At i = 0 the pair would
        // reuse position 1, so i jumps to b and the search goes on at 4.
        if (i + 1 >= b - 2 && i <= b) {
            i = b;
            continue;
        }
        if (values[i] == values[i + 1]) {
            return {b, b - 1, b - 2, i + 1, i};
        }
    }
    return {};
}

// Collects positions from the highest value down and restarts after a gap, so the highest run
// wins; the wheel is tried when no other run exists. In 3 4 5 5 6 7 the second five neither
// extends nor breaks the run, which gives 5, 4, 3, 1, 0: the higher code of the two fives.
std::vector<int> TimSanhIndex(const std::vector<long>& values) {
    const int n = static_cast<int>(values.size());
    if (n < 5) {
        return {};
    }
    std::vector<int> run = {n - 1};
    for (int i = n - 1; i >= 1 && run.size() < 5; --i) {
        if (values[i] == values[i - 1] + 1) {
            run.push_back(i - 1);
        } else if (values[i] != values[i - 1]) {
            // Fewer than five positions are left below: no run of five can start here.
            if (i < 5) {
                break;
            }
            run = {i - 1};
        }
    }
    if (run.size() == 5) {
        return run;
    }
    // The wheel 5 4 3 2 A, the lowest code of each value.
    std::vector<int> wheel;
    for (long value : {5L, 4L, 3L, 2L, CARD_ACE}) {
        const auto found = std::find(values.begin(), values.end(), value);
        if (found == values.end()) {
            return {};
        }
        wheel.push_back(static_cast<int>(found - values.begin()));
    }
    return wheel;
}

std::vector<int> TimSamCoIndex(const std::vector<long>& values) {
    for (int k = static_cast<int>(values.size()) - 1; k >= 2; --k) {
        if (values[k] == values[k - 2]) {
            return {k, k - 1, k - 2};
        }
    }
    return {};
}

// Takes the two highest pairs, the higher one first. Four equal values would pass as two pairs;
// FindChi5 has looked for a four of a kind before it calls this. With no pair, a ends at 0 and the
// second loop does not start.
std::vector<int> TimThuIndex(const std::vector<long>& values) {
    const int n = static_cast<int>(values.size());
    if (n < 4) {
        return {};
    }
    int a = n - 1;
    while (a >= 1 && values[a] != values[a - 1]) {
        --a;
    }
    for (int i = a - 2; i >= 1; --i) {
        if (values[i] == values[i - 1]) {
            return {a, a - 1, i, i - 1};
        }
    }
    return {};
}

std::vector<int> TimDoiIndex(const std::vector<long>& values) {
    for (int k = static_cast<int>(values.size()) - 1; k >= 1; --k) {
        if (values[k] == values[k - 1]) {
            return {k, k - 1};
        }
    }
    return {};
}

std::vector<long> TimThungPhaSanh(const std::vector<long>& classCodes) {
    const size_t n = classCodes.size();
    if (n < 5 || !AreCards(classCodes) || !std::is_sorted(classCodes.begin(), classCodes.end())) {
        return {};
    }
    const int cls = CardClass(classCodes[0]);
    for (long code : classCodes) {
        if (CardClass(code) != cls) {
            return {};
        }
    }
    for (size_t k = n - 1; k >= 4; --k) {
        // Distinct codes of one class are at least 4 apart, so five that span exactly 16 have no
        // gap between them.
        if (classCodes[k] == classCodes[k - 4] + 16) {
            return {classCodes[k], classCodes[k - 1], classCodes[k - 2], classCodes[k - 3],
                    classCodes[k - 4]};
        }
    }
    // The two, three, four and five of the class, and its ace above 52.
    if (classCodes[0] <= 8 && classCodes[3] == classCodes[0] + 12 && classCodes[n - 1] > 52) {
        return {classCodes[3], classCodes[2], classCodes[1], classCodes[0], classCodes[n - 1]};
    }
    return {};
}

// The row can hold fewer than five cards: a four of a kind or two pairs give 4, a three of a kind
// 3 and a pair 2. AutoSort fills them up after its searches, so that no search loses cards to a
// filler.
Chi FindChi5(const std::vector<long>& codes) {
    if (codes.size() < 5 || !AreCards(codes)) {
        return Chi();
    }
    const std::vector<long> sorted = SortedAscending(codes);
    const std::vector<long> values = ValuesOf(sorted);
    ByClass byClass;
    for (long code : sorted) {
        byClass[static_cast<size_t>(CardClass(code))].push_back(code);
    }
    // The categories from the strongest down; the first found is the row.
    Chi row;
    if (FindStraightFlush(byClass, row) || FindFourOfAKind(sorted, values, row) ||
        FindBySearch(kFullHouse, TimCuLuIndex, sorted, values, row) || FindFlush(byClass, row) ||
        FindBySearch(kStraight, TimSanhIndex, sorted, values, row) ||
        FindBySearch(kThreeOfAKind, TimSamCoIndex, sorted, values, row) ||
        FindBySearch(kTwoPairs, TimThuIndex, sorted, values, row) ||
        FindBySearch(kPair, TimDoiIndex, sorted, values, row)) {
        return row;
    }
    return Chi(kHighCard, HighestDescending(sorted, 5));
}

Chi FindChi3(const std::vector<long>& codes) {
    if (codes.size() < 3 || !AreCards(codes)) {
        return Chi();
    }
    const std::vector<long> sorted = SortedAscending(codes);
    const std::vector<long> values = ValuesOf(sorted);
    std::vector<int> found = TimSamCoIndex(values);
    if (!found.empty()) {
        return Chi(kThreeOfAKind, CodesAt(sorted, found));
    }
    found = TimDoiIndex(values);
    if (!found.empty()) {
        return Chi(kPair, CodesAt(sorted, found));
    }
    return Chi(kHighCard, HighestDescending(sorted, 3));
}

bool IsHand(const std::vector<long>& hand) {
    return hand.size() == HAND_SIZE && AreCards(hand);
}

// Greedy: the first five-card row is picked from the whole hand, the second from what is left,
// then the top row; other splits are not compared. A found row takes five cards at most, so at
// least 8 and then at least 3 remain and no search runs short.
std::vector<long> AutoSort(const std::vector<long>& hand) {
    if (!IsHand(hand)) {
        return {};
    }
    std::vector<long> rest = SortedAscending(hand);
    Chi a = FindChi5(rest);
    RemoveCards(rest, a.cards);
    Chi b = FindChi5(rest);
    RemoveCards(rest, b.cards);
    Chi c = FindChi3(rest);
    RemoveCards(rest, c.cards);
    // Rows found short (a four, a pair...) take the highest leftovers; their categories stay as found.
    FillRow(a, rest, CHI5_SIZE);
    // If a was a four of a kind, b a pair and c three high cards, 4 cards were left over: a took
    // the highest, and b takes the other three here.
    FillRow(b, rest, CHI5_SIZE);
    FillRow(c, rest, CHI1_SIZE);
    // The row found first can still be the weaker: FindFlush takes the first class with five
    // cards, so b may hold a higher flush. The weaker row has to go in the middle.
    const bool aWeaker = a.CompareTo(b) < 0;
    const Chi& middle = aWeaker ? a : b;
    const Chi& bottom = aWeaker ? b : a;
    std::vector<long> suggested = c.cards;
    suggested.insert(suggested.end(), middle.cards.begin(), middle.cards.end());
    suggested.insert(suggested.end(), bottom.cards.begin(), bottom.cards.end());
    return suggested;
}

// Fills suggested when it holds fewer than CHI5_SIZE cards, then copies it into hand. A longer
// suggestion is used as given, without comparing its cards with hand, so the caller has to empty
// it for a new deal. On failure hand stays unchanged.
bool XepBai(std::vector<long>& hand, std::vector<long>& suggested) {
    if (suggested.size() < CHI5_SIZE) {
        suggested = AutoSort(hand);
    }
    if (!IsHand(suggested)) {
        return false;
    }
    hand = suggested;
    return true;
}

bool DoiChi(std::vector<long>& hand) {
    if (!IsHand(hand)) {
        return false;
    }
    // Both blocks have CHI5_SIZE cards, so the rotation swaps middle and bottom and keeps the
    // order inside each; a second call restores the hand. The top row is not touched.
    std::rotate(hand.begin() + CHI1_SIZE, hand.begin() + CHI1_SIZE + CHI5_SIZE, hand.end());
    return true;
}

// The rows keep their places and each takes the order SapXep gives it. RowsOf works on copies and
// hand is replaced at the end, so a refused hand stays as it was.
bool XepBaiConfirm(std::vector<long>& hand) {
    if (!IsHand(hand)) {
        return false;
    }
    std::vector<long> ordered;
    ordered.reserve(HAND_SIZE);
    for (const Chi& row : RowsOf(hand)) {
        const std::vector<long> cards = row.SapXep();
        ordered.insert(ordered.end(), cards.begin(), cards.end());
    }
    hand = std::move(ordered);
    return true;
}

RowTexts HienTen3Chi(const std::vector<long>& hand) {
    RowTexts texts;
    if (!IsHand(hand)) {
        return texts;
    }
    const std::array<Chi, 3> rows = RowsOf(hand);
    // Strength may stay level or rise from top to bottom but not fall: a pair on top of a
    // high-card middle row sets binhLung alone, without the three row texts.
    if (rows[0].CompareTo(rows[1]) > 0 || rows[1].CompareTo(rows[2]) > 0) {
        texts.binhLung = "Binh lủng";
        return texts;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // TYPE_NAMES is indexed by category, so its order must match PairType.
        texts.chi[i] = "Chi " + std::to_string(i + 1) + ": " + TYPE_NAMES[rows[i].category];
    }
    return texts;
}

}  // namespace BinhRules
