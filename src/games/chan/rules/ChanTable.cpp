/*
 * Turns the state of a Chan table into values a caller applies: button bits, card coordinates,
 * seat numbers and selection flags. The functions keep no state and change none of their
 * arguments, so calls may come in any order. Both seat lookups share one search with different
 * predicates, and the hint's selection builds on GoiY. PlaceNewcomer and CompactSeats return
 * plans, which work only if the copies are carried out in order before the listed seats are
 * emptied and the newcomer is seated.
 */
#include "games/chan/rules/ChanTable.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "games/chan/rules/ChanCard.h"
#include "games/chan/rules/ChanRules.h"

namespace chan {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPilesPerRow = 6;

float Radians(float degrees) {
    return static_cast<float>(degrees * kPi / 180.0);
}

bool IsSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

// Seats filtered out in the first pass do not count towards `lowest`, so the fallback picks among
// the active (and, if asked, ready) ones.
Found Find(const Seats& seats, const std::function<bool(const SeatInfo&)>& matches, bool readyOnly,
           bool playing, bool fallback) {
    int lowest = 999;
    for (int i = 0; i < kSeatCount; ++i) {
        const SeatInfo& s = seats[static_cast<size_t>(i)];
        if (!s.active || (readyOnly && !s.ready)) {
            continue;
        }
        if (matches(s)) {
            return {i, false};
        }
        lowest = std::min(lowest, s.serverIndex);
    }
    // This second pass tests neither `active` nor `ready`; it takes the first seat whose key
    // matches and tells the caller to mark it ready.
    if (readyOnly && playing) {
        for (int i = 0; i < kSeatCount; ++i) {
            if (matches(seats[static_cast<size_t>(i)])) {
                return {i, true};
            }
        }
    }
    if (!fallback) {
        return {};
    }
    // If the first pass examined no seat, `lowest` is still 999, no ordinary server index equals
    // it, and the result is seat 0.
    for (int i = 0; i < kSeatCount; ++i) {
        if (seats[static_cast<size_t>(i)].serverIndex == lowest) {
            return {i, false};
        }
    }
    return {0, false};
}

// The group of eaten cards that starts at `i`: four of one kind when the seat took cards by chíu,
// otherwise a pair (or the last card alone).
size_t GroupSize(const std::vector<int>& eaten, size_t i, bool tookChiu) {
    // `i` must be below eaten.size(), or the subtraction at the end wraps round. The IsCardId test
    // keeps four unknown cards from counting as one kind. Two cards are grouped by position alone,
    // whether or not they match.
    if (tookChiu && i + 3 < eaten.size() && IsCardId(eaten[i])) {
        const int kind = CardKind(eaten[i]);
        if (CardKind(eaten[i + 1]) == kind && CardKind(eaten[i + 2]) == kind && CardKind(eaten[i + 3]) == kind) {
            return 4;
        }
    }
    return std::min<size_t>(2, eaten.size() - i);
}

}  // namespace

unsigned StateButtons(int playerState) {
    switch (playerState) {
        case kStateDrawOrEat:
            return kBtnDraw | kBtnEat;
        case kStateEatOrPass:
            return kBtnEat | kBtnPass;
        case kStateMustThrow:
            return kBtnThrow;
        case kStateChiuOffered:
            return kBtnChiu | kBtnSkipChiu;
        case kStateWinOffered:
            return kBtnU | kBtnSkipU;
        default:
            return 0;
    }
}

// Unlike StateButtons this also weighs the stock: with one card or none left, state 2 changes
// nothing at all, while state 6 offers no chíu but still hides the other four buttons.
ButtonChange TurnButtonChange(bool localTurn, int playerState, int cardsRemain) {
    ButtonChange change;
    if (!localTurn) {
        change.hidden = kBtnThrow | kBtnEat | kBtnDraw | kBtnPass | kBtnChiu | kBtnSkipChiu;
        return change;
    }
    switch (playerState) {
        case kStateDrawOrEat:
            change.shown = kBtnEat | kBtnDraw;
            change.hidden = kBtnStock | kBtnThrow | kBtnPass;
            change.vibrates = true;
            break;
        case kStateEatOrPass:
            if (cardsRemain >= 2) {
                change.shown = kBtnEat | kBtnPass;
                change.vibrates = true;
            }
            break;
        case kStateMustThrow:
            change.shown = kBtnThrow;
            break;
        case kStateChiuOffered:
            if (cardsRemain > 1) {
                change.shown = kBtnChiu | kBtnSkipChiu;
                change.vibrates = true;
            }
            change.hidden = kBtnThrow | kBtnDraw | kBtnEat | kBtnPass;
            break;
        default:
            break;
    }
    return change;
}

