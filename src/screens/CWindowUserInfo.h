#pragma once
// The player's own profile, "CÁ NHÂN": three tabs, "Thông tin" (the profile and its forms),
// "Chiến công" (one row per game) and "Lịch sử giao dịch" (the transaction history with four
// sub-tabs). Its controller sends the requests and fills the pages; the avatar picker opens from
// "Đổi Avatar".
//
// The records rows and the history rows are owned here and listed by the pages' scroll views, which
// always let go of them before they are freed. The profile state (what the last answer said and what
// the forms wait for) lives here too, so that every controller instance shares it.
//
// A permanent window of the screen manager, built once by Create.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "screens/CButtonAvatar.h"
#include "screens/CFramePlayRecord.h"
#include "screens/CGameUserInfoController.h"
#include "ui/CButton.h"
#include "ui/CEditbox.h"
#include "ui/CImage.h"
#include "ui/CTab.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowUserInfo : public CWindow {
public:
    static constexpr int TAB_INFO = 0;
    static constexpr int TAB_RECORDS = 1;
    static constexpr int TAB_HISTORY = 2;

    struct ProfileState {
        int transactionType = CGameUserInfoController::TRANS_TOP_UP;
        bool hasTradePassword = false;
        int passwordMode = CGameUserInfoController::MODE_LOGIN_PASSWORD;
        std::string accountName;
        // The new login password of a change the server has not confirmed yet.
        std::string pendingPassword;
    };

    // The edit boxes of the forms.
    enum Box { NAME, EMAIL, PASS_1, PASS_2, PASS_3, RECIPIENT, AMOUNT, REASON, TRADE_PASS, BOX_COUNT };

    CWindowUserInfo() = default;
    ~CWindowUserInfo() override;
    CWindowUserInfo(const CWindowUserInfo&) = delete;
    CWindowUserInfo& operator=(const CWindowUserInfo&) = delete;

    void Create();
    void InitLang();
    void ShowUserInfo() { Show(); }
    // Showing starts the controller; hiding empties every password box.
    void SetVisible(bool visible) override;
    void OnActiveTab(int index) override;
    void OnClickButton(CButton* button) override;

    // The information view (true), or nothing of it (false).
    void ShowFromInfo(bool show);
    void ShowFormEditInfo(bool show);
    void ShowFormCreateUser(bool show);
    void ShowFormChangePass(bool show);
    void ShowFormChangeTradePass(bool show) { ShowFormChangePass(show); }
    void ShowFormTradeMoney(bool show);
    // Shows the four account buttons (with an account name) or only "Tạo tài khoản".
    void ShowAccountButtons();

    // ---- what the controller reads and fills
    CGameUserInfoController& GetController() { return controller_; }
    ProfileState& State() { return state_; }
    CEditbox& GetBox(Box box) { return boxes_[box]; }
    std::string BoxText(Box box) const { return boxes_[box].GetText(); }
    CButtonAvatar& GetAvatar() { return avatar_; }
    CText& GetHeader() { return header_; }
    CText& GetVip() { return vip_; }
    CText& GetMoney(int index) { return money_[static_cast<size_t>(index)]; }
    // 0 display name, 1 sex, 2 phone, 3 e-mail.
    CText& GetInfoValue(int index) { return infoValues_[static_cast<size_t>(index)]; }
    CText& GetFormCaption(int index) { return formCaptions_[static_cast<size_t>(index)]; }
    CText& GetHistoryHeader(int index) { return historyHeaders_[static_cast<size_t>(index)]; }
    CButton& GetMaleBox() { return male_; }
    CButton& GetFemaleBox() { return female_; }
    CButton& GetTradePassButton() { return btnTradePass_; }
    CButton& GetTransferButton() { return btnTransfer_; }
    CButton& GetEditInfoButton() { return btnEditInfo_; }
    CButton& GetChangePassButton() { return btnChangePass_; }
    CButton& GetCreateAccountButton() { return btnCreateAccount_; }
    CButton& GetChangeAvatarButton() { return btnChangeAvatar_; }
    CButton& GetSaveButton() { return btnSave_; }
    CButton& GetCancelButton() { return btnCancel_; }
    CButton& GetPassSubmitButton() { return btnPassSubmit_; }
    CButton& GetTransferSubmitButton() { return btnTransferSubmit_; }
    CButton& GetCreateSubmitButton() { return btnCreateSubmit_; }
    CTab& GetTabs() { return *tabs_; }
    CTab& GetHistoryTabs() { return *historyTabs_; }

    // The records page: emptied, then one row per record.
    void ClearRecords();
    CFramePlayRecord& AddRecord(const std::string& icon);
    // One more row with the Ba Cay icon, filled with game name, level, games and wins (no caller).
    CFramePlayRecord& CreatePlayRecord(const std::string& gameName, const std::string& level,
                                       const std::string& games, const std::string& wins);
    int GetRecordCount() const { return static_cast<int>(records_.size()); }
    CFramePlayRecord& GetRecord(int index) { return *records_[static_cast<size_t>(index)]; }
    // The history page of the active sub-tab: emptied, then one row of texts per transaction.
    void ClearHistory();
    struct HistoryCell {
        int x = 0;
        std::string text;
        int wrap = 0;  // wrapping width, 0 for none
        bool centred = false;
        // When narrowWidth > 0: a text narrower than that is centred on narrowX instead.
        int narrowX = 0;
        int narrowWidth = 0;
    };
    void AddHistoryRow(int index, const std::vector<HistoryCell>& cells);
    int GetHistoryRowCount() const { return historyRowCount_; }
    const std::vector<std::unique_ptr<CText>>& GetHistoryTexts() const { return historyTexts_; }

private:
    void CreateInfoPage(CFrame* page);
    void CreateForms(CFrame* page);
    void CreateHistoryPage(CFrame* page);
    void LoadFormButton(CButton& button, CFrame* page);
    // Places the form captions and their boxes, `boxes` in caption order.
    void PlaceForm(const std::vector<std::pair<std::string, int>>& captions, const std::vector<Box>& boxes,
                   CButton& submit);
    void EmptyPasswordBoxes();
    CScrollView& HistoryView();

    // Made anew by every Create: a tab bar keeps the tabs it once made.
    std::unique_ptr<CTab> tabs_ = std::make_unique<CTab>();
    std::unique_ptr<CTab> historyTabs_ = std::make_unique<CTab>();
    CButtonAvatar avatar_;
    CButton btnChangeAvatar_;
    CButton btnEditInfo_;
    CButton btnChangePass_;
    CButton btnTradePass_;
    CButton btnTransfer_;
    CButton btnCreateAccount_;
    CButton btnSave_;
    CButton btnCancel_;
    CButton btnPassSubmit_;
    CButton btnTransferSubmit_;
    CButton btnCreateSubmit_;
    CButton male_;
    CButton female_;
    std::array<CEditbox, BOX_COUNT> boxes_;
    CText header_;
    CText vip_;
    std::array<CText, 2> money_;
    std::array<CText, 4> infoCaptions_;
    std::array<CText, 4> infoValues_;
    std::array<CText, 4> formCaptions_;
    std::array<CText, 4> historyHeaders_;
    std::array<CImage, 2> currencyIcons_;
    CGameUserInfoController controller_;
    ProfileState state_;
    std::vector<std::unique_ptr<CFramePlayRecord>> records_;
    std::vector<std::unique_ptr<CText>> historyTexts_;
    int historyRowCount_ = 0;
    CScrollView* historyView_ = nullptr;
};
