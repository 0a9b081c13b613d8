/*
 * Holds the table's decisions as functions that keep no state between calls: each works from its
 * arguments alone, and only AppendHistory changes one of them. Coin faces become doors and a
 * parity, which feeds the history; a tap, the cash and the stake become a bet verdict or a list of
 * amounts; the round's state becomes button flags. PlanRoundStart returns seats and entry indices
 * instead of moving anybody, so the caller has to carry out the plan.
 */
#include "games/xocdia/rules/XocDiaRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace XocDiaRules {

using namespace ConstantXocDia;

// ---- result

int PatternDoor(int nguaCount) {
    switch (nguaCount) {
        case 0:
            return CUA_4_XAP;
        case 1:
            return CUA_3_XAP;
        case 3:
            return CUA_3_NGUA;
        case 4:
            return CUA_4_NGUA;
        // Two ngửa faces land here: such a round lights a parity door but no pattern door.
        default:
            return -1;
    }
}

RoundResult ReadResult(const std::vector<int>& faces) {
    RoundResult result;
    if (faces.size() < static_cast<size_t>(COIN_COUNT)) {
        return result;
    }
    for (int i = 0; i < COIN_COUNT; ++i) {
        result.nguaCount += IsNgua(faces[static_cast<size_t>(i)]) ? 1 : 0;
    }
    // Every face that is not ngửa is xấp: the parity counts those, as the doors are labelled.
    const int xapCount = COIN_COUNT - result.nguaCount;
    // Faces 1, 0, 0, 0 give one ngửa and three xấp: odd, so parity door 1 and pattern door 3.
    result.valid = true;
    result.parity = xapCount % 2 == 1 ? KET_QUA_LE : KET_QUA_CHAN;
    result.parityDoor = result.parity == KET_QUA_LE ? CUA_LE : CUA_CHAN;
    result.patternDoor = PatternDoor(result.nguaCount);
    return result;
}

// ---- history

void AppendHistory(std::vector<int>& history, int parity) {
    // A loop rather than a single erase, so a history that arrives longer than the limit is
    // trimmed as well.
    while (history.size() >= static_cast<size_t>(HISTORY_SIZE)) {
        history.erase(history.begin());
    }
    history.push_back(parity);
}

std::vector<int> KeepNewestHistory(const std::vector<int>& history) {
    const size_t keep = std::min(history.size(), static_cast<size_t>(HISTORY_SIZE));
    return std::vector<int>(history.end() - static_cast<std::ptrdiff_t>(keep), history.end());
}

Cell HistoryCell(int index) {
    // Entries fill a column downward before the next one starts: index 5 is column 1, row 1,
    // giving x 51 + 25 = 76 and y -112 + 27 = -85.
    return Cell{51 + 25 * (index / 4), -112 + 27 * (index % 4)};
}

// ---- chips and bets

int ChipMultiplier(const std::vector<int>& multipliers, int chip) {
    if (chip < 0 || static_cast<size_t>(chip) >= multipliers.size()) {
        return 0;
    }
    return multipliers[static_cast<size_t>(chip)];
}

int ChipIndexOf(const std::vector<int>& multipliers, int mucCuoc) {
    const auto it = std::find(multipliers.begin(), multipliers.end(), mucCuoc);
    return static_cast<int>(it - multipliers.begin());
}

BetCheck CheckBet(const BetInput& in) {
    // The order of the checks decides which message a tap gets: a tap outside the betting state
    // stays silent even when the bet limit is reached. The negated comparisons here and below also
    // turn away a NaN, which fails every comparison.
    if (!IsDoor(in.door) || in.state != 2 || !(in.cash > 0)) {
        return BetCheck::Ignore;
    }
    if (in.ownBets >= MAX_OWN_BETS) {
        return BetCheck::TooMany;
    }
    if (!(in.cash >= in.chipValue) || !(in.chipValue > 0)) {
        return BetCheck::NotEnough;
    }
    if (!in.playerBanker && !IsParityDoor(in.door)) {
        return BetCheck::SystemBanker;
    }
    return BetCheck::Send;
}

// ---- the banker's choice phase

double PickerMaximum(Pick pick, int door, const ChoiceAmounts& amounts) {
    if (!IsParityDoor(door)) {
        return 0;
    }
    const bool offer = pick == Pick::BanCua || pick == Pick::MuaCua;
    return offer ? amounts.onOffer[door] : amounts.surplus[door];
}

std::vector<double> AmountList(Pick pick, double maximum, double cash, double stake) {
    std::vector<double> list;
    if (!(stake > 0) || !(maximum > 0) || !std::isfinite(maximum)) {
        return list;
    }
    const bool ownPick = pick == Pick::MuaCua || pick == Pick::ThemCua;
    if (ownPick && maximum > cash) {
        // Rounds the cash down to whole stakes: cash 1250 at stake 100 caps the maximum at 1200.
        // Cash below one stake leaves 0 and so an empty list.
        maximum = cash - std::fmod(cash, stake);
        if (!(maximum > 0)) {
            return list;
        }
    }
    if (std::fmod(maximum, stake) != 0) {
        return list;
    }
    const double n = maximum / stake;
    const auto add = [&list](double value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) {
            list.push_back(value);
        }
    };
    // For maximum 300 at stake 100, n is 3 and the factors give 0, 1 and 2 whole stakes, so the
    // list is 100, 200, 300. A maximum of a single stake yields just that stake.
    for (const double factor : {0.25, 0.5, 0.75}) {
        const double stakes = std::floor(n * factor);
        if (stakes > 0) {
            add(stakes * stake);
        }
    }
    add(maximum);
    return list;
}

