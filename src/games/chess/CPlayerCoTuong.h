#pragma once
// The seat of both chess tables: CBasePlayer with the two clocks (the turn countdown and the time left
// for the whole game), the turn marker, and the row of enemy pieces the seat has taken. Seat 0 is the
// local player's (red's for a spectator), seat 1 the opponent's.
//
// The clocks' texts and colours come from TurnClock and PlayClock, which the seat's widgets only show.

#include <string>

#include "table/CBasePlayer.h"
#include "ui/CBox.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CPlayerCoTuong : public CBasePlayer {
public:
    static constexpr int TAKEN_MAX = 15;
    static constexpr int TAKEN_COLUMNS = 5;
    static constexpr int GREEN = 0x0BFF00;   // (11, 255, 0)
    static constexpr int YELLOW = 0xFFF61D;  // (255, 246, 29)
    static constexpr int RED = 0xC3150D;     // (195, 21, 13)

    // What a clock shows.
    struct Clock {
        std::string text;
        int color = GREEN;
    };
    // The turn countdown `t` of a turn `length` long: "--" in green off turn (t below 0), else the
    // rounded seconds, red below a quarter of the length, yellow below half of it, green otherwise.
    static Clock TurnClock(float t, float length);
    // The game clock: whole minutes and the remaining whole seconds, "m:s" without leading zeros
    // (a negative time shows 0:0).
    static std::string PlayClock(float t);
    // The taken-icon picture of `kind` for a seat of `side`: the taken pieces have the other colour
    // ("_den.png" for side 1, "_do.png" for side 2); kind 0 is the face-down piece. Empty for a seat
    // of no side or a kind outside 0 to 7.
    static std::string TakenPicture(int side, int kind);

    // The base seat at `scale`, then the clocks, the turn marker and the taken row.
    void CreatePlayer(float scale);
    // The base layout, then the chess widgets (style 3, the right seat, puts the marker left).
    void SetStyle(int style);
    // The seat's side and the table's turn length; the game values cleared.
    void SetPlayerExtraInfo(int side, float turnLength);
    // The taken icons hidden, game clock 0, turn countdown −1 ("--"), the turn marker hidden.
    void ClearGameInfo();
    void Leave();

    void SetTimeTurn(float t);
    float GetTimeTurn() const { return timeTurn_; }
    void SetTimePlay(float t);
    float GetTimePlay() const { return timePlay_; }
    float GetTurnLength() const { return turnLength_; }
    void ShowTurnMarker(bool shown);
    // One more taken piece of `kind` (0: face down); a sixteenth is not shown.
    void AddQuanAn(int kind);

    int GetSide() const { return side_; }
    int GetTakenCount() const { return takenCount_; }
    const std::string& GetTakenPicture(int i) const { return takenPictures_[i]; }
    CImage& GetTakenIcon(int i) { return taken_[i]; }
    CText& GetTurnText() { return turnText_; }
    CText& GetPlayText() { return playText_; }
    CImage& GetTurnMarker() { return turnMarker_; }
    CBox& GetTakenBox() { return takenBox_; }

private:
    float scale_ = 1.0f;
    CImage timer_;
    CImage turnMarker_;
    CText turnText_;
    CText playText_;
    CBox takenBox_;
    CImage taken_[TAKEN_MAX];
    std::string takenPictures_[TAKEN_MAX];
    int side_ = 0;
    float turnLength_ = 0;
    float timeTurn_ = -1;
    float timePlay_ = 0;
    int takenCount_ = 0;
};
