#include "screens/CGameUserInfoController.h"

#include <boost/make_shared.hpp>

#include <cstdlib>

#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/User.h"
#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "screens/CGui.h"
#include "screens/CWindowUserInfo.h"
#include "screens/LobbyGui.h"
#include "screens/ProfileData.h"
#include "screens/ServerTalk.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

using Sfs2X::Util::PasswordUtil;
using Box = CWindowUserInfo::Box;

namespace {

using ParamsPtr = CGameUserInfoController::ParamsPtr;

int G(float v) {
    return static_cast<int>(v * c::GUI_SCALE);
}

// The own user's variable as text: a string as it is, a whole number in decimal; "" without it.
std::string OwnVariableText(const char* name) {
    const talk::User self = CGlobal::Network.MySelf();
    const auto variable = self ? self->GetVariable(name) : nullptr;
    const auto number = variable ? variable->GetIntValue() : nullptr;
    return number ? std::to_string(*number) : talk::UserText(self, name);
}

std::string Digest(const std::string& password) {
    return PasswordUtil::MD5Password(password);
}

struct PasswordMode {
    const char* captions[3];
    const char* submit;  // null leaves the label as it is
    const char* command;
};
const PasswordMode& ModeOf(int mode) {
    static const PasswordMode kModes[] = {
        {{"Mật khẩu cũ:", "Mật khẩu mới:", "Xác nhận mật khẩu:"}, "Đổi mật khẩu", CHANGE_PASS},
        {{"Mật khẩu đăng nhập:", "Mật khẩu giao dịch:", "Xác nhận mật khẩu:"},
         "Tạo mật khẩu",
         CREATE_TRADE_PASS},
        {{"Mật khẩu giao dịch:", "Mật khẩu mới:", "Đổi mật khẩu:"}, nullptr, CHANGE_TRADE_PASS},
    };
    return kModes[mode >= 1 && mode <= 3 ? mode - 1 : 0];
}

}  // namespace

CWindowUserInfo& CGameUserInfoController::Window() {
    return Gui.windowUserInfo;
}

void CGameUserInfoController::SendRequest(const char* command, const ParamsPtr& params, bool inLastRoom) {
    const auto room = inLastRoom ? Network.LastJoinedRoom() : nullptr;
    Network.SendRequest(boost::make_shared<Sfs2X::Requests::ExtensionRequest>(command, params, room), true);
}

// ---- answers

bool CGameUserInfoController::HandleAnswer(const std::string& cmd, const ParamsPtr& p) {
    using Handler = void (CGameUserInfoController::*)(const ParamsPtr&);
    using Plain = void (CGameUserInfoController::*)();
    static const struct {
        const char* command;
        Handler withParams;
        Plain plain;
    } kRoutes[] = {
        {GET_GIAO_DICH, &CGameUserInfoController::BindGiaoDich, nullptr},
        {GET_USER_GAMES_RECORD, &CGameUserInfoController::BindUserGamesRecord, nullptr},
        {CHANGE_USER_AVATAR, nullptr, &CGameUserInfoController::ShowOwnAvatar},
        {GET_USER_INFO, &CGameUserInfoController::GetUserInfo_Success, nullptr},
        {UPDATE_USER_INFO, nullptr, &CGameUserInfoController::UpdateUserInfo_Success},
        {TRADE_CASH, &CGameUserInfoController::TradeCash_Success, nullptr},
        {CHANGE_PASS, nullptr, &CGameUserInfoController::ChangePass_Success},
        {CREATE_TRADE_PASS, nullptr, &CGameUserInfoController::CreateTradePass_Success},
        {CHANGE_TRADE_PASS, nullptr, &CGameUserInfoController::ChangeTradePass_Success},
        {CREATE_USER, nullptr, &CGameUserInfoController::CreateUser_Success},
    };
    for (const auto& route : kRoutes) {
        if (cmd != route.command) {
            continue;
        }
        lobbygui::HideBusy();
        if (!talk::Flag(p, Params::STATUS)) {
            Request_Refused();
            lobbygui::ShowMessage(talk::Text(p, Params::MESSAGE));
        } else if (route.withParams != nullptr) {
            (this->*route.withParams)(p);
        } else {
            (this->*route.plain)();
        }
        return true;
    }
    return false;
}

void CGameUserInfoController::ShowOwnAvatar() {
    lobbygui::ShowAvatar(Window().GetAvatar(), OwnVariableText(Vars::USER_AVATAR));
}

// ---- the profile

void CGameUserInfoController::Start() {
    LoadUserInfo();
    Window().GetTransferButton().SetVisible(GameUserData.IsAppReviewFinished());
}

