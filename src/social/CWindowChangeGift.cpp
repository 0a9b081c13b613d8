/*
 * Builds the three tabs and refills each list from scratch whenever its answer arrives. Answer
 * bodies are parsed by the social helpers and become widgets owned by cards_, items_ and history_,
 * while the scroll lists are handed plain pointers to them; a list is therefore emptied before its
 * owner is cleared. Clicks on networks, cards and items meet in OnClickButton, which finds the
 * entry by button address and passes trades to the controller. Item pictures arrive later through
 * HTTP callbacks, which generation_ and alive_ tie to the catalogue and window that asked.
 */
#include "social/CWindowChangeGift.h"

#include <cstdlib>

#include "platform/engine/HttpClient.h"
#include "platform/engine/Image.h"
#include "screens/CGui.h"
#include "social/SocialAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

// This table and kNetworkCodes are parallel and follow the order of the Network enum: index 1 is
// NET_VIETTEL, its picture and "VT". A new network has to be added at the same place in all of
// them, and the loops that count to 4 must grow with it.
const char* const kNetworkPictures[] = {asset::IMG_NET_MOBI, asset::IMG_NET_VIETTEL, asset::IMG_NET_VINA,
                                        asset::IMG_NET_BIT};
const char* const kNetworkCodes[] = {"MB", "VT", "VN", "BIT"};
// Unscaled x positions, shared by the headers and the history cells so that both stay in line.
const int kHeaderX[CWindowChangeGift::HISTORY_COLUMNS] = {180, 380, 590, 820, 1120, 1500};
const char* const kHeaders[CWindowChangeGift::HISTORY_COLUMNS] = {"Thời gian", "Mệnh giá", "Lumo",
                                                                  "Loại thẻ",  "Mã thẻ",   "Serial"};

// Gives the index of the provider code, so "VN" yields 2. An unknown code yields -1, which equals
// no network button's tag, so such a card is kept but stays hidden whichever network is clicked.
int NetworkOf(const std::string& provider) {
    for (int i = 0; i < 4; ++i) {
        if (provider == kNetworkCodes[i]) {
            return i;
        }
    }
    return -1;
}

}  // namespace

CWindowChangeGift::~CWindowChangeGift() {
    *alive_ = false;
}

void CWindowChangeGift::Create() {
    // A start-up after an earlier one (a relaunched engine) builds from nothing again.
    cards_.clear();
    items_.clear();
    history_.clear();
    service_ = Service();
    // Raised rather than set back to 0: a picture callback from an earlier start-up still carries
    // an old number, and a restarted count could match it again.
    ++generation_;
    pendingPictures_ = 0;
    controller = CGameChangeGiftController();
    tabs_ = std::make_unique<CTab>();
    const int w = c::Scaled(1750);
    const int h = c::Scaled(850);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, false, true, true, false, false, false);
    tabs_->Create(w, h - c::Scaled(130), c::Scaled(40), false, false, false, asset::IMG_BOX_WINDOW,
                  asset::BTN_TAB_INACTIVE, asset::BTN_TAB_ACTIVE, c::Scaled(420), c::GUI_SCALE);
    tabs_->Move(0, c::Scaled(130));
    AddChild(tabs_.get());
    tabs_->HandleEventCallback(this);
    CFrame* cards = tabs_->AddTab("Thẻ cào", false, false);
    CFrame* items = tabs_->AddTab("Vật phẩm", false, false);
    CFrame* history = tabs_->AddTab("Lịch sử", false, false);
    CreateCardTab(cards);
    itemList_.Create(w - c::Scaled(20), h - c::Scaled(270), true);
    itemList_.Move(c::Scaled(10), c::Scaled(10));
    items->AddChild(&itemList_);
    CreateHistoryTab(history);
    tabs_->ActiveTab(TAB_CARD, false);
    controller.RegisterWebRoutes();
}

void CWindowChangeGift::CreateCardTab(CFrame* page) {
    networkMark_.Load(asset::IMG_NET_ACTIVE);
    networkMark_.SetAnchorPointCenter();
    networkMark_.SetScale(c::GUI_SCALE);
    page->AddChild(&networkMark_);
    for (int i = 0; i < 4; ++i) {
        networks_[i].Load(kNetworkPictures[i], c::Scaled(30), c::GUI_SCALE);
        networks_[i].tag = i;
        // Buttons are placed by their centre, hence the added half width. The left edges lie at
        // 340, 610, 880 and 1150 before scaling.
        networks_[i].Move(c::Scaled(340 + 270 * i) + networks_[i].GetWidth() / 2, c::Scaled(90));
        page->AddChild(&networks_[i]);
        networks_[i].HandleEventCallback(this);
    }
    cardList_.Create(GetWidth() - c::Scaled(20), c::Scaled(450), true);
    cardList_.Move(c::Scaled(10), c::Scaled(150));
    page->AddChild(&cardList_);
}

