/*
 * Passes one server answer down a chain of helpers, one for each window, until a helper returns
 * true. A helper checks its window, then the command, and hands the payload to that window's
 * controller; Taken() closes the branches that consume an answer. False means "not mine", so the
 * order of the chain decides who sees an answer first. No state is kept here: windows and player
 * data come from CGlobal.
 */
#include "social/SocialRouter.h"

#include "net/CGameUserData.h"
#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "social/SocialRules.h"

namespace social {
namespace {

CGui& Gui() {
    return CGlobal::Gui;
}

// Returns true in every case, so a branch can hide the overlay and report the answer as consumed
// in one return statement.
bool Taken() {
    Gui().HideLoading();
    return true;
}

// An answer that says "status" false: its message is shown and nothing of it is kept.
bool Refused(const talk::Object& p) {
    // An answer without "status" does not count as refused, so it goes on to the controller.
    return talk::Has(p, "status") && !talk::Flag(p, "status");
}

bool ShowRefusal(const talk::Object& p) {
    const std::string message = talk::Text(p, "message");
    if (!message.empty()) {
        Gui().ShowMessage(message);
    }
    return Taken();
}

// `menu` is true from the main menu and false from the lobby; it only decides whether GET_CONFIG
// is bound here.
bool RouteShop(const std::string& cmd, const talk::Object& p, bool menu) {
    CWindowShop& shop = Gui().windowShop;
    if (!shop.GetVisible()) {
        return false;
    }
    const bool ok = talk::Flag(p, "status");
    if (cmd == NAP_TIEN_THE_CAO) {
        if (ok) {
            shop.controller.NapTheSuccess(p);
        } else if (!talk::Text(p, "message").empty()) {
            Gui().ShowMessage(talk::Text(p, "message"));
        }
        return Taken();
    }
    // From here a failed answer is left to the later helpers, while a failed NAP_TIEN_THE_CAO was
    // consumed above.
    if (!ok) {
        return false;
    }
    // The "DOI_THUONG" group must pass by, because RouteChangeGift comes later in the chain and
    // binds it.
    if (cmd == GET_CONFIG && menu && talk::Text(p, "configGroupKey") != "DOI_THUONG") {
        shop.controller.BindConfig(p);
        return Taken();
    }
    if (cmd == GET_TY_GIA_QUY_DOI) {
        const std::string type = talk::Text(p, "tyGiaType");
        CGameUserData& data = CGlobal::GameUserData;
        // When the player data says the type is not active, the answer is dropped but still taken.
        if (type == "PP-CARD" && data.IsActiveNapTienCard()) {
            shop.controller.BindCard(p);
        } else if (type == "SMS" && data.IsActiveNapTienSms()) {
            shop.controller.BindSms(p);
        }
        return Taken();
    }
    return false;
}

bool RouteChangeGift(const std::string& cmd, const talk::Object& p) {
    CWindowChangeGift& window = Gui().windowChangeGift;
    if (!window.GetVisible()) {
        return false;
    }
    if (cmd == GET_CONFIG && talk::Text(p, "configGroupKey") == "DOI_THUONG") {
        window.controller.LoadConfig(p);
        return Taken();
    }
    if (cmd != GET_TRADE_CARD_TOKEN) {
        return false;
    }
    const std::string action = talk::Text(p, "actionType");
    if (action == "Trade") {
        window.controller.TradeCardRespone(p);
    } else if (action == "TradeList") {
        window.controller.TradeListRespone(p);
    } else if (action == "Trade_Product") {
        window.controller.TradeProductRespone(p);
    }
    return Taken();
}

bool RouteMail(const std::string& cmd, const talk::Object& p) {
    CWindowMail& mail = Gui().windowMail;
    if (!mail.GetVisible()) {
        return false;
    }
    if (cmd == GET_THONG_BAO) {
        mail.controller.BindThongBao(p);
    } else if (cmd == GET_EMAIL_LIST) {
        mail.controller.BindEmails(p);
    } else if (cmd == POST_EMAIL_DELETE || cmd == POST_EMAIL_READ || cmd == POST_EMAIL_DELETE_ALL ||
               cmd == POST_EMAIL_READ_ALL) {
        mail.controller.CallBackUpdateEmailCount();
    } else {
        return false;
    }
    return Taken();
}

bool RouteLeaderBoard(const std::string& cmd, const talk::Object& p) {
    CWindowHighScore& window = Gui().windowHighScore;
    if (cmd == GET_GAME_TYPES) {
        if (!Refused(p)) {
            window.controller.BindGameTypes(p);
        }
        return false;
    }
    if (cmd != GET_LEADER_BOARD) {
        return false;
    }
    if (Refused(p)) {
        return ShowRefusal(p);
    }
    const std::string game = talk::Text(p, KEY_LEADERBOARD_GAME);
    // Stored before binding and only after the refusal check, so a refused board never enters the
    // cache. Type "day" without a game gets the key "day|".
    window.AddCache(LeaderboardKey(talk::Text(p, KEY_LEADERBOARD_TYPE), game), p);
    if (game.empty()) {
        window.controller.BindLeaderBoard(p);
    } else {
        window.controller.BindLeaderBoardInGame(p);
    }
    return Taken();
}

bool RouteChat(const std::string& cmd, const talk::Object& p) {
    CWindowChat& chat = Gui().windowChat;
    if (!chat.GetVisible()) {
        return false;
    }
    if ((cmd == CHAT_ROOM_STATE || cmd == CHAT_SEND_MSG) && Refused(p)) {
        // The rooms and their lines stay as they were.
        return ShowRefusal(p);
    }
    if (cmd == CHAT_ROOM_STATE) {
        chat.controller.LoadData(p);
    } else if (cmd == CHAT_SEND_MSG) {
        chat.controller.ReceiveMessage(p);
    } else {
        return false;
    }
    return Taken();
}

}  // namespace

// RECEIVE_GIFT_CODE is handled ahead of the chain: no window has to be visible and "status" is not
// read, so success and failure both just show their message.
bool RouteMenuAnswer(const std::string& cmd, const talk::Object& p) {
    if (cmd == RECEIVE_GIFT_CODE) {
        const std::string message = talk::Text(p, "message");
        if (!message.empty()) {
            Gui().ShowMessage(message);
        }
        return Taken();
    }
    return RouteShop(cmd, p, true) || RouteChangeGift(cmd, p) || RouteMail(cmd, p) ||
           RouteLeaderBoard(cmd, p) || RouteChat(cmd, p);
}

bool RouteLobbyAnswer(const std::string& cmd, const talk::Object& p) {
    return RouteShop(cmd, p, false) || RouteMail(cmd, p) || RouteChat(cmd, p);
}

}  // namespace social
