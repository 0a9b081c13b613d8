// The own profile over the main menu, against the scripted game server: the information page filled
// from the profile answer, the account buttons, the password forms (a confirmed new login password
// becomes the remembered one), the avatar choice, the money transfer, the per-game records and the
// transaction history.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"

#include "platform/sfs2x/Core/SFSEvent.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "screens/CGui.h"
#include "screens/CWindowSelectAvatar.h"
#include "screens/CWindowUserInfo.h"
#include "screens/LobbyAssets.h"
#include "screens/LobbyFlowFixture.h"
#include "screens/LobbyGui.h"
#include "support/EngineDriver.h"
#include "util/Layout.h"

namespace lobby_test {
namespace {

using Sfs2X::Util::PasswordUtil;
using sfstest::ExtensionCall;
using Box = CWindowUserInfo::Box;

CWindowUserInfo& Window() {
    return CGlobal::Gui.windowUserInfo;
}

std::string Str(const ObjectPtr& p, const char* key) {
    const auto value = p ? p->GetUtfString(key) : nullptr;
    return value ? *value : "<missing>";
}

class ProfileFlow : public LobbyFlowTest {
protected:
    // Answers `command` with `answer` from now on.
    void Answer(const std::string& command, ObjectPtr answer) {
        server.OnExtension(command, [answer](const ExtensionCall& call) { call.Reply(answer); });
    }
    void Click(CButton& button) { Window().OnClickButton(&button); }
    void Type(Box box, const std::string& text) { Window().GetBox(box).SetText(text); }
};

TEST_F(ProfileFlow, TheInformationPageShowsTheProfileAnswer) {
    OpenProfile(ProfileAnswer("an", false));
    const ObjectPtr request = server.ExtensionRequests(GET_USER_INFO).back().ExtensionParams();
    EXPECT_EQ(Str(request, "token"), "token-1");
    EXPECT_EQ(Window().GetHeader().GetText(), "an (ID: 77)");
    EXPECT_EQ(Window().GetInfoValue(0).GetText(), "An Nguyễn");
    EXPECT_EQ(Window().GetInfoValue(1).GetText(), "Nữ");
    EXPECT_EQ(Window().GetInfoValue(2).GetText(), "0900");
    EXPECT_EQ(Window().GetInfoValue(3).GetText(), "an@vui.vn");
    EXPECT_EQ(Window().GetMoney(0).GetText(), "1.234.567");
    EXPECT_EQ(Window().GetVip().GetText(), "VIP 2");
    EXPECT_TRUE(Window().GetFemaleBox().GetEnable());
    EXPECT_FALSE(Window().GetMaleBox().GetEnable());
    EXPECT_EQ(Window().GetTradePassButton().GetText(), "Tạo MK giao dịch");
    for (CButton* shown : {&Window().GetEditInfoButton(), &Window().GetChangePassButton(),
                           &Window().GetTradePassButton(), &Window().GetTransferButton()}) {
        EXPECT_TRUE(shown->GetVisible());
    }
    EXPECT_FALSE(Window().GetCreateAccountButton().GetVisible());
}

TEST_F(ProfileFlow, APlayerWithoutAnAccountIsOfferedOnlyToCreateOne) {
    OpenProfile(ProfileAnswer("", false));
    EXPECT_TRUE(Window().GetCreateAccountButton().GetVisible());
    for (CButton* hidden : {&Window().GetEditInfoButton(), &Window().GetChangePassButton(),
                            &Window().GetTradePassButton(), &Window().GetTransferButton()}) {
        EXPECT_FALSE(hidden->GetVisible());
    }
    // The account form: checked, then sent as digests; after it the four buttons come.
    Click(Window().GetCreateAccountButton());
    Type(Box::NAME, "an2");
    Type(Box::PASS_2, "abcdef");
    Type(Box::PASS_3, "abcdef");
    Answer(CREATE_USER, Status(true));
    Answer(GET_USER_INFO, ProfileAnswer("an2", false));
    Click(Window().GetCreateSubmitButton());
    const ObjectPtr create = NextRequest(CREATE_USER, 0);
    EXPECT_EQ(Str(create, "userName"), "an2");
    EXPECT_EQ(Str(create, "newPass"), PasswordUtil::MD5Password("abcdef"));
    ASSERT_TRUE(RunUntil([] { return Window().GetEditInfoButton().GetVisible(); }));
    EXPECT_FALSE(Window().GetCreateAccountButton().GetVisible());
}

TEST_F(ProfileFlow, AConfirmedPasswordChangeBecomesTheRememberedPassword) {
    OpenProfile(ProfileAnswer("an", true));
    Click(Window().GetChangePassButton());
    EXPECT_EQ(Window().GetFormCaption(0).GetText(), "Mật khẩu cũ:");
    EXPECT_TRUE(Window().GetBox(Box::PASS_1).GetVisible());

    // Refused by a check: nothing goes out.
    Type(Box::PASS_1, kPassword);
    Type(Box::PASS_2, "moi12");
    Type(Box::PASS_3, "moi12");
    Click(Window().GetPassSubmitButton());
    EXPECT_EQ(Message(), "Mật khẩu phải có tối thiểu 6 ký tự!");

    // Refused by the server: the remembered password stays.
    Answer(CHANGE_PASS, Status(false, "Mật khẩu cũ không đúng"));
    Type(Box::PASS_2, "moi123");
    Type(Box::PASS_3, "moi123");
    Click(Window().GetPassSubmitButton());
    const ObjectPtr refused = NextRequest(CHANGE_PASS, 0);
    EXPECT_EQ(Str(refused, "oldPass"), PasswordUtil::MD5Password(kPassword));
    EXPECT_EQ(Str(refused, "newPass"), PasswordUtil::MD5Password("moi123"));
    EXPECT_EQ(Str(refused, "newPassConfirm"), PasswordUtil::MD5Password("moi123"));
    ASSERT_TRUE(RunUntil([this] { return Message() == "Mật khẩu cũ không đúng"; }));
    EXPECT_EQ(CGlobal::GameUserData.GetPassword(), kPassword);

    // Confirmed: the new one is remembered, and the boxes are emptied as the form closes.
    Answer(CHANGE_PASS, Status(true));
    Click(Window().GetPassSubmitButton());
    ASSERT_TRUE(RunUntil([this] { return Message() == "Đổi mật khẩu thành công"; }));
    EXPECT_EQ(CGlobal::GameUserData.GetPassword(), "moi123");
    for (Box box : {Box::PASS_1, Box::PASS_2, Box::PASS_3}) {
        EXPECT_EQ(Window().BoxText(box), "");
    }
}

TEST_F(ProfileFlow, TheTradePasswordFormFollowsWhetherThereIsOne) {
    OpenProfile(ProfileAnswer("an", false));
    // A transfer without a trade password opens the trade-password form instead.
    Click(Window().GetTransferButton());
    EXPECT_EQ(Message(), "Chưa có mật khẩu giao dịch, tạo mới!");
    EXPECT_EQ(Window().GetFormCaption(0).GetText(), "Mật khẩu đăng nhập:");
    EXPECT_EQ(Window().GetPassSubmitButton().GetText(), "Tạo mật khẩu");
    Type(Box::PASS_1, kPassword);
    Type(Box::PASS_2, "giaodich1");
    Type(Box::PASS_3, "giaodich1");
    Answer(CREATE_TRADE_PASS, Status(true));
    Click(Window().GetPassSubmitButton());
    ASSERT_TRUE(NextRequest(CREATE_TRADE_PASS, 0));
    ASSERT_TRUE(RunUntil([this] { return Message() == "Tạo mật khẩu giao dịch thành công"; }));
    EXPECT_TRUE(Window().State().hasTradePassword);
    EXPECT_EQ(CGlobal::GameUserData.GetPassword(), kPassword) << "a trade password is not the login's";
    // Now the same button changes it.
    Click(Window().GetTradePassButton());
    EXPECT_EQ(Window().GetFormCaption(2).GetText(), "Đổi mật khẩu:");
    EXPECT_EQ(Window().State().passwordMode, CGameUserInfoController::MODE_CHANGE_TRADE_PASSWORD);
}

TEST_F(ProfileFlow, MoneyIsTransferredWithTheTradePasswordDigest) {
    OpenProfile(ProfileAnswer("an", true));
    Click(Window().GetTransferButton());
    ASSERT_TRUE(Window().GetBox(Box::RECIPIENT).GetVisible());
    const struct {
        const char* recipient;
        const char* amount;
        const char* pass;
        const char* message;
    } refusals[] = {{"", "5000", "p", "Chưa nhập ID người cần chuyển!"},
                    {"99", "", "p", "Chưa nhập số tiền chuyển!"},
                    {"99", "5000", "", "Chưa nhập mật khẩu giao dịch!"}};
    for (const auto& r : refusals) {
        Type(Box::RECIPIENT, r.recipient);
        Type(Box::AMOUNT, r.amount);
        Type(Box::TRADE_PASS, r.pass);
        Click(Window().GetTransferSubmitButton());
        EXPECT_EQ(Message(), r.message);
    }
    EXPECT_EQ(CountOf(TRADE_CASH), 0u);
    Answer(TRADE_CASH, Status(true, "Chuyển tiền thành công"));
    Type(Box::RECIPIENT, "99");
    Type(Box::AMOUNT, "3000000000.5");
    Type(Box::REASON, "quà");
    Type(Box::TRADE_PASS, "gd123");
    Click(Window().GetTransferSubmitButton());
    const ObjectPtr trade = NextRequest(TRADE_CASH, 0);
    EXPECT_EQ(Str(trade, "currencyCode"), "QXV");
    EXPECT_EQ(Str(trade, "userID"), "99");
    ASSERT_TRUE(trade->GetDouble("tradeCash"));
    EXPECT_DOUBLE_EQ(*trade->GetDouble("tradeCash"), 3000000000.5);
    EXPECT_EQ(Str(trade, "tradeReason"), "quà");
    EXPECT_EQ(Str(trade, "tradePass"), PasswordUtil::MD5Password("gd123"));
    ASSERT_TRUE(RunUntil([this] { return Message() == "Chuyển tiền thành công"; }));
    EXPECT_EQ(Window().GetMoney(0).GetText(), "1.234.567") << "from the own user's UserCash";
}

TEST_F(ProfileFlow, AnAvatarIsChosenFromThePicker) {
    OpenProfile(ProfileAnswer("an", true));
    Click(Window().GetChangeAvatarButton());
    CWindowSelectAvatar& picker = CGlobal::Gui.windowSelectAvatar;
    ASSERT_TRUE(picker.GetVisible());
    picker.OnClickButton(&picker.GetAvatar(11));
    const ObjectPtr change = NextRequest(CHANGE_USER_AVATAR, 0);
    EXPECT_EQ(Str(change, "userAvatar"), "avatar12");
    EXPECT_EQ(Str(change, "token"), "token-1");
    EXPECT_FALSE(picker.GetVisible());
    EXPECT_EQ(server.ExtensionRequests(CHANGE_USER_AVATAR).back().RoomId(), -1) << "a zone-level request";
}

TEST_F(ProfileFlow, RecordsShowOneRowPerGameWithItsWinRate) {
    OpenProfile(ProfileAnswer("an", true));
    ObjectPtr records = Status(true);
    records->PutUtfString(
        "result",
        R"([{"zone_name":"Mavix_TLMN","game_name":"Tiến lên","level":"5","total_game":"7","total_win":"3","total_exp":"90"},)"
        R"({"zone_name":"Mavix_CoTuong","game_name":"Cờ tướng","level":"2","total_game":"0","total_win":"0","total_exp":"1500"}])");
    Answer(GET_USER_GAMES_RECORD, records);
    Window().GetTabs().ActiveTab(CWindowUserInfo::TAB_RECORDS, true);
    const ObjectPtr request = NextRequest(GET_USER_GAMES_RECORD, 0);
    EXPECT_EQ(Str(request, "userID"), "77");
    ASSERT_TRUE(RunUntil([] { return Window().GetRecordCount() == 2; }));
    CFramePlayRecord& tienLen = Window().GetRecord(0);
    EXPECT_EQ(tienLen.GetGameName().GetText(), "Tiến lên");
    EXPECT_EQ(tienLen.GetCaption(0).GetText(), "Level");
    EXPECT_EQ(tienLen.GetValue(0).GetText(), "5");
    EXPECT_EQ(tienLen.GetValue(3).GetText(), "42");
    CFramePlayRecord& chess = Window().GetRecord(1);
    EXPECT_EQ(chess.GetCaption(0).GetText(), "Elo");
    EXPECT_EQ(chess.GetValue(0).GetText(), "1500");
    EXPECT_EQ(chess.GetValue(3).GetText(), "---");
}

TEST_F(ProfileFlow, HistoryRowsFollowTheSubTab) {
    OpenProfile(ProfileAnswer("an", true));
    ObjectPtr history = Status(true);
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    ObjectPtr row = Params();
    row->PutUtfString(KEY_TRANS_DATE, "01/01/2027");
    row->PutDouble(KEY_TRANS_CASH, 15000);
    row->PutUtfString(KEY_TRANS_CC, "QXV");
    row->PutUtfString(KEY_TRANS_REASON, "Nạp thẻ");
    row->PutUtfString(KEY_TRANS_USER_ID, "99");
    row->PutUtfString(KEY_TRANS_GAME, "mavix_tala");
    list->AddSFSObject(row);
    history->PutSFSArray(KEY_TRANS_LIST, list);
    Answer(GET_GIAO_DICH, history);

    Window().GetTabs().ActiveTab(CWindowUserInfo::TAB_HISTORY, true);
    EXPECT_EQ(*NextRequest(GET_GIAO_DICH, 0)->GetInt(KEY_TRANS_TYPE), 1);
    ASSERT_TRUE(RunUntil([] { return Window().GetHistoryRowCount() == 1; }));
    EXPECT_EQ(Window().GetHistoryTexts().size(), 3u) << "top-ups have three columns";
    EXPECT_EQ(Window().GetHistoryTexts()[1]->GetText(), "15K Lumo");
    EXPECT_FALSE(Window().GetHistoryHeader(3).GetVisible());

    const struct {
        int tab;
        int type;
        const char* header;
        const char* fourth;
    } tabs[] = {{1, 2, "User liên quan", "99"}, {2, 3, "Game", "Phỏm"}, {3, 4, "Game", "Phỏm"}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        const size_t before = CountOf(GET_GIAO_DICH);
        Window().GetHistoryTabs().ActiveTab(t.tab, true);
        EXPECT_EQ(*NextRequest(GET_GIAO_DICH, before)->GetInt(KEY_TRANS_TYPE), t.type);
        EXPECT_EQ(Window().GetHistoryHeader(3).GetText(), t.header);
        ASSERT_TRUE(RunUntil([&t] {
            const auto& texts = Window().GetHistoryTexts();
            return texts.size() == 4 && texts[3]->GetText() == t.fourth;
        }));
    }
}

// The same pages reached by taps, as a player reaches them.
TEST_F(ProfileFlow, TappedHistoryTabsAskForTheirKind) {
    OpenProfile(ProfileAnswer("an", true));
    Answer(GET_GIAO_DICH, Status(true));
    // A tap on the lowest row of each tab button, where it reaches over the page below it.
    const auto tap = [](CButton& button) {
        const CVec2 p = button.ConvertToWorldPos(button.GetWidth() / 2.0f, button.GetHeight() / 2.0f);
        int x = static_cast<int>(p.x);
        int y = static_cast<int>(p.y);
        while (y < c::WINDOW_HEIGHT && button.IsContaintPoint(x, y + 1)) {
            ++y;
        }
        ASSERT_TRUE(button.IsContaintPoint(x, y));
        const engine::Vec2 at = test_support::FromTopLeft(static_cast<float>(x), static_cast<float>(y));
        test_support::Tap(at.x, at.y);
        test_support::RunFrames(3);
    };
    tap(Window().GetTabs().GetTab(CWindowUserInfo::TAB_HISTORY)->button);
    ASSERT_TRUE(RunUntil([this] { return CountOf(GET_GIAO_DICH) == 1 && !lobbygui::IsBusyShown(); }));
    EXPECT_EQ(*NextRequest(GET_GIAO_DICH, 0)->GetInt(KEY_TRANS_TYPE), 1);
    for (int tab = 1; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        const size_t before = CountOf(GET_GIAO_DICH);
        tap(Window().GetHistoryTabs().GetTab(tab)->button);
        ASSERT_TRUE(
            RunUntil([this, before] { return CountOf(GET_GIAO_DICH) == before + 1 && !lobbygui::IsBusyShown(); }));
        EXPECT_EQ(*NextRequest(GET_GIAO_DICH, before)->GetInt(KEY_TRANS_TYPE), tab + 1);
        EXPECT_EQ(Window().GetHistoryTabs().GetActive(), tab);
    }
}

TEST_F(ProfileFlow, SavingWithOnlyTheFemaleBoxSendsSexTwo) {
    OpenProfile(ProfileAnswer("an", true, 0));
    Click(Window().GetEditInfoButton());
    EXPECT_EQ(Window().BoxText(Box::NAME), "An Nguyễn") << "the name box starts with the shown name";
    Type(Box::NAME, "");
    Click(Window().GetFemaleBox());
    EXPECT_TRUE(Window().GetFemaleBox().GetEnable());
    Click(Window().GetMaleBox());
    Click(Window().GetMaleBox());
    EXPECT_TRUE(Window().GetFemaleBox().GetEnable()) << "tapping Nam twice leaves Nữ checked";
    Answer(UPDATE_USER_INFO, Status(true));
    Click(Window().GetSaveButton());
    const ObjectPtr update = NextRequest(UPDATE_USER_INFO, 0);
    EXPECT_EQ(*update->GetInt("sex"), 2);
    EXPECT_EQ(Str(update, "displayName"), "");
    EXPECT_EQ(Str(update, "mobile"), "0900");
    ASSERT_TRUE(RunUntil([this] { return Message() == "Lưu thông tin thành công"; }));

    // A bad e-mail is refused before anything goes out.
    Click(Window().GetEditInfoButton());
    Type(Box::EMAIL, "khong-co-a-cong");
    Click(Window().GetSaveButton());
    EXPECT_EQ(Message(), "Email không đúng!");
    EXPECT_EQ(CountOf(UPDATE_USER_INFO), 1u);
}

}  // namespace
}  // namespace lobby_test
