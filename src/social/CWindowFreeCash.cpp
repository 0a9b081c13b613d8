/*
 * Presents five login rewards whose captions come from the server configuration and whose enabled
 * state comes from the login count in GameUserData. Showing the window updates the enabled state
 * from stored data at once and then sends both requests. The captions follow later, when
 * BindConfig receives its answer.
 */
#include "social/CWindowFreeCash.h"

#include <cstdlib>

#include "net/CGameUserData.h"
#include "net/ConstantCommon.h"
#include "social/SocialAssets.h"
#include "social/SocialRules.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

// Parallel to kDays and rewards_: index 2 is "DAILY_7DAYS", 7 days and the third button.
const char* const kKeys[CWindowFreeCash::REWARDS] = {"DAILY", "DAILY_3DAYS", "DAILY_7DAYS", "DAILY_15DAYS",
                                                     "DAILY_30DAYS"};
const int kDays[CWindowFreeCash::REWARDS] = {1, 3, 7, 15, 30};

}  // namespace

void CFreeCashController::RequestConfig() {
    talk::Object params = talk::NewObject();
    params->PutUtfString("configGroupKey", "FREE_CASH");
    talk::SendZone(GET_CONFIG, params);
}

void CFreeCashController::RequestGiftList() {
    talk::SendZone(RECEIVE_GIFT_LIST, talk::NewObject());
}

void CWindowFreeCash::Create() {
    config_.clear();
    const int w = c::Scaled(1360);
    const int h = c::Scaled(700);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    list_.Create(w - c::Scaled(30), h - c::Scaled(260), true);
    list_.Move(c::Scaled(15), c::Scaled(120));
    AddChild(&list_);
    int x = 0;
    // x holds the left edge of the next button, while Move takes the centre, hence the half width.
    for (CButton& reward : rewards_) {
        reward.Load(asset::BTN_FREECASH, asset::BTN_FREECASH_DISABLE, c::Scaled(35), c::GUI_SCALE);
        reward.clickWhenDisabled = false;
        reward.Move(x + reward.GetWidth() / 2, list_.GetHeight() / 2);
        x += reward.GetWidth() + c::Scaled(15);
        list_.AddChild(&reward);
    }
    list_.InitSizeAndPosition();
    list_.ScrollToEnd();
    take_.Load(asset::BTN_BLUE_SMALL, c::Scaled(35), c::GUI_SCALE);
    take_.Move(w / 2, h - c::Scaled(80));
    AddChild(&take_);
}

void CWindowFreeCash::InitLang() {
    SetTitle("THƯỞNG ĐĂNG NHẬP");
    take_.SetText("Nhận Thưởng");
}

void CWindowFreeCash::SetVisible(bool visible) {
    LoginDaily_Show();
    CWindow::SetVisible(visible);
    if (visible) {
        controller.RequestConfig();
        controller.RequestGiftList();
    }
}

void CWindowFreeCash::LoginDaily_Show() {
    // Until the review is finished, the buttons keep the state they already have.
    if (!GameUserData.IsAppReviewFinished()) {
        return;
    }
    const int count = GameUserData.GetBonusLoginCount();
    for (int i = 0; i < REWARDS; ++i) {
        // The count must match exactly: 7 enables only index 2, and 8 enables none. The test i > 0
        // keeps the daily reward off even at a count of 1.
        rewards_[i].SetEnable(i > 0 && kDays[i] == count);
    }
}

void CWindowFreeCash::BindConfig(const talk::Object& p) {
    // "message" names the configuration group, so answers for other groups leave config_ and the
    // captions untouched.
    if (talk::Text(p, "message") != "FREE_CASH") {
        return;
    }
    config_ = social::ConfigPairs(talk::Texts(p, "arrConfigKey"), talk::Texts(p, "arrConfigValue"));
    for (int i = 0; i < REWARDS; ++i) {
        rewards_[i].SetText(GetConfigValue(kKeys[i]) + " Vessa");
    }
}

std::string CWindowFreeCash::GetConfigValue(const std::string& key) const {
    const auto found = config_.find(key);
    if (found == config_.end()) {
        return std::string();
    }
    // strtod reads the leading number, so a text without one is shown as the amount 0.
    return e::GetFrendlyNumber(std::strtod(found->second.c_str(), nullptr));
}

void CWindowFreeCash::OnClickButton(CButton* button) {
    if (button == &take_) {
        SetVisible(false);
        return;
    }
    CWindow::OnClickButton(button);
}