void CWindowChangeGift::CreateHistoryTab(CFrame* page) {
    for (int i = 0; i < HISTORY_COLUMNS; ++i) {
        headers_[i].Create(c::Scaled(40), 0, 0, 0, 2, 0xffffff);
        headers_[i].Move(c::Scaled(kHeaderX[i]), c::Scaled(60));
        page->AddChild(&headers_[i]);
    }
    historyList_.Create(GetWidth() - c::Scaled(40), GetHeight() - c::Scaled(370), false);
    historyList_.Move(c::Scaled(15), c::Scaled(110));
    page->AddChild(&historyList_);
}

void CWindowChangeGift::InitLang() {
    SetTitle("ĐỔI THƯỞNG");
    for (int i = 0; i < HISTORY_COLUMNS; ++i) {
        headers_[i].SetText(kHeaders[i]);
    }
}

void CWindowChangeGift::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
    if (visible) {
        controller.Start();
    }
}

// Entering the card tab acts as a click on the first network, so the highlight, the mark and the
// visible cards change together. The other two tabs need no such selection.
void CWindowChangeGift::OnActiveTab(int index) {
    if (index == TAB_CARD) {
        OnClickButton(&networks_[NET_MOBI]);
    }
}

// Looks for the button among the networks, then the cards, then the items, and stops at the first
// match. Whatever is left over goes to the base window, so that call has to stay last.
void CWindowChangeGift::OnClickButton(CButton* button) {
    for (int i = 0; i < 4; ++i) {
        if (button == &networks_[i]) {
            for (int j = 0; j < 4; ++j) {
                // The chosen network keeps its full colour at 255, and the other three are
                // darkened to 90.
                const int grey = i == j ? 255 : 90;
                networks_[j].GetNormalImage().SetColor(grey, grey, grey);
            }
            networkMark_.Move(networks_[i].GetX(), networks_[i].GetY());
            ShowCardList(networks_[i].tag);
            return;
        }
    }
    for (const Card& card : cards_) {
        if (button == card.button.get()) {
            controller.TradeCard_OnClick(card.data.commodityCode, card.data.price, card.data.provider,
                                         card.data.faceValue);
            return;
        }
    }
    for (const Item& item : items_) {
        if (button == item.button.get()) {
            controller.TradeProduct_OnClick(item.data.commodityCode, item.data.price, item.data.title);
            return;
        }
    }
    CWindow::OnClickButton(button);
}

// Overwrites every field on each call, so a key absent from the new configuration does not keep
// its previous value: its text becomes empty, and a missing MIN_CASH becomes 0 because strtod
// finds no number.
void CWindowChangeGift::SetServiceConfig(const std::map<std::string, std::string>& config) {
    const auto value = [&config](const char* key) {
        const auto found = config.find(key);
        return found != config.end() ? found->second : std::string();
    };
    service_.baseUrl = value("BASE_URL");
    service_.cardListPath = value("CARD_LIST_URL");
    service_.tradeCardPath = value("TRADE_CARD_URL");
    service_.tradeListPath = value("TRADE_LIST_URL");
    service_.productListPath = value("PRODUCT_LIST_URL");
    service_.tradeItemPath = value("TRADE_PRODUCT_URL");
    service_.minCash = std::strtod(value("MIN_CASH").c_str(), nullptr);
}

