/*
 * Runs the profile window on one set of controls that several views share. Create builds three tab
 * pages, and InitLang writes the captions and "--" for values still to come. Showing the window
 * starts the controller, which fills the same controls. The forms draw on one pool of captions and
 * boxes: ShowFromInfo hides them all, then PlaceForm shows what a form needs. Taps either switch
 * views here or go on to the controller. Record and history rows are heap objects listed by a
 * scroll view, so they leave the view before they are freed.
 */
#include "screens/CWindowUserInfo.h"

#include "net/CGameUserData.h"
#include "screens/CGui.h"
#include "screens/CWindowSelectAvatar.h"
#include "screens/LobbyAssets.h"
#include "screens/ScreenAssets.h"
#include "ui/UiAssets.h"
#include "util/Layout.h"

namespace {

constexpr int kGold = 0xEFC700;
constexpr const char* kPlaceholder = "Nhập nội dung...";

// Scales a design length and cuts off the fraction, so a sum of G values can fall short of G of
// the sum: at a scale of 0.5, G(35) + G(35) is 34 but G(70) is 35.
int G(float v) {
    return static_cast<int>(v * c::GUI_SCALE);
}

}  // namespace

CWindowUserInfo::~CWindowUserInfo() {
    // The pages' views list the rows without owning them: they let go of them first.
    ClearRecords();
    ClearHistory();
}

// ---- building

void CWindowUserInfo::Create() {
    const float g = c::GUI_SCALE;
    const int w = c::WINDOW_WIDTH - G(200);
    const int h = G(900);
    CWindow::Create(w, h, nullptr, g, false, true, true, false, false, false);
    // A start-up after an earlier one (a relaunched engine) builds from nothing again.
    ClearRecords();
    ClearHistory();
    // The old tab bars may go only after both clears: ClearRecords finds its view through tabs_,
    // and historyView_ points into a tab of historyTabs_, which would dangle once that bar is
    // replaced.
    tabs_ = std::make_unique<CTab>();
    historyTabs_ = std::make_unique<CTab>();
    // Forgets the account name and any pending password of the earlier run, so the views start as
    // if no profile had been received.
    state_ = ProfileState();

    tabs_->Create(w, h - G(130), 35, false, false, false, asset::IMG_BOX_WINDOW, asset::BTN_TAB_INACTIVE,
                  asset::BTN_TAB_ACTIVE, 0, g);
    tabs_->Move(0, G(130));
    AddChild(tabs_.get());
    tabs_->HandleEventCallback(this);
    // The order of the AddTab calls has to match TAB_INFO, TAB_RECORDS and TAB_HISTORY, because
    // OnActiveTab and GetTab work with these indexes. Only the first and third pages are filled
    // now; the records page gets its rows from AddRecord.
    CFrame* info = tabs_->AddTab("Thông tin", false, false);
    tabs_->AddTab("Chiến công", true, false);
    CFrame* history = tabs_->AddTab("Lịch sử giao dịch", false, false);
    tabs_->SetButtonWidth(G(430));
    CreateInfoPage(info);
    CreateForms(info);
    CreateHistoryPage(history);
    tabs_->ActiveTab(TAB_INFO, false);
}

