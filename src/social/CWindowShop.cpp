/*
 * Turns rate answers into buttons with prices, and button presses into controller calls. Each
 * answer refills a list of items together with its buttons and texts, and the three share one
 * index: OnClickButton uses it to find the SMS offer behind a button, GetCardItem to find the
 * widgets of a rate. The answers need Create to have run, because smsList_ and cardList_ are null
 * before it. SMS offers all stay in view side by side, while card rates are all kept and filtered
 * by network.
 */
#include "social/CWindowShop.h"

#include <algorithm>

#include "net/CGameUserData.h"
#include "social/SocialAssets.h"
#include "social/SocialRules.h"
#include "util/Helpers.h"
#include "util/Layout.h"

using social::At;

namespace {

constexpr int kGold = 0xefc700;  // (239, 199, 0)
// Distance between neighbouring offers, before scaling.
constexpr int kSlotWidth = 330;
constexpr int kOfferY = 200;
constexpr int kFaceValueY = 385;
// In both picture lists the position is the network number minus one, and CreateNetworkRow reads
// as many entries as it makes buttons.
const char* const kSmsPictures[] = {asset::IMG_NET_MOBI, asset::IMG_NET_VIETTEL, asset::IMG_NET_VINA};
const char* const kCardPictures[] = {asset::IMG_NET_MOBI, asset::IMG_NET_VIETTEL, asset::IMG_NET_VINA,
                                     asset::IMG_NET_BIT};

// Index of `button` in `buttons`, or -1.
template <typename List>
int IndexOf(const List& buttons, const CButton* button) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].get() == button) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

void CWindowShop::Create() {
    // A start-up after an earlier one (a relaunched engine) builds from nothing again.
    smsButtons_.clear();
    smsTexts_.clear();
    cardButtons_.clear();
    cardTexts_.clear();
    smsItems_.clear();
    cardItems_.clear();
    // 0 stands for no network chosen yet; GetCardItem sets 1 to 4.
    cardNetwork_ = 0;
    controller = CGameBuyCashController();
    tabs_ = std::make_unique<CTab>();
    const int w = c::Scaled(1150);
    const int h = c::Scaled(850);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, false, true, true, false, false, false);
    tabs_->Create(w, h - c::Scaled(130), c::Scaled(35), false, false, false, asset::IMG_BOX_WINDOW,
                  asset::BTN_TAB_INACTIVE, asset::BTN_TAB_ACTIVE, c::Scaled(100), c::GUI_SCALE);
    tabs_->Move(0, c::Scaled(130));
    AddChild(tabs_.get());
    tabs_->HandleEventCallback(this);
    // The order of the three calls has to match the Tab enum.
    CFrame* sms = tabs_->AddTab("SMS", false, false);
    CFrame* card = tabs_->AddTab("Thẻ cào", false, false);
    CFrame* agent = tabs_->AddTab("Đại lý", false, false);

    CreateNetworkRow(sms, smsNetworks_, 3, 160, smsMark_);
    CreateNetworkRow(card, cardNetworks_, 4, 40, cardMark_);
    CScrollView* lists[] = {&smsView_, &cardView_};
    CFrame* pages[] = {sms, card};
    for (int i = 0; i < 2; ++i) {
        lists[i]->Create(w - c::Scaled(20), c::Scaled(450), true);
        lists[i]->Move(c::Scaled(10), c::Scaled(150));
        pages[i]->AddChild(lists[i]);
    }
    // AddOffer and ClearOffers compare against smsList_ to tell which set of widgets a list
    // belongs to.
    smsList_ = lists[0];
    cardList_ = lists[1];
    note_.Create(c::Scaled(40), 0, 0, 0, 2, 0xffffff);
    note_.SetWidth(w - c::Scaled(40), true);
    note_.Move(w / 2, c::Scaled(200));
    agent->AddChild(&note_);
    tabs_->ActiveTab(TAB_CARD, false);
}

