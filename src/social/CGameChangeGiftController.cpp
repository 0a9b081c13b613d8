#include "social/CGameChangeGiftController.h"

#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "social/SocialRules.h"
#include "util/CFunction.h"
#include "util/Helpers.h"

namespace {

CWindowChangeGift& Window() {
    return CGlobal::Gui.windowChangeGift;
}

std::string UserId() {
    return talk::UserText(CGlobal::Network.MySelf(), "UserID");
}

}  // namespace

void CGameChangeGiftController::RegisterWebRoutes() {
    Function.SetWebRoute(TAG_PRODUCT_LIST, [this](const std::string& body) { BindProduct(body); });
    Function.SetWebRoute(TAG_CARD_LIST, [this](const std::string& body) { BinCardMobile(body); });
    Function.SetWebRoute(TAG_TRADE_LIST, [this](const std::string& body) { BindTradeList(body); });
    const auto orderFailed = [] { Gui.ShowMessage(CFunction::TRADE_ERROR_TEXT); };
    Function.SetWebRoute(
        TAG_TRADE_CARD, [this](const std::string& body) { BindTradeCard(body); }, orderFailed);
    Function.SetWebRoute(
        TAG_TRADE_ITEM, [this](const std::string& body) { BindTradeItem(body); }, orderFailed);
}

void CGameChangeGiftController::Start() {
    talk::Object params = talk::NewObject();
    params->PutUtfString("configGroupKey", "DOI_THUONG");
    talk::SendZone(GET_CONFIG, params);
}

void CGameChangeGiftController::LoadConfig(const talk::Object& p) {
    Window().SetServiceConfig(
        social::ConfigPairs(talk::Texts(p, "arrConfigKey"), talk::Texts(p, "arrConfigValue")));
    if (ServiceUrl(std::string(), HISTORY_ERROR_TEXT).empty()) {
        return;
    }
    GetProductList();
    GetCardList();
    GetTradeList();
}

std::string CGameChangeGiftController::ServiceUrl(const std::string& path, const char* errorText) const {
    const std::string& base = Window().GetService().baseUrl;
    if (!social::IsTrustedServiceUrl(base)) {
        Gui.ShowMessage(errorText);
        return std::string();
    }
    return base + path;
}

void CGameChangeGiftController::GetProductList() {
    const std::string url = ServiceUrl(Window().GetService().productListPath, HISTORY_ERROR_TEXT);
    if (!url.empty()) {
        const std::string body;
        Function.HttpRequest(url, TAG_PRODUCT_LIST, {}, &body, false);
    }
}

void CGameChangeGiftController::GetCardList() {
    const std::string url = ServiceUrl(Window().GetService().cardListPath, HISTORY_ERROR_TEXT);
    if (!url.empty()) {
        const std::string body;
        Function.HttpRequest(url, TAG_CARD_LIST, {}, &body, false);
    }
}

void CGameChangeGiftController::GetTradeList() {
    SendToken("TradeList", std::string());
}

void CGameChangeGiftController::SendToken(const std::string& action, const std::string& code) {
    talk::Object params = talk::NewObject();
    if (!code.empty()) {
        params->PutUtfString("id", code);
    }
    params->PutUtfString("actionType", action);
    talk::SendZone(GET_TRADE_CARD_TOKEN, params);
}

void CGameChangeGiftController::TradeListRespone(const talk::Object& p) {
    if (!talk::Flag(p, "status")) {
        Gui.ShowMessage(HISTORY_ERROR_TEXT);
        return;
    }
    PostTradeList(talk::Text(p, "message"));
}

void CGameChangeGiftController::PostTradeList(const std::string& token) {
    const std::string url = ServiceUrl(Window().GetService().tradeListPath, HISTORY_ERROR_TEXT);
    if (url.empty()) {
        return;
    }
    const std::string body;
    Function.HttpRequest(url, TAG_TRADE_LIST, {"Authorization:Bearer " + token}, &body, false);
}

void CGameChangeGiftController::BinCardMobile(const std::string& body) {
    Window().BinCardMobile(body);
}

void CGameChangeGiftController::BindProduct(const std::string& body) {
    Window().BindProduct(body);
}

void CGameChangeGiftController::BindTradeList(const std::string& body) {
    Window().BindTradeList(body);
}