// The stock limit for state 2 must stay equal to the one in TurnButtonChange (>= 2 there, > 1
// here), or a refusal would give back buttons the turn never offered.
unsigned RefusedEatButtons(int playerState, int cardsRemain) {
    if (playerState == kStateDrawOrEat) {
        return kBtnEat | kBtnDraw;
    }
    if (playerState == kStateEatOrPass && cardsRemain > 1) {
        return kBtnEat | kBtnPass;
    }
    return 0;
}

// A pot of 100 with stake 10 and 4 shares gives 100 / 4 + 10 = 35. Testing the share count first
// also rules out a division by zero.
double Contribution(double pot, double stake, int seatsWithShare) {
    if (seatsWithShare > 0 && pot != 0) {
        return pot / seatsWithShare + stake;
    }
    return stake;
}

// The angles are symmetric about 0: for n = 3 they are -13, 0 and 13 degrees, and a lone card
// stands upright at 0.
float FanAngle(int n, int i) {
    return 6.5f - static_cast<float>(n) * 6.5f + 13.0f * static_cast<float>(i);
}

Place FanPlace(int n, int i, float width, float height, float scale) {
    const float a = FanAngle(n, i);
    const float r = Radians(a);
    return {width / 2 + 240 * scale * std::sin(r), height - 290 * scale - 240 * scale * std::cos(r), a};
}

// Screen y grows downwards, so an upright card (rotation 0) moves by (0, -40 s), straight up.
Place SelectionOffset(float rotation, float scale) {
    const float r = Radians(rotation);
    return {40 * scale * std::sin(r), -40 * scale * std::cos(r), rotation};
}

SeatPiles PileAnchors(int seat, float sx, float sy, float width, float s, size_t eatenCount, bool chiuGroup,
                      size_t drawnCount, float stepY) {
    switch (seat) {
        case 1:
            return {{sx, sy - 270 * s, -1}, {sx - 250 * s, sy, -1}};
        case 2:
            return {{sx + 340 * s, sy, 1}, {sx - 190 * s, sy, -1}};
        case 3:
            return {{sx - 140 * s, sy - 270 * s, 1}, {sx + 120 * s, sy, 1}};
        default:
            break;
    }
    // Seat 0, and any number other than 1 to 3, is laid out around the middle of the width; `sx`
    // plays no part here.
    SeatPiles piles{{width / 2 - 450 * s, sy - 120 * s, 1}, {width / 2 + 450 * s, sy - 120 * s, 1}};
    // Twelve cards in pairs fill one row of six groups, so the thirteenth starts a second row and
    // the area needs the extra height.
    if (eatenCount > 12 || chiuGroup) {
        piles.eaten.y -= 120 * s;
    }
    if (drawnCount >= 7) {
        // The integer division counts the extra rows: 7 to 12 cards give 1, 13 gives 2.
        piles.drawn.y -= static_cast<float>((drawnCount - 1) / 6) * stepY;
    }
    return piles;
}

// Returns one place per eaten card, in the order of `eaten`. With a group of four in column 0 and
// five pairs after it, the next pair wraps to row 1, finds column 0 blocked and lands in column 1,
// two steps down.
std::vector<Place> EatenPlaces(const std::vector<int>& eaten, bool tookChiu, PileArea area, float stepX,
                               float stepY) {
    std::vector<Place> places;
    std::array<bool, kPilesPerRow> blocked{};
    int column = 0;
    int row = 0;
    size_t i = 0;
    while (i < eaten.size()) {
        // A column under a group of four is passed over, unless every column is.
        const bool anyFree = std::find(blocked.begin(), blocked.end(), false) != blocked.end();
        // The loop ends because `anyFree` guarantees an open column; with all six blocked it is
        // skipped, and the plain wrap below keeps the column in range.
        while (anyFree && (column >= kPilesPerRow || blocked[static_cast<size_t>(column)])) {
            if (column >= kPilesPerRow) {
                column = 0;
                ++row;
            } else {
                ++column;
            }
        }
        if (column >= kPilesPerRow) {
            column = 0;
            ++row;
        }
        const size_t size = GroupSize(eaten, i, tookChiu);
        const float x = area.x + static_cast<float>(area.direction * column) * stepX;
        const float y = area.y + static_cast<float>(row) * 2 * stepY;
        for (size_t k = 0; k < size; ++k) {
            places.push_back({x, y + static_cast<float>(k) * stepY, 0});
        }
        if (size == 4) {
            // Four cards reach two steps further down than a pair, into the next row. The mark is
            // never cleared, so the column stays closed for all later rows.
            blocked[static_cast<size_t>(column)] = true;
        }
        ++column;
        i += size;
    }
    return places;
}

