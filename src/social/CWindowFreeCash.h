#pragma once
// The daily-login reward window: the daily reward and the 3-, 7-, 15- and 30-day rewards of the
// "FREE_CASH" configuration, the reward of the stored login count enabled, and "Nhận Thưởng".
// Nothing in the portal opens it yet; it is built and shown by whoever offers it.

#include <map>
#include <string>

#include "app/CGlobal.h"
#include "screens/ServerTalk.h"
#include "ui/CButton.h"
#include "ui/CScrollView.h"
#include "ui/CWindow.h"

class CFreeCashController : public CGlobal {
public:
    // "GET_CONFIG" "FREE_CASH" and "RECEIVE_GIFT_LIST".
    void RequestConfig();
    void RequestGiftList();
};

class CWindowFreeCash : public CWindow {
public:
    static constexpr int REWARDS = 5;

    CFreeCashController controller;

    void Create();
    void InitLang();
    void SetVisible(bool visible) override;
    void OnClickButton(CButton* button) override;
    // After the store review: every reward off, and the one of a login count of 3, 7, 15 or 30 on.
    void LoginDaily_Show();
    // Takes a "FREE_CASH" configuration answer and captions the rewards.
    void BindConfig(const talk::Object& p);
    // The value of `key` as a friendly amount, "" when the key is missing.
    std::string GetConfigValue(const std::string& key) const;

    CButton& GetReward(int i) { return rewards_[i]; }
    CButton& GetTakeButton() { return take_; }

private:
    CScrollView list_;
    CButton rewards_[REWARDS];
    CButton take_;
    std::map<std::string, std::string> config_;
};