void CWindowUserInfo::CreateInfoPage(CFrame* page) {
    const int pageW = page->GetWidth();
    const int pageH = page->GetHeight();
    avatar_.Load(asset::IMG_HEADER_AVATAR, 35, c::GUI_SCALE);
    avatar_.pressEffect = false;
    avatar_.Move(G(190), G(110));
    page->AddChild(&avatar_);

    btnChangeAvatar_.Load(asset::BTN_NEON_BLUE, 35, c::GUI_SCALE);
    btnChangeAvatar_.Move(avatar_.GetX(), avatar_.GetY() + G(150));
    page->AddChild(&btnChangeAvatar_);

    header_.Create(G(60), 0, 0, 0, 2, 0xffffff);
    header_.Move(pageW / 2 + G(30), G(40));
    page->AddChild(&header_);

    // Measured from the right edge of the avatar button. captionRight builds on it too, so a wider
    // button picture moves both the VIP text and the left caption column.
    const int vipX = btnChangeAvatar_.GetX() + btnChangeAvatar_.GetWidth() / 2 + G(40);
    vip_.Create(G(50), 1, 0, 0, 2, 0xffffff);
    vip_.SetColor(kGold);
    vip_.Move(vipX, G(160));
    page->AddChild(&vip_);

    const char* const icons[] = {asset::IMG_HEADER_VESSA, asset::ICON_PUREL};
    for (size_t i = 0; i < 2; ++i) {
        CImage& icon = currencyIcons_[i];
        icon.Load(icons[i]);
        icon.SetAnchorPointCenter();
        // The qualified name calls CNode's own version, even if CImage has a SetScale of its own.
        icon.CNode::SetScale(1.2f * c::GUI_SCALE, 1.2f * c::GUI_SCALE);
        icon.Move(G(950), G(160) + static_cast<int>(i) * G(60));
        page->AddChild(&icon);
        money_[i].Create(G(50), 1, 0, 0, 2, 0xffffff);
        money_[i].Move(icon.GetX() + G(50), icon.GetY());
        page->AddChild(&money_[i]);
    }
    // The second balance is kept but never shown.
    currencyIcons_[1].SetVisible(false);
    money_[1].SetVisible(false);

    // Captions 0 and 1 form the left column and 2 and 3 the right one, with each value 20 units
    // after its caption. InitLang and GetInfoValue rely on the same order.
    const int captionRight = vipX + G(250);
    const int captionY = btnChangeAvatar_.GetY() + G(100);
    const struct {
        int x, y;
    } at[] = {{captionRight, captionY},
              {captionRight, captionY + G(60)},
              {G(1050), captionY},
              {G(1050), captionY + G(60)}};
    for (size_t i = 0; i < 4; ++i) {
        infoCaptions_[i].Create(G(40), 2, 0, 0, 2, 0xffffff);
        infoCaptions_[i].Move(at[i].x, at[i].y);
        page->AddChild(&infoCaptions_[i]);
        infoValues_[i].Create(G(40), 1, 0, 0, 2, 0xffffff);
        infoValues_[i].Move(at[i].x + G(20), at[i].y);
        page->AddChild(&infoValues_[i]);
    }

    // The buttons stand 320 units apart, at 350, 670, 990 and 1310. btnCreateAccount_ takes the
    // middle of the same line, so it and this row are meant to show in turn.
    CButton* const row[] = {&btnEditInfo_, &btnChangePass_, &btnTradePass_, &btnTransfer_};
    for (size_t i = 0; i < 4; ++i) {
        row[i]->Load(asset::BTN_NEON_BLUE, 35, c::GUI_SCALE);
        row[i]->SetTextColor(0x090706);
        row[i]->Move(G(350) + static_cast<int>(i) * G(320), pageH - G(70));
        page->AddChild(row[i]);
    }
    btnCreateAccount_.Load(asset::BTN_NEON_BLUE, 35, c::GUI_SCALE);
    btnCreateAccount_.SetTextColor(0x090706);
    btnCreateAccount_.Move(pageW / 2, pageH - G(70));
    btnCreateAccount_.SetVisible(false);
    page->AddChild(&btnCreateAccount_);
}

// Form buttons start hidden and without a position; PlaceForm gives them both when their form
// opens.
void CWindowUserInfo::LoadFormButton(CButton& button, CFrame* page) {
    button.Load(asset::BTN_NEON_BLUE, 35, c::GUI_SCALE);
    button.SetTextColor(0x090706);
    button.SetVisible(false);
    page->AddChild(&button);
}

