#pragma once
// The top-up shop: tab 0 lists the SMS offers, tab 1 the phone-card rates of the chosen network and
// tab 2 the agents' note. A permanent window of the screen manager: built once by Create, captioned
// by InitLang, then only shown and hidden; showing it activates the card tab. The offer and rate
// widgets are rebuilt by each rate answer: the old ones leave their list before their storage is
// replaced, so no list ever holds a freed widget.

#include <memory>
#include <string>
#include <vector>

#include "screens/ServerTalk.h"
#include "social/CGameBuyCashController.h"
#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CScrollView.h"
#include "ui/CTab.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

struct SmsItem {
    int index = 0;
    double faceValue = 0;
    std::string moneyUnit;
    double received = 0;
    std::string smsAmount;
    std::string codeVt;
    std::string codeVi;
    std::string codeMo;
};

struct TiGiaItem {
    std::string network;  // "MB", "VT", "VN" or "BIT"
    double faceValue = 0;
    std::string moneyUnit;
    double received = 0;
};

class CWindowShop : public CWindow {
public:
    enum Tab { TAB_SMS = 0, TAB_CARD = 1, TAB_AGENT = 2 };

    CGameBuyCashController controller;

    void Create();
    void InitLang();
    // Showing activates the card tab, which asks for its rates while it has none.
    void SetVisible(bool visible) override;
    void OnActiveTab(int index) override;
    void OnClickButton(CButton* button) override;
    void CreateSMSList(const talk::Object& p);
    void CreateCardList(const talk::Object& p);
    // Shows only the rates of card network 1 to 4 (Mobifone, Viettel, Vinaphone, Bit).
    void GetCardItem(int network);
    // Moves the SMS mark under network 1 to 3.
    void HighlightSmsNetwork(int network);

    // Whether a tab's list has been filled (the agents' list never is).
    bool HasRates(int tab) const;
    int GetCardNetwork() const { return cardNetwork_; }
    CTab& GetTabs() { return *tabs_; }
    const std::vector<SmsItem>& GetSmsItems() const { return smsItems_; }
    const std::vector<TiGiaItem>& GetCardItems() const { return cardItems_; }
    std::vector<std::unique_ptr<CButton>>& GetSmsButtons() { return smsButtons_; }
    std::vector<std::unique_ptr<CButton>>& GetCardButtons() { return cardButtons_; }
    std::vector<std::unique_ptr<CText>>& GetCardTexts() { return cardTexts_; }
    CButton& GetSmsNetworkButton(int network) { return smsNetworks_[network - 1]; }
    CButton& GetCardNetworkButton(int network) { return cardNetworks_[network - 1]; }

private:
    void CreateNetworkRow(CFrame* page, CButton* buttons, int count, int left, CImage& mark);
    void Highlight(CButton* buttons, int count, int chosen, CImage& mark);
    // An offer or rate button with its caption and the face-value text under it, added to `list`.
    void ClearOffers(CScrollView& list);
    void AddOffer(CScrollView& list, double received, double faceValue, const std::string& unit, int slot);

    std::unique_ptr<CTab> tabs_ = std::make_unique<CTab>();
    CButton smsNetworks_[3];
    CButton cardNetworks_[4];
    CText note_;
    CScrollView smsView_;
    CScrollView cardView_;
    CScrollView* smsList_ = nullptr;
    CScrollView* cardList_ = nullptr;
    CImage smsMark_;
    CImage cardMark_;
    int cardNetwork_ = 0;
    std::vector<std::unique_ptr<CButton>> smsButtons_;
    std::vector<std::unique_ptr<CText>> smsTexts_;
    std::vector<std::unique_ptr<CButton>> cardButtons_;
    std::vector<std::unique_ptr<CText>> cardTexts_;
    std::vector<SmsItem> smsItems_;
    std::vector<TiGiaItem> cardItems_;
    std::vector<TiGiaItem> agentItems_;
};
