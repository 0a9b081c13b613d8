/*
 * Checks the card widget of the shedding games: which pictures a code stands for, how the card
 * turns over, how it slides and how it answers touches. The picture names come from a pure
 * function that is tested without a screen; the other tests load the card sheet and put a card
 * under the root widget. Time is advanced by hand through the test support calls, so each check
 * looks at a chosen moment of an animation. Touches enter through the root, which also records the
 * clicks the card sends out.
 */
#include "games/shedding/CCardTLMN.h"

#include <gtest/gtest.h>

#include "platform/engine/Sprite.h"

#include "app/AppAssets.h"
#include "platform/engine/SpriteFrameCache.h"
#include "ui/WidgetTest.h"
#include "util/CAssets.h"

namespace {

// Adds the card sheet to the widget setup. The ASSERT in SetUp stops a test before its body runs
// when the sheet cannot be loaded, so later picture checks do not fail for that reason.
class CCardTLMNTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::Instance().AddSpriteFramesWithFile(
            asset::SHEET_CARDS, assets::SheetPicture(asset::SHEET_CARDS)));
    }
    // A card of `code` at (400, 300) in the root frame, at scale 1.
    void Place(CCardTLMN& card, int code) {
        card.Load(code, 1.0f);
        card.SetAnchorPointCenter();
        root.AddChild(&card);
        card.HandleEventCallback(&root);
        card.Move(400, 300);
    }
};