std::vector<Place> DrawnPlaces(size_t count, PileArea area, float stepX, float stepY) {
    std::vector<Place> places;
    for (size_t i = 0; i < count; ++i) {
        const auto column = static_cast<float>(i % kPilesPerRow);
        const auto row = static_cast<float>(i / kPilesPerRow);
        places.push_back({area.x + static_cast<float>(area.direction) * column * stepX, area.y + row * stepY, 0});
    }
    return places;
}

Found FindByIndex(const Seats& seats, int index, bool readyOnly, bool playing, bool fallback) {
    return Find(
        seats, [index](const SeatInfo& s) { return s.serverIndex == index; }, readyOnly, playing, fallback);
}

Found FindByName(const Seats& seats, const std::string& name, bool readyOnly, bool playing, bool fallback) {
    // An empty name must not match seats that carry no name, so the search runs with a predicate
    // that never matches, leaving just the fallback.
    if (name.empty()) {
        return fallback ? Find(
                              seats, [](const SeatInfo&) { return false; }, readyOnly, playing, true)
                        : Found{};
    }
    return Find(
        seats, [&name](const SeatInfo& s) { return s.name == name; }, readyOnly, playing, fallback);
}

// With localIndex 0, opponents 1, 2 and 3 arriving in that order end on seats 1, 2 and 3: 1 sits
// on seat 2, then moves to seat 1 as 2 takes seat 3, then 2 moves to seat 2 as 3 takes seat 3.
Placement PlaceNewcomer(int placedBefore, int localIndex) {
    Placement p;
    switch (placedBefore) {
        case 1:
            p.target = 2;
            p.emptied = {1, 3};
            break;
        case 2:
            if (localIndex == 1) {
                p.copies = {{3, 2}};
                p.target = 1;
            } else {
                p.copies = {{1, 2}};
                p.target = 3;
            }
            p.emptied = {2};
            break;
        // Nothing needs emptying here: the newcomer takes over the seat just copied from, or seat
        // 2, which the previous step left free.
        case 3:
            if (localIndex == 0 || localIndex == 3) {
                p.copies = {{2, 3}};
                p.target = 3;
            } else if (localIndex == 1) {
                p.target = 2;
            } else if (localIndex == 2) {
                p.copies = {{2, 1}};
                p.target = 1;
            }
            break;
        default:
            break;
    }
    return p;
}

Placement CompactSeats(const Seats& seats, int placed) {
    const auto empty = [&seats](int seat) {
        return IsSeat(seat) && seats[static_cast<size_t>(seat)].serverIndex == -1;
    };
    // A move is made only when it brings a player: an empty source would wipe the seat it lands on.
    const auto move = [&](int to, int from) {
        Placement p;
        if (!empty(from)) {
            p.copies = {{to, from}};
            p.emptied = {from};
        }
        return p;
    };
    // `placed` includes the local player, so 2 means one opponent, brought to seat 2 from either
    // side, and 3 means two, where the one on seat 2 moves to the vacant side. Players already in
    // position yield an empty plan.
    if (placed == 2) {
        if (empty(1)) {
            return move(2, 3);
        }
        if (empty(3)) {
            return move(2, 1);
        }
    } else if (placed == 3) {
        if (empty(1)) {
            return move(1, 2);
        }
        if (empty(3)) {
            return move(3, 2);
        }
    }
    return {};
}

std::vector<bool> HintSelection(const std::vector<int>& hand, int turnCard, const std::vector<bool>& selected) {
    std::vector<bool> result(hand.size(), false);
    const int hinted = GoiY(hand, turnCard);
    if (hinted >= 0) {
        result[static_cast<size_t>(hinted)] = true;
        return result;
    }
    // Nothing matches: the walk leaves every single card unselected and every pair as it was.
    size_t i = 0;
    // Pairs are found as in GoiY's own walk, from the first card on: of three neighbours with one
    // number, the first two are the pair and the third is single. `selected` may be shorter than
    // the hand; missing entries count as unselected.
    while (i < hand.size()) {
        if (IsCardId(hand[i]) && i + 1 < hand.size() && IsCardId(hand[i + 1]) &&
            CardNumber(hand[i]) == CardNumber(hand[i + 1])) {
            for (size_t k = i; k < i + 2; ++k) {
                result[k] = k < selected.size() && selected[k];
            }
            i += 2;
            continue;
        }
        ++i;
    }
    return result;
}

}  // namespace chan