const char* PickCommand(Pick pick) {
    switch (pick) {
        case Pick::BanCua:
            return "CAI_BAN_CUA";
        case Pick::ThuaCua:
            return "CAI_THUA_CUA";
        case Pick::MuaCua:
            return "PLAYER_MUA_CUA";
        case Pick::ThemCua:
            return "PLAYER_THEM_CUA";
    }
    return "";
}

// ---- action buttons

ButtonState GetButtonState(const ButtonInput& in) {
    ButtonState out;
    // The banker's branch returns early, so the door, repeat and lamCai flags keep their false
    // defaults: a local banker cannot tap a door to bet.
    if (in.localBanker) {
        out.huyLamCaiShown = true;
        out.huyLamCaiTouch = in.state == 0;
        out.moBatShown = in.state == 3 && !in.bankerHasChosen;
        out.canCuaShown = out.moBatShown && in.balanceAllowed;
        return out;
    }
    out.repeatShown = in.state == 2 && in.ownBets == 0 && in.previousBets > 0;
    out.doorsTouch = in.state == 2;
    out.lamCaiShown = true;
    out.lamCaiTouch = in.state == 0 && !in.playerBanker && in.playerCount >= 2;
    return out;
}

// ---- door labels

std::string RateLabel(double rate) {
    char text[64];
    if (rate == std::floor(rate)) {
        std::snprintf(text, sizeof text, "1:%.0lf", rate);
    } else {
        std::snprintf(text, sizeof text, "1:%.1lf", rate);
    }
    return text;
}

std::vector<DoorLabel> DoorLabels(const std::vector<float>& rates) {
    std::vector<DoorLabel> labels;
    // The rates may be fewer than the doors: four rates label doors 2 and 3, two or fewer label
    // none.
    const int last = std::min(static_cast<int>(rates.size()), static_cast<int>(CUA_COUNT));
    for (int door = CUA_4_XAP; door < last; ++door) {
        labels.push_back(DoorLabel{door, RateLabel(rates[static_cast<size_t>(door)])});
    }
    return labels;
}

// ---- refused answers

Failure FailureChannel(const std::string& command) {
    if (command == "GAME_STATE") {
        return Failure::Lobby;
    }
    if (command == "PLAYER_DAT_CUOC") {
        return Failure::Silent;
    }
    if (command == "PLAYER_THEM_CUA") {
        return Failure::MessageBox;
    }
    return Failure::Toast;
}

// ---- round start seating

SeatingPlan PlanRoundStart(const std::vector<std::string>& seatNames, const std::vector<std::string>& entries,
                           const std::string& localName, const std::function<int(int)>& draw) {
    SeatingPlan plan;
    const int seats = std::min(static_cast<int>(seatNames.size()), SEAT_COUNT);
    std::vector<int> free;
    // Seat 0 is left out from the start, so it can be neither cleared nor given to a newcomer.
    for (int seat = 1; seat < seats; ++seat) {
        free.push_back(seat);
    }
    // A name listed twice is placed once.
    std::vector<std::string> seen;
    std::vector<size_t> rest;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = entries[i];
        if (name.empty() || std::find(seen.begin(), seen.end(), name) != seen.end()) {
            continue;
        }
        seen.push_back(name);
        // Searching only the seats still free means a seat is matched at most once; what is left
        // in `free` afterwards holds nobody from the list.
        const auto kept = std::find_if(
            free.begin(), free.end(), [&](int seat) { return seatNames[static_cast<size_t>(seat)] == name; });
        if (kept != free.end()) {
            free.erase(kept);
        } else {
            rest.push_back(i);
        }
    }
    // Copied before newcomers use up `free`, so a seat handed to a newcomer is also listed as
    // cleared. The caller should clear first and seat afterwards.
    plan.cleared = free;
    if (rest.empty()) {
        return plan;
    }
    plan.finished = true;
    size_t next = 0;
    for (; next < rest.size() && !free.empty(); ++next) {
        // The local player's entry is passed over without using up a free seat.
        if (entries[rest[next]] == localName) {
            continue;
        }
        const int count = static_cast<int>(free.size());
        // Without a draw function the lowest free seat is taken. The loop condition keeps `count`
        // at 1 or more, so the clamp's range is valid.
        const int pick = std::clamp(draw ? draw(count) : 0, 0, count - 1);
        plan.newcomers.emplace_back(free[static_cast<size_t>(pick)], rest[next]);
        free.erase(free.begin() + pick);
    }
    // Carries on where the seating stopped, so entries are seated in list order and only those
    // left once the seats run out become seatless.
    for (; next < rest.size(); ++next) {
        if (entries[rest[next]] != localName) {
            plan.seatless.push_back(rest[next]);
        }
    }
    return plan;
}

int PoorestSeat(const std::vector<double>& seatCash) {
    int poorest = -1;
    const int seats = std::min(static_cast<int>(seatCash.size()), SEAT_COUNT);
    for (int seat = 1; seat < seats; ++seat) {
        // The strict comparison keeps the earlier seat on a tie: cash 1, 5, 3, 3 for seats 0 to 3
        // gives seat 2, as seat 0 is not considered.
        if (poorest < 0 || seatCash[static_cast<size_t>(seat)] < seatCash[static_cast<size_t>(poorest)]) {
            poorest = seat;
        }
    }
    return poorest;
}

}  // namespace XocDiaRules
