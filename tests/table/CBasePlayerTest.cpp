// The seat: avatar pictures from server values, the money count-up, the turn ring and its countdown,
// the chat bubble and emoji, the floating money and the free and occupied faces.

#include "table/CBasePlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/ProgressTimer.h"
#include "support/EngineDriver.h"
#include "table/CTurnCountdown.h"
#include "table/TableAssets.h"
#include "table/TableWidgetTest.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

namespace {

// Puts one seat into the widget tree for each test. GoogleTest builds a new fixture per test, so a
// seat starts free and a test that needs a player calls Fill first.
class CBasePlayerTest : public TableWidgetTest {
protected:
    void SetUp() override {
        TableWidgetTest::SetUp();
        seat.Create(c::GUI_SCALE);
        seat.Move(400, 300);
        root.AddChild(&seat);
    }

    // Seats a ready player with 1000 in cash. FreeAndOccupiedFaces reads these values back one by
    // one, so a change here has to be made there too.
    void Fill(const std::string& avatar = "3") {
        seat.SetPlayerInfo("42", "lan", "Lan", 1000, avatar, 2, 1, 5, true);
    }

    float RingPercent() {
        auto* ring = dynamic_cast<engine::ProgressTimer*>(seat.GetTurnRing().GetEngineNode());
        // The cast gives null if the ring's node is not a progress timer; -1 lies outside the 0 to
        // 100 the tests expect, so such a ring fails the comparison.
        return ring != nullptr ? ring->GetPercentage() : -1;
    }