void CWindowUserInfo::CreateForms(CFrame* page) {
    for (CText& caption : formCaptions_) {
        caption.Create(G(35), 2, 0, 0, 2, 0xffffff);
        caption.SetVisible(false);
        page->AddChild(&caption);
    }
    for (CButton* box : {&male_, &female_}) {
        box->Load(asset::BTN_CHECKED_BOX, asset::BTN_CHECK_EMPTY, 30, c::GUI_SCALE);
        // The enabled state serves as the tick: enabled shows the checked picture, disabled the
        // empty one. Both boxes start unticked, and clickWhenDisabled lets an unticked box still
        // receive the tap that ticks it.
        box->SetEnable(false);
        box->clickWhenDisabled = true;
        box->SetTextAlign(1, 0);
        box->SetTextPos(G(65), 0);
        box->SetVisible(false);
        page->AddChild(box);
    }
    for (size_t i = 0; i < boxes_.size(); ++i) {
        CEditbox& box = boxes_[i];
        box.Create(G(400), G(80), asset::IMG_BOX_MENU, G(35), CText::FONT_NORMAL);
        box.SetColor(0x000000);
        box.SetPalaceHoder(kPlaceholder, G(30), 0x000000);
        box.SetVisible(false);
        page->AddChild(&box);
    }
    // EmptyPasswordBoxes goes through the same four boxes. A new password box belongs in both
    // lists, or its text would outlive the closed form.
    for (Box secret : {PASS_1, PASS_2, PASS_3, TRADE_PASS}) {
        boxes_[secret].SetInputType(CEditbox::INPUT_PASSWORD);
    }
    for (CButton* button :
         {&btnSave_, &btnCancel_, &btnPassSubmit_, &btnTransferSubmit_, &btnCreateSubmit_}) {
        LoadFormButton(*button, page);
    }
}

void CWindowUserInfo::CreateHistoryPage(CFrame* page) {
    const int xs[] = {G(490), G(710), G(1100), G(1480)};
    for (size_t i = 0; i < 4; ++i) {
        historyHeaders_[i].Create(G(45), 0, 0, 0, 2, 0xffffff);
        // Centred in the strip above the panel, clear of its edge.
        historyHeaders_[i].Move(xs[i], G(35));
        page->AddChild(&historyHeaders_[i]);
    }
    historyHeaders_[3].SetVisible(false);
    // The sub-tabs stand in a column on the left, so the columns' headers above the panel line up with
    // the rows beside them.
    historyTabs_->Create(page->GetWidth() - G(20), page->GetHeight() - G(80), 30, false, true, false,
                         asset::IMG_BOX_WINDOW, asset::BTN_TAB_INACTIVE_2, asset::BTN_TAB_ACTIVE, 0,
                         c::GUI_SCALE);
    historyTabs_->Move(G(10), G(70));
    page->AddChild(historyTabs_.get());
    for (const char* title : {"NẠP THẺ", "CHUYỂN TIỀN", "CHƠI GAME", "THƯỞNG"}) {
        historyTabs_->AddTab(title, true, false);
    }
    // Sub-tab changes go straight to the controller, whereas the outer tab bar reports to this
    // window's OnActiveTab.
    historyTabs_->HandleEventCallback(&controller_);
    historyTabs_->ActiveTab(0, false);
}

void CWindowUserInfo::InitLang() {
    SetTitle("CÁ NHÂN");
    btnChangeAvatar_.SetText("Đổi Avatar");
    header_.SetText("-- (ID: --)");
    vip_.SetText("--");
    for (CText& money : money_) {
        money.SetText("--");
    }
    const char* const captions[] = {"Tên hiển thị:", "Giới tính:", "Di động:", "Email:"};
    for (size_t i = 0; i < 4; ++i) {
        infoCaptions_[i].SetText(captions[i]);
        infoValues_[i].SetText("--");
    }
    historyHeaders_[0].SetText("Thời gian");
    historyHeaders_[1].SetText("Số tiền");
    historyHeaders_[2].SetText("Lí do");
    btnEditInfo_.SetText("Sửa thông tin");
    btnChangePass_.SetText("Đổi mật khẩu");
    btnTradePass_.SetText("Tạo MK giao dịch");
    btnTransfer_.SetText("Chuyển tiền");
    for (CButton* button : {&btnEditInfo_, &btnChangePass_, &btnTradePass_, &btnTransfer_}) {
        button->FitCaption(G(25));
    }
    btnSave_.SetText("Lưu");
    btnCancel_.SetText("Hủy");
    btnPassSubmit_.SetText("Đổi mật khẩu");
    btnTransferSubmit_.SetText("Chuyển");
    btnCreateAccount_.SetText("Tạo tài khoản");
    btnCreateSubmit_.SetText("Tạo tài khoản");
    male_.SetText("Nam");
    female_.SetText("Nữ");
}

// ---- showing