void CWindowShop::CreateNetworkRow(CFrame* page, CButton* buttons, int count, int left, CImage& mark) {
    auto* frame = static_cast<CFrame*>(page);
    // The count also picks the picture set: 3 means the SMS networks, any other value the card
    // networks.
    const char* const* pictures = count == 3 ? kSmsPictures : kCardPictures;
    mark.Load(asset::IMG_NET_ACTIVE);
    mark.SetAnchorPointCenter();
    mark.SetScale(c::GUI_SCALE);
    frame->AddChild(&mark);
    for (int i = 0; i < count; ++i) {
        buttons[i].Load(pictures[i], c::Scaled(30), c::GUI_SCALE);
        // With left 160 the three buttons start at 160, 430 and 700 before scaling; half the
        // button's own width is then added.
        buttons[i].Move(c::Scaled(left + 270 * i) + buttons[i].GetWidth() / 2, c::Scaled(90));
        frame->AddChild(&buttons[i]);
        buttons[i].HandleEventCallback(this);
    }
    mark.Move(buttons[0].GetX(), buttons[0].GetY());
}

void CWindowShop::InitLang() {
    SetTitle("NẠP TIỀN");
    note_.SetText("Liên hệ Hotline để biết thêm chi tiết.");
}

void CWindowShop::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
    if (visible) {
        tabs_->ActiveTab(TAB_CARD, true);
    }
}

void CWindowShop::OnActiveTab(int index) {
    controller.GetTiGia(index);
}

bool CWindowShop::HasRates(int tab) const {
    // Any tab number other than the first two is answered from the agents' list.
    switch (tab) {
        case TAB_SMS:
            return !smsItems_.empty();
        case TAB_CARD:
            return !cardItems_.empty();
        default:
            return !agentItems_.empty();
    }
}

