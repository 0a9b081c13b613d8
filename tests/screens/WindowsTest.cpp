// The screen manager's dialogs and input windows on the started application: the message and
// confirm types, the busy overlay, the log, the mini-game panel, the settings switches, the table
// creation, go-to-table and bet picker windows and the invitation rows.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "screens/CGui.h"
#include "screens/ScreenFlow.h"
#include "support/EngineDriver.h"
#include "util/CAssets.h"
#include "util/CFunction.h"
#include "util/Layout.h"

#include <boost/make_shared.hpp>

namespace screens_test {
namespace {

// Brings the started application to a quiet login screen and hands each test the global CGui. Some
// tests press through the input path with TapButton and TapOutside, where a window lying on top
// takes the press. Others call OnClickButton on a window directly, which tests its logic without
// regard to what covers it.
class WindowsTest : public ScreenFlowTest {
protected:
    void SetUp() override {
        ScreenFlowTest::SetUp();
        Launch();
        // A fatal assertion in SetUp keeps the test body from running, so no test starts on a
        // half-started application.
        ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.frameLogin.btnLogin.GetVisible(); }));
        // Every start-up answer is in (each hides the busy overlay when it arrives).
        ASSERT_TRUE(RunUntil([] { return !CGlobal::Gui.windowPolicy.GetText().empty(); }));
        ASSERT_TRUE(web.WaitForRequests(3));
        Settle(0.2f);
        // Hiding comes last, after the awaited answers: done earlier, a popup raised by one of
        // them would still be open in the test, and an answer arriving late would hide an overlay
        // the test had just shown.
        CGlobal::Gui.HideAllPopup();
    }
    // A tap in the window's top-left corner, beside every dialog.
    static void TapOutside() {
        const engine::Vec2 at = test_support::FromTopLeft(5, 5);
        test_support::Tap(at.x, at.y);
    }
    // A reference, so a test and the application code that goes through CGlobal::Gui see the same
    // windows.
    CGui& gui = CGlobal::Gui;
};

// Each row shows a box of one type, closes it in one way and compares three effects: whether the
// box went away, whether the network client was replaced, and whether the address reached the
// opener script.
TEST_F(WindowsTest, MessageTypesDecideHowTheBoxCloses) {
    // An opener that writes down the address it was given.
    const std::string opened = storage.WritablePath() + "opened.txt";
    const std::string script = storage.WritablePath() + "opener.sh";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before it is made executable and run. It appends, so an address opened twice would
    // leave two lines and fail the comparison below.
    std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> " << opened << "\n";
    ::chmod(script.c_str(), 0755);
    ::setenv("LUMO24_URL_OPENER", script.c_str(), 1);
    enum Action { OK, CLOSE, OUTSIDE };
    // Type 0 closes by OK, by the close button and by a tap outside, while types 1 and 2 close by
    // OK only. Type 1 also gets a fresh client. An address is opened by OK and not by closing: the
    // last row closes the box, yet no file may appear.
    const struct {
        int type;
        const char* url;
        Action action;
        bool closes;
        bool freshClient;
        bool opens;
    } cases[] = {
        {0, "", OK, true, false, false},
        {0, "", CLOSE, true, false, false},
        {0, "", OUTSIDE, true, false, false},
        {1, "", OK, true, true, false},
        {1, "", OUTSIDE, false, false, false},
        {2, "", OK, true, false, false},
        {2, "", OUTSIDE, false, false, false},
        {0, "https://example.com/a", OK, true, false, true},
        {2, "https://example.com/b", OK, true, false, true},
        {0, "https://example.com/c", CLOSE, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.url + " " + std::to_string(c.action));
        // Each row starts without the file, so its mere existence shows that this row opened an
        // address. The result is ignored because the file is often not there.
        std::remove(opened.c_str());
        gui.ShowMessage("Thông báo", c.type, c.url);
        CWindowMessage& box = gui.windowMessage;
        ASSERT_TRUE(box.GetVisible());
        EXPECT_EQ(box.GetCloseButton().GetVisible(), c.type == 0);
        // Read after the box is shown and just before the action, so only a client replaced by the
        // action itself counts as fresh.
        const auto before = CGlobal::Network.GetClient();
        if (c.action == OK) {
            TapButton(box.GetOkButton());
        } else if (c.action == CLOSE) {
            if (!box.GetCloseButton().GetVisible()) {
                continue;
            }
            TapButton(box.GetCloseButton());
        } else {
            TapOutside();
        }
        EXPECT_EQ(box.GetVisible(), !c.closes);
        EXPECT_EQ(CGlobal::Network.GetClient() != before, c.freshClient);
        if (c.opens) {
            // The script runs outside the test's own flow, so its file turns up some time after
            // the tap and has to be waited for.
            ASSERT_TRUE(RunUntil([&opened] { return std::ifstream(opened).good(); }));
            std::stringstream text;
            text << std::ifstream(opened).rdbuf();
            EXPECT_EQ(text.str(), std::string(c.url) + "\n");
        } else {
            // Something that must not happen cannot be awaited; this short pause gives an unwanted
            // opener the chance to leave its file before the check.
            Settle(0.05f);
            EXPECT_FALSE(std::ifstream(opened).good());
        }
        // A tap outside leaves types 1 and 2 open, so the box is hidden here before the next row
        // shows its own.
        gui.HideAllPopup();
    }
}