void CWindowUserInfo::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
    // There is no test for a change of state, so each call with true starts the controller again,
    // even if the window is already showing.
    if (visible) {
        controller_.Start();
    } else {
        EmptyPasswordBoxes();
    }
}

void CWindowUserInfo::EmptyPasswordBoxes() {
    for (Box secret : {PASS_1, PASS_2, PASS_3, TRADE_PASS}) {
        // Hiding can be asked for before CreateForms has made the boxes, so those not yet created
        // are passed over.
        if (boxes_[secret].IsCreated()) {
            boxes_[secret].SetText("");
        }
    }
}

// Touches the buttons only and leaves an open form as it is. Transfers need a finished app review
// as well as an account name.
void CWindowUserInfo::ShowAccountButtons() {
    const bool account = !state_.accountName.empty();
    btnEditInfo_.SetVisible(account);
    btnChangePass_.SetVisible(account);
    btnTradePass_.SetVisible(account);
    btnTransfer_.SetVisible(account && GameUserData.IsAppReviewFinished());
    btnCreateAccount_.SetVisible(!account);
}

// The reset that each view change goes through: all form controls are hidden first, whichever form
// was open, so a form only has to show its own. With false the typed passwords stay in their
// boxes; the forms that use them blank them on opening.
void CWindowUserInfo::ShowFromInfo(bool show) {
    for (CText& caption : formCaptions_) {
        caption.SetVisible(false);
    }
    for (CEditbox& box : boxes_) {
        box.SetVisible(false);
    }
    for (CButton* button : {&male_, &female_, &btnSave_, &btnCancel_, &btnPassSubmit_, &btnTransferSubmit_,
                            &btnCreateSubmit_}) {
        button->SetVisible(false);
    }
    for (size_t i = 0; i < 4; ++i) {
        infoCaptions_[i].SetVisible(show);
        infoValues_[i].SetVisible(show);
    }
    // Back to the information view: no typed password stays behind in a closed form.
    if (show) {
        EmptyPasswordBoxes();
    }
    // Without an account name the four account buttons stay hidden whatever `show` says, and only
    // account creation is offered.
    if (state_.accountName.empty()) {
        for (CButton* button : {&btnEditInfo_, &btnChangePass_, &btnTradePass_, &btnTransfer_}) {
            button->SetVisible(false);
        }
        btnCreateAccount_.SetVisible(true);
        return;
    }
    btnEditInfo_.SetVisible(show);
    btnChangePass_.SetVisible(show);
    btnTradePass_.SetVisible(show);
    btnTransfer_.SetVisible(show && GameUserData.IsAppReviewFinished());
    btnCreateAccount_.SetVisible(!show);
}

// Pairs captions[i] with boxes[i]; the number beside a caption is its height in unscaled units,
// turned into pixels here. BOX_COUNT marks a caption without an edit box, as for "Giới tính:",
// where the two tick boxes go. Captions beyond the four in formCaptions_ are ignored.
void CWindowUserInfo::PlaceForm(const std::vector<std::pair<std::string, int>>& captions,
                                const std::vector<Box>& boxes, CButton& submit) {
    const int captionX = G(630);
    int firstBoxX = 0;
    int firstBoxY = 0;
    for (size_t i = 0; i < captions.size() && i < formCaptions_.size(); ++i) {
        CText& caption = formCaptions_[i];
        caption.SetText(captions[i].first);
        caption.Move(captionX, G(static_cast<float>(captions[i].second)));
        caption.SetVisible(true);
        if (i >= boxes.size() || boxes[i] == BOX_COUNT) {
            continue;
        }
        CEditbox& box = boxes_[boxes[i]];
        box.Move(captionX + G(20), caption.GetY() - box.GetHeight() / 2);
        box.SetVisible(true);
        // The submit button is placed from the first box, so the first caption must have one;
        // otherwise the position would be counted from 0, 0.
        if (i == 0) {
            firstBoxX = box.GetX();
            firstBoxY = box.GetY();
        }
    }
    // The boxes are 400 units wide, so the button lies 180 beyond their right edge. In the edit
    // form the first caption at 390 puts the top of its 80-unit box at 350, the submit button at
    // 400 and the cancel button at 500.
    submit.Move(firstBoxX + G(400) + G(180), firstBoxY + G(50));
    submit.SetVisible(true);
    btnCancel_.Move(submit.GetX(), submit.GetY() + G(100));
    btnCancel_.SetVisible(true);
}