    CBasePlayer seat;
};

// A bare number gets the "avatar" prefix, so "7" and "avatar7" would name the same kind of file.
// Names of letters, digits, '_' and '-' are used as they are. The cases with a slash, dot, percent
// sign, space or non-ASCII letter fall back to the default picture, as does the empty value, and a
// web address gives no local picture at all.
TEST_F(CBasePlayerTest, AvatarValuesBecomePicturesOnlyWhenTheyAreSafeNames) {
    struct Case {
        const char* value;
        const char* picture;  // "" for a download
    };
    const Case cases[] = {
        {"7", "gui/avatar/avatar7.png"},         {"12", "gui/avatar/avatar12.png"},
        {"avatar12", "gui/avatar/avatar12.png"}, {"abc", "gui/avatar/abc.png"},
        {"hero_5-b", "gui/avatar/hero_5-b.png"}, {"", "gui/avatar/avatar.png"},
        {"http://pictures.example/a.png", ""},   {"../../etc/passwd", "gui/avatar/avatar.png"},
        {"a/b", "gui/avatar/avatar.png"},        {"x.png", "gui/avatar/avatar.png"},
        {"%s%n", "gui/avatar/avatar.png"},       {"ảnh", "gui/avatar/avatar.png"},
        {"a b", "gui/avatar/avatar.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CBasePlayer::AvatarPicture(c.value), c.picture) << c.value;
    }
    // The seat keeps the value as the server sent it and replaces only the picture. Setting an
    // avatar on a free seat also makes the seat active.
    seat.SetUserAvatar("../../etc/passwd");
    EXPECT_EQ(seat.GetAvatarPath(), CFunction::DEFAULT_AVATAR);
    EXPECT_EQ(seat.GetUserAvatar(), "../../etc/passwd");
    EXPECT_TRUE(seat.IsActive());
}

// Walks one seat from free to occupied and back. The invite picture and the hidden name box mark a
// free seat, and leaving must also reset the user name, sex and ready flag.
TEST_F(CBasePlayerTest, FreeAndOccupiedFaces) {
    EXPECT_FALSE(seat.IsActive());
    EXPECT_EQ(seat.GetAvatarPath(), asset::IMG_INVITE);
    EXPECT_FALSE(seat.GetNameBox().GetVisible());

    Fill("3");
    EXPECT_TRUE(seat.IsActive());
    EXPECT_EQ(seat.GetAvatarPath(), "gui/avatar/avatar3.png");
    EXPECT_TRUE(seat.GetNameBox().GetVisible());
    EXPECT_EQ(seat.GetDisplayName(), "Lan");
    EXPECT_EQ(seat._GetUserName(), "lan");
    EXPECT_EQ(seat.GetUserId(), "42");
    EXPECT_EQ(seat.GetUserSex(), 2);
    EXPECT_TRUE(seat.IsReady());

    // Marking an occupied seat occupied again changes nothing; freeing it clears the face.
    seat.SetActive(true);
    EXPECT_EQ(seat.GetAvatarPath(), "gui/avatar/avatar3.png");
    seat.Leave();
    EXPECT_FALSE(seat.IsActive());
    EXPECT_EQ(seat.GetAvatarPath(), asset::IMG_INVITE);
    EXPECT_FALSE(seat.GetNameBox().GetVisible());
    EXPECT_EQ(seat._GetUserName(), "");
    EXPECT_EQ(seat.GetUserSex(), 0);
    EXPECT_FALSE(seat.IsReady());
    // Freeing a seat that is already free must leave the invite picture in place.
    seat.SetActive(false);
    EXPECT_EQ(seat.GetAvatarPath(), asset::IMG_INVITE);
}

// One code has a picture of its own; the others share the second one. The comparison is
// case-sensitive, so "qxv" gets the shared picture, yet the seat still returns the code exactly as
// it was given.
TEST_F(CBasePlayerTest, CurrencyIconFollowsTheCode) {
    const std::pair<const char*, const char*> cases[] = {{"QXV", asset::IMG_VESSA},
                                                         {"QXP", asset::IMG_PUREL},
                                                         {"", asset::IMG_PUREL},
                                                         {"qxv", asset::IMG_PUREL}};
    for (const auto& [code, picture] : cases) {
        seat.SetCurencyCode(code);
        EXPECT_EQ(seat.GetCurrencyPath(), picture) << code;
        EXPECT_EQ(seat.GetCurrencyCode(), code);
    }
}

TEST_F(CBasePlayerTest, MoneyCountsUpAndEndsOnTheLastAmount) {
    Fill();
    // Lets the amount from Fill settle at 1000, so that the next change starts from a known text.
    test_support::RunFor(0.6f);
    EXPECT_EQ(seat.GetCashText().GetText(), "1000");
    EXPECT_TRUE(seat.GetCurrencyIcon().GetVisible());

    seat.SetUserCash(2000);
    // A quarter of a second falls inside the count, so the text must be neither the old amount nor
    // the new one.
    test_support::RunFor(0.25f);
    const std::string halfway = seat.GetCashText().GetText();
    EXPECT_NE(halfway, "1000");
    EXPECT_NE(halfway, "2000");
    // A second change before the first ends replaces it: the text ends on the second amount.
    seat.SetUserCash(5000000);
    test_support::RunFor(0.6f);
    EXPECT_EQ(seat.GetCashText().GetText(), e::GetFrendlyNumber(5000000));
    // With the timer gone, no later frame can overwrite the final text with a step of either
    // count.
    EXPECT_FALSE(seat.GetEngineNode()->IsScheduled(CBasePlayer::COUNT_UP_KEY));
    EXPECT_DOUBLE_EQ(seat.GetUserCash(), 5000000);
}

// The size of the change has to exceed 1, whatever its sign: 1, -1 and 0.5 show nothing. Shown
// amounts are rounded and signed, so 1.5 becomes "+2" and 12000 becomes "+12K", while -2500 is
// still written in full.
TEST_F(CBasePlayerTest, FloatingMoneyShowsChangesAboveOne) {
    Fill();
    struct Case {
        double amount;
        const char* text;  // nullptr: nothing shown (the text stays as it was)
        int running;
    };
    const Case cases[] = {{1, nullptr, 0}, {-1, nullptr, 0},    {0.5, nullptr, 0},
                          {1.5, "+2", 1},  {-2500, "-2500", 1}, {12000, "+12K", 1}};
    for (const Case& c : cases) {
        // The marker text reveals whether ShowCashAffect wrote anything, and stopping the actions
        // makes the count below belong to this call alone.
        seat.GetCashEffectText().SetText(std::string("before"));
        seat.GetCashEffectText().StopAllAction();
        seat.ShowCashAffect(c.amount);
        EXPECT_EQ(seat.GetCashEffectText().GetText(), c.text != nullptr ? c.text : "before") << c.amount;
        EXPECT_EQ(seat.GetCashEffectText().GetNumberOfRunningAction(), c.running) << c.amount;
    }
}

TEST_F(CBasePlayerTest, QuickChangesFloatFromTheTextsHomeAndComeBackToIt) {
    Fill();
    struct Text {
        const char* name;
        CText& text;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*show)(CBasePlayer&);
    };
    const Text texts[] = {
        {"money", seat.GetCashEffectText(), [](CBasePlayer& s) { s.ShowCashAffect(5000); }},
        {"experience", seat.GetExpText(), [](CBasePlayer& s) { s.SetEarnExp("+10Exp"); }},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        // The home has to be read before the first show, while the text is at rest.
        const int x = t.text.GetX();
        const int y = t.text.GetY();
        t.show(seat);
        test_support::RunFor(0.8f);  // in the middle of its rise
        EXPECT_NE(t.text.GetY(), y);
        // Interrupts the rise on purpose. If the new float started from the current place, that
        // place would become the home and the text would drift further with each quick change.
        t.show(seat);
        EXPECT_EQ(t.text.GetY(), y) << "the second change starts from the home";
        test_support::RunFor(8.0f);
        EXPECT_EQ(t.text.GetX(), x);
        EXPECT_EQ(t.text.GetY(), y) << "and the text rests at the home again";
    }
}

// Picture and caption colour are chosen separately: only kind 1 changes the picture and only kind
// 2 changes the colour. Kinds 0, 3 and 9 therefore look alike, and a number without a case of its
// own falls in with them.
TEST_F(CBasePlayerTest, TheResultEffectTellsOnlyKindsOneAndTwoApart) {
    Fill();
    struct Case {
        int kind;
        const char* picture;
        int caption;
    };
    const Case cases[] = {{0, asset::IMG_EFFECT_RAINY, 0xB86AF0},
                          {1, asset::IMG_EFFECT_SUNNY, 0xB86AF0},
                          {2, asset::IMG_EFFECT_RAINY, 0xF5F5F5},
                          {3, asset::IMG_EFFECT_RAINY, 0xB86AF0},
                          {9, asset::IMG_EFFECT_RAINY, 0xB86AF0}};
    for (const Case& c : cases) {
        seat.SetEffect(static_cast<CBasePlayer::PlayerEffectType>(c.kind), "Thắng trắng");
        EXPECT_EQ(seat.GetEffectPath(), c.picture) << c.kind;
        const engine::Color3B color = seat.GetEffectText().GetEngineNode()->GetColor();
        // Packs the three channels into one number, so 184, 106 and 240 compare as 0xB86AF0.
        EXPECT_EQ((color.r << 16) | (color.g << 8) | color.b, c.caption) << c.kind;
        EXPECT_EQ(seat.GetEffectText().GetText(), "Thắng trắng");
    }
    // Refilling the seat stops the previous player's effects.
    seat.ShowCashAffect(5000);
    Fill();
    EXPECT_EQ(seat.GetEffectText().GetNumberOfRunningAction(), 0);
    EXPECT_EQ(seat.GetCashEffectText().GetNumberOfRunningAction(), 0);
}

// Ticks of 4 s on a 10 s turn leave 6, 2 and then nothing, so the third frame (index 2) fires and
// the fourth stays silent. With 5 of 20 s left, a tick of 2 leaves 3 of 20, or 15 percent. A
// remainder of 30 on a length of 10 is cut to 10, which gives 90 percent after one second. A zero,
// negative or NaN length fires on the first tick and shows 0.
TEST_F(CBasePlayerTest, TurnCountdownFiresOnceAndTheRingNeverShowsNonsense) {
    struct Case {
        const char* name;
        float length, remaining;
        std::vector<float> frames;
        int fireFrame;  // index of the frame that fires, -1 none
        float percentAfter;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"ordinary frames", 10, 10, {4, 4, 4, 4}, 2, 0},    {"one long frame", 10, 10, {25, 1}, 0, 0},
        {"part of the turn left", 20, 5, {2}, -1, 15},      {"no length", 0, 0, {0.016f, 0.016f}, 0, 0},
        {"negative length", -5, 3, {0.016f}, 0, 0},         {"not a number", nan, nan, {0.016f}, 0, 0},
        {"more left than the length", 10, 30, {1}, -1, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTurnCountdown turn;
        turn.Start(c.length, c.remaining);
        int fired = -1;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            if (turn.Tick(c.frames[i])) {
                // `fired` is still -1 at the first firing, so a second one fails here.
                EXPECT_EQ(fired, -1) << "fires once";
                fired = static_cast<int>(i);
            }
        }
        EXPECT_EQ(fired, c.fireFrame);
        EXPECT_FLOAT_EQ(turn.GetPercent(), c.percentAfter);
        seat.SetTurnPercent(turn.GetPercent());
        EXPECT_FLOAT_EQ(RingPercent(), c.percentAfter);
    }
    // The seat limits the value itself, without help from the countdown: NaN and negative numbers
    // show 0, and numbers above 100 show 100.
    const std::pair<float, float> ring[] = {{nan, 0}, {-5, 0}, {150, 100}, {42.5f, 42.5f}};
    for (const auto& [given, shown] : ring) {
        seat.SetTurnPercent(given);
        EXPECT_FLOAT_EQ(RingPercent(), shown) << given;
    }
}

