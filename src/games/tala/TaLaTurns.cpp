#include "games/tala/TaLaTurns.h"

#include "games/tala/rules/TaLaActions.h"

namespace tala {

CTurnButtons TurnButtons(bool ownTurn, int playerState, bool canEat, int ownDiscards) {
    CTurnButtons shown;
    if (!ownTurn) {
        return shown;
    }
    if (playerState == 0) {
        shown.eat = canEat;
        shown.draw = true;
    } else {
        shown.discard = true;
        shown.send = shown.layDown = ownDiscards == 3;
    }
    return shown;
}

CTurnButtons ButtonsAfterLayDown() {
    CTurnButtons shown;
    shown.discard = shown.send = shown.layDown = true;
    return shown;
}

std::vector<CDiscardMove> RebalanceDiscards(std::vector<std::vector<long>>& discards, int loser, int players) {
    std::vector<CDiscardMove> moves;
    const int rows = static_cast<int>(discards.size());
    if (players > rows || loser < 1 || loser > players) {
        return moves;
    }
    const size_t level = discards[static_cast<size_t>(loser - 1)].size();
    int current = loser;
    for (int step = 0; step < players - 1; ++step) {
        const int before = TaLaRules::PreviousSeat(current, players);
        if (before < 1) {
            break;
        }
        std::vector<long>& giver = discards[static_cast<size_t>(before - 1)];
        if (giver.size() <= level) {
            break;
        }
        discards[static_cast<size_t>(current - 1)].push_back(giver.back());
        giver.pop_back();
        moves.push_back({before, current});
        current = before;
    }
    return moves;
}

}  // namespace tala