TEST_F(WindowsTest, ConfirmTypesDecideWhatTheButtonsDo) {
    enum Button { OK, CANCEL, CLOSE };
    // Type 3 runs exactly one callback for OK or cancel and none for the close button. Type 4
    // opens the shop on OK but not on cancel. In each row the box closes, whatever was pressed.
    const struct {
        int type;
        Button button;
        int okRuns;
        int cancelRuns;
        bool shop;
    } cases[] = {
        {0, OK, 0, 0, false},    {0, CANCEL, 0, 0, false}, {3, OK, 1, 0, false},     {3, CANCEL, 0, 1, false},
        {3, CLOSE, 0, 0, false}, {4, OK, 0, 0, true},      {4, CANCEL, 0, 0, false}, {1, CANCEL, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.button));
        // The counters belong to one pass of the loop, while the box keeps the lambdas that refer
        // to them. The plain questions of later rows therefore must not run the old callbacks.
        int ok = 0;
        int cancel = 0;
        CWindowConfirm& box = gui.windowConfirm;
        // Type 3 is set through SetMessage because it needs the two callbacks; ShowConfirm passes
        // only a text and a type.
        if (c.type == 3) {
            box.SetMessage(
                "Hỏi", [&ok] { ++ok; }, [&cancel] { ++cancel; });
        } else {
            gui.ShowConfirm("Hỏi", c.type);
        }
        ASSERT_TRUE(box.GetVisible());
        TapButton(c.button == OK       ? box.GetOkButton()
                  : c.button == CANCEL ? box.GetCancelButton()
                                       : box.GetCloseButton());
        EXPECT_FALSE(box.GetVisible());
        EXPECT_EQ(ok, c.okRuns);
        EXPECT_EQ(cancel, c.cancelRuns);
        EXPECT_EQ(gui.windowShop.GetVisible(), c.shop);
        // No answer in the table, cancelling type 1 included, may move the application away from
        // the login stage.
        EXPECT_TRUE(CGlobal::Client.IsStageLogin());
        gui.HideAllPopup();
    }
    // The callbacks stay until the next callback question; a plain question does not run them.
    int stale = 0;
    gui.windowConfirm.SetMessage(
        "Hỏi", [&stale] { ++stale; }, nullptr);
    // This reuses the box that still holds the callback set above. If type 0 ran whatever is
    // stored, stale would become 1 on the tap.
    gui.ShowConfirm("Khác", 0);
    TapButton(gui.windowConfirm.GetOkButton());
    EXPECT_EQ(stale, 0);
}