// The rank picture is numbered (code - 1) / 4 modulo 13: code 43 gives 10, code 56 gives 13 and so
// wraps to 0, and code 57 wraps to 1. The suit is the code modulo 4, where 0 and 3 are red and 1
// and 2 black. The jack and the king in the table have a centre picture of their own at (49, -65);
// the other cards show the large suit at (55, -45).
TEST(CardPictures, NamesAndPlacesOfEachCode) {
    struct Case {
        int code;
        const char* rank;
        const char* small;
        const char* centre;
        int centreX, centreY;
    };
    const Case cases[] = {
        {9, "card_2_black.png", "card_type_1_small.png", "card_type_1_big.png", 55, -45},   // three, suit 1
        {12, "card_2_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},    // three, suit 0
        {43, "card_10_red.png", "card_type_3_small.png", "card_type_10_red.png", 49, -65},  // jack, suit 3
        {40, "card_9_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},    // ten
        {52, "card_12_red.png", "card_type_0_small.png", "card_type_12_red.png", 49, -65},  // king, suit 0
        {56, "card_0_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},    // ace, suit 0
        {54, "card_0_black.png", "card_type_2_small.png", "card_type_2_big.png", 55, -45},  // ace, suit 2
        {57, "card_1_black.png", "card_type_1_small.png", "card_type_1_big.png", 55, -45},  // two, suit 1
        {60, "card_1_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},    // two, suit 0
        // Codes the server should never send name the nearest card rather than no picture.
        {0, "card_2_black.png", "card_type_1_small.png", "card_type_1_big.png", 55, -45},
        {-7, "card_2_black.png", "card_type_1_small.png", "card_type_1_big.png", 55, -45},
        {999, "card_1_red.png", "card_type_0_small.png", "card_type_0_big.png", 55, -45},
    };
    for (const Case& c : cases) {
        const CCardTLMN::Pictures p = CCardTLMN::PicturesOf(c.code);
        EXPECT_EQ(p.rank, c.rank) << c.code;
        EXPECT_EQ(p.smallSuit, c.small) << c.code;
        EXPECT_EQ(p.centre, c.centre) << c.code;
        EXPECT_EQ(p.centreX, c.centreX) << c.code;
        EXPECT_EQ(p.centreY, c.centreY) << c.code;
        // The corner parts stay at the same place for every code; just the centre picture moves.
        EXPECT_EQ(p.rankX, 20);
        EXPECT_EQ(p.rankY, -115);
        EXPECT_EQ(p.smallX, 20);
        EXPECT_EQ(p.smallY, -80);
    }
}

TEST_F(CCardTLMNTest, EveryCodeFindsItsPicturesInTheSheet) {
    // Codes 9 to 60 are the 52 cards from the threes up to the twos. The loop also reaches the
    // queens, which the table above does not list.
    for (int code = 9; code <= 60; ++code) {
        const CCardTLMN::Pictures p = CCardTLMN::PicturesOf(code);
        for (const std::string& name : {p.rank, p.smallSuit, p.centre}) {
            EXPECT_NE(engine::SpriteFrameCache::Instance().GetSpriteFrameByName(name), nullptr) << name;
        }
    }
}

TEST_F(CCardTLMNTest, SamCardChangesToTheRedPicturesOfTheNewCode) {
    CCardSam card;
    card.Load(45, 1.0f);  // a black jack
    root.AddChild(&card);
    // The card has to be turned fully before the change, because the test is about new pictures on
    // a face that is already showing.
    card.FlipCard();
    test_support::RunFor(0.5f);
    card.ChangeCard(52);  // the king of suit 0, red
    EXPECT_EQ(card.GetCardNumber(), 52);
    const CCardTLMN::Pictures p = CCardTLMN::PicturesOf(52);
    // Pins the expected name first, so that the comparisons below cannot agree on a wrong picture.
    ASSERT_EQ(p.rank, "card_12_red.png");
    const std::pair<CImage*, std::string> parts[] = {
        {&card.GetRankImage(), p.rank}, {&card.GetSmallSuitImage(), p.smallSuit}, {&card.GetCentreImage(), p.centre}};
    for (const auto& [image, name] : parts) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::Instance().GetSpriteFrameByName(name);
        ASSERT_NE(frame, nullptr) << name;
        // The kind is checked before the cast because static_cast does not check it at run time.
        ASSERT_EQ(image->GetEngineNode()->GetKind(), engine::NodeKind::Sprite) << name;
        const auto* sprite = static_cast<const engine::Sprite*>(image->GetEngineNode());
        // Pictures in the sheet are told apart by where their rectangle begins, so an equal origin
        // means the image shows the new code's picture.
        EXPECT_EQ(sprite->GetTextureRect().origin.x, frame->GetRect().origin.x) << name;
        EXPECT_EQ(sprite->GetTextureRect().origin.y, frame->GetRect().origin.y) << name;
        EXPECT_TRUE(image->GetVisible()) << name << " shows as the face-up card it is";
    }
    root.RemoveChild(&card);
}

// The logical side and the visible side change at different times. IsFaceUp is true as soon as
// FlipCard returns, while the face stays card_back.png until the turn reaches its middle, between
// 0.05 and 0.15 seconds here.
TEST_F(CCardTLMNTest, FlipTurnsTheFaceUpOnceAtItsMidpoint) {
    struct Case {
        const char* name;
        bool flipTwice;
        bool resetAfter;
        float firstWait;  // seconds after the (first) flip before the first look
        bool frontAtFirstLook;
    };
    const Case cases[] = {
        {"edge-on before the midpoint", false, false, 0.05f, false},
        {"front after the first half", false, false, 0.15f, true},
        {"a second flip while turning changes nothing", true, false, 0.15f, true},
        {"reset turns it face down again", false, true, 0.3f, false},
    };
    for (const Case& c : cases) {
        CCardTLMN card;
        Place(card, 52);
        EXPECT_EQ(card.GetFaceFrame(), "card_back.png") << c.name;
        EXPECT_FALSE(card.GetRankImage().GetVisible()) << c.name;
        card.FlipCard(0.1f);
        EXPECT_TRUE(card.IsFaceUp()) << c.name;
        if (c.flipTwice) {
            // One frame puts the first flip under way, and the count of running actions then shows
            // that the second call adds nothing.
            test_support::RunFrames(1);
            const size_t running = card.GetEngineNode()->GetNumberOfRunningActions();
            card.FlipCard(0.1f);
            EXPECT_EQ(card.GetEngineNode()->GetNumberOfRunningActions(), running) << c.name;
        }
        test_support::RunFor(c.firstWait);
        if (c.resetAfter) {
            // The changed layer and size give Reset something to undo; without them the checks for
            // 0 and 1 could pass with no work done.
            card.SetZOrder(7);
            card.SetScale(2.0f);
            card.Reset();
            EXPECT_FALSE(card.IsFaceUp()) << c.name;
            EXPECT_EQ(card.GetZOrder(), 0) << c.name;
            EXPECT_FLOAT_EQ(card.GetScaleX(), 1.0f) << c.name;
        }
        EXPECT_EQ(card.GetFaceFrame(), c.frontAtFirstLook ? "card_front.png" : "card_back.png") << c.name;
        // Rank, small suit and centre are shown together with the front and hidden with the back,
        // so a card that lies face down gives nothing away.
        for (CImage* part : {&card.GetRankImage(), &card.GetSmallSuitImage(), &card.GetCentreImage()}) {
            EXPECT_EQ(part->GetVisible(), c.frontAtFirstLook) << c.name;
        }
        // The card lives for one round of the loop, so it leaves the root before it is destroyed
        // and the next one takes its place.
        root.RemoveChild(&card);
    }
}

TEST_F(CCardTLMNTest, ASecondSlideReplacesTheFirst) {
    CCardTLMN card;
    Place(card, 20);
    card.CardMove(600, 300, 0.3f, 0.0f);
    // The first slide is halfway through its 0.3 seconds when the second begins. If both kept
    // running, the card could still be pulled towards x 600.
    test_support::RunFor(0.15f);
    card.CardMove(400, 500, 0.3f, 0.0f);
    test_support::RunFor(0.5f);
    const engine::Vec2 at = card.GetEngineNode()->GetPosition();
    EXPECT_FLOAT_EQ(at.x, 400.0f);
    // The engine node stores y with the opposite sign to the widget, so 500 downwards is -500
    // there.
    EXPECT_FLOAT_EQ(at.y, -500.0f);
    // The widget's own position has to follow the slide too, since touches and later moves use it.
    EXPECT_EQ(card.GetX(), 400);
    EXPECT_EQ(card.GetY(), 500);
}

// Each case presses the middle of the card, moves if asked and releases. The click is reported on
// release, and a card that may be dragged ends where the finger left it: pressed at 400 and moved
// to 470, it stays at 470.
TEST_F(CCardTLMNTest, TapsAndDrags) {
    struct Case {
        const char* name;
        bool draggable;
        bool faceShown;
        bool clickWhenDisabled;
        int moveToX;  // 0: a tap without a move
        int clicks;
        bool draggedAtClick;
        int endX;  // where the card is after the release
    };
    const Case cases[] = {
        {"a tap reports the card", false, true, false, 0, 1, false, 400},
        {"a draggable card follows the finger and the release reports a drop", true, true, false, 470, 1,
         true, 470},
        {"a card on the table stays where it lies", false, true, false, 430, 1, false, 400},
        {"a hidden face reports nothing", false, false, false, 0, 0, false, 400},
        {"unless it reports while hidden", false, false, true, 0, 1, false, 400},
    };
    for (const Case& c : cases) {
        CCardTLMN card;
        Place(card, 33);
        card.draggable = c.draggable;
        card.clickWhenDisabled = c.clickWhenDisabled;
        card.SetEnable(c.faceShown);
        root.clicks.clear();
        bool draggedAtClick = false;
        // The press is accepted in every case, even with the face hidden; what a hidden face holds
        // back is the click.
        EXPECT_TRUE(root.OnTouchBegin(0, 400, 300, false)) << c.name;
        const int releaseX = c.moveToX != 0 ? c.moveToX : 400;
        if (c.moveToX != 0) {
            root.OnTouchMove(0, static_cast<float>(c.moveToX), 300);
            // A dragged card is lifted to DRAG_Z during the move, while a card that cannot be
            // dragged keeps layer 0.
            EXPECT_EQ(card.GetZOrder(), c.draggable ? CCardTLMN::DRAG_Z : 0) << c.name;
        }
        // This has to be read before the release, because the card no longer counts as dragged
        // once OnTouchEnd has returned.
        draggedAtClick = card.IsDragged();
        root.OnTouchEnd(0, static_cast<float>(releaseX), 300, false);
        EXPECT_EQ(static_cast<int>(root.clicks.size()), c.clicks) << c.name;
        if (c.clicks > 0) {
            EXPECT_EQ(root.clicks[0], &card) << c.name;
        }
        EXPECT_EQ(draggedAtClick, c.draggedAtClick) << c.name;
        EXPECT_FALSE(card.IsDragged()) << c.name;
        EXPECT_EQ(card.GetX(), c.endX) << c.name;
        root.RemoveChild(&card);
    }
}

TEST_F(CCardTLMNTest, APressOutsideTheFaceIsNotTaken) {
    CCardTLMN card;
    Place(card, 33);
    // The card is centred on x 400, so its right edge lies half its width away. The margin of 2 on
    // either side of the edge absorbs the rounding of an odd width.
    const int halfWidth = card.GetWidth() / 2;
    EXPECT_FALSE(root.OnTouchBegin(0, static_cast<float>(400 + halfWidth + 2), 300, false));
    EXPECT_TRUE(root.OnTouchBegin(1, static_cast<float>(400 + halfWidth - 2), 300, false));
    // This call goes straight to the card with the last argument true, and it is refused although
    // the point is in the middle of the face.
    EXPECT_FALSE(card.OnTouchBegin(0, 400, 300, true)) << "a repeated press";
}

}  // namespace