void CWindowShop::OnClickButton(CButton* button) {
    for (int i = 0; i < 3; ++i) {
        if (button == &smsNetworks_[i]) {
            // Network numbers count from 1, the array from 0.
            controller.BtnSmsSetNetwork(i + 1);
            return;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (button == &cardNetworks_[i]) {
            // Choosing a card network only filters the rates already loaded; no request is made
            // here.
            GetCardItem(i + 1);
            return;
        }
    }
    // Every card rate opens the same form, and which rate was pressed is not passed on.
    if (IndexOf(cardButtons_, button) >= 0) {
        controller.ShowNapThe();
        return;
    }
    const int offer = IndexOf(smsButtons_, button);
    // The button's index is also the item's index; the size check keeps the read inside smsItems_.
    if (offer >= 0 && static_cast<size_t>(offer) < smsItems_.size()) {
        const SmsItem& item = smsItems_[offer];
        controller.SendSms(item.codeVt, item.codeVi, item.codeMo, item.smsAmount);
        return;
    }
    CWindow::OnClickButton(button);
}

void CWindowShop::AddOffer(CScrollView& list, double received, double faceValue, const std::string& unit,
                           int slot) {
    // The currency word is read when the button is built, so a later change of currency shows only
    // after the next answer.
    const std::string word = social::ShopCurrencyWord(GameUserData.GetSelectedCurrency());
    auto button = std::make_unique<CButton>();
    button->Load(asset::IMG_BUY_MONEY, c::Scaled(40), c::GUI_SCALE);
    button->SetText(e::GetFrendlyNumber(received) + " " + word);
    button->HandleEventCallback(this);
    // Slot counts from 0: slot 2 lies 660 to the right of slot 0 before scaling.
    button->Move(button->GetWidth() / 2 + c::Scaled(kSlotWidth * slot), c::Scaled(kOfferY));
    auto text = std::make_unique<CText>();
    text->Create(c::Scaled(50), 0, 0, 0, 2, kGold);
    text->SetText(e::GetFrendlyNumber(faceValue) + " " + unit);
    text->Move(button->GetX(), c::Scaled(kFaceValueY));
    list.AddChild(button.get());
    list.AddChild(text.get());
    button->HandleEventCallback(this);
    // The list holds raw pointers and the vectors own the widgets; moving a unique_ptr leaves the
    // widget at its address. Any list other than smsList_ counts as the card list.
    const bool sms = &list == smsList_;
    (sms ? smsButtons_ : cardButtons_).push_back(std::move(button));
    (sms ? smsTexts_ : cardTexts_).push_back(std::move(text));
}

void CWindowShop::ClearOffers(CScrollView& list) {
    // The widgets leave the list before their storage goes.
    list.RemoveAllChild();
    const bool sms = &list == smsList_;
    (sms ? smsButtons_ : cardButtons_).clear();
    (sms ? smsTexts_ : cardTexts_).clear();
}

void CWindowShop::CreateSMSList(const talk::Object& p) {
    ClearOffers(*smsList_);
    smsItems_.clear();
    const auto received = talk::Amounts(p, "arrTyGia");
    const auto faces = talk::Amounts(p, "arrMenhGiaThe");
    const auto units = talk::Texts(p, "arrDonViTien");
    const auto amounts = talk::Texts(p, "arrDonViTienGame");
    const auto vt = talk::Texts(p, "arrMaCodeVT");
    const auto vi = talk::Texts(p, "arrMaCodeVI");
    const auto mo = talk::Texts(p, "arrMaCodeMO");
    // The length of arrTyGia decides the number of offers; the other arrays are read through At by
    // the same index.
    for (size_t i = 0; i < received.size(); ++i) {
        // The item is filled by position, so the values have to follow the field order of SmsItem.
        smsItems_.push_back(SmsItem{static_cast<int>(i), At(faces, i), At(units, i), received[i],
                                    At(amounts, i), At(vt, i), At(vi, i), At(mo, i)});
        // The index doubles as the slot, which sets the offers in one row in the order of the
        // answer.
        AddOffer(*smsList_, received[i], At(faces, i), At(units, i), static_cast<int>(i));
    }
    smsList_->InitSizeAndPosition();
    Highlight(smsNetworks_, 3, 1, smsMark_);
}

void CWindowShop::CreateCardList(const talk::Object& p) {
    ClearOffers(*cardList_);
    cardItems_.clear();
    const auto networks = talk::Texts(p, "arrLoaiThe");
    const auto received = talk::Amounts(p, "arrTyGia");
    const auto faces = talk::Amounts(p, "arrMenhGiaThe");
    const auto units = talk::Texts(p, "arrDonViTien");
    for (size_t i = 0; i < received.size(); ++i) {
        cardItems_.push_back(TiGiaItem{At(networks, i), At(faces, i), At(units, i), received[i]});
        // All rates are built in slot 0, on top of each other; GetCardItem below spreads out those
        // of the first network and hides the rest.
        AddOffer(*cardList_, received[i], At(faces, i), At(units, i), 0);
    }
    GetCardItem(1);
}

// The chosen network counts from 1. A number outside 1 to count dims all the buttons and leaves
// the mark where it was.
void CWindowShop::Highlight(CButton* buttons, int count, int chosen, CImage& mark) {
    for (int i = 0; i < count; ++i) {
        const bool on = i + 1 == chosen;
        // 255 keeps the picture's full colour, 90 darkens it.
        const int grey = on ? 255 : 90;
        buttons[i].GetNormalImage().SetColor(grey, grey, grey);
        if (on) {
            mark.Move(buttons[i].GetX(), buttons[i].GetY());
        }
    }
}

void CWindowShop::HighlightSmsNetwork(int network) {
    Highlight(smsNetworks_, 3, network, smsMark_);
}

void CWindowShop::GetCardItem(int network) {
    cardNetwork_ = network;
    Highlight(cardNetworks_, 4, network, cardMark_);
    const std::string code = social::CardNetworkCode(network);
    // Counts only the matching rates, so they close up without gaps: with the networks VT, MB, VT
    // and VT chosen, the third rate takes slot 1, an offset of 330 before scaling.
    int shown = 0;
    for (size_t i = 0; i < cardItems_.size() && i < cardButtons_.size(); ++i) {
        CButton& button = *cardButtons_[i];
        CText& text = *cardTexts_[i];
        const bool match = cardItems_[i].network == code;
        button.SetVisible(match);
        text.SetVisible(match);
        if (match) {
            const int x = button.GetWidth() / 2 + c::Scaled(kSlotWidth * shown);
            cardList_->MoveChild(&button, x, c::Scaled(kOfferY));
            cardList_->MoveChild(&text, x, c::Scaled(kFaceValueY));
            ++shown;
        }
    }
    // The list is laid out again because the visible rates and their places have changed.
    cardList_->InitSizeAndPosition();
}