bool CGameChangeGiftController::CheckBalance(double price) const {
    const double minCash = Window().GetService().minCash;
    const double balance = talk::UserAmount(Network.MySelf(), "UserCash");
    if (social::HasCashFor(balance, price, minCash)) {
        return true;
    }
    Gui.ShowMessage(e::Format("Bạn cần phải có tối thiểu %.0lf Lumo để đổi thẻ này!!",
                              social::CashNeeded(price, minCash)));
    return false;
}

void CGameChangeGiftController::TradeCard_OnClick(const std::string& code, double price,
                                                  const std::string& provider, double faceValue) {
    if (!CheckBalance(price)) {
        return;
    }
    // The provider's name is the system's own; the amounts are formatted numbers.
    const std::string question = "Bạn có chắc chắn muốn dùng " + e::GetFrendlyNumber(price) +
                                 " Lumo để đổi thẻ " + social::ProviderNameForConfirm(provider) +
                                 " mệnh giá " + e::GetFrendlyNumber(faceValue) + " VND không?";
    Gui.windowConfirm.SetMessage(
        question, [this, code] { TradeCardConfirm(code); }, nullptr);
}

void CGameChangeGiftController::TradeProduct_OnClick(const std::string& code, double price,
                                                     const std::string& title) {
    if (!CheckBalance(price)) {
        return;
    }
    const std::string question = "Bạn có chắc chắn muốn dùng " + e::GetFrendlyNumber(price) +
                                 " Lumo để đổi vật phẩm " + title + " không?";
    Gui.windowConfirm.SetMessage(
        question, [this, code] { TradeProductConfirm(code); }, nullptr);
}

void CGameChangeGiftController::TradeCardConfirm(const std::string& code) {
    SendToken("Trade", code);
}

void CGameChangeGiftController::TradeProductConfirm(const std::string& code) {
    SendToken("Trade_Product", code);
}

void CGameChangeGiftController::TradeCardRespone(const talk::Object& p) {
    if (!talk::Flag(p, "status")) {
        Gui.ShowMessage(CFunction::TRADE_ERROR_TEXT);
        return;
    }
    const std::string url = ServiceUrl(Window().GetService().tradeCardPath, CFunction::TRADE_ERROR_TEXT);
    if (url.empty()) {
        return;
    }
    const std::string body = social::CardOrderBody(talk::Text(p, "id"), UserId());
    Function.HttpRequest(
        url, TAG_TRADE_CARD,
        {"Content-Type:application/json", "Authorization:Bearer " + talk::Text(p, "message")}, &body, false);
}

void CGameChangeGiftController::TradeProductRespone(const talk::Object& p) {
    if (!talk::Flag(p, "status")) {
        Gui.ShowMessage(CFunction::TRADE_ERROR_TEXT);
        return;
    }
    const std::string url = ServiceUrl(Window().GetService().tradeItemPath, CFunction::TRADE_ERROR_TEXT);
    if (url.empty()) {
        return;
    }
    itemInProgress_ = talk::Text(p, "id");
    const std::string body = social::ItemOrderBody(itemInProgress_, UserId());
    Function.HttpRequest(
        url, TAG_TRADE_ITEM,
        {"Content-Type:application/json", "Authorization:Bearer " + talk::Text(p, "message")}, &body, false);
}

void CGameChangeGiftController::BindTradeCard(const std::string& body) {
    social::CardDelivery card;
    if (!social::ParseCardDelivery(body, card)) {
        Gui.ShowMessage(CFunction::TRADE_ERROR_TEXT);
        return;
    }
    Gui.HideLoading();
    Gui.windowChangeGiftSuccess.SetCard(card);
    Gui.windowChangeGiftSuccess.ShowChangeGiftCard(true);
}

void CGameChangeGiftController::BindTradeItem(const std::string& body) {
    std::string deliveryCode;
    if (!social::ParseItemDelivery(body, deliveryCode)) {
        Gui.ShowMessage(CFunction::TRADE_ERROR_TEXT);
        return;
    }
    const CWindowChangeGift::Item* item = Window().FindItem(itemInProgress_);
    if (item != nullptr) {
        Gui.windowChangeGiftSuccess.SetItem(item->data.title, deliveryCode, item->picture);
    }
    Gui.windowChangeGiftSuccess.ShowChangeGiftItem(true);
}
