/*
 * Answers layout and rule questions for the three betting tables from the arguments alone, keeping
 * no state between calls. Most choices branch on the table first, and Ba Cay often shares the
 * Lieng branch. An index or action outside a table's range yields an empty default instead of an
 * error.
 */
#include "games/betting/BettingTables.h"

#include <cmath>

#include "games/betting/rules/ConstantLieng.h"
#include "games/betting/rules/ConstantXiTo.h"
#include "net/ConstantCommon.h"

namespace betting {
namespace {

constexpr int kWhite = 0xF5F5F5;
constexpr int kViolet = 0xB86AF0;
constexpr int kOrange = 0xFFA300;

}  // namespace

int SeatCount(Table table) {
    return table == Table::XiTo ? 5 : 6;
}

SeatPlace SeatPlaceOf(Table table, int index, int width, int height, float s) {
    // Scales a design measure and drops the fraction, while w and h are already real pixels. With
    // s 0.5 and a height of 720, seat 0 stands at y 720 - 15 = 705.
    const auto px = [s](double v) { return static_cast<int>(v * s); };
    const int w = width;
    const int h = height;
    switch (table) {
        case Table::XiTo: {
            const SeatPlace places[5] = {
                {px(200), h - px(30), 0, 0},
                {px(210), h / 2 - px(200), 2, 0},
                {px(210), h / 2 + px(100), 2, 0},
                {px(1850), h / 2 - px(200), 3, 0},
                {px(1850), h / 2 + px(100), 3, 0},
            };
            return index >= 0 && index < 5 ? places[index] : SeatPlace();
        }
        case Table::Lieng:
        case Table::BaCay: {
            const bool lieng = table == Table::Lieng;
            const SeatPlace places[6] = {
                {px(lieng ? 200 : 150), h - px(30), 0, px(480)},
                {px(1850), h / 2 + px(150), 3, 0},
                {px(1850), h / 2 - px(150), 3, 0},
                {lieng ? w / 2 : w / 2 - px(60), h / 2 - px(350), lieng ? 1 : 2, 0},
                {px(210), h / 2 - px(150), 2, px(240)},
                {px(210), h / 2 + px(150), 2, px(240)},
            };
            return index >= 0 && index < 6 ? places[index] : SeatPlace();
        }
    }
    return SeatPlace();
}

std::string ActionText(Table table, int action) {
    if (table == Table::XiTo) {
        return action >= 0 && action < ConstantXiTo::ConstantXiTo::ACTION_COUNT
                   ? ConstantXiTo::ConstantXiTo::TEN_ACTION[action]
                   : "";
    }
    if (table == Table::Lieng) {
        return action >= 0 && action < ConstantLieng::Constants::ACTION_COUNT
                   ? ConstantLieng::Constants::TEN_ACTION[action]
                   : "";
    }
    return "";
}

int ActionColor(Table table, int action) {
    // Tested before the table because action 2 has the same colour everywhere. There is no range
    // check: an unknown action comes out white.
    if (action == 2) {
        return kViolet;
    }
    if (table == Table::XiTo) {
        return action >= 4 && action <= 9 ? kOrange : kWhite;
    }
    return action == 3 || action == 4 ? kOrange : kWhite;
}

CashEffect CashEffectOf(Table table, double amount, bool hasMessage, bool ownSeat, bool finished) {
    // An amount of exactly 1 is a win at Ba Cay but takes the losing branch at the other two. At
    // Lieng, 1 with a message on the own seat of an unfinished table gives effect 0 and
    // SOUND_LOSE.
    const bool win = table == Table::BaCay ? amount > 0 : amount > 1;
    CashEffect effect;
    if (win) {
        effect.effect = hasMessage ? (finished ? 1 : 3) : -1;
        if (ownSeat) {
            effect.sound = table == Table::XiTo ? SOUND_HA_BAI : SOUND_WINER;
        }
    } else {
        if (hasMessage) {
            if (table == Table::Lieng) {
                effect.effect = finished ? 2 : 0;
            } else {
                effect.effect = ownSeat ? 2 : 0;
            }
        }
        if (ownSeat) {
            effect.sound = SOUND_LOSE;
        }
    }
    return effect;
}

BetButtons XiToButtons(XiToTurn turn, double follow) {
    BetButtons b;
    b.fold = true;
    switch (turn) {
        case XiToTurn::NewRound:
        case XiToTurn::Checked:
            b.check = b.raise = true;
            break;
        case XiToTurn::RaisedOrCalled:
            b.call = true;
            break;
        case XiToTurn::Folded:
            // Only this case reads the amount to follow. Exactly 0 offers check and raise, and any
            // other value offers call, so call never appears together with check.
            b.check = b.raise = follow == 0;
            b.call = follow != 0;
            break;
    }
    return b;
}

BetButtons XiToSnapshotButtons(double follow) {
    return XiToButtons(XiToTurn::Folded, follow);
}

BetButtons LiengButtons(int ownAction) {
    BetButtons b;
    b.call = b.fold = true;
    b.raise = ownAction == 0;
    return b;
}

bool OffersSeatBets(int seatNumber, int ownSeat, int dealerSeat, int state, int players) {
    // Seats count from 1, so an own seat of 0 is not in the hand. With own seat 2, dealer 1, state
    // 2 and 4 players, seats 3 and 4 offer bets, while 1 and 2 do not.
    const bool ownInHand = ownSeat >= 1 && ownSeat <= players;
    return seatNumber >= 1 && seatNumber != ownSeat && seatNumber != dealerSeat && state == 2 && ownInHand &&
           ownSeat != dealerSeat;
}

int CountdownSeconds(float remaining) {
    // Written as a negation so that NaN also gives 0. Above that, halves round up: 0.4 gives 0,
    // 0.5 gives 1 and 2.5 gives 3.
    if (!(remaining > 0)) {
        return 0;
    }
    return static_cast<int>(std::lround(remaining));
}

}  // namespace betting
