#pragma once
// Constants of the Xoc Dia table: the six doors of the bowl and the parity of a round.

namespace ConstantXocDia {

// The doors a bet goes on: the two parity doors, then the four coin patterns by the number of ngửa
// faces (none, one, three, four).
enum XocDiaCuocType {
    CUA_CHAN = 0,    // "CHẴN": an even number of xấp faces
    CUA_LE = 1,      // "LẺ": an odd number of xấp faces
    CUA_4_XAP = 2,   // no ngửa face
    CUA_3_XAP = 3,   // one ngửa face
    CUA_3_NGUA = 4,  // three ngửa faces
    CUA_4_NGUA = 5,  // four ngửa faces
    CUA_COUNT = 6,
};

// The round's states as the server numbers them ("gameState").
enum XocDiaState {
    STATE_WAITING = 0,
    STATE_SHAKING = 1,
    STATE_BETTING = 2,
    STATE_CHOOSING = 3,
    STATE_FINISHED = 4
};

// The parity of a finished round, as the history keeps it.
enum XocDiaResult { KET_QUA_CHAN = 0, KET_QUA_LE = 1 };

// The coins of a round; a face of 1 is ngửa, any other value xấp.
inline constexpr int COIN_COUNT = 4;
inline constexpr int FACE_NGUA = 1;
// The chips of the selector.
inline constexpr int CHIP_COUNT = 5;
// Own bets a player may place in one round.
inline constexpr int MAX_OWN_BETS = 10;
// Rounds the history keeps and the panel shows.
inline constexpr int HISTORY_SIZE = 32;
// Seats of the table: the local player's and six others.
inline constexpr int SEAT_COUNT = 7;

constexpr bool IsDoor(int door) {
    return door >= 0 && door < CUA_COUNT;
}
constexpr bool IsParityDoor(int door) {
    return door == CUA_CHAN || door == CUA_LE;
}

}  // namespace ConstantXocDia
