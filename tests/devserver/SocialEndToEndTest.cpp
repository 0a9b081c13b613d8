// The application in this process against the development server over TCP, through the windows of
// the portal: the mailbox (read and delete), every leaderboard tab, the world chat with a second
// connected player, a gift code, an order in the reward exchange, and a client that dies during a
// hand and finds its seat and cards on its next login.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "DevClient.h"
#include "app/AppDelegate.h"
#include "devserver/DevServer.h"
#include "devserver/WebAnswers.h"
#include "games/shedding/CGameStageTLMN.h"
#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Director.h"
#include "platform/facebook/PluginFacebook.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "support/IsolatedStorage.h"
#include "support/TempFolder.h"
#include "support/TestPictures.h"
#include "ui/CWindow.h"
#include "util/CAssets.h"
#include "util/Helpers.h"

namespace {

// The same name is typed into the form, looked up in the store, expected in the chat line and
// compared with the seat, so all of these change together.
constexpr const char* kName = "nguoichoi2";
constexpr const char* kPassword = "matkhau1";

// Takes the world position of the widget's own (0, 0) point, turns it from top-left into engine
// coordinates and taps there. Only a position is passed on and visibility is not checked, so the
// test first waits for the window or for the loading state to end.
void TapOn(CNode& widget) {
    const CVec2 at = widget.ConvertToWorldPos(0, 0);
    const engine::Vec2 p = test_support::FromTopLeft(at.x, at.y);
    test_support::Tap(p.x, p.y);
}

// Runs the application one frame at a time until the condition holds. The condition is tested
// before the clock, so one that already holds costs no frame, and one met by the last frame still
// counts after the limit has passed.
bool RunUntil(const std::function<bool()>& done, int seconds = 10) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        test_support::RunFrames(1);
        // The answers come over real sockets, so real time has to pass between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class SocialEndToEnd : public ::testing::Test {
protected:
    static devserver::DevServerOptions Options(const std::string& folder) {
        devserver::DevServerOptions options;
        options.dataFolder = folder;
        // Port 0 lets the system pick a free port; the real number is read back through
        // GamePort().
        options.gamePort = 0;
        options.seed = 29;
        options.tick = std::chrono::milliseconds(10);
        options.timing.botDelay = 0.05;
        // Longer than the 20 seconds the test allows for the relaunched client to get back to its
        // table.
        options.timing.turnSeconds = 60;  // the dead client's seat waits for its return
        options.timing.readySeconds = 30;
        return options;
    }

    // The order matters: the web routes are added by the game server, so that is built first, and
    // the web port is known only once the web side exists. The addresses, the port variable and
    // the pictures must all be in place before Launch() starts the application.
    void SetUp() override {
        server = std::make_unique<devserver::DevServer>(Options(folder.Path()));
        web = std::make_unique<devserver::WebAnswers>(
            0, [this](httplib::Server& routes) { server->AddWebAnswers(routes); });
        server->UseWebPort(web->Port());
        const std::string address = "http://127.0.0.1:" + std::to_string(web->Port());
        CGlobal::Client.configAddress = address + "/static/" + devserver::WebAnswers::ConfigPath();
        CGameLoginController& login = CGlobal::Gui.frameLogin.loginController;
        login.notificationAddress = address + "/static/notification";
        login.policyAddress = address + "/static/config/policy_" + PARTNER_ID + ".txt";
        ::setenv("LUMO24_SERVER_PORT", std::to_string(server->GamePort()).c_str(), 1);
        // With the effect off, a window can be tapped without waiting for it to finish opening.
        // The flag is static, so TearDown() sets it back for other tests.
        CWindow::IsShowHideEffect = false;
        for (const assets::Asset& a : assets::All()) {
            // Assets listed without a width or height give no size to make a picture with.
            if (a.width > 0 && a.height > 0) {
                pictures.Add(a.path, a.width, a.height);
            }
        }
        Launch();
    }
    // Used for the first start and again after Kill(), so it resets the director each time. It
    // returns void because ASSERT_TRUE can only stand in a function without a return value.
    void Launch() {
        engine::Director& director = engine::Director::Instance();
        director.Reset();
        director.SetWindowSize({1280, 720});
        director.SetApplicationDelegate(&delegate);
        ASSERT_TRUE(director.Launch());
        test_support::RunFrames(1);
    }
    // The application goes as a killed one does: its connection closes without a word.
    void Kill() {
        // The listeners go first, so that the disconnect is not passed on to them. Init() then
        // prepares the same global network object for the next Launch().
        CGlobal::Network.RemoveAllEventListeners();
        CGlobal::Network.Disconnect();
        CGlobal::Network.Init();
        engine::Director::Instance().Reset();
    }
    void TearDown() override {
        // Runs while the servers and the delegate still exist, since the fixture's members are
        // destroyed only after TearDown().
        Kill();
        facebook::PluginFacebook::SetListener(nullptr);
        CWindow::IsShowHideEffect = true;
        ::unsetenv("LUMO24_SERVER_PORT");
    }

