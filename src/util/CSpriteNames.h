#pragma once
// The frame names of the two sprite sheets, and the list of every frame each sheet holds.
//
// The card widgets of every card table name their pictures through these functions, and the chess
// widgets name theirs through the chess ones, so the list a sheet is made from (and checked against)
// is the widgets' own. The card sheet "gui/CardPlist.plist" holds:
//   "card_back.png", "card_front.png"            the face down and face up card
//   "card_%d_%s.png"        value − 1, colour    the value mark (ace 0 … king 12, "red" / "black")
//   "card_type_%d_small.png"   suit picture id   the small suit mark (0 … 3)
//   "card_type_%d_big.png"     suit picture id   the centre suit of an ace to a ten
//   "card_type_%d_%s.png"   value − 1, colour    the centre figure of a jack, queen or king (10 … 12)
// Suit picture ids 0 and 3 are red, 1 and 2 black. The chess sheet "gui/CoTuong.plist" holds
// "image_<piece name>_do.png" (red) and "image_<piece name>_den.png" (black) for every piece name of
// ConStantCoTuong::GetName, "quanco" being the face-down piece, and the board markers below.

#include <string>
#include <vector>

namespace sprite {

inline constexpr const char* CARD_BACK = "card_back.png";
inline constexpr const char* CARD_FRONT = "card_front.png";

// Card values run from 1 (ace) to 13 (king); values above 10 have a figure in the centre.
inline constexpr int kCardValues = 13;
inline constexpr int kCardSuits = 4;

// "red" for suit picture ids 0 and 3, "black" for every other id.
const char* SuitColour(int suit);
// "card_%d_%s.png" with value − 1 and the suit's colour.
std::string CardValueFrame(int value, int suit);
// "card_type_%d_small.png" with the suit picture id.
std::string CardSmallSuitFrame(int suit);
// The centre picture: "card_type_%d_big.png" with the suit id for values up to 10, else
// "card_type_%d_%s.png" with value − 1 and the suit's colour.
std::string CardCentreFrame(int value, int suit);

// The chess markers.
inline constexpr const char* CHESS_SELECTION_RING = "image_effect_loading.png";
inline constexpr const char* CHESS_MOVE_TARGET = "image_check.png";
inline constexpr const char* CHESS_LAST_FROM = "image_select_small.png";
inline constexpr const char* CHESS_LAST_TO = "image_select_big.png";
inline constexpr const char* CHESS_TURN = "image_co.png";

// "image_" + the kind's piece name + "_do.png" for side 1 (red) or "_den.png" for side 2 (black);
// empty for a side or kind that has no picture.
std::string ChessPieceFrame(int kind, int side);

// What a frame shows, so that a placeholder can be drawn for it.
enum class FrameKind { CardBack, CardFront, CardValue, SmallSuit, BigSuit, Figure, Piece, Marker };

struct Frame {
    std::string name;
    FrameKind kind;
    int width;  // pixels in the sheet
    int height;
    int value;  // card value 1..13, chess piece kind; 0 otherwise
    int suit;   // suit picture id 0..3, chess side 1..2; 0 otherwise
};

// Every frame of the card sheet and of the chess sheet, each name once.
const std::vector<Frame>& CardSheetFrames();
const std::vector<Frame>& ChessSheetFrames();

}  // namespace sprite