TEST_F(WindowsTest, OverlayTakesPressesAndTheMessageStaysAboveIt) {
    gui.ShowLoading();
    gui.ShowLoading();
    // ShowLoading was called twice on purpose: repeated requests must not pile up actions on the
    // overlay.
    EXPECT_EQ(gui.windowLoading.GetActionCount(), 1) << "a second Show starts no second animation";
    // Below the overlay the login form does not react.
    CFrameLogin& login = gui.frameLogin;
    // A press that got through would switch the form to registration and show the field for
    // repeating the password, so the field staying hidden proves the overlay took it.
    TapButton(login.btnRegister);
    EXPECT_FALSE(login.editRepeat.GetVisible());
    // A message shown now takes the presses above the overlay.
    gui.ShowMessage("Lỗi", 0, "");
    TapButton(gui.windowMessage.GetOkButton());
    EXPECT_FALSE(gui.windowMessage.GetVisible());
    // Closing the message must leave the overlay in place, since the work it stands for has not
    // ended.
    EXPECT_TRUE(gui.IsLoading());
    // A question hides both first.
    gui.ShowMessage("Lỗi", 0, "");
    gui.ShowConfirm("Hỏi", 0);
    // Two ShowLoading calls are undone by one question, so the overlay is a plain on or off state
    // and not a counter.
    EXPECT_FALSE(gui.IsLoading());
    EXPECT_FALSE(gui.windowMessage.GetVisible());
    EXPECT_TRUE(gui.windowConfirm.GetVisible());
    // Hiding an overlay that is already hidden must change nothing.
    gui.HideLoading();
    EXPECT_FALSE(gui.IsLoading());
}

TEST_F(WindowsTest, LogKeepsTheLastFifteenLinesNumbered) {
    // Start-up may have written lines of its own. The reset empties the log and restarts the
    // numbering, which is why the first line below gets number 1.
    gui.LogReset();
    for (int i = 1; i <= 16; ++i) {
        gui.Log("dòng %d", i);
    }
    EXPECT_EQ(gui.textLog[0].GetText(), "2. dòng 2");
    EXPECT_EQ(gui.textLog[CGui::LOG_LINES - 1].GetText(), "16. dòng 16");
    gui.Log("%s", std::string(2000, 'x').c_str());
    // The text of 2000 characters is cut, and the limit of 999 bytes includes the number in front
    // of it.
    EXPECT_LE(gui.textLog[CGui::LOG_LINES - 1].GetText().size(), 999u);
    gui.LogReset();
    EXPECT_EQ(gui.textLog[0].GetText(), "");
}

TEST_F(WindowsTest, MiniGameButtonTwiceLeavesThePanelClosed) {
    gui.OnClickButton(&gui.btnMiniGame);
    EXPECT_TRUE(gui.frameMiniGame.GetVisible());
    // Gives the opening animation time to run before the second press; the next pause does the
    // same for the closing one.
    Settle(0.2f);
    gui.OnClickButton(&gui.btnMiniGame);
    Settle(0.2f);
    EXPECT_FALSE(gui.miniGameOpen);
    EXPECT_FALSE(gui.frameMiniGame.GetVisible());
    // The closed panel rests at half scale, so the flag, the visibility and the scale must all
    // agree that it is closed.
    EXPECT_FLOAT_EQ(gui.frameMiniGame.GetEngineNode()->GetScaleX(), 0.5f);
    gui.OnClickButton(&gui.btnQuaySo);
    EXPECT_EQ(gui.GetLastMessage(), "Chức năng này sẽ phát hành trong phiên bản sau.");
}