    // Opens the server's store anew on each call, so the amount is the one written to disk and not
    // the one the client believes. An account that is not found gives -1.
    double StoredCash() const {
        devserver::AccountStore store(server->StorePath());
        const auto account = store.Find(kName);
        return account ? account->cash : -1;
    }
    // The header shows this amount.
    static bool Shows(double cash) { return CGlobal::Gui.textCash.GetText() == e::GetFrendlyNumber(cash) + " Lumo"; }

    // The stage changes before its content is there, so the tiles and the end of loading are
    // waited for separately. Callers can tap the menu as soon as this returns.
    void WaitForTheMainMenu() {
        ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }))
            << CGlobal::Gui.GetLastMessage();
        ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.frameMainMenu.GetTiles().size() > 2; }));
        ASSERT_TRUE(RunUntil([] { return !CGlobal::Gui.IsLoading(); }));
    }
    // Needs the login frame to offer registration, so it waits for that button first. The password
    // goes in twice because the form has a repeat field.
    void Register() {
        CFrameLogin& login = CGlobal::Gui.frameLogin;
        ASSERT_TRUE(RunUntil([&login] { return login.btnRegister.GetVisible(); }));
        TapOn(login.btnRegister);
        login.editUser.SetText(kName);
        login.editPassword.SetText(kPassword);
        login.editRepeat.SetText(kPassword);
        TapOn(login.btnSubmit);
        WaitForTheMainMenu();
    }
    // A won hand of every game for the account, against the demo account, as the tables write them.
    void WinAHandOfEveryGame() {
        // Writes straight to the store, past the running tables. The games come from the
        // leaderboard's controller, so the test calls this once that window has rows.
        devserver::AccountStore store(server->StorePath());
        const auto me = store.Find(kName);
        // The alias is declared further down; a member function's body sees the whole class.
        Member other;
        ASSERT_TRUE(other.Register(server->GamePort(), "thua0001"));
        for (const std::string& game : CGlobal::Gui.windowHighScore.controller.GetGames()) {
            const devserver::HistoryEntry won{me->id, devserver::HistoryEntry::kGame, 500, "Thắng", "", game};
            const devserver::HistoryEntry lost{other.AccountId(), devserver::HistoryEntry::kGame, -500, "Thua", "",
                                               game};
            // The two amounts cancel out, so each game moves 500 from one account to the other.
            // With 4 games the player gains 2000, which is already in the store when the test
            // reads the cash before the gift code.
            ASSERT_EQ(store.MoveMoney({{me->id, 500}, {other.AccountId(), -500}}, {won, lost}),
                      devserver::StoreResult::kOk);
        }
    }

    using Member = devclient::Member;
    // Members are destroyed from the bottom up: the web side goes before the game server whose
    // routes it serves, and the server before the folder that holds its data.
    support::IsolatedStorage storage;
    support::TestPictures pictures;
    support::TempFolder folder;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<devserver::WebAnswers> web;
    AppDelegate delegate;
};

