#include "social/CGameBuyCashController.h"

#include "net/CGameUserData.h"
#include "net/ConstantCommon.h"
#include "screens/CGui.h"
#include "social/SocialRules.h"
#include "util/CFunction.h"

void CGameBuyCashController::GetTiGia(int tab) {
    static const char* const kTypes[] = {"SMS", "PP-CARD", ""};
    if (tab < 0 || tab > 2) {
        return;
    }
    if (!Gui.windowShop.HasRates(tab)) {
        talk::Object params = talk::NewObject();
        params->PutUtfString("tyGiaType", kTypes[tab]);
        params->PutUtfString("currencyCode", GameUserData.GetSelectedCurrency());
        params->PutUtfString("PartnerId", PARTNER_ID);
        talk::SendZone(GET_TY_GIA_QUY_DOI, params);
    }
    if (tab == 0) {
        talk::Object params = talk::NewObject();
        params->PutUtfString("configGroupKey", "SMS_FORMAT");
        talk::SendZone(GET_CONFIG, params);
    }
}

void CGameBuyCashController::BindSms(const talk::Object& p) {
    Gui.windowShop.CreateSMSList(p);
}

void CGameBuyCashController::BindCard(const talk::Object& p) {
    Gui.windowShop.CreateCardList(p);
}

void CGameBuyCashController::BindConfig(const talk::Object& p) {
    const auto config = social::ConfigPairs(talk::Texts(p, "arrConfigKey"), talk::Texts(p, "arrConfigValue"));
    bool smsKey = false;
    const struct {
        const char* key;
        std::string* field;
    } fields[] = {{"SMS_MO", &templateMo_},
                  {"SMS_VI", &templateVi_},
                  {"SMS_VT", &templateVt_},
                  {"SMS_NUMBER", &smsNumber_}};
    for (const auto& f : fields) {
        const auto found = config.find(f.key);
        if (found != config.end()) {
            *f.field = found->second;
            smsKey = true;
        }
    }
    if (smsKey) {
        BtnSmsSetNetwork(social::SmsNetworkOfCarrier(Function.carrier));
    }
}

void CGameBuyCashController::BtnSmsSetNetwork(int network) {
    GameUserData.SetSmsNetwork(network);
    Gui.windowShop.HighlightSmsNetwork(network);
    switch (network) {
        case social::SMS_MOBIFONE:
            currentTemplate_ = templateMo_;
            break;
        case social::SMS_VIETTEL:
            currentTemplate_ = templateVt_;
            break;
        case social::SMS_VINAPHONE:
            currentTemplate_ = templateVi_;
            break;
        default:
            break;
    }
}

void CGameBuyCashController::SendSms(const std::string& viettel, const std::string& vinaphone,
                                     const std::string& mobifone, const std::string& amount) {
    const std::string code = social::SmsCode(GameUserData.GetSmsNetwork(), viettel, vinaphone, mobifone);
    if (currentTemplate_.empty() || smsNumber_.empty()) {
        Gui.ShowMessage(NO_SMS_TEXT);
        return;
    }
    // The template is the server's text: its placeholders are filled by index, never as a format.
    const std::string message =
        social::FillTemplate(currentTemplate_, {code, GameUserData.GetUserID(), amount});
    Function.SendSMS(smsNumber_, message);
}

void CGameBuyCashController::ShowNapThe() {
    Gui.windowNapThe.Show([this] { BtnSubmitNapThe_Click(); });
}

void CGameBuyCashController::BtnSubmitNapThe_Click() {
    CWindowNapThe& form = Gui.windowNapThe;
    const std::string code = form.GetCardCode();
    if (code.empty()) {
        Gui.ShowMessage(NO_CARD_CODE_TEXT);
        return;
    }
    const std::string serial = form.GetSerial();
    if (serial.empty()) {
        Gui.ShowMessage(NO_SERIAL_TEXT);
        return;
    }
    const std::string network = social::CardNetworkCode(Gui.windowShop.GetCardNetwork());
    if (network.empty()) {
        Gui.ShowMessage(NO_CARD_KIND_TEXT);
        return;
    }
    talk::Object params = talk::NewObject();
    params->PutUtfString("maTheCao", code);
    params->PutUtfString("serialTheCao", serial);
    params->PutUtfString("nhaMang", network);
    params->PutUtfString("currencyCode", GameUserData.GetSelectedCurrency());
    talk::SendZone(NAP_TIEN_THE_CAO, params);
}

void CGameBuyCashController::NapTheSuccess(const talk::Object& p) {
    Gui.windowShop.SetVisible(false);
    Gui.windowNapThe.SetVisible(false);
    if (talk::Flag(p, "status")) {
        Gui.ShowMessage(talk::Text(p, "message"));
    }
}
