/*
 * Pure calculations for the Ba Cay table: the amounts that can be bet, where and how bets are
 * shown, and the wording of a hand's score. The functions keep no state and do not depend on each
 * other, apart from the pair GetBetList and GetBetRate, where the rate follows from an entry's
 * place in the list. The hand functions return an empty result for cards that IsBaCayHand rejects.
 */
#include "games/betting/rules/BaCayRules.h"

#include <cmath>
#include <cstdio>

#include "games/betting/rules/BettingCards.h"

namespace BaCayRules {
namespace {

constexpr int kMaxRate = 5;
// Also fixes the size of kSuitWords, which is indexed directly by rank and leaves slot 0 empty.
constexpr int kTopSuitRank = 4;
constexpr long kAce = 1;

// Suit words by rank 1 to 4.
constexpr const char* kSuitWords[kTopSuitRank + 1] = {"", "bích", "tép", "cơ", "rô"};

// The ace is the lowest card for the points but counts as 10 when the top card is chosen.
long TopValue(long code) {
    const long value = BettingCards::CeilQuarter(code);
    return value == kAce ? 10 : value;
}

// The suit decides first and the value only within one suit: a 2 of rank 4 beats a 9 of rank 3,
// while in the same suit the ace, taken as 10, beats the 9. An equal card does not count as above.
bool IsAboveTop(long code, long top) {
    const int rank = BettingCards::BaCaySuitRank(code);
    const int topRank = BettingCards::BaCaySuitRank(top);
    return rank > topRank || (rank == topRank && TopValue(code) > TopValue(top));
}

}  // namespace

// Multiples of the stake, up to five, that the cash covers in full. A stake of 100 and cash of 350
// give 100, 200 and 300; cash below the stake gives an empty list.
std::vector<double> GetBetList(double stake, double cash) {
    std::vector<double> list;
    for (int rate = 1; rate <= kMaxRate; ++rate) {
        const double amount = stake * rate;
        if (cash < amount) {
            break;
        }
        list.push_back(amount);
    }
    return list;
}

int GetBetRate(const std::vector<double>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return 0;
    }
    // Entry i of GetBetList is the stake times i + 1, so index 2 means rate 3. A rate of 0
    // therefore stands for no valid choice.
    return index + 1;
}

// Splits the change into a size and a direction: from 100 to 300 gives 200 and true, from 300 to
// 100 gives 200 and false. No change gives 0 and false.
BetFlight GetBetFlight(double total, double current) {
    const double delta = total - current;
    return BetFlight{std::fabs(delta), delta > 0};
}

double GetSideBetAmount(double stake, int rate) {
    return stake * rate;
}

// Picks the other party's seat when the own seat takes part. With own seat 2, both 2 to 5 and 5 to
// 2 give 5; a bet between others, 1 to 4, gives the receiving seat 4.
int GetSideBetPanelSeat(int fromSeat, int toSeat, int ownSeat) {
    return toSeat != ownSeat ? toSeat : fromSeat;
}

double GetPotEntryAmount(double stake) {
    return stake * 3;
}

bool KeepsTotalBetAtFinish(int seat, int dealerSeat) {
    return seat == dealerSeat;
}

std::vector<long> GetListValue(const std::vector<long>& codes) {
    std::vector<long> values;
    if (!BettingCards::IsBaCayHand(codes)) {
        return values;
    }
    values.reserve(codes.size());
    for (long code : codes) {
        // The ace stays 1 here, and the values keep the order of the codes.
        values.push_back(BettingCards::CeilQuarter(code));
    }
    return values;
}

std::string GetScoreText(const std::vector<long>& codes) {
    // The empty test protects codes.front() below.
    if (codes.empty() || !BettingCards::IsBaCayHand(codes)) {
        return std::string();
    }
    long sum = 0;
    long top = codes.front();
    for (long code : codes) {
        sum += BettingCards::CeilQuarter(code);
        if (IsAboveTop(code, top)) {
            top = code;
        }
    }
    // Only the last digit of the sum counts, and a 0 is read as 10: 2 + 3 + 9 = 14 gives 4, while
    // 9 + 9 + 2 = 20 gives 10.
    const int points = sum % 10 == 0 ? 10 : static_cast<int>(sum % 10);
    const long topValue = BettingCards::CeilQuarter(top);
    const int topRank = BettingCards::BaCaySuitRank(top);
    char text[64];
    // The ace of the highest suit has its own wording. Otherwise the top card follows the points:
    // 2, 3 and 9 with the 9 in rank 4 and the others lower give "4 nút 9 rô".
    if (topValue == kAce && topRank == kTopSuitRank) {
        std::snprintf(text, sizeof text, "%d Át cụ", points);
    } else if (topValue == kAce) {
        std::snprintf(text, sizeof text, "%d nút Át %s", points, kSuitWords[topRank]);
    } else {
        std::snprintf(text, sizeof text, "%d nút %ld %s", points, topValue, kSuitWords[topRank]);
    }
    return text;
}

}  // namespace BaCayRules
