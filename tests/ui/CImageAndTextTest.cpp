/*
 * Checks how picture and text widgets place themselves, and what an avatar download may do to the
 * image it was started for. The picture and text tests build a widget, call it and read the result
 * back from the engine node beneath. The download tests have a longer path: DownloadAvatar sends a
 * request to a local server, and the answer reaches the image when Settle dispatches it on the
 * test's own thread. Whatever a test does between those two calls therefore happens while the
 * request is still open, which is how late answers are provoked.
 */
#include <gtest/gtest.h>

#include "platform/engine/HttpClient.h"
#include "platform/engine/Label.h"
#include "support/HttpFixtureServer.h"
#include "ui/CImage.h"
#include "ui/CText.h"
#include "ui/WidgetTest.h"
#include "util/CFunction.h"

namespace {

// Each picture has its own width, so a test can tell from the width alone which one is shown: 80
// for a.png, 40 for b.png, 100 for the default avatar.
class CImageTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pictures.Add("gui/a.png", 80, 60);
        pictures.Add("gui/b.png", 40, 20);
        pictures.Add("gui/avatar/avatar.png", 100, 100);
    }
};

TEST_F(CImageTest, LoadAnchorsTopLeftAndANewTextureCentres) {
    CImage image;
    image.Load("gui/a.png");
    EXPECT_EQ(image.GetWidth(), 80);
    // Engine anchors count y upward, so (0, 1) is the top left corner. SetTexture moves the anchor
    // to the centre, so the same position then means a different point of the picture.
    EXPECT_EQ(image.GetEngineNode()->GetAnchorPoint(), engine::Vec2(0, 1));
    image.SetTexture("gui/b.png");
    EXPECT_EQ(image.GetEngineNode()->GetAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(image.GetWidth(), 40);

    CImage part;
    part.Load("gui/a.png", 10, 20, 30, 15);
    EXPECT_EQ(part.GetWidth(), 30);
    EXPECT_EQ(part.GetHeight(), 15);

    CImage missing;  // a missing picture still gives a widget, of size 0
    missing.Load("gui/none.png");
    EXPECT_TRUE(missing.IsCreated());
    EXPECT_EQ(missing.GetWidth(), 0);
}

TEST_F(CImageTest, DescriptorGivesTheAnchor) {
    pictures.Add("gui/deco/star.png", 40, 40);
    // The two numbers are pixels from the picture's top left. For a 40 by 40 picture, 10 gives x =
    // 10 / 40 = 0.25, and 30 from the top gives y = 1 - 30 / 40 = 0.25, because the engine counts
    // y from the bottom.
    pictures.AddText("gui/deco/star.txt", "star.png 10 30\n");
    CImage image;
    image.LoadImg("gui/deco/star.txt");
    EXPECT_EQ(image.GetWidth(), 40);
    EXPECT_EQ(image.GetEngineNode()->GetAnchorPoint(), engine::Vec2(0.25f, 0.25f));
    // Unlike a missing picture, a missing descriptor leaves no widget at all, so IsCreated has to
    // be asked before the engine node is used.
    CImage bad;
    bad.LoadImg("gui/deco/none.txt");
    EXPECT_FALSE(bad.IsCreated());
}

class CTextTest : public WidgetTest {};

TEST_F(CTextTest, AlignmentCodesDecideWhereThePositionLies) {
    // Horizontal codes are 0 centre, 1 left, 2 right; vertical codes are 0 centre, 1 top, 2
    // bottom. The last row shows that unknown codes fall back to the centre.
    const struct {
        int h, v;
        engine::Vec2 anchor;
        engine::TextHAlignment alignment;
    } cases[] = {{0, 0, {0.5f, 0.5f}, engine::TextHAlignment::Center},
                 {1, 1, {0, 1}, engine::TextHAlignment::Left},
                 {2, 2, {1, 0}, engine::TextHAlignment::Right},
                 {7, 9, {0.5f, 0.5f}, engine::TextHAlignment::Center}};
    for (const auto& c : cases) {
        CText text;
        text.Create(20, c.h, c.v);
        EXPECT_EQ(text.GetEngineNode()->GetAnchorPoint(), c.anchor) << c.h;
        EXPECT_EQ(dynamic_cast<engine::Label*>(text.GetEngineNode())->GetHorizontalAlignment(), c.alignment);
    }
    // A right-aligned text at (500, 40) has its right edge at x = 500.
    CText right;
    right.Create(20, 2, 0);
    root.AddChild(&right);
    right.Move(500, 40);
    right.SetText("abcdef");
    EXPECT_FLOAT_EQ(right.ConvertToWorldPos(right.GetWidth(), 0).x, 500);  // the content's right end
    EXPECT_TRUE(right.IsContaintPoint(480, 40));
    EXPECT_FALSE(right.IsContaintPoint(510, 40));
}

TEST_F(CTextTest, FormattedTextIsCutAt999BytesOnACharacter) {
    CText text;
    text.Create(20);
    text.SetText("%s", std::string(1200, 'a').c_str());
    EXPECT_EQ(text.GetText().size(), 999u);
    // 998 letters and a three-byte character make 1001 bytes. A plain cut at 999 would keep one
    // byte of the character and leave invalid UTF-8, so the whole character goes and 998 bytes
    // remain.
    const std::string vietnamese = std::string(998, 'a') + "\xe1\xba\xa1";  // "ạ" across the cut
    text.SetText("%s", vietnamese.c_str());
    EXPECT_EQ(text.GetText(), std::string(998, 'a'));
    text.SetText(42);
    EXPECT_EQ(text.GetText(), "42");
    text.SetText(std::string("100%"));  // a plain text is never read as a format
    EXPECT_EQ(text.GetText(), "100%");
    text.SetLetterColor(1, 0xff0000);
    text.SetLetterColor(50, 0xff0000);  // outside the text: nothing
    EXPECT_EQ(dynamic_cast<engine::Label*>(text.GetEngineNode())->GetLetterColors().size(), 1u);

    CText bitmap;
    bitmap.CreateWithBMFont(30, 1, 2);  // no font file here: the text still shows
    bitmap.SetText("x");
    EXPECT_EQ(bitmap.GetText(), "x");
}

// Names, chat and mail come from the server: one argument is always shown as it stands.
TEST_F(CTextTest, OneArgumentIsPlainTextNeverAFormat) {
    CText text;
    text.Create(20);
    // Each text would change or read arguments that were never passed if it went through a
    // formatter. In the last one the doubled percent sign would shrink to one.
    const char* const serverTexts[] = {"100%", "%s%s%s%s%n", "%d %x %p", "L\xc3\xaa %% V\xc4\x83n"};
    for (const char* server : serverTexts) {
        text.SetText(server);
        EXPECT_EQ(text.GetText(), server);
        text.SetText(std::string(server));
        EXPECT_EQ(text.GetText(), server);
    }
    // A null pointer is shown as empty text.
    text.SetText(static_cast<const char*>(nullptr));
    EXPECT_EQ(text.GetText(), "");
    text.SetText("%d%% %s", 50, "xong");  // the program's own literal with arguments still formats
    EXPECT_EQ(text.GetText(), "50% xong");
}

// Avatar downloads against the loopback web server.
class CDownloadTest : public CImageTest {
protected:
    void SetUp() override {
        CImageTest::SetUp();
        server.Script("/avatar.png", support::FixtureReply(200, support::TestPictures::PngBytes(50, 25)));
        server.Script("/gone.png", support::FixtureReply(404, ""));
        // This answer is held back, which leaves time to reuse or destroy the image before it
        // arrives.
        server.Script("/slow.png",
                      support::FixtureReply(200, support::TestPictures::PngBytes(10, 10)).WithDelay(200));
        server.Script("/garbage.png", support::FixtureReply(200, "not a picture"));
        image.Load("gui/a.png");
        // A scale other than 1 lets the tests see whether an answer replaced the image's scale or
        // kept it.
        image.SetScale(0.5f);
    }
    // Delivers answers until no request is pending. After 30 seconds it gives up without reporting
    // a failure itself, so a stuck request shows in the expectations that follow and the run does
    // not hang.
    void Settle() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (engine::HttpClient::Instance().PendingCount() > 0 &&
               std::chrono::steady_clock::now() < limit) {
            engine::HttpClient::Instance().DispatchCompleted();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Members are destroyed in reverse order: the image goes first and the server last.
    support::HttpFixtureServer server;
    CFunction function;
    CImage image;
};

TEST_F(CDownloadTest, PictureIsShownAt185Pixels) {
    function.DownloadAvatar(server.Url("/avatar.png"), "GET_AVATAR", &image, nullptr);
    Settle();
    EXPECT_EQ(image.GetTexture()->GetPixelsWide(), 50);
    // Each axis is scaled on its own, so the 50 by 25 picture becomes a square: 185 / 50 = 3.7
    // across and 185 / 25 = 7.4 down. The earlier scale of 0.5 is replaced.
    EXPECT_FLOAT_EQ(image.GetScaleX(), 185.0f / 50);
    EXPECT_FLOAT_EQ(image.GetScaleY(), 185.0f / 25);
    EXPECT_EQ(image.GetWidth(), 185);
    EXPECT_EQ(image.GetHeight(), 185);
}

TEST_F(CDownloadTest, FailureShowsTheDefaultAvatarAtTheImagesScale) {
    function.DownloadAvatar(server.Url("/gone.png"), "GET_AVATAR", &image, nullptr);
    Settle();
    EXPECT_NE(image.GetTexture()->GetPath().find("gui/avatar/avatar.png"), std::string::npos);
    EXPECT_EQ(image.GetScaleX(), 0.5f);
    EXPECT_EQ(image.GetEngineNode()->GetAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

// Every case starts again from a.png, so a width of 80 means the answer was dropped. The width is
// read from the texture because an accepted avatar is scaled to 185 whatever its own size. Bytes
// that cannot be decoded leave the old picture, while a 404 brings the default avatar.
TEST_F(CDownloadTest, AnswersThatNoLongerConcernTheImageAreDropped) {
    struct Case {
        const char* name;
        const char* path;
        const char* tag;
        bool withOwner;
        int reuse;  // 0 nothing, 1 a later picture is set, 2 a later download starts
        int expectedWidth;
    };
    const Case cases[] = {
        {"seat reused for a built-in avatar", "/slow.png", "GET_AVATAR", false, 1, 40},
        {"a later download wins", "/slow.png", "GET_AVATAR", false, 2, 50},
        {"Chan seat without owner", "/avatar.png", "GET_AVATAR_CHAN", false, 0, 80},
        {"Chan seat with owner", "/avatar.png", "GET_AVATAR_CHAN", true, 0, 50},
        {"an unknown tag", "/avatar.png", "OTHER", false, 0, 80},
        {"bytes that are no picture", "/garbage.png", "GET_AVATAR", false, 0, 80},
    };
    CNode seat;
    seat.Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.Load("gui/a.png");
        function.DownloadAvatar(server.Url(c.path), c.tag, &image, c.withOwner ? &seat : nullptr);
        // The reuse must come before Settle, while the first answer is still outstanding.
        if (c.reuse == 1) {
            image.SetTexture("gui/b.png");
        } else if (c.reuse == 2) {
            function.DownloadAvatar(server.Url("/avatar.png"), "GET_AVATAR", &image, nullptr);
        }
        Settle();
        EXPECT_EQ(image.GetTexture()->GetPixelsWide(), c.expectedWidth);
    }
    // A destroyed image is never painted.
    {
        // The image dies at the end of this block with its request open; the Settle after the
        // block then delivers an answer whose target is gone.
        auto gone = std::make_unique<CImage>();
        gone->Load("gui/a.png");
        function.DownloadAvatar(server.Url("/slow.png"), "GET_AVATAR", gone.get(), nullptr);
    }
    Settle();
}

}  // namespace
