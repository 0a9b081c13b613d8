#pragma once
// The shop's top-up controller: asks for a tab's rates, keeps the "SMS_FORMAT" configuration (the
// three SMS templates and the short number), composes the SMS of an offer for the phone's composer
// and submits phone-card codes. It acts only on the screen manager's shop and phone-card form; the
// main-menu and lobby routers hand it the answers while the shop is visible. Main thread only.

#include <string>

#include "app/CGlobal.h"
#include "screens/ServerTalk.h"

class CGameBuyCashController : public CGlobal {
public:
    static constexpr const char* NO_CARD_CODE_TEXT = "Bạn chưa nhập mã thẻ";
    static constexpr const char* NO_SERIAL_TEXT = "Bạn chưa nhập serial của thẻ";
    static constexpr const char* NO_CARD_KIND_TEXT = "Bạn chưa chọn loại thẻ";
    // Shown when an offer is tapped before the configuration gave its template and number.
    static constexpr const char* NO_SMS_TEXT = "Có lỗi trong quá trình soạn tin";

    // Sends the rate request of tab 0 (SMS), 1 (cards) or 2 (agents) while its list is empty; the SMS
    // tab also asks for the SMS configuration every time.
    void GetTiGia(int tab);
    void BindSms(const talk::Object& p);
    void BindCard(const talk::Object& p);
    void BindConfig(const talk::Object& p);
    // Chooses and stores the SMS network (1 Mobifone, 2 Viettel, 3 Vinaphone) and its template.
    void BtnSmsSetNetwork(int network);
    void SendSms(const std::string& viettel, const std::string& vinaphone, const std::string& mobifone,
                 const std::string& amount);
    void ShowNapThe();
    void BtnSubmitNapThe_Click();
    void NapTheSuccess(const talk::Object& p);

    const std::string& GetCurrentTemplate() const { return currentTemplate_; }
    const std::string& GetSmsNumber() const { return smsNumber_; }

private:
    std::string templateMo_;
    std::string templateVi_;
    std::string templateVt_;
    std::string smsNumber_;
    std::string currentTemplate_;
};
