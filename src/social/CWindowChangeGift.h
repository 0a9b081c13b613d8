#pragma once
// The reward-exchange window: tab 0 the phone cards of the chosen network, tab 1 the items with their
// pictures, tab 2 the history of past exchanges. A permanent window of the screen manager: built
// once by Create, captioned by InitLang, then only shown and hidden; showing it starts the controller,
// which reloads the configuration, both catalogues and the history.
//
// Every item gets its button when the catalogue arrives, with a stand-in picture; each item picture
// is fetched into memory and put on the item it was asked for. A catalogue answer replaces the
// previous one, and a late picture of a replaced catalogue is dropped.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Texture.h"
#include "social/CGameChangeGiftController.h"
#include "social/SocialRules.h"
#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CScrollView.h"
#include "ui/CTab.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowChangeGift : public CWindow {
public:
    enum Tab { TAB_CARD = 0, TAB_ITEM = 1, TAB_HISTORY = 2 };
    // The network tags of the four network buttons.
    enum Network { NET_MOBI = 0, NET_VIETTEL = 1, NET_VINA = 2, NET_BIT = 3 };
    static constexpr int HISTORY_COLUMNS = 6;

    struct Service {
        std::string baseUrl;
        std::string cardListPath;
        std::string tradeCardPath;
        std::string tradeListPath;
        std::string productListPath;
        std::string tradeItemPath;
        double minCash = 0;
    };
    struct Card {
        social::RewardCard data;
        std::unique_ptr<CButton> button;
        std::unique_ptr<CText> price;
    };
    struct Item {
        social::RewardItem data;
        std::unique_ptr<CButton> button;
        std::unique_ptr<CImage> image;
        std::unique_ptr<CText> price;
        engine::RefPtr<engine::Texture> picture;  // null until its picture arrived
    };

    CGameChangeGiftController controller;

    CWindowChangeGift() = default;
    ~CWindowChangeGift() override;
    void Create();
    void InitLang();
    void SetVisible(bool visible) override;
    void OnActiveTab(int index) override;
    void OnClickButton(CButton* button) override;
    void SetServiceConfig(const std::map<std::string, std::string>& config);
    void BinCardMobile(const std::string& body);
    void BindProduct(const std::string& body);
    void BindTradeList(const std::string& body);
    // Puts the picture of item `index` of catalogue `generation` on its button.
    void CreateItem(int generation, size_t index, const engine::RefPtr<engine::Texture>& picture);
    void ShowCardList(int network);
    // The item of the current catalogue with this commodity code, or null.
    const Item* FindItem(const std::string& code) const;

    const Service& GetService() const { return service_; }
    CTab& GetTabs() { return *tabs_; }
    std::vector<Card>& GetCards() { return cards_; }
    std::vector<Item>& GetItems() { return items_; }
    CButton& GetNetworkButton(int network) { return networks_[network]; }
    // Row `row`, column `column` of the history (time, face value, paid, card type, code, serial).
    std::string GetHistoryCell(size_t row, int column) const;
    size_t GetHistoryRows() const { return history_.size() / HISTORY_COLUMNS; }
    // Item pictures asked for and not answered yet.
    int GetPendingPictures() const { return pendingPictures_; }

private:
    void CreateCardTab(CFrame* page);
    void CreateHistoryTab(CFrame* page);
    void ClearItems();
    void RequestPicture(size_t index, const std::string& url);
    void PictureAnswered();

    std::unique_ptr<CTab> tabs_ = std::make_unique<CTab>();
    CButton networks_[4];
    CImage networkMark_;
    CScrollView cardList_;
    CScrollView itemList_;
    CScrollView historyList_;
    CText headers_[HISTORY_COLUMNS];
    std::vector<std::unique_ptr<CText>> history_;
    std::vector<Card> cards_;
    std::vector<Item> items_;
    Service service_;
    int generation_ = 0;
    int pendingPictures_ = 0;
    // Picture answers hold a weak view of this, so none lands on a destroyed window.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
