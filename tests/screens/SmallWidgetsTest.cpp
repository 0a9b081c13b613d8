// The round avatar, the terms and rules window and the screen-capture window on the started
// application.

#include <gtest/gtest.h>

#include <fstream>

#include "net/CGameUserData.h"
#include "screens/CButtonAvatar.h"
#include "screens/CGui.h"
#include "screens/CWindowCaptureScreen.h"
#include "screens/ScreenFlow.h"
#include "support/EngineDriver.h"
#include "util/Layout.h"

namespace screens_test {
namespace {

// Adds two avatar pictures of known size after the base SetUp and before Launch, so each test
// begins with the application running and the files in place.
class SmallWidgetsTest : public ScreenFlowTest {
protected:
    void SetUp() override {
        ScreenFlowTest::SetUp();
        pictures.Add("gui/avatar/big.png", 400, 300);
        pictures.Add("gui/avatar/small.png", 100, 100);
        Launch();
    }
};

TEST_F(SmallWidgetsTest, AvatarIsASquareOfItsPictureThatDoesNotShrink) {
    CButtonAvatar avatar;
    int clicks = 0;
    // A local struct cannot use the variables of the enclosing function, so it counts through a
    // pointer, which must be set before the first tap.
    struct Listener : IEventHandle {
        int* clicks;
        void OnClickButton(CButton*) override { ++*clicks; }
    } listener;
    listener.clicks = &clicks;
    CFrame holder;
    holder.Create();
    CGlobal::Gui.AddChild(&holder);
    avatar.Load("gui/avatar/big.png", 20, 0.5f);
    holder.AddChild(&avatar);
    avatar.HandleEventCallback(&listener);
    avatar.Move(300, 300);
    // The square takes the longer side of the picture: 400 by 300 at scale 0.5 would be 200 by
    // 150, and both sides become 200.
    EXPECT_EQ(avatar.GetWidth(), 200);
    EXPECT_EQ(avatar.GetHeight(), 200);
    EXPECT_FALSE(avatar.pressEffect);
    EXPECT_GT(avatar.GetBorder().GetZOrder(), 0) << "the ring is drawn above the picture";
    EXPECT_FLOAT_EQ(avatar.GetClip()->GetScaleX(), 0.5f);
    // At scale 0.5 this picture would measure only 50, so a width of 200 shows that the earlier
    // size was kept.
    avatar.SetAvatar("gui/avatar/small.png");
    EXPECT_EQ(avatar.GetWidth(), 200) << "a new picture keeps the size";
    TapButton(avatar);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(avatar.GetContent().GetScale(), 1.0f);
    // The holder and its avatar are locals, so the global interface has to let go of them before
    // the test returns.
    CGlobal::Gui.RemoveChild(&holder);
}

TEST_F(SmallWidgetsTest, RulesComeFromTheGameTypesThenTheConfiguration) {
    CWindowPolicy& window = CGlobal::Gui.windowPolicy;
    CGlobal::GameUserData.SetLastJoinZone("Mavix_TLMN");
    CGlobal::Gui.currentGameName = "Tiến Lên";
    // Old text is put in first; without it the check for an empty text would prove nothing.
    window.SetPolicyText("cũ");
    window.ShowGameRule();
    EXPECT_EQ(window.GetTitle().GetText(), "Luật chơi Tiến Lên");
    EXPECT_EQ(window.GetText(), "") << "each opening empties the previous rules";
    // The first value becomes the text without its tabs; an empty list leaves the text as it was.
    const struct {
        std::vector<std::string> keys, values;
        std::string shown;
    } cases[] = {
        {{"k"}, {"Luật\tđánh\t bài", "khác"}, "Luậtđánh bài"},
        {{}, {"không"}, "trước"},
        {{"k"}, {}, "trước"},
    };
    for (const auto& c : cases) {
        // Reset in each round, so that text left unchanged cannot be confused with the result of
        // the case before.
        window.SetPolicyText("trước");
        sfstest::ObjectPtr config = Object();
        config->PutUtfStringArray("arrConfigKey", c.keys);
        config->PutUtfStringArray("arrConfigValue", c.values);
        window.BindConfig(config);
        EXPECT_EQ(window.GetText(), c.shown);
    }
    // Game types without the current zone ask for nothing and change nothing.
    window.SetPolicyText("trước");
    sfstest::ObjectPtr types = Object();
    // One name stands against two ids, and the current zone is at index 1, where there is no name.
    // Neither this object nor the null one may alter the text.
    types->PutUtfStringArray("gameTypeName", {"a"});
    types->PutUtfStringArray("gameTypeID", {"Mavix_Sam", "Mavix_TLMN"});
    window.BindGameType(types);
    window.BindGameType(nullptr);
    EXPECT_EQ(window.GetText(), "trước");
    window.ShowPolicy();
    EXPECT_FALSE(window.IsRulesMode());
    EXPECT_EQ(window.GetTitle().GetText(), "Điều Khoản");
}

TEST_F(SmallWidgetsTest, CaptureWindowShowsThePictureAndDeletesTheFile) {
    CWindowCaptureScreen window;
    window.Create();
    window.InitLang();
    CGlobal::Gui.framePopup.AddChild(&window);
    const std::string file = pictures.Root() + "/capture.png";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the window reads it.
    std::ofstream(file, std::ios::binary) << support::TestPictures::PngBytes(640, 360);
    window.ShowCapturedImage(file);
    EXPECT_TRUE(window.GetVisible());
    // The picture must still exist although its file is gone, so the window has to load it before
    // deleting.
    EXPECT_TRUE(window.GetPicture().IsCreated());
    EXPECT_FALSE(std::ifstream(file).good()) << "the capture is deleted once shown";
    // The window is a local too and must leave the popup frame before it is destroyed.
    CGlobal::Gui.framePopup.RemoveChild(&window);
}

}  // namespace
}  // namespace screens_test