void CWindowChangeGift::BinCardMobile(const std::string& body) {
    // The list lets go of the buttons before cards_.clear() destroys them; the other order would
    // leave it with dangling pointers.
    cardList_.RemoveAllChild();
    cards_.clear();
    for (social::RewardCard& data : social::ParseCardList(body)) {
        Card card;
        card.button = std::make_unique<CButton>();
        card.button->Load(asset::IMG_BUY_MONEY, c::Scaled(35), c::GUI_SCALE);
        card.button->SetImage(social::ProviderPicture(data.provider), 0, -c::Scaled(30), c::GUI_SCALE);
        // The tag carries the network index that ShowCardList compares with the clicked network.
        card.button->tag = NetworkOf(data.provider);
        card.button->SetText(e::GetFrendlyNumber(data.faceValue) + " VND");
        card.price = std::make_unique<CText>();
        card.price->Create(c::Scaled(40), 0, 0, 0, 2, 0xffffff);
        card.price->SetText(e::GetFrendlyNumber(data.price) + " Lumo");
        card.price->Move(0, card.button->GetHeight() / 2 + c::Scaled(30));
        card.button->GetContent().AddChild(card.price.get());
        // Hidden until ShowCardList has given it a place; without this, cards of different
        // networks would lie on top of each other.
        card.button->SetVisible(false);
        cardList_.AddChild(card.button.get());
        card.button->HandleEventCallback(this);
        // Moved only now, because the captions above still read provider, faceValue and price from
        // it.
        card.data = std::move(data);
        // Moving the Card moves the unique_ptrs and not the widgets, so the pointers given to the
        // list stay valid even when the vector grows.
        cards_.push_back(std::move(card));
    }
    // Each new card list returns to the first network, whichever one was selected before.
    OnClickButton(&networks_[NET_MOBI]);
}

// Shows the cards of one network and packs them in a single row. Positions follow the number of
// cards shown so far, not the index in cards_: the third match has its left edge two button widths
// after the first, even if other networks' cards lie between them in the vector.
void CWindowChangeGift::ShowCardList(int network) {
    int shown = 0;
    for (Card& card : cards_) {
        CButton& button = *card.button;
        const bool match = button.tag == network;
        button.SetVisible(match);
        if (match) {
            cardList_.MoveChild(&button, button.GetWidth() / 2 + c::Scaled(90) + shown * button.GetWidth(),
                                button.GetHeight() / 2 + c::Scaled(30));
            ++shown;
        }
    }
    // Runs after the moves, since the scroll extent depends on where the visible cards ended up.
    cardList_.InitSizeAndPosition();
}

void CWindowChangeGift::ClearItems() {
    itemList_.RemoveAllChild();
    items_.clear();
    // Pictures still on their way now carry an old generation and return before PictureAnswered.
    // They will no longer count themselves down, which is why the counter is zeroed here as well.
    ++generation_;
    pendingPictures_ = 0;
}

void CWindowChangeGift::BindProduct(const std::string& body) {
    ClearItems();
    std::vector<social::RewardItem> list = social::ParseItemList(body);
    for (size_t i = 0; i < list.size(); ++i) {
        Item item;
        item.button = std::make_unique<CButton>();
        item.button->Load(asset::BTN_PANEL_ITEM, c::Scaled(35), c::GUI_SCALE);
        item.button->SetText(list[i].title, 0, -item.button->GetHeight() / 2 + c::Scaled(45));
        item.button->SetTextWidth(item.button->GetWidth() - c::Scaled(70));
        item.image = std::make_unique<CImage>();
        item.image->Load(asset::IMG_SOCIAL_LOGO);
        item.image->SetAnchorPointCenter();
        item.image->SetScale(c::GUI_SCALE * 1.5f);
        item.image->Move(0, -c::Scaled(10));
        item.button->GetContent().AddChild(item.image.get());
        item.price = std::make_unique<CText>();
        item.price->Create(c::Scaled(40), 0, 0, 0, 2, 0xffffff);
        item.price->SetText(e::GetFrendlyNumber(list[i].price) + " Lumo");
        item.price->Move(0, item.button->GetHeight() / 2 - c::Scaled(75));
        item.button->GetContent().AddChild(item.price.get());
        const int bw = item.button->GetWidth();
        // Items stand edge to edge in one row: item 0 is centred at half a button width, item 1 at
        // one and a half.
        item.button->Move(bw / 2 + static_cast<int>(i) * bw, c::Scaled(270));
        itemList_.AddChild(item.button.get());
        item.button->HandleEventCallback(this);
        item.data = std::move(list[i]);
        items_.push_back(std::move(item));
    }
    itemList_.InitSizeAndPosition();
    // Pictures are requested only once every item exists, because an answer finds its item by
    // index in items_.
    for (size_t i = 0; i < items_.size(); ++i) {
        RequestPicture(i, items_[i].data.pictureUrl);
    }
}

