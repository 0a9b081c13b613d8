#include "social/CWindowChangeGiftSuccess.h"

#include "social/SocialAssets.h"
#include "ui/EaseCurve.h"
#include "util/Helpers.h"
#include "util/Layout.h"

void CWindowChangeGiftSuccess::Create() {
    CFrameAnimate::Create();
    dim_.LoadImage(asset::IMG_BLACK);
    dim_.SetScale(static_cast<float>(c::WINDOW_WIDTH), static_cast<float>(c::WINDOW_HEIGHT));
    dim_.SetPosition(static_cast<float>(-dim_.GetWidth() / 2), static_cast<float>(-dim_.GetHeight() / 2));
    dim_.SetZOrder(-1);
    AddChild(&dim_);
    panel_.Load(asset::BTN_PANEL_ITEM);
    panel_.SetAnchorPointCenter();
    panel_.SetScale(c::GUI_SCALE * 2);
    AddChild(&panel_);
    provider_.Load(asset::IMG_NET_VIETTEL);
    provider_.SetAnchorPointCenter();
    provider_.SetScale(c::GUI_SCALE * 1.2f);
    provider_.Move(0, -c::Scaled(300));
    AddChild(&provider_);
    amount_.CreateWithBMFont(c::Scaled(80), 0, 2);
    amount_.SetText("50K VND");
    amount_.Move(0, -c::Scaled(170));
    AddChild(&amount_);
    CText* lines[] = {&serial_, &code_, &expiry_};
    const char* initial[] = {"Serial: xxxxxxxxxxxxxxxxxxxxxxxx", "Mã thẻ: xxxxxxxxxxxxxxxxxxxxxxxx",
                             "Hết hạn: dd/mm/yyyy"};
    for (int i = 0; i < 3; ++i) {
        const int y = -c::Scaled(50) + c::Scaled(120) * i;
        boxes_[i].Create(asset::IMG_BOX_USER, c::Scaled(640), c::Scaled(90));
        boxes_[i].Move(-c::Scaled(320), y - c::Scaled(45));
        AddChild(&boxes_[i]);
        lines[i]->Create(c::Scaled(35), 0, 0, 0, 2, 0xffffff);
        lines[i]->SetText(initial[i]);
        lines[i]->Move(0, y);
        AddChild(lines[i]);
    }
    close_.Load(asset::BTN_CLOSE, c::Scaled(15), c::GUI_SCALE);
    close_.Move(c::Scaled(360), -c::Scaled(440));
    AddChild(&close_);
    itemPicture_.Load(asset::IMG_SOCIAL_LOGO);
    itemPicture_.SetAnchorPointCenter();
    itemPicture_.SetScale(c::GUI_SCALE * 1.5f);
    itemPicture_.Move(0, -c::Scaled(200));
    AddChild(&itemPicture_);
    itemTitle_.Create(c::Scaled(60), 0, 0, 0, 2, 0xffffff);
    itemTitle_.SetText("Samsung Galaxy S7 Egde");
    itemTitle_.Move(0, c::Scaled(20));
    AddChild(&itemTitle_);
    codeBox_.Create(asset::IMG_BOX_USER, c::Scaled(640), c::Scaled(90));
    codeBox_.Move(-c::Scaled(320), c::Scaled(105));
    AddChild(&codeBox_);
    deliveryCode_.Create(c::Scaled(35), 0, 0, 0, 2, 0xffffff);
    deliveryCode_.SetText("Mã đổi:xxxxxxxxxxxxxxxxxxxxxx");
    deliveryCode_.Move(0, c::Scaled(150));
    AddChild(&deliveryCode_);
    SetPosition(static_cast<float>(c::WINDOW_WIDTH / 2), static_cast<float>(c::WINDOW_HEIGHT / 2));
    SetVisible(false);
}

void CWindowChangeGiftSuccess::SetCard(const social::CardDelivery& card) {
    amount_.SetText(e::GetFrendlyNumber(card.amount) + " VND");
    serial_.SetText("Serial: " + card.serial);
    code_.SetText("Mã thẻ: " + card.code);
    expiry_.SetText("Hết hạn: " + card.expired);
    provider_.SetTexture(social::ProviderPicture(card.provider));
    provider_.SetScale(c::GUI_SCALE * 1.2f);
}

void CWindowChangeGiftSuccess::SetItem(const std::string& title, const std::string& deliveryCode,
                                       const engine::RefPtr<engine::Texture>& picture) {
    itemTitle_.SetText(title);
    deliveryCode_.SetText("Mã đổi: " + deliveryCode);
    if (picture) {
        itemPicture_.SetTexture(picture);
        itemPicture_.SetScale(c::GUI_SCALE * 1.5f);
    }
}

void CWindowChangeGiftSuccess::ShowParts(bool card) {
    CNode* cardParts[] = {&provider_, &amount_, &boxes_[0], &boxes_[1],
                          &boxes_[2], &serial_, &code_,     &expiry_};
    CNode* itemParts[] = {&itemPicture_, &itemTitle_, &codeBox_, &deliveryCode_};
    for (CNode* part : cardParts) {
        part->SetVisible(card);
    }
    for (CNode* part : itemParts) {
        part->SetVisible(!card);
    }
}

void CWindowChangeGiftSuccess::ShowChangeGiftCard(bool card) {
    ShowParts(card);
    Show();
}

void CWindowChangeGiftSuccess::ShowChangeGiftItem(bool item) {
    ShowParts(!item);
    Show();
}

void CWindowChangeGiftSuccess::Show() {
    if (GetVisible()) {
        return;
    }
    RemoveAllAction();
    SetVisible(true);
    dim_.SetOpacity(0.0f);
    dim_.AddActionFade(0.0f, 0.5f, 0.1f, 0.1f);
    AddActionScale(0.6f, 1.0f, 0.0f, 0.2f)->SetEase(ease::BACK_OUT);
}

void CWindowChangeGiftSuccess::Hide() {
    SetVisible(false);
}

void CWindowChangeGiftSuccess::SetVisible(bool visible) {
    SetScale(1.0f);
    SetOpacity(1.0f);
    dim_.SetOpacity(1.0f);
    CFrameAnimate::SetVisible(visible);
}

void CWindowChangeGiftSuccess::OnUpdate(float dt) {
    dim_.OnUpdate(dt);
    CFrameAnimate::OnUpdate(dt);
}

void CWindowChangeGiftSuccess::OnClickButton(CButton* button) {
    if (button == &close_) {
        Hide();
    }
}

bool CWindowChangeGiftSuccess::OnTouchBegin(int id, float x, float y, bool repeat) {
    CFrameAnimate::OnTouchBegin(id, x, y, repeat);
    return true;
}
