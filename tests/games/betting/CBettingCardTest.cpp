// The betting card widget: what each table's card does with a new code, and its pictures.

#include "games/betting/CBettingCard.h"

#include <gtest/gtest.h>

#include "app/AppAssets.h"
#include "platform/engine/SpriteFrameCache.h"
#include "support/EngineDriver.h"
#include "ui/WidgetTest.h"
#include "util/CAssets.h"

namespace {

// Drives single card widgets through new codes, flips and darkening, and checks which side they
// show. SetUp loads the card sheet first, because the faces are drawn from its frames. Place hangs
// a card under root, and Settle lets half a second of frames pass so that a flip has ended before
// the card is read.
class CBettingCardTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::Instance().AddSpriteFramesWithFile(
            asset::SHEET_CARDS, assets::SheetPicture(asset::SHEET_CARDS)));
    }
    void Place(CBettingCard& card) {
        card.Load(9, 1.0f);
        card.SetAnchorPointCenter();
        root.AddChild(&card);
        card.Move(400, 300);
    }
    static void Settle() { test_support::RunFor(0.5f); }
};

TEST_F(CBettingCardTest, ANewCodeShowsUpOrStaysDownAsTheTableDoes) {
    struct Case {
        betting::Table table;
        int code;
        bool upAfterNewCode;
    };
    const Case cases[] = {
        {betting::Table::XiTo, 20, true},    // Xi To turns a new code up
        {betting::Table::Lieng, 20, false},  // Lieng waits for the player
        {betting::Table::BaCay, 20, false},  // Ba Cay waits for the reveal
    };
    for (const Case& c : cases) {
        CBettingCard card(c.table);
        Place(card);
        card.SetCardNumber(CBettingCard::FACE_DOWN);
        EXPECT_TRUE(card.GetVisible());
        EXPECT_FALSE(card.IsFaceUp());
        card.SetCardNumber(c.code);
        Settle();
        EXPECT_EQ(card.IsFaceUp(), c.upAfterNewCode) << static_cast<int>(c.table);
        EXPECT_EQ(card.GetCardNumber(), c.code);
        // The Xi To card is already up at this point, so this also checks that flipping an open
        // card leaves it open.
        card.FlipCard();
        Settle();
        EXPECT_TRUE(card.IsContentShown()) << "turned up";
        // The same code again changes nothing: no second flip.
        card.SetCardNumber(c.code);
        // Read before any frame runs, since a flip started by the repeated code would still be
        // counted here.
        EXPECT_EQ(card.GetNumberOfRunningAction(), 0);
        card.SetCardNumber(CBettingCard::NO_CARD);
        EXPECT_FALSE(card.GetVisible());
        EXPECT_FALSE(card.IsFaceUp());
        // The card belongs to this pass of the loop, so it leaves root before it is destroyed.
        root.RemoveChild(&card);
    }
}

TEST_F(CBettingCardTest, BaCayKeepsThePicturesOfAFaceDownCodeAndDarkeningGreysEveryPart) {
    CCardBaCay card;
    Place(card);
    // A real code goes first so that there are pictures to keep when the number falls back to 0.
    card.SetCardNumber(36);
    card.SetCardNumber(CBettingCard::FACE_DOWN);
    EXPECT_TRUE(card.GetVisible());
    EXPECT_EQ(card.GetCardNumber(), 0);
    card.FlipCard();
    Settle();
    EXPECT_TRUE(card.IsContentShown()) << "a back turned over shows the last pictures";
    card.CardFadeToDark(true);
    EXPECT_TRUE(card.IsDark());
    card.CardFadeToDark(false);
    EXPECT_FALSE(card.IsDark());
}

}  // namespace
