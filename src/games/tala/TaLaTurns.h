#pragma once
// The Ta La table's decision that needs no widget: which turn buttons a phase offers.

#include <vector>

namespace tala {

// The turn buttons shown; every other one is hidden.
struct CTurnButtons {
    bool eat = false;      // "Ăn Bài"
    bool draw = false;     // "Bốc Bài"
    bool discard = false;  // "Đánh Bài"
    bool send = false;     // "Gửi Bài"
    bool layDown = false;  // "Hạ Phỏm"
    bool operator==(const CTurnButtons& o) const {
        return eat == o.eat && draw == o.draw && discard == o.discard && send == o.send &&
               layDown == o.layDown;
    }
};

// What a turn offers the own player: nothing in another player's turn; in the draw phase (player
// state 0) "Bốc Bài" and, when the card may be eaten, "Ăn Bài"; in the discard phase "Đánh Bài", and in
// the fourth turn (three own discards) also "Gửi Bài" and "Hạ Phỏm".
CTurnButtons TurnButtons(bool ownTurn, int playerState, bool canEat, int ownDiscards);
// After the own lay-down or send: "Hạ Phỏm", "Gửi Bài" and "Đánh Bài".
CTurnButtons ButtonsAfterLayDown();

}  // namespace tala
