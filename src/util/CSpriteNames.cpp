/*
 * Builds the picture names of the card and chess sprite sheets from value, suit, kind and side
 * numbers, and lists the frames of both sheets with their sizes. The lists are filled through the
 * same name functions that callers use, so a changed name pattern reaches both at once. Each list
 * is built on the first request for it and then kept.
 */
#include "util/CSpriteNames.h"

#include "games/chess/rules/ConStantCoTuong.h"

namespace sprite {
namespace {

// Sizes at the card's own scale: the widgets place the marks at fixed offsets inside a face of this
// size (value mark at (20, 115) from the bottom-left corner, centre picture around (55, 45)).
constexpr int kFaceWidth = 110;
constexpr int kFaceHeight = 150;
constexpr int kValueSize = 30;
constexpr int kSmallSuitSize = 22;
constexpr int kBigSuitSize = 56;
constexpr int kFigureWidth = 56;
constexpr int kFigureHeight = 84;
constexpr int kPieceSize = 84;

// Each name may come up only once, so suit pictures are listed per suit but value marks and
// figures per colour. That gives 2 faces, 4 * 2 suit pictures and 2 * (13 + 3) value pictures, 42
// frames in all.
std::vector<Frame> MakeCardFrames() {
    std::vector<Frame> frames{{CARD_BACK, FrameKind::CardBack, kFaceWidth, kFaceHeight, 0, 0},
                              {CARD_FRONT, FrameKind::CardFront, kFaceWidth, kFaceHeight, 0, 0}};
    for (int suit = 0; suit < kCardSuits; ++suit) {
        frames.push_back(
            {CardSmallSuitFrame(suit), FrameKind::SmallSuit, kSmallSuitSize, kSmallSuitSize, 0, suit});
        // Values 1 to 10 share one centre picture per suit, so value 1 stands for them all.
        frames.push_back({CardCentreFrame(1, suit), FrameKind::BigSuit, kBigSuitSize, kBigSuitSize, 0, suit});
    }
    // Value marks and figures depend only on the colour: suits 0 (red) and 1 (black) name them all.
    for (int suit = 0; suit < 2; ++suit) {
        for (int value = 1; value <= kCardValues; ++value) {
            frames.push_back(
                {CardValueFrame(value, suit), FrameKind::CardValue, kValueSize, kValueSize, value, suit});
            if (value > 10) {
                frames.push_back({CardCentreFrame(value, suit), FrameKind::Figure, kFigureWidth,
                                  kFigureHeight, value, suit});
            }
        }
    }
    return frames;
}

std::vector<Frame> MakeChessFrames() {
    std::vector<Frame> frames;
    for (int side = ConStantCoTuong::PHE_DO; side <= ConStantCoTuong::PHE_DEN; ++side) {
        for (int kind = 0; kind < ConStantCoTuong::QUAN_COUNT; ++kind) {
            frames.push_back(
                {ChessPieceFrame(kind, side), FrameKind::Piece, kPieceSize, kPieceSize, kind, side});
        }
    }
    // The markers share one kind, so their value field numbers them 0 to 4 to tell them apart.
    frames.push_back({CHESS_SELECTION_RING, FrameKind::Marker, 96, 96, 0, 0});
    frames.push_back({CHESS_MOVE_TARGET, FrameKind::Marker, 40, 40, 1, 0});
    frames.push_back({CHESS_LAST_FROM, FrameKind::Marker, 50, 50, 2, 0});
    frames.push_back({CHESS_LAST_TO, FrameKind::Marker, 96, 96, 3, 0});
    frames.push_back({CHESS_TURN, FrameKind::Marker, 50, 50, 4, 0});
    return frames;
}

}  // namespace

const char* SuitColour(int suit) {
    return suit == 0 || suit == 3 ? "red" : "black";
}

std::string CardValueFrame(int value, int suit) {
    return "card_" + std::to_string(value - 1) + "_" + SuitColour(suit) + ".png";
}

std::string CardSmallSuitFrame(int suit) {
    return "card_type_" + std::to_string(suit) + "_small.png";
}

std::string CardCentreFrame(int value, int suit) {
    // Suit 2 with value 10 gives "card_type_2_big.png", with value 11 "card_type_10_black.png".
    if (value > 10) {
        return "card_type_" + std::to_string(value - 1) + "_" + SuitColour(suit) + ".png";
    }
    return "card_type_" + std::to_string(suit) + "_big.png";
}

std::string ChessPieceFrame(int kind, int side) {
    const std::string name = ConStantCoTuong::GetName(kind);
    // Without this test an unknown kind would give "image__do.png", and any side other than PHE_DO
    // would pass for black.
    if (name.empty() || (side != ConStantCoTuong::PHE_DO && side != ConStantCoTuong::PHE_DEN)) {
        return std::string();
    }
    return "image_" + name + (side == ConStantCoTuong::PHE_DO ? "_do.png" : "_den.png");
}

const std::vector<Frame>& CardSheetFrames() {
    // A local static is initialised once, even when threads race to the first call, and callers
    // share the one list by reference.
    static const std::vector<Frame> frames = MakeCardFrames();
    return frames;
}

const std::vector<Frame>& ChessSheetFrames() {
    static const std::vector<Frame> frames = MakeChessFrames();
    return frames;
}

}  // namespace sprite
