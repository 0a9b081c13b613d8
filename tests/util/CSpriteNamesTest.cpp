#include "util/CSpriteNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

bool InSheet(const std::vector<sprite::Frame>& frames, const std::string& name) {
    return std::any_of(frames.begin(), frames.end(), [&](const sprite::Frame& f) { return f.name == name; });
}

TEST(CSpriteNamesTest, CardPicturesFollowValueAndSuit) {
    struct Case {
        int value, suit;
        const char* valueFrame;
        const char* smallSuit;
        const char* centre;
    };
    const Case cases[] = {
        {1, 0, "card_0_red.png", "card_type_0_small.png", "card_type_0_big.png"},         // ace
        {10, 3, "card_9_red.png", "card_type_3_small.png", "card_type_3_big.png"},        // last plain centre
        {11, 1, "card_10_black.png", "card_type_1_small.png", "card_type_10_black.png"},  // jack
        {12, 2, "card_11_black.png", "card_type_2_small.png", "card_type_11_black.png"},
        {13, 0, "card_12_red.png", "card_type_0_small.png", "card_type_12_red.png"},  // king
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valueFrame);
        EXPECT_EQ(sprite::CardValueFrame(c.value, c.suit), c.valueFrame);
        EXPECT_EQ(sprite::CardSmallSuitFrame(c.suit), c.smallSuit);
        EXPECT_EQ(sprite::CardCentreFrame(c.value, c.suit), c.centre);
        for (const std::string& name :
             {sprite::CardValueFrame(c.value, c.suit), sprite::CardSmallSuitFrame(c.suit),
              sprite::CardCentreFrame(c.value, c.suit)}) {
            EXPECT_TRUE(InSheet(sprite::CardSheetFrames(), name)) << name;
        }
    }
    EXPECT_TRUE(InSheet(sprite::CardSheetFrames(), sprite::CARD_BACK));
    EXPECT_TRUE(InSheet(sprite::CardSheetFrames(), sprite::CARD_FRONT));
}

TEST(CSpriteNamesTest, ChessPiecesHaveAPictureOnlyForARealSideAndKind) {
    struct Case {
        int kind, side;
        const char* frame;
    };
    const Case cases[] = {
        {7, 1, "image_tuong_do.png"},
        {1, 2, "image_tot_den.png"},
        {0, 1, "image_quanco_do.png"},
        {0, 2, "image_quanco_den.png"},
        {3, 0, ""},
        {3, 3, ""},
        {8, 1, ""},
        {-1, 2, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sprite::ChessPieceFrame(c.kind, c.side), c.frame) << c.kind << " " << c.side;
        if (*c.frame != '\0') {
            EXPECT_TRUE(InSheet(sprite::ChessSheetFrames(), c.frame));
        }
    }
    for (const char* marker : {sprite::CHESS_SELECTION_RING, sprite::CHESS_MOVE_TARGET,
                               sprite::CHESS_LAST_FROM, sprite::CHESS_LAST_TO, sprite::CHESS_TURN}) {
        EXPECT_TRUE(InSheet(sprite::ChessSheetFrames(), marker)) << marker;
    }
}

TEST(CSpriteNamesTest, EverySheetNamesEachFrameOnceWithASize) {
    for (const auto* frames : {&sprite::CardSheetFrames(), &sprite::ChessSheetFrames()}) {
        std::set<std::string> names;
        for (const sprite::Frame& f : *frames) {
            EXPECT_TRUE(names.insert(f.name).second) << f.name;
            EXPECT_GT(f.width, 0) << f.name;
            EXPECT_GT(f.height, 0) << f.name;
        }
    }
}

}  // namespace