// One long run in which later steps build on earlier ones: the account, its cash and its login
// carry through. Each window is closed before the next step taps the menu behind it.
TEST_F(SocialEndToEnd, EveryWindowShowsTheServersAnswersAndADeadClientFindsItsSeat) {
    Register();
    CGui& gui = CGlobal::Gui;

    // Mail: the welcome mail is read, then deleted.
    TapOn(gui.frameMainMenu.btnMail);
    CWindowMail& mail = gui.windowMail;
    ASSERT_TRUE(RunUntil([&] { return !mail.GetNews().empty(); })) << gui.GetLastMessage();
    mail.GetTabs().ActiveTab(1, true);
    ASSERT_TRUE(RunUntil([&] { return mail.GetMails().size() == 1; }));
    TapOn(*mail.GetMails()[0]);
    ASSERT_TRUE(mail.IsReading());
    EXPECT_EQ(mail.GetReadingTitle().GetText(), "Chào mừng bạn đến với Lumo 24");
    TapOn(mail.GetBackButton());
    // The list must be back and loading over before the delete button is tapped. The mail is then
    // fetched from the list again, not kept from before it was opened.
    ASSERT_TRUE(RunUntil([&] { return !mail.IsReading() && mail.GetMails().size() == 1 && !gui.IsLoading(); }));
    TapOn(mail.GetMails()[0]->GetDeleteButton());
    ASSERT_TRUE(gui.windowConfirm.GetVisible());
    TapOn(gui.windowConfirm.GetOkButton());
    ASSERT_TRUE(RunUntil([&] { return mail.GetMails().empty() && !gui.IsLoading(); }));
    mail.Hide();

    // Leaderboards: every main tab and every period has rows.
    CWindowHighScore& boards = gui.windowHighScore;
    TapOn(gui.frameMainMenu.btnRank);
    ASSERT_TRUE(RunUntil([&] { return boards.PageHasRows(0, -1); })) << gui.GetLastMessage();
    WinAHandOfEveryGame();
    ASSERT_TRUE(RunUntil([&] { return boards.GetTabs().GetCount() > 3; }));
    // Tab 0 was checked above. A tab without period tabs has one page, asked for with period -1;
    // one with them has pages 0 to 3. EXPECT lets the loop go on, so one run reports every empty
    // page.
    for (int tab = 1; tab < boards.GetTabs().GetCount(); ++tab) {
        boards.GetTabs().ActiveTab(tab, true);
        const int periods = boards.GetPeriodTabs(tab) ? 4 : 0;
        if (periods == 0) {
            EXPECT_TRUE(RunUntil([&] { return boards.PageHasRows(tab, -1); })) << "tab " << tab;
        }
        for (int period = 0; period < periods; ++period) {
            boards.GetPeriodTabs(tab)->ActiveTab(period, true);
            EXPECT_TRUE(RunUntil([&] { return boards.PageHasRows(tab, period); })) << tab << " " << period;
        }
    }
    boards.Hide();

    // World chat: a line each way between the application and a second player.
    Member friendly;
    ASSERT_TRUE(friendly.Register(server->GamePort(), "banbe001"));
    // The second player enters the chat and waits for the room state before anything is sent, so
    // the line below cannot be missed.
    friendly.Ask("CHAT_ACTIVED", devclient::ObjectPtr(devclient::SFSObject::NewInstance()), "CHAT_ROOM_STATE");
    CWindowChat& chat = gui.windowChat;
    chat.Show();
    ASSERT_TRUE(RunUntil([&] { return chat.GetTabs().GetCount() > 0 && !gui.IsLoading(); }));
    chat.GetMessageBox().SetText("xin chào");
    TapOn(chat.GetSendButton());
    EXPECT_TRUE(friendly.Hears("world:" + std::string(kName) + ":xin chào"));
    friendly.Ask("CHAT_SEND_MSG", {{"room_id", "world"}, {"message", "chào bạn"}});
    EXPECT_TRUE(RunUntil([&] { return chat.GetLineCount() == 2; }));
    EXPECT_EQ(chat.GetLine(1), "banbe001: chào bạn");
    TapOn(chat.GetCloseButton());

    // A gift code: the cash shown and kept grow by its amount.
    const double beforeGift = StoredCash();
    TapOn(gui.btnEvent);
    ASSERT_TRUE(gui.windowGift.GetVisible());
    gui.windowGift.GetCodeBox().SetText("LUMO24");
    TapOn(gui.windowGift.GetSendButton());
    // The store is checked before the header, so a failure tells whether the credit or its display
    // went wrong.
    ASSERT_TRUE(RunUntil([&] { return StoredCash() == beforeGift + 50000; })) << StoredCash();
    EXPECT_TRUE(RunUntil([&] { return Shows(beforeGift + 50000); })) << gui.textCash.GetText();
    EXPECT_EQ(gui.GetLastMessage(), "Bạn đã nhận 50000 Lumo từ mã quà tặng");
    gui.windowMessage.Hide();
    gui.windowGift.Hide();

    // The reward exchange: a card bought from the list is debited and shown.
    const double beforeOrder = StoredCash();
    TapOn(gui.frameMainMenu.btnChangeGift);
    CWindowChangeGift& exchange = gui.windowChangeGift;
    ASSERT_TRUE(RunUntil([&] { return !exchange.GetCards().empty() && !gui.IsLoading(); }))
        << gui.GetLastMessage() << " visible " << exchange.GetVisible() << " base " << exchange.GetService().baseUrl
        << " loading " << gui.IsLoading();
    CWindowChangeGift::Card* card = nullptr;
    for (auto& c : exchange.GetCards()) {
        // Keeps the first visible card: with hidden, shown, shown, the second is taken and the
        // third no longer replaces it.
        card = !card && c.button->GetVisible() ? &c : card;
    }
    ASSERT_NE(card, nullptr);
    const double price = card->data.price;
    TapOn(*card->button);
    ASSERT_TRUE(gui.windowConfirm.GetVisible()) << gui.GetLastMessage();
    TapOn(gui.windowConfirm.GetOkButton());
    ASSERT_TRUE(RunUntil([&] { return gui.windowChangeGiftSuccess.GetVisible(); })) << gui.GetLastMessage();
    // Read without waiting: the debit has to be stored by the time the success window appears.
    EXPECT_EQ(StoredCash(), beforeOrder - price);
    EXPECT_TRUE(RunUntil([&] { return Shows(beforeOrder - price); })) << gui.textCash.GetText();
    gui.windowChangeGiftSuccess.Hide();
    exchange.Hide();

    // A hand of Tien Len, then the client dies; its next login goes back to the seat and its cards.
    CButtonGame* tile = nullptr;
    for (const auto& t : gui.frameMainMenu.GetTiles()) {
        tile = t->zone == ZONE_TLMN ? t.get() : tile;
    }
    ASSERT_NE(tile, nullptr);
    TapOn(*tile);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLobby() && CGlobal::Gui.frameLobby.GetTableCount() > 0; }));
    ASSERT_TRUE(RunUntil([] { return !CGlobal::Gui.IsLoading(); }));
    TapOn(gui.frameLobby.GetTable(0));
    CGameStageTLMN& table = CGlobal::GameStageTLMN;
    ASSERT_TRUE(RunUntil([&] { return CGlobal::Client.IsStageTLMN() && table.btnReady.GetVisible(); }))
        << gui.GetLastMessage();
    TapOn(table.btnReady);
    ASSERT_TRUE(RunUntil([&] { return table.manager.GetState() == CGameManagerTLMN::STATE_PLAYING; }));
    ASSERT_TRUE(RunUntil([&] { return !table.manager.Hand().empty(); }));
    // A copy, because the table is a global object that lives on through Kill() and gets its hand
    // again after the relaunch.
    const auto hand = table.manager.Hand();
    const int seat = table.manager.GetLocalSeatNumber();
    Kill();

    Launch();  // the remembered account logs in by itself
    // The longer limit covers the whole way back: start, login and return to the table.
    ASSERT_TRUE(RunUntil([&] { return CGlobal::Client.IsStageTLMN() && !table.manager.Hand().empty(); }, 20))
        << gui.GetLastMessage();
    EXPECT_EQ(table.manager.GetLocalSeatNumber(), seat);
    // Checks that no new card turns up, not that the hands are equal: 3, 4, 5 before and 3, 5
    // after passes, while a 6 fails.
    for (long code : table.manager.Hand()) {
        EXPECT_NE(std::find(hand.begin(), hand.end(), code), hand.end()) << code;
    }
    EXPECT_EQ(table.seats[0]._GetUserName(), kName);
}

}  // namespace
