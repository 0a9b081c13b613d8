/*
 * Maps a turn's phase to the set of buttons the board then shows, starting from all hidden.
 */
#include "games/tala/TaLaTurns.h"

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
        // Exactly three: with any other count both stay hidden.
        shown.send = shown.layDown = ownDiscards == 3;
    }
    return shown;
}

CTurnButtons ButtonsAfterLayDown() {
    CTurnButtons shown;
    shown.discard = shown.send = shown.layDown = true;
    return shown;
}

}  // namespace tala
