#pragma once
// The reward-exchange success popup: a dimmed panel that shows what the exchange delivered, a phone
// card (provider, amount, serial, code, expiry) or an item (picture, title, exchange code). A
// permanent member of the screen manager, built once by Create and then only shown and hidden; it
// lies above the reward window and stays until its close button is tapped. It takes every press.

#include <string>

#include "platform/engine/Texture.h"
#include "social/SocialRules.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrameAnimate.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CWindowChangeGiftSuccess : public CFrameAnimate {
public:
    // Builds the popup, hidden.
    void Create();
    void SetCard(const social::CardDelivery& card);
    void SetItem(const std::string& title, const std::string& deliveryCode,
                 const engine::RefPtr<engine::Texture>& picture);
    // Shows the card parts (true) or the item parts, then opens.
    void ShowChangeGiftCard(bool card);
    void ShowChangeGiftItem(bool item);
    void Show();
    void Hide();
    // Resets scale and opacity (its dim layer's too) to 1, then shows or hides it.
    void SetVisible(bool visible);
    // Steps the dim layer's tweens, then its own.
    void OnUpdate(float dt);
    void OnClickButton(CButton* button) override;
    bool OnTouchBegin(int id, float x, float y, bool repeat) override;

    CText& GetAmount() { return amount_; }
    CText& GetSerial() { return serial_; }
    CText& GetCode() { return code_; }
    CText& GetExpiry() { return expiry_; }
    CText& GetItemTitle() { return itemTitle_; }
    CText& GetDeliveryCode() { return deliveryCode_; }
    CImage& GetProvider() { return provider_; }
    CButton& GetCloseButton() { return close_; }
    bool IsShowingCard() const { return amount_.GetVisible(); }

private:
    void ShowParts(bool card);

    CFrameAnimate dim_;
    CImage panel_;
    CImage provider_;
    CText amount_;
    CBox boxes_[3];
    CText serial_;
    CText code_;
    CText expiry_;
    CButton close_;
    CImage itemPicture_;
    CText itemTitle_;
    CBox codeBox_;
    CText deliveryCode_;
};