// The style moves both the bubble and the name box relative to the avatar. Style 0 starts the
// bubble at the avatar's x, style 3 ends it there and the others centre it, while its y is the
// same rule for all five.
TEST_F(CBasePlayerTest, ChatBubbleOpensByStyleAndClosesAfterThreeSeconds) {
    Fill();
    const int ax = seat.GetAvatarButton().GetX();
    const int ay = seat.GetAvatarButton().GetY();
    for (int style = 0; style <= 4; ++style) {
        SCOPED_TRACE(style);
        seat.SetStyle(style);
        seat.ShowChatMessage("Xin chào cả bàn", false);
        CBox& bubble = seat.GetChatBox();
        const int bw = bubble.GetWidth();
        // Halves are whole-number divisions, so a width of 101 shifts by 50; the widget has to
        // round the same way.
        const int expectedX = style == 0 ? ax : style == 3 ? ax - bw : ax - bw / 2;
        EXPECT_EQ(bubble.GetX(), expectedX);
        EXPECT_EQ(bubble.GetY(), ay - bubble.GetHeight());
        EXPECT_TRUE(bubble.GetVisible());
        EXPECT_EQ(seat.GetChatText().GetText(), "Xin chào cả bàn");
        // The name box: right of the avatar for styles 0 and 1, below it from style 2 on.
        const int aw = seat.GetAvatarButton().GetWidth();
        const int ah = seat.GetAvatarButton().GetHeight();
        if (style <= 1) {
            EXPECT_EQ(seat.GetNameBox().GetX(), ax + aw / 2 + static_cast<int>(20 * c::GUI_SCALE));
        } else {
            EXPECT_EQ(seat.GetNameBox().GetY(), ay + ah / 2 + static_cast<int>(30 * c::GUI_SCALE));
        }
    }
    // No frames run inside the loop, so the three seconds count from the last message: still open
    // at 2.9 s, closed at 3.1 s.
    test_support::RunFor(2.9f);
    EXPECT_TRUE(seat.GetChatBox().GetVisible());
    test_support::RunFor(0.2f);
    EXPECT_FALSE(seat.GetChatBox().GetVisible());
}