void CGameUserInfoController::LoadUserInfo() {
    lobbygui::ShowBusy();
    auto params = talk::NewObject();
    params->PutUtfString(Params::TOKEN, GameUserData.GetUserToken());
    SendRequest(GET_USER_INFO, params, true);
}

void CGameUserInfoController::GetUserInfo_Success(const ParamsPtr& p) {
    CWindowUserInfo& window = Window();
    CWindowUserInfo::ProfileState& state = window.State();
    window.ShowFromInfo(true);
    window.Show();
    state.accountName = talk::Text(p, "userName");
    ShowOwnAvatar();
    window.GetHeader().SetText(
        e::Format("%s (ID: %s)", state.accountName.c_str(), talk::Text(p, "userID").c_str()));
    window.GetInfoValue(0).SetText(talk::Text(p, "displayName"));
    window.GetMoney(0).SetText(e::SeparateNumberWithDot(talk::Amount(p, "userCash")));
    window.GetMoney(1).SetText(e::SeparateNumberWithDot(talk::Amount(p, "userCash_S")));
    window.GetVip().SetText(talk::Text(p, "vipName"));
    switch (talk::Int(p, "sex")) {
        case 0:
            window.GetInfoValue(1).SetText("Nam");
            window.GetMaleBox().SetEnable(false);
            window.GetFemaleBox().SetEnable(false);
            break;
        case 1:
            window.GetInfoValue(1).SetText("Nam");
            window.GetMaleBox().SetEnable(true);
            window.GetFemaleBox().SetEnable(false);
            break;
        case 2:
            window.GetInfoValue(1).SetText("Nữ");
            window.GetMaleBox().SetEnable(false);
            window.GetFemaleBox().SetEnable(true);
            break;
        default:
            break;
    }
    window.GetInfoValue(2).SetText(talk::Text(p, "mobile"));
    window.GetInfoValue(3).SetText(talk::Text(p, "email"));
    state.hasTradePassword = talk::Flag(p, "hasTradePass");
    window.GetTradePassButton().SetText(state.hasTradePassword ? "Đổi MK giao dịch" : "Tạo MK giao dịch");
    window.GetTradePassButton().FitCaption(G(25));
    window.ShowAccountButtons();
    lobbygui::HideBusy();
}

// ---- edit information and account creation

void CGameUserInfoController::btnInfoSubmit_OnClick() {
    CWindowUserInfo& window = Window();
    const std::string name = window.BoxText(Box::NAME);
    const std::string email = window.BoxText(Box::EMAIL);
    const bool male = window.GetMaleBox().GetEnable();
    const bool female = window.GetFemaleBox().GetEnable();
    const bool filled =
        (window.GetBox(Box::NAME).GetVisible() && !name.empty()) || !email.empty() || male || female;
    if (!filled) {
        window.ShowFromInfo(true);
        if (name.empty()) {
            lobbygui::ShowMessage("Chưa nhập tên hiển thị");
        }
        return;
    }
    if (!email.empty() && !e::IsEmail(email)) {
        lobbygui::ShowMessage("Email không đúng!");
        return;
    }
    auto params = talk::NewObject();
    params->PutUtfString("displayName", name);
    params->PutUtfString("mobile", window.GetInfoValue(2).GetText());
    params->PutUtfString("email", email);
    params->PutInt("sex", male ? 1 : (female ? 2 : 0));
    SendRequest(UPDATE_USER_INFO, params, true);
}

void CGameUserInfoController::UpdateUserInfo_Success() {
    lobbygui::ShowMessage("Lưu thông tin thành công");
    Window().ShowFromInfo(true);
    LoadUserInfo();
}

void CGameUserInfoController::btnCreateSubmit_OnClick() {
    CWindowUserInfo& window = Window();
    const std::string name = window.BoxText(Box::NAME);
    const std::string password = window.BoxText(Box::PASS_2);
    const std::string confirm = window.BoxText(Box::PASS_3);
    const std::string refusal = profile::CheckCreateAccount(name, password, confirm);
    if (!refusal.empty()) {
        lobbygui::ShowMessage(refusal);
        return;
    }
    auto params = talk::NewObject();
    params->PutUtfString("userName", name);
    params->PutUtfString("newPass", Digest(password));
    params->PutUtfString("newPassConfirm", Digest(confirm));
    SendRequest(CREATE_USER, params, true);
}

void CGameUserInfoController::CreateUser_Success() {
    lobbygui::ShowMessage("Tạo tài khoản thành công");
    Window().ShowFromInfo(true);
    LoadUserInfo();
}

// ---- passwords