void CWindowUserInfo::ShowFormEditInfo(bool show) {
    ShowFromInfo(!show);
    // On opening a form, ShowFromInfo(false) has just switched this button on, with or without an
    // account name. It has to go off again here, after that call.
    btnCreateAccount_.SetVisible(false);
    if (!show) {
        return;
    }
    PlaceForm({{"Tên hiển thị:", 390}, {"Giới tính:", 460}, {"Email:", 540}}, {NAME, BOX_COUNT, EMAIL},
              btnSave_);
    boxes_[NAME].SetText(infoValues_[0].GetText());
    boxes_[EMAIL].SetText("");
    // The tick boxes take their height from the second caption, so they can be moved only after
    // PlaceForm has set it.
    male_.Move(G(630) + G(40), formCaptions_[1].GetY());
    female_.Move(G(630) + G(190), formCaptions_[1].GetY());
    male_.SetVisible(true);
    female_.SetVisible(true);
}

void CWindowUserInfo::ShowFormCreateUser(bool show) {
    ShowFromInfo(!show);
    btnCreateAccount_.SetVisible(false);
    if (!show) {
        return;
    }
    PlaceForm({{"Tên hiển thị:", 390}, {"Mật khẩu mới:", 490}, {"Xác nhận mật khẩu:", 590}},
              {NAME, PASS_2, PASS_3}, btnCreateSubmit_);
    // The boxes are shared with the other forms, so texts typed there would show up here if they
    // were not blanked.
    for (Box box : {NAME, PASS_2, PASS_3}) {
        boxes_[box].SetText("");
    }
}

// Serves both the login and the trade password. The captions keep whatever was written last, so
// the controller has to supply its texts for each opening: after a transfer form the first would
// still read "Chuyển đến ID:". PlaceForm receives copies of the texts, so writing them back to the
// same captions is harmless.
void CWindowUserInfo::ShowFormChangePass(bool show) {
    ShowFromInfo(!show);
    btnCreateAccount_.SetVisible(false);
    if (!show) {
        return;
    }
    // The captions follow the password mode; the controller writes them.
    PlaceForm({{formCaptions_[0].GetText(), 390},
               {formCaptions_[1].GetText(), 490},
               {formCaptions_[2].GetText(), 590}},
              {PASS_1, PASS_2, PASS_3}, btnPassSubmit_);
    for (Box box : {PASS_1, PASS_2, PASS_3}) {
        boxes_[box].SetText("");
    }
}

void CWindowUserInfo::ShowFormTradeMoney(bool show) {
    ShowFromInfo(!show);
    btnCreateAccount_.SetVisible(false);
    if (!show) {
        return;
    }
    PlaceForm({{"Chuyển đến ID:", 380}, {"Số tiền:", 460}, {"Lí do:", 540}, {"Mật khẩu giao dịch:", 620}},
              {RECIPIENT, AMOUNT, REASON, TRADE_PASS}, btnTransferSubmit_);
    for (Box box : {RECIPIENT, REASON, TRADE_PASS}) {
        boxes_[box].SetText("");
    }
}

// ---- taps

void CWindowUserInfo::OnActiveTab(int index) {
    if (index == TAB_RECORDS) {
        controller_.GetUserGamesRecord();
    } else if (index == TAB_HISTORY) {
        controller_.GetGiaoDich();
    }
}