void CWindowChangeGift::RequestPicture(size_t index, const std::string& url) {
    if (!social::IsPictureUrl(url)) {
        return;  // the item keeps its stand-in picture
    }
    // Counted only after the URL check, so each count has one request whose answer takes it back.
    ++pendingPictures_;
    Function.ShowBusy();
    engine::HttpRequest request;
    request.url = url;
    request.tag = CGameChangeGiftController::TAG_ITEM_IMAGE;
    request.userData = e::Format("item_%d.jpg", static_cast<int>(index));
    // The generation is copied into the callback, while generation_ is read when the answer comes;
    // the two differ as soon as the catalogue was replaced in between.
    request.callback = [this, alive = std::weak_ptr<bool>(alive_), generation = generation_,
                        index](const engine::HttpResponse& response) {
        const auto live = alive.lock();
        // The order matters: the alive check comes first, so generation_ is not read from a window
        // that is gone.
        if (!live || !*live || generation != generation_) {
            return;
        }
        engine::RefPtr<engine::Texture> picture;
        engine::Image image;
        if (response.status == 200 &&
            image.DecodeFromMemory(reinterpret_cast<const uint8_t*>(response.body.data()),
                                   response.body.size()) &&
            image.GetWidth() > 0 && image.GetHeight() > 0) {
            picture = engine::Texture::CreateWithImage(image);
        }
        CreateItem(generation, index, picture);
        PictureAnswered();
    };
    engine::HttpClient::Instance().Send(std::move(request));
}

// Failed answers count as well as good ones. With three requests the counter goes 2, 1, 0, and the
// third answer ends the busy display.
void CWindowChangeGift::PictureAnswered() {
    if (--pendingPictures_ <= 0) {
        pendingPictures_ = 0;
        Function.HideBusy();
    }
}

void CWindowChangeGift::CreateItem(int generation, size_t index,
                                   const engine::RefPtr<engine::Texture>& picture) {
    // Checked here too because the method is public and can be called without going through the
    // picture callback.
    if (generation != generation_ || index >= items_.size() || !picture) {
        return;
    }
    Item& item = items_[index];
    item.picture = picture;
    item.image->SetTexture(picture);
}

// Returns the first match. The pointer leads into items_, so it is valid only until the next
// catalogue or Create clears that vector.
const CWindowChangeGift::Item* CWindowChangeGift::FindItem(const std::string& code) const {
    for (const Item& item : items_) {
        if (item.data.commodityCode == code) {
            return &item;
        }
    }
    return nullptr;
}

void CWindowChangeGift::BindTradeList(const std::string& body) {
    historyList_.RemoveAllChild();
    history_.clear();
    const std::vector<social::TradeRecord> records = social::ParseTradeList(body);
    for (size_t w = 0; w < records.size(); ++w) {
        const social::TradeRecord& r = records[w];
        const std::string cells[HISTORY_COLUMNS] = {r.time,
                                                    e::GetFrendlyNumber(r.cardValue) + " VND",
                                                    social::PaidText(r.paid),
                                                    social::ProviderNameForHistory(r.provider),
                                                    r.code,
                                                    r.serial};
        // Cells are stored row after row, with all six columns even where a text is empty.
        // GetHistoryCell and GetHistoryRows compute from that layout, so skipping a cell would
        // shift every later one.
        for (int col = 0; col < HISTORY_COLUMNS; ++col) {
            auto text = std::make_unique<CText>();
            text->Create(c::Scaled(35), 0, 0, 0, 2, 0xffffff);
            // The time gets a limited width and starts 20 units further left than its header, at
            // 160 instead of 180.
            if (col == 0) {
                text->SetWidth(c::Scaled(150), true);
            }
            text->SetText(cells[col]);
            const int x = c::Scaled(kHeaderX[col] - (col == 0 ? 20 : 0));
            // Rows are 120 units apart and start at 60, so row 2 lies at 300 before scaling.
            text->Move(x, c::Scaled(60 + 120 * static_cast<int>(w)));
            historyList_.AddChild(text.get());
            history_.push_back(std::move(text));
        }
    }
    historyList_.InitSizeAndPosition();
}

// Row 2, column 3 is cell 2 * 6 + 3 = 15. An index past the last cell gives an empty string;
// column has to be 0 to 5, as 6 would address the first cell of the next row.
std::string CWindowChangeGift::GetHistoryCell(size_t row, int column) const {
    const size_t i = row * HISTORY_COLUMNS + static_cast<size_t>(column);
    return i < history_.size() ? history_[i]->GetText() : std::string();
}