void CGameUserInfoController::ShowPasswordMode(int mode) {
    CWindowUserInfo& window = Window();
    window.State().passwordMode = mode;
    const PasswordMode& shown = ModeOf(mode);
    for (int i = 0; i < 3; ++i) {
        window.GetFormCaption(i).SetText(shown.captions[i]);
    }
    if (shown.submit != nullptr) {
        window.GetPassSubmitButton().SetText(shown.submit);
    }
    window.ShowFormChangePass(true);
}

void CGameUserInfoController::btnChangePass_OnClick() {
    ShowPasswordMode(MODE_LOGIN_PASSWORD);
}

void CGameUserInfoController::btnTradePass_OnClick() {
    ShowPasswordMode(Window().State().hasTradePassword ? MODE_CHANGE_TRADE_PASSWORD
                                                       : MODE_CREATE_TRADE_PASSWORD);
}

void CGameUserInfoController::btnPassSubmit_OnClick() {
    CWindowUserInfo& window = Window();
    const int mode = window.State().passwordMode;
    const std::string first = window.BoxText(Box::PASS_1);
    const std::string second = window.BoxText(Box::PASS_2);
    const std::string confirm = window.BoxText(Box::PASS_3);
    const std::string refusal = profile::CheckPasswordForm(mode, first, second, confirm);
    if (!refusal.empty()) {
        lobbygui::ShowMessage(refusal);
        return;
    }
    // Only a confirmed change of the login password becomes the remembered password.
    window.State().pendingPassword = mode == MODE_LOGIN_PASSWORD ? second : std::string();
    auto params = talk::NewObject();
    params->PutUtfString("oldPass", Digest(first));
    params->PutUtfString("newPass", Digest(second));
    params->PutUtfString("newPassConfirm", Digest(confirm));
    SendRequest(ModeOf(mode).command, params, true);
}

void CGameUserInfoController::ChangePass_Success() {
    CWindowUserInfo::ProfileState& state = Window().State();
    if (!state.pendingPassword.empty()) {
        GameUserData.SetPassword(state.pendingPassword);
        state.pendingPassword.clear();
    }
    lobbygui::ShowMessage("Đổi mật khẩu thành công");
    Window().ShowFromInfo(true);
}

void CGameUserInfoController::CreateTradePass_Success() {
    lobbygui::ShowMessage("Tạo mật khẩu giao dịch thành công");
    Window().State().hasTradePassword = true;
    Window().ShowFromInfo(true);
}

void CGameUserInfoController::ChangeTradePass_Success() {
    lobbygui::ShowMessage("Đổi mật khẩu giao dịch thành công");
}

void CGameUserInfoController::Request_Refused() {
    Window().State().pendingPassword.clear();
}

// ---- transfer

void CGameUserInfoController::btnTradeCash_OnClick() {
    if (Window().State().hasTradePassword) {
        Window().ShowFormTradeMoney(true);
        return;
    }
    lobbygui::ShowMessage("Chưa có mật khẩu giao dịch, tạo mới!");
    ShowPasswordMode(MODE_CREATE_TRADE_PASSWORD);
}

void CGameUserInfoController::btnTradeSubmit_OnClick() {
    CWindowUserInfo& window = Window();
    const std::string recipient = window.BoxText(Box::RECIPIENT);
    const std::string amount = window.BoxText(Box::AMOUNT);
    const std::string tradePass = window.BoxText(Box::TRADE_PASS);
    const std::string refusal = profile::CheckTransfer(recipient, amount, tradePass);
    if (!refusal.empty()) {
        lobbygui::ShowMessage(refusal);
        return;
    }
    auto params = talk::NewObject();
    params->PutUtfString("currencyCode", CURRENCY_QXV);
    params->PutUtfString("userID", recipient);
    params->PutDouble("tradeCash", std::strtod(amount.c_str(), nullptr));
    params->PutUtfString("tradeReason", window.BoxText(Box::REASON));
    params->PutUtfString("tradePass", Digest(tradePass));
    SendRequest(TRADE_CASH, params, true);
}

void CGameUserInfoController::TradeCash_Success(const ParamsPtr& p) {
    lobbygui::ShowMessage(talk::Text(p, Params::MESSAGE));
    Window().GetMoney(0).SetText(
        e::SeparateNumberWithDot(talk::UserAmount(Network.MySelf(), Vars::USER_CASH)));
    Window().GetMoney(1).SetText(
        e::SeparateNumberWithDot(talk::UserAmount(Network.MySelf(), Vars::USER_CASH_S)));
}

// ---- avatar

