// The login screen, the registration form, the main menu and a message box drawn off-screen with the
// build's generated art; the pictures are kept as test artefacts and each is checked where the
// screens put their form, tiles and buttons, and for any file it could not find or read (drawn as a
// missing-picture box).

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "net/CClient.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/engine/Director.h"
#include "screens/CGui.h"
#include "screens/CWindowUpdatePhoneNumber.h"
#include "screens/CWindowUserInfo.h"
#include "screens/ScreenFlow.h"
#include "support/EngineDriver.h"
#include "support/LayoutCheck.h"

namespace screens_test {
namespace {

// A top-left rectangle of the window, in pixels.
struct Region {
    // Names the region in a failure message. The pointer is not a copy, so the text must outlive
    // the region, as a string literal does.
    const char* what;
    // A region may reach past the right or bottom edge, where the pixel loop cuts it off; x and y
    // themselves must be 0 or more.
    int x, y, w, h;
};

// Runs the flows of the base class with a headless desktop host attached, so that frames are
// really drawn. Each test brings a screen up, lets it settle and passes DrawAndCheck the regions
// where widgets should be.
class ScreenPicturesTest : public ScreenFlowTest {
protected:
    bool UseStandInPictures() const override { return false; }

    // The host starts before the base SetUp and so before Launch, which in this mode leaves the
    // Director as the host prepared it. If the host fails to start, the fatal failure keeps the
    // test body from running, while TearDown still runs.
    void SetUp() override {
        desktop::RunOptions options;
        options.headless = true;
        options.width = 1280;
        options.height = 720;
        host = std::make_unique<desktop::DesktopHost>(options);
        ASSERT_TRUE(host->Start());
        ScreenFlowTest::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the base resets the Director while the host still exists, and the
        // host goes last.
        ScreenFlowTest::TearDown();
        host.reset();
    }

    // Draws a frame into the artefact `name` and checks that each region holds a drawn widget: more
    // than a handful of colours, where a plain background shows few; and that nothing since the last
    // picture missed a file.
    void DrawAndCheck(const std::string& name, const std::vector<Region>& regions) {
        const std::string path = support::ArtifactDir() + name;
        bool captured = false;
        // This only asks for the capture; the callback is expected during the frame run next. It
        // writes to a local variable, so that frame has to run before this method returns. If it
        // never comes, `captured` stays false and the check fails.
        engine::Director::Instance().CaptureScreen(
            path, [&captured](bool ok, const std::string&) { captured = ok; });
        test_support::RunFrames(1);
        ASSERT_TRUE(captured) << path;
        // Missing files and layout faults are reported without stopping, so one run lists them
        // together and still examines the picture.
        for (const std::string& line : support::MissingFileLines(log.Lines())) {
            ADD_FAILURE() << name << ": " << line;
        }
        for (const std::string& fault : support::LayoutFaults({})) {
            ADD_FAILURE() << name << ": " << fault;
        }
        // Cleared so that the next picture answers only for files missed after this one.
        log.Clear();
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << path;
        // In RGBA32 a pixel is four bytes in the order red, green, blue, alpha on any platform.
        // The offsets below rely on that, whatever format the file was loaded in.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        for (const Region& r : regions) {
            std::set<int> colours;
            for (int y = r.y; y < r.y + r.h && y < picture->h; ++y) {
                for (int x = r.x; x < r.x + r.w && x < picture->w; ++x) {
                    // Rows are stepped by pitch, not by width times four, because SDL may pad the
                    // end of a row.
                    const Uint8* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
                    // Keeps the upper four bits of each channel, so close shades count as one
                    // colour: (200, 100, 50) gives 12, 6 and 3, packed as 0xC63, and (207, 111,
                    // 63) gives the same.
                    colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
                }
            }
            // Not fatal, so the remaining regions are still checked and the surface below is
            // freed.
            EXPECT_GE(colours.size(), 4u) << name << ": nothing drawn at " << r.what;
        }
        SDL_FreeSurface(picture);
    }