void CWindowUserInfo::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    if (button == &btnChangeAvatar_) {
        Gui.windowSelectAvatar.Show();
    } else if (button == &btnEditInfo_) {
        ShowFormEditInfo(true);
    } else if (button == &btnCancel_) {
        ShowFromInfo(true);
    } else if (button == &btnChangePass_) {
        controller_.btnChangePass_OnClick();
    } else if (button == &btnTradePass_) {
        controller_.btnTradePass_OnClick();
    } else if (button == &male_ || button == &female_) {
        CButton& other = button == &male_ ? female_ : male_;
        // After the first tap exactly one box is ticked. With male_ ticked, a tap on female_ ticks
        // it and clears male_; a second tap on female_ clears it and ticks male_ again.
        button->SetEnable(!button->GetEnable());
        other.SetEnable(!button->GetEnable());
    } else if (button == &btnTransfer_) {
        controller_.btnTradeCash_OnClick();
    } else if (button == &btnSave_) {
        controller_.btnInfoSubmit_OnClick();
    } else if (button == &btnPassSubmit_) {
        controller_.btnPassSubmit_OnClick();
    } else if (button == &btnTransferSubmit_) {
        controller_.btnTradeSubmit_OnClick();
    } else if (button == &btnCreateAccount_) {
        ShowFormCreateUser(true);
    } else if (button == &btnCreateSubmit_) {
        controller_.btnCreateSubmit_OnClick();
    }
}

// ---- pages

void CWindowUserInfo::ClearRecords() {
    CTabItem* page = tabs_->GetTab(TAB_RECORDS);
    // These checks let the clear run before Create has added any tab, as when a window that was
    // never built is destroyed.
    if (page != nullptr && page->scroll.IsCreated()) {
        page->scroll.RemoveAllChild();
    }
    records_.clear();
}

CFramePlayRecord& CWindowUserInfo::AddRecord(const std::string& icon) {
    CScrollView& view = tabs_->GetTab(TAB_RECORDS)->scroll;
    // Taken before the push, so the first row gets index 0 and lies at the top, and the third
    // starts at twice the row height. The returned reference stays valid while more rows are
    // added, since the vector moves only the pointers, but not beyond ClearRecords.
    const int index = static_cast<int>(records_.size());
    records_.push_back(std::make_unique<CFramePlayRecord>());
    CFramePlayRecord& row = *records_.back();
    row.Create(view.GetWidth(), G(300), icon);
    row.Move(0, index * G(300));
    view.AddChild(&row);
    view.InitSizeAndPosition();
    return row;
}

CFramePlayRecord& CWindowUserInfo::CreatePlayRecord(const std::string& gameName, const std::string& level,
                                                     const std::string& games, const std::string& wins) {
    CFramePlayRecord& row = AddRecord(asset::ICON_GAME_BACAY);
    row.SetInfo(gameName, level, games, wins);
    return row;
}

CScrollView& CWindowUserInfo::HistoryView() {
    // GetActive may be negative while no sub-tab is active; the first one is used then.
    const int active = std::max(0, historyTabs_->GetActive());
    return historyTabs_->GetTab(active)->scroll;
}

// Works on the remembered view and not on HistoryView(), because the active sub-tab may have
// changed since the rows were added. Asking for the current one would leave freed texts listed in
// the old tab.
void CWindowUserInfo::ClearHistory() {
    if (historyView_ != nullptr) {
        historyView_->RemoveAllChild();
    }
    historyView_ = nullptr;
    historyTexts_.clear();
    historyRowCount_ = 0;
}

void CWindowUserInfo::AddHistoryRow(int index, const std::vector<HistoryCell>& cells) {
    // The first row after a clear fixes the view, so later rows join the same list even if the
    // sub-tab changes in between. Call ClearHistory before filling another sub-tab.
    if (historyView_ == nullptr) {
        historyView_ = &HistoryView();
    }
    for (const HistoryCell& column : cells) {
        historyTexts_.push_back(std::make_unique<CText>());
        CText& cell = *historyTexts_.back();
        cell.Create(G(35), column.centred ? 0 : 1, 0, 0, 2, 0xffffff);
        cell.SetText(column.text);
        // The text's own width decides, before wrapping gives the label the wrapping width.
        const bool narrow = column.narrowWidth > 0 && cell.GetWidth() < column.narrowWidth;
        if (column.wrap > 0) {
            cell.SetWidth(column.wrap, true);
        }
        if (narrow) {
            cell.SetAlign(0, 0);
        }
        // Each row is centred in its 120-pixel band, so the first one shows whole below the list's top.
        cell.Move(narrow ? column.narrowX : column.x, index * G(120) + G(60));
        historyView_->AddChild(&cell);
    }
    historyView_->InitSizeAndPosition();
    // Counts rows and not texts: historyTexts_ is flat, so two rows of three cells make six texts
    // but a count of 2.
    ++historyRowCount_;
}