void CGameUserInfoController::ChangeAvatar(const std::string& value) {
    lobbygui::ShowBusy();
    auto params = talk::NewObject();
    params->PutUtfString(Params::TOKEN, GameUserData.GetUserToken());
    params->PutUtfString("userAvatar", value);
    SendRequest(CHANGE_USER_AVATAR, params, false);
}

// ---- records

void CGameUserInfoController::GetUserGamesRecord() {
    lobbygui::ShowBusy();
    auto params = talk::NewObject();
    params->PutUtfString("userID", OwnVariableText(Vars::USER_ID));
    SendRequest(GET_USER_GAMES_RECORD, params, true);
}

void CGameUserInfoController::BindUserGamesRecord(const ParamsPtr& p) {
    CWindowUserInfo& window = Window();
    window.ClearRecords();
    for (const GameRecord& record : profile::ParseGameRecords(talk::Text(p, "result"))) {
        CFramePlayRecord& row = window.AddRecord(profile::RecordIcon(record.zone));
        if (profile::ShowsElo(record.zone)) {
            row.SetLevelCaption("Elo");
            row.SetInfo(record.gameName, record.totalExp, record.totalGame, record.totalWin);
        } else {
            row.SetInfo(record.gameName, record.level, record.totalGame, record.totalWin);
        }
    }
}

// ---- history

void CGameUserInfoController::OnActiveTab(int index) {
    CWindowUserInfo& window = Window();
    if (window.GetTabs().GetActive() != CWindowUserInfo::TAB_HISTORY) {
        return;
    }
    CText& fourth = window.GetHistoryHeader(3);
    switch (index) {
        case 0:
            window.State().transactionType = TRANS_TOP_UP;
            fourth.SetVisible(false);
            GetGiaoDich();
            break;
        case 1:
            fourth.SetText("User liên quan");
            fourth.SetVisible(true);
            btnChuyenTien_OnClick();
            break;
        case 2:
            fourth.SetText("Game");
            fourth.SetVisible(true);
            btnChoiGame_OnClick();
            break;
        case 3:
            fourth.SetText("Game");
            fourth.SetVisible(true);
            btnThuong_OnClick();
            break;
        default:
            break;
    }
}

void CGameUserInfoController::btnChuyenTien_OnClick() {
    Window().State().transactionType = TRANS_TRANSFER;
    GetGiaoDich();
}

void CGameUserInfoController::btnChoiGame_OnClick() {
    Window().State().transactionType = TRANS_GAME;
    GetGiaoDich();
}

void CGameUserInfoController::btnThuong_OnClick() {
    Window().State().transactionType = TRANS_REWARD;
    GetGiaoDich();
}

void CGameUserInfoController::GetGiaoDich() {
    lobbygui::ShowBusy();
    auto params = talk::NewObject();
    params->PutInt(KEY_TRANS_TYPE, Window().State().transactionType);
    SendRequest(GET_GIAO_DICH, params, true);
}

void CGameUserInfoController::BindGiaoDich(const ParamsPtr& p) {
    CWindowUserInfo& window = Window();
    window.ClearHistory();
    const auto list = p->GetSFSArray(KEY_TRANS_LIST);
    if (!list) {
        return;
    }
    const int type = window.State().transactionType;
    for (size_t i = 0; i < list->Size(); ++i) {
        const auto row = list->GetSFSObject(i);
        if (!row) {
            continue;
        }
        std::vector<CWindowUserInfo::HistoryCell> cells;
        // Wide enough for a whole date on one line and the time on the next.
        cells.push_back({G(140), talk::Text(row, KEY_TRANS_DATE), G(180), false});
        if (const auto cash = row->GetDouble(KEY_TRANS_CASH)) {
            const bool first = talk::Text(row, KEY_TRANS_CC) == CURRENCY_QXV;
            cells.push_back({G(380), e::GetFrendlyNumber(*cash) + (first ? " Lumo" : " Purel"), 0, false});
        }
        cells.push_back({G(580), talk::Text(row, KEY_TRANS_REASON), G(500), false, G(770), G(400)});
        if (type == TRANS_TRANSFER) {
            cells.push_back({G(1200), talk::Text(row, KEY_TRANS_USER_ID), 0, false});
        } else if (type != TRANS_TOP_UP) {
            const bool named = row->ContainsKey(KEY_TRANS_GAME);
            cells.push_back(
                {G(1200), named ? profile::HistoryGameName(talk::Text(row, KEY_TRANS_GAME)) : "", 0, false});
        }
        window.AddHistoryRow(static_cast<int>(i), cells);
    }
}

void CGameUserInfoController::NapGold() {
    lobbygui::ShowShop();
}
