/*
 * Builds the raise list from stake and money, turns the picked entry back into a request, and
 * rates a revealed hand. The list's last entry is the all-in amount and the request recognises all
 * in by comparing with it, so both steps need the same list. For a hand, the kind is decided first
 * and the points are worked out only when no kind applies. Nothing is kept between calls.
 */
#include "games/betting/rules/LiengRules.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "games/betting/rules/BettingCards.h"
#include "games/betting/rules/ConstantLieng.h"

namespace LiengRules {
namespace {

constexpr long kJack = 11;
constexpr long kKing = 13;
constexpr long kAce = 14;

long PointsOf(long value) {
    if (value == kAce) {
        return 1;
    }
    return value <= 9 ? value : 0;
}

bool IsFace(long value) {
    return value >= kJack && value <= kKing;
}

}  // namespace

std::vector<double> GetRaiseList(double stake, double follow, double money) {
    std::vector<double> list;
    for (int rate : ConstantLieng::Constants::BET_BUTTON_RATE) {
        const double amount = stake * rate;
        // Stake 100, follow 200 and money 600 keep 100, 200 and 300; 400 would use up the money,
        // so the loop ends and all in, also 400, follows.
        if (!(follow + amount < money)) {
            break;
        }
        list.push_back(amount);
    }
    list.push_back(money - follow);
    return list;
}

RaiseRequest GetRaiseRequest(const std::vector<double>& list, int chosenIndex) {
    RaiseRequest request;
    if (chosenIndex < 0 || static_cast<size_t>(chosenIndex) >= list.size()) {
        return request;
    }
    if (list[static_cast<size_t>(chosenIndex)] == list.back()) {
        request.kind = RaiseRequest::kAllIn;
        return request;
    }
    request.kind = RaiseRequest::kRaise;
    request.betRateIndex = chosenIndex;
    return request;
}

std::vector<long> GetListValue(const std::vector<long>& codes) {
    return BettingCards::Deck52Values(codes);
}

long GetScore(const std::vector<long>& codes) {
    long sum = 0;
    for (long value : GetListValue(codes)) {
        sum += PointsOf(value);
    }
    // King, 9 and 8 give 0 + 9 + 8 = 17, so 7 points.
    return sum % 10;
}

int GetPairType(const std::vector<long>& codes) {
    if (codes.size() != 3 || !BettingCards::IsDeck52Hand(codes)) {
        return kPoints;
    }
    // Values never fall as codes rise, so sorting the codes sorts the values too.
    std::array<long, 3> c = {codes[0], codes[1], codes[2]};
    std::sort(c.begin(), c.end());
    const long x1 = BettingCards::CeilQuarter(c[0]);
    const long x2 = BettingCards::CeilQuarter(c[1]);
    const long x3 = BettingCards::CeilQuarter(c[2]);
    if (x1 == x3) {
        return kThreeOfAKind;
    }
    // c1 + 48 is the ace of the suit of the 2 and 3, so A-2-3 of one suit counts.
    if (c[1] == c[0] + 4 && (c[2] == c[0] + 8 || c[2] == c[0] + 48)) {
        return kRunOneSuit;
    }
    // The ace sorts last: A-2-3 reads 2, 3, 14 and passes through x1 + 12, while K-A-2 reads 2,
    // 13, 14 and fails.
    if (x2 == x1 + 1 && (x3 == x1 + 2 || x3 == x1 + 12)) {
        return kRun;
    }
    // J-Q-K has already returned as a run, so only faces such as J-J-K get here.
    if (IsFace(x1) && IsFace(x2) && IsFace(x3)) {
        return kFaces;
    }
    return kPoints;
}

ScoreText GetScoreText(const std::vector<long>& codes) {
    ScoreText score;
    if (codes.empty() || !BettingCards::IsDeck52Hand(codes)) {
        return score;
    }
    const int kind = GetPairType(codes);
    score.color = ConstantLieng::Constants::PAIR_COLOR[kind];
    if (kind != kPoints) {
        score.text = ConstantLieng::Constants::TEN_PAIR[kind];
        return score;
    }
    char text[32];
    std::snprintf(text, sizeof text, ConstantLieng::Constants::SCORE_FORMAT, GetScore(codes));
    score.text = text;
    return score;
}

}  // namespace LiengRules
