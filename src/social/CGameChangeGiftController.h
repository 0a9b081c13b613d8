#pragma once
// The reward exchange's controller. The game server gives the web service's addresses (the
// "DOI_THUONG" configuration group) and a short-lived bearer token per call; the catalogue, the
// orders and the history are web requests by tag, answered through CFunction's routes, which the
// window registers. The token and the user id go only to an https address or a loopback one.
//
// The screen manager's window holds the one instance that keeps state; the routers of the main menu
// and the lobby hand their answers to it, so an order is continued by whichever router receives its
// token. Main thread only.

#include <string>

#include "app/CGlobal.h"
#include "screens/ServerTalk.h"

class CGameChangeGiftController : public CGlobal {
public:
    static constexpr const char* HISTORY_ERROR_TEXT = "Có lỗi xảy ra. Mời bạn thử lại sau!!!";
    static constexpr const char* TAG_PRODUCT_LIST = "GET_PRODUCT_LIST";
    static constexpr const char* TAG_CARD_LIST = "GET_CARD_LIST";
    static constexpr const char* TAG_TRADE_LIST = "GET_TRADE_LIST";
    static constexpr const char* TAG_ITEM_IMAGE = "GET_ITEM_IMAGE";
    static constexpr const char* TAG_TRADE_CARD = "DOI_THUONG_CARD";
    static constexpr const char* TAG_TRADE_ITEM = "DOI_THUONG_ITEM";

    // Registers the web routes of the reward exchange's tags (once, when the window is built).
    void RegisterWebRoutes();
    // Asks for the "DOI_THUONG" configuration.
    void Start();
    void LoadConfig(const talk::Object& p);
    void GetProductList();
    void GetCardList();
    void GetTradeList();
    void PostTradeList(const std::string& token);
    void BinCardMobile(const std::string& body);
    void BindProduct(const std::string& body);
    void BindTradeList(const std::string& body);
    void TradeCard_OnClick(const std::string& code, double price, const std::string& provider,
                           double faceValue);
    void TradeProduct_OnClick(const std::string& code, double price, const std::string& title);
    void TradeCardConfirm(const std::string& code);
    void TradeProductConfirm(const std::string& code);
    void TradeCardRespone(const talk::Object& p);
    void TradeProductRespone(const talk::Object& p);
    void TradeListRespone(const talk::Object& p);
    void BindTradeCard(const std::string& body);
    void BindTradeItem(const std::string& body);

    const std::string& GetItemInProgress() const { return itemInProgress_; }

private:
    // The service address of `path`, or "" (and the error shown) when the base address may not
    // carry the token and the user id.
    std::string ServiceUrl(const std::string& path, const char* errorText) const;
    // Checks the balance; false (and the notice shown) when the player holds too little.
    bool CheckBalance(double price) const;
    void SendToken(const std::string& action, const std::string& code);

    std::string itemInProgress_;
};