// The name must match exactly, with two digits from 01 to 30. "Emo_7" lacks a digit, "Emo_31" is
// past the end and "../Emo_07" carries a path, so all three show nothing.
TEST_F(CBasePlayerTest, OnlyTheThirtyEmojiShowAPicture) {
    Fill();
    struct Case {
        const char* name;
        const char* picture;  // nullptr: nothing shown
    };
    const Case cases[] = {{"Emo_07", "gui/emoji/Emo_07.png"},
                          {"Emo_30", "gui/emoji/Emo_30.png"},
                          {"Emo_01", "gui/emoji/Emo_01.png"},
                          {"Emo_31", nullptr},
                          {"Emo_7", nullptr},
                          {"../Emo_07", nullptr},
                          {"", nullptr}};
    for (const Case& c : cases) {
        // A refused name leaves the previous path standing, so the expected value is whatever the
        // case before it left.
        const std::string before = seat.GetEmojiPath();
        seat.GetEmoji().StopAllAction();
        seat.ShowChatMessage(c.name, true);
        EXPECT_EQ(seat.GetEmojiPath(), c.picture != nullptr ? c.picture : before) << c.name;
        EXPECT_EQ(seat.GetEmoji().GetNumberOfRunningAction(), c.picture != nullptr ? 1 : 0) << c.name;
        EXPECT_FALSE(seat.GetChatBox().GetVisible()) << "an emoji never opens the bubble";
    }
}

}  // namespace