TEST_F(WindowsTest, SettingSwitchesStoreAndShowTheirState) {
    CGameUserData& data = CGlobal::GameUserData;
    data.SetAppInReviewStatus(true);
    CWindowSetting& window = gui.windowSetting;
    // Each row names a switch, a way to read the stored setting and the field of CFunction that
    // repeats it. After a tap the store, the switch and that copy must all hold the new value. The
    // start value is read and not assumed, so a row works from either state.
    const struct {
        const char* name;
        CButton& (CWindowSetting::*button)();
        std::function<bool()> stored;
        bool CFunction::*copy;
    } cases[] = {
        {"sound", &CWindowSetting::GetSoundSwitch, [&data] { return data.IsSoundOn(); }, &CFunction::soundOn},
        {"vibration", &CWindowSetting::GetVibrationSwitch, [&data] { return data.IsVibrateOn(); },
         &CFunction::vibrateOn},
        {"invitations refused", &CWindowSetting::GetInvitationSwitch,
         [&data] { return data.IsBlockInvite(); }, &CFunction::blockInvite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.ShowSetting();
        CButton& sw = (window.*c.button)();
        const bool before = c.stored();
        // The enabled state of a switch is its display of the stored value, so it has to match as
        // soon as the window is shown.
        EXPECT_EQ(sw.GetEnable(), before);
        const bool others[] = {data.IsSoundOn(), data.IsVibrateOn(), data.IsBlockInvite()};
        TapButton(sw);
        EXPECT_EQ(c.stored(), !before);
        EXPECT_EQ(sw.GetEnable(), !before);
        EXPECT_EQ(CGlobal::Function.*c.copy, !before);
        int changed = 0;
        const bool after[] = {data.IsSoundOn(), data.IsVibrateOn(), data.IsBlockInvite()};
        for (int i = 0; i < 3; ++i) {
            // Counts the settings that differ from before the tap. With sound going from on to
            // off, {1, 1, 0} becomes {0, 1, 0} and the count is 1. Together with the check of the
            // row's own setting this rules out a switch that also changes a neighbour.
            changed += others[i] != after[i] ? 1 : 0;
        }
        EXPECT_EQ(changed, 1) << "one switch changes one setting";
        window.SetVisible(false);
    }
    // The invitation switch reads as "accepting": refused shows the off picture.
    if (!data.IsBlockInvite()) {
        // The call takes no value, so it is made only when invitations are not blocked yet. The
        // part below then starts from "refused", whatever the loop left behind.
        data.SetBlockInvite();
    }
    window.ShowSetting();
    CButton& invitation = window.GetInvitationSwitch();
    // Enabled means that invitations are refused, so the normal picture is the one showing, and it
    // must be the "off" picture. After the tap the disabled picture shows, and that is the "on"
    // picture.
    ASSERT_TRUE(invitation.GetEnable());
    const std::string face = invitation.GetNormalImage().GetTexture()->GetPath();
    EXPECT_NE(face.find("button_switch_off.png"), std::string::npos) << face;
    TapButton(invitation);
    EXPECT_FALSE(data.IsBlockInvite());
    EXPECT_TRUE(invitation.GetDisabledImage().GetVisible());
    const std::string accepted = invitation.GetDisabledImage().GetTexture()->GetPath();
    EXPECT_NE(accepted.find("button_switch_on.png"), std::string::npos) << accepted;
}

TEST_F(WindowsTest, GameWithoutAnIconGetsNoTile) {
    CFrameMainMenu& menu = gui.frameMainMenu;
    menu.CreateButtonGame({GameInfo{"Mavix_TLMN", "Tiến Lên", "icon_tienlen", "s", "h", 1},
                           GameInfo{"Mavix_Sam", "Sâm", "", "s", "h", 1},
                           GameInfo{"Mavix_XiTo", "Xì Tố", "../../etc/passwd", "s", "h", 1},
                           GameInfo{"Mavix_Lieng", "Liêng", "icon_sam", "s", "h", 1}});
    const auto& tiles = menu.GetTiles();
    // The list keeps one entry for each game, even where no tile was built, so an index here is
    // still the position in the list passed in.
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_FALSE(tiles[1]->IsCreated());
    EXPECT_FALSE(tiles[2]->IsCreated()) << "an icon that is no picture name of ours is not loaded";
    // Games 1 and 2 take up no room: game 3 stands directly after game 0, one tile width and a gap
    // of 30 scaled units further on.
    EXPECT_EQ(tiles[3]->GetX(), tiles[0]->GetX() + tiles[0]->GetWidth() + c::Scaled(30))
        << "the next game takes the free place";
    EXPECT_EQ(tiles[3]->zone, "Mavix_Lieng");
    EXPECT_FALSE(gui.IsLoading());
    // An empty list must remove the tiles of the previous call and not just add none.
    menu.CreateButtonGame({});
    EXPECT_TRUE(menu.GetTiles().empty());
}

TEST_F(WindowsTest, SupportWithoutANumberDialsNothing) {
    for (const char* number : {"", "19001234"}) {
        CGlobal::GameUserData.SetCSKHNumber(number);
        // The capture lives for one pass, so a dial line is counted only for the number that
        // caused it.
        test_support::LogCapture log;
        gui.HideAllPopup();
        gui.windowSetting.ShowSetting();
        TapButton(gui.windowSetting.GetSupportButton());
        // Exactly one of two things happens: the empty number brings up a message and logs no
        // dialling, while "19001234" logs the dialling and shows no message.
        EXPECT_EQ(gui.windowMessage.GetVisible(), *number == '\0') << number;
        EXPECT_EQ(log.Contains("dial"), *number != '\0') << number;
    }
}

TEST_F(WindowsTest, TableCreationLaysOutOptionsAsRadioButtons) {
    CWindowCreateGame& window = gui.windowCreateGame;
    int created = 0;
    window.SetData(4, {"Nhanh", "Chậm"}, {"fast", "slow"}, {1000, 5000}, [&created] { ++created; });
    ASSERT_TRUE(window.GetVisible());
    // A maximum of 4 players gives the choices 2, 3 and 4, because a table needs at least two. The
    // level checked next is an index into this list, so level 2 means 4 players.
    EXPECT_EQ(window.GetPlayerSlider().GetLevels(), (std::vector<double>{2, 3, 4}));
    EXPECT_EQ(window.GetPlayerSlider().level, 2) << "the maximum count is chosen";
    EXPECT_EQ(window.GetStakeSlider().level, 0);
    EXPECT_EQ(window.GetPassword(), "");
    ASSERT_EQ(window.GetOptionCount(), 2);
    const int centre = window.GetWidth() / 2;
    // Two options stand evenly around the middle, 150 scaled units to the left and, 300 further
    // on, 150 to the right.
    EXPECT_EQ(window.GetOption(0).GetX(), centre - c::Scaled(150));
    EXPECT_EQ(window.GetOption(1).GetX(), centre - c::Scaled(150) + c::Scaled(300));
    EXPECT_TRUE(window.GetOption(0).GetEnable());
    EXPECT_EQ(window.GetSelectedKey(), "fast");
    // The second row taps the option that is already chosen. It must stay on, because these are
    // radio buttons and not switches that toggle.
    const struct {
        int tap;
        bool first, second;
    } taps[] = {{1, false, true}, {1, false, true}, {0, true, false}};
    for (const auto& t : taps) {
        window.OnClickButton(&window.GetOption(t.tap));
        EXPECT_EQ(window.GetOption(0).GetEnable(), t.first);
        EXPECT_EQ(window.GetOption(1).GetEnable(), t.second);
    }
    window.OnClickButton(&window.GetCancelButton());
    // Cancelling closes the window without running the creation callback; the same counter is used
    // again for the OK press below.
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(window.GetVisible());
    // Three or more options spread over quarters; lists of other lengths are read to the shorter.
    window.SetData(1, {"a", "b", "c", "d"}, {"k1", "k2", "k3"}, {}, [&created] { ++created; });
    // Four captions meet three keys, so three options are made and "d", which has no key, is
    // dropped.
    EXPECT_EQ(window.GetOptionCount(), 3);
    EXPECT_TRUE(window.GetPlayerSlider().GetLevels().empty()) << "a maximum under 2 offers no choice";
    EXPECT_LT(window.GetOption(0).GetX(), window.GetWidth() / 4 + 1);
    EXPECT_GT(window.GetOption(2).GetX(), window.GetWidth() / 2);
    window.OnClickButton(&window.GetOkButton());
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(window.GetVisible());
    // Without options and without a callback the window still has to open, and OK must close it
    // without calling anything.
    window.SetData(3, {}, {}, {100}, nullptr);
    EXPECT_EQ(window.GetOptionCount(), 0);
    window.OnClickButton(&window.GetOkButton());
    EXPECT_FALSE(window.GetVisible());
}

TEST_F(WindowsTest, BetPickerStepsThroughTheAmounts) {
    CWindowSelectBet& picker = gui.windowSelectBet;
    int chosen = 0;
    picker.SetBetList({1000, 2000, 5e9}, [&chosen] { ++chosen; });
    EXPECT_EQ(picker.GetValueText().GetText(), "1000");
    // The first amount is already displayed, but nothing counts as chosen until OK is pressed.
    EXPECT_EQ(picker.GetChosenAmount(), 0);
    // Levels run from 0 to 2 for three amounts. Minus at 0 and plus at 2 leave the level where it
    // is, so the ends neither wrap round nor leave the list.
    const struct {
        CButton& (CWindowSelectBet::*button)();
        int level;
    } steps[] = {{&CWindowSelectBet::GetMinusButton, 0},
                 {&CWindowSelectBet::GetPlusButton, 1},
                 {&CWindowSelectBet::GetPlusButton, 2},
                 {&CWindowSelectBet::GetPlusButton, 2}};
    for (const auto& s : steps) {
        picker.OnClickButton(&(picker.*s.button)());
        EXPECT_EQ(picker.GetSlider().level, s.level);
    }
    picker.OnClickButton(&picker.GetOkButton());
    EXPECT_EQ(picker.GetChosenAmount(), 5e9) << "amounts stay whole past 2^31";
    EXPECT_EQ(chosen, 1);
    // One amount; the close button chooses nothing.
    picker.SetBetList({3000000000.0}, [&chosen] { ++chosen; });
    // The amount is written out in full digits, not in exponent form and not wrapped to a 32-bit
    // value.
    EXPECT_EQ(picker.GetValueText().GetText(), "3000000000");
    picker.OnClickButton(&picker.GetPlusButton());
    picker.OnClickButton(&picker.GetMinusButton());
    EXPECT_EQ(picker.GetSlider().level, 0);
    picker.OnClickButton(&picker.GetCloseButton());
    // The 5e9 chosen from the earlier list must not survive: after a new list and a close without
    // OK the result reads 0.
    EXPECT_EQ(picker.GetChosenAmount(), 0);
    EXPECT_EQ(chosen, 1);
}

TEST_F(WindowsTest, JoinTableReturnsToNumberModeOnEveryClose) {
    CWindowJoinTable& window = gui.windowJoinTable;
    int joined = 0;
    // Ways of closing: the close button, cancel, a tap beside it, and every popup hidden at once (a
    // lost connection while the prompt is open).
    for (int way = 0; way < 4; ++way) {
        // Each way of closing starts with a waiting callback, so a close that wrongly confirmed
        // would raise joined.
        window.SetPendingConfirm([&joined] { ++joined; });
        window.EnterPassword();
        EXPECT_EQ(window.GetTitle().GetText(), "MẬT KHẨU");
        EXPECT_TRUE(window.IsPasswordMode());
        if (way == 0) {
            window.OnClickButton(&window.GetCloseButton());
        } else if (way == 1) {
            window.OnClickButton(&window.GetCancelButton());
        } else if (way == 2) {
            TapOutside();
        } else {
            gui.HideAllPopup();
        }
        EXPECT_FALSE(window.GetVisible());
        EXPECT_FALSE(window.IsPasswordMode());
        EXPECT_EQ(window.GetTitle().GetText(), "ĐẾN BÀN CHƠI");
        // Title, button caption and mode are set back together. Otherwise the next visitor looking
        // for a table number would meet a password prompt.
        EXPECT_EQ(window.GetConfirmButton().GetText(), "Tìm bàn");
    }
    window.SetPendingConfirm([&joined] { ++joined; });
    window.EnterPassword();
    window.GetField().SetText("1234");
    window.OnClickButton(&window.GetConfirmButton());
    // The count is exactly 1: the four prompts closed earlier dropped their callbacks, and only
    // the last one ran.
    EXPECT_EQ(joined, 1);
    EXPECT_FALSE(window.IsPasswordMode());
    // The typed password must not stay in the field, which also serves for the table number.
    EXPECT_EQ(window.GetFieldText(), "");
    EXPECT_EQ(joined, 1) << "no closed prompt ran its callback";
}

// The place of `node` in the list, as the list keeps it.
int ListY(CScrollView& list, CNode& node) {
    // Items are matched by the address of their node. The result -1 cannot be mistaken for a row's
    // place, since the places expected below start at 0.
    for (const CScrollView::Item& item : list.GetItems()) {
        if (item.node == &node) {
            return item.y;
        }
    }
    return -1;
}

// Builds one entry of an invitation list. The user name gets the prefix "u_", so a row that showed
// it in place of the display name would fail the test.
sfstest::ObjectPtr Player(const std::string& avatar, const std::string& name) {
    sfstest::ObjectPtr p = ScreenFlowTest::Object();
    p->PutUtfString("userAvatar", avatar);
    p->PutUtfString("displayName", name);
    p->PutUtfString("zone_name", "Mavix_TLMN");
    p->PutUtfString("userName", "u_" + name);
    return p;
}

TEST_F(WindowsTest, InvitationRowsShadeAndCloseTheGap) {
    // A number or a plain picture name maps to a bundled file. A web address gives an empty path,
    // as no bundled picture belongs to it. A reference that climbs out of the folder and an empty
    // one both fall back to avatar 1.
    const struct {
        const char* reference;
        std::string path;
    } avatars[] = {
        {"12", "gui/avatar/avatar12.png"},         {"123", "gui/avatar/avatar123.png"},
        {"girl_1", "gui/avatar/girl_1.png"},       {"http://127.0.0.1/a.png", ""},
        {"../../etc/x", assets::AvatarPicture(1)}, {"", assets::AvatarPicture(1)},
    };
    for (const auto& a : avatars) {
        EXPECT_EQ(CWindowInvite::AvatarPath(a.reference), a.path) << a.reference;
    }
    CWindowInvite& window = gui.windowInvite;
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    for (const char* name : {"An", "Bình", "Chi"}) {
        list->AddSFSObject(Player("3", name));
    }
    sfstest::ObjectPtr answer = Object();
    answer->PutSFSArray("inviteList", list);
    window.LoadInviteList(answer);
    ASSERT_EQ(window.GetRowCount(), 3);
    const int rowH = c::Scaled(CWindowInvite::ROW_HEIGHT);
    for (int i = 0; i < 3; ++i) {
        // Rows lie one below the other without gaps, at 0, one and two row heights; rows 0 and 2
        // are shaded.
        EXPECT_EQ(ListY(window.GetList(), window.GetRow(i).frame), i * rowH);
        EXPECT_EQ(window.GetRow(i).shading.GetVisible(), i % 2 == 0);
    }
    EXPECT_EQ(window.GetRow(1).name.GetText(), "Bình");
    EXPECT_FALSE(window.GetVisible()) << "an answer does not open the window";
    // Inviting the second: the third moves up and keeps its shading.
    window.OnClickButton(&window.GetRow(1).button);
    // The invited row is hidden but keeps its index, so GetRow(2) is still the third player. Its
    // place changes from two row heights to one.
    EXPECT_FALSE(window.GetRow(1).frame.GetVisible());
    EXPECT_EQ(ListY(window.GetList(), window.GetRow(2).frame), rowH);
    EXPECT_TRUE(window.GetRow(2).shading.GetVisible());
    EXPECT_FALSE(gui.IsLoading());
    // An answer without a list, and lists of other shapes, leave no rows.
    window.LoadInviteList(Object());
    EXPECT_EQ(window.GetRowCount(), 0);
    // A null answer is accepted like an empty one and must not be dereferenced.
    window.LoadInviteList(nullptr);
    EXPECT_EQ(window.GetRowCount(), 0);
}

}  // namespace
}  // namespace screens_test