    // Exists from the construction of the fixture, before SetUp, so the first picture also covers
    // the start of the application.
    test_support::LogCapture log;
    std::unique_ptr<desktop::DesktopHost> host;
};

// One walk through the screens, where each picture starts from the state the previous step left:
// the message box opens over the registration form, and the way back leads to the login that
// reaches the menu.
TEST_F(ScreenPicturesTest, LoginRegistrationMenuAndMessage) {
    Launch();
    CGui& gui = CGlobal::Gui;
    CFrameLogin& login = gui.frameLogin;
    ASSERT_TRUE(RunUntil([&login] { return login.btnLogin.GetVisible(); }));
    Settle(0.3f);
    // Gives an 80 by 40 box around the node's centre: a node at (640, 360) yields x from 600 to
    // 679 and y from 340 to 379.
    const auto around = [](CNode& node, const char* what) {
        const CVec2 p = node.ConvertToWorldPos(0, 0);
        return Region{what, static_cast<int>(p.x) - 40, static_cast<int>(p.y) - 20, 80, 40};
    };
    DrawAndCheck("screens-login.png",
                 {around(login.editUser, "the user box"), around(login.btnLogin, "the login button"),
                  around(login.btnFacebook, "the Facebook button"), around(login.imgLogo, "the logo")});
    TapButton(login.btnRegister);
    DrawAndCheck("screens-registration.png",
                 {around(login.editRepeat, "the repeat box"), around(login.btnSubmit, "the submit button"),
                  around(login.textTerms, "the terms link")});
    gui.ShowMessage("Kết nối tới server thất bại", 0, "");
    Settle(0.3f);
    // The text's region is given by hand around the middle of the 1280 by 720 window: x from 490
    // to 789, y from 320 to 379.
    DrawAndCheck("screens-message.png", {around(gui.windowMessage.GetOkButton(), "the message's OK"),
                                         Region{"the message text", 640 - 150, 360 - 40, 300, 60}});
    // The message is hidden first, so that the tap on the back button meets the form beneath it.
    gui.HideAllPopup();
    TapButton(login.btnBack);
    login.editUser.SetText("alice");
    login.editPassword.SetText("secret");
    ASSERT_TRUE(RunUntil([&login] { return login.btnLogin.GetVisible(); }));
    TapButton(login.btnLogin);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    // The mail count is the last answer of the menu's start, so the game list is in by then and
    // the first two tiles can be indexed below.
    ASSERT_TRUE(RunUntil([&gui] { return gui.frameMainMenu.btnMail.IsNotificationVisible(); }));
    Settle(0.3f);
    CFrameMainMenu& menu = gui.frameMainMenu;
    DrawAndCheck("screens-main-menu.png",
                 {around(*menu.GetTiles()[0], "the first tile"),
                  around(*menu.GetTiles()[1], "the second tile"), around(menu.btnChangeGift, "the footer"),
                  around(gui.btnSetting, "the header's settings"), around(gui.textCash, "the cash")});
}

// The phone-number window and an extra records row, which the screens never open: built here, drawn
// and used as the player would.
TEST_F(ScreenPicturesTest, PhoneNumberWindowAndRecordRow) {
    Launch();
    CGui& gui = CGlobal::Gui;
    ReachMainMenu();
    CWindowUpdatePhoneNumber phone;
    phone.Create();
    phone.InitLang();
    phone.SetInformation("Nhập mã đăng ký nhận được qua tin nhắn để cập nhật số điện thoại.");
    // The interface gets a pointer to a local window, so RemoveChild must run before the test
    // returns.
    gui.AddChild(&phone);
    phone.Show();
    Settle(0.5f);
    const auto around = [](CNode& node, const char* what) {
        const CVec2 p = node.ConvertToWorldPos(0, 0);
        return Region{what, static_cast<int>(p.x) - 30, static_cast<int>(p.y) - 15, 60, 30};
    };
    DrawAndCheck("screens-phone-number.png",
                 {around(phone.GetCodeBox(), "the code box"), around(phone.GetSkipButton(), "Bỏ qua"),
                  around(phone.GetRegisterButton(), "Đăng ký"), around(phone.GetMessageButton(), "Nhắn tin")});
    EXPECT_EQ(phone.GetRegisterButton().GetText(), "Đăng ký");

    // The code box is still empty here, so the tap has to bring up the message and send nothing.
    TapButton(phone.GetRegisterButton());
    ASSERT_TRUE(RunUntil([&gui] { return gui.windowMessage.GetVisible(); }));
    EXPECT_EQ(gui.windowMessage.GetText().GetText(), CWindowUpdatePhoneNumber::NO_CODE_TEXT);
    // This looks only at the present moment. A request still on its way would show later, in the
    // check for exactly one.
    EXPECT_TRUE(Sent("ACITVE_MOBILE").empty());
    gui.HideAllPopup();
    // Shown again so that the next tap finds the window open, whether or not HideAllPopup closed
    // it along with the message.
    phone.Show();
    // The spaces are there to be trimmed: the server must receive "12345".
    phone.GetCodeBox().SetText(" 12345 ");
    TapButton(phone.GetRegisterButton());
    ASSERT_TRUE(RunUntil([this] { return !Sent("ACITVE_MOBILE").empty(); }));
    const std::vector<sfstest::Request> sent = Sent("ACITVE_MOBILE");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].RoomId(), -1) << "a zone-level command";
    EXPECT_EQ(*sent[0].ExtensionParams()->GetUtfString("giftCode"), "12345");
    TapButton(phone.GetMessageButton());
    EXPECT_TRUE(phone.GetVisible()) << "\"Nhắn tin\" does nothing";
    TapButton(phone.GetSkipButton());
    EXPECT_FALSE(phone.GetVisible());
    gui.RemoveChild(&phone);

    CWindowUserInfo& profile = gui.windowUserInfo;
    // Rows are counted against the number found here, as the profile may already hold some.
    const int before = profile.GetRecordCount();
    CFramePlayRecord& row = profile.CreatePlayRecord("Ba Cây", "3", "40", "10");
    EXPECT_EQ(profile.GetRecordCount(), before + 1);
    EXPECT_EQ(row.GetGameName().GetText(), "Ba Cây");
    EXPECT_EQ(row.GetValue(0).GetText(), "3");
    EXPECT_EQ(row.GetValue(1).GetText(), "40");
    EXPECT_EQ(row.GetValue(2).GetText(), "10");
    // Three values go in and a fourth comes out: 25 is 10 out of 40 in percent.
    EXPECT_EQ(row.GetValue(3).GetText(), "25");
}

}  // namespace
}  // namespace screens_test
