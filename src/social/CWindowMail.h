#pragma once
// The mail and news window: tab 0 the system news, tab 1 the mailbox, a reading view for one
// message, deletion of one message or of all. A permanent window of the screen manager: built once
// by Create, captioned by InitLang, then only shown and hidden; showing it reloads the news. The rows
// are rebuilt by each answer; the old rows leave their list before they are freed.

#include <memory>
#include <string>
#include <vector>

#include "social/CFrameSingleMail.h"
#include "social/CGameMailController.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CScrollView.h"
#include "ui/CTab.h"
#include "ui/CText.h"
#include "ui/CWindow.h"

class CWindowMail : public CWindow {
public:
    enum Tab { TAB_NEWS = 0, TAB_MAILBOX = 1 };

    CGameMailController controller;

    void Create();
    void InitLang();
    void SetVisible(bool visible) override;
    void OnActiveTab(int index) override;
    void OnClickButton(CButton* button) override;
    void OnClickMail(CFrameSingleMail* row) override;
    void ShowContent(CFrameSingleMail* row);
    void BindNews(const std::vector<std::string>& titles, const std::vector<std::string>& texts);
    void BindMails(const std::vector<std::string>& titles, const std::vector<std::string>& contents,
                   const std::vector<std::string>& senders, const std::vector<std::string>& times,
                   const std::vector<int>& ids, const std::vector<int>& statuses);

    CTab& GetTabs() { return *tabs_; }
    std::vector<std::unique_ptr<CFrameSingleMail>>& GetNews() { return news_; }
    std::vector<std::unique_ptr<CFrameSingleMail>>& GetMails() { return mails_; }
    CButton& GetDeleteAllButton() { return deleteAll_; }
    CButton& GetBackButton() { return back_; }
    bool IsReading() const { return reading_.GetVisible(); }
    CText& GetReadingTitle() { return readTitle_; }
    CText& GetReadingBody() { return readBody_; }
    int GetReadingId() const { return readingId_; }

private:
    void HideReading();
    CFrameSingleMail& AddRow(std::vector<std::unique_ptr<CFrameSingleMail>>& rows, CScrollView& list,
                             bool showDelete);
    CScrollView& ListOf(int tab);

    std::unique_ptr<CTab> tabs_ = std::make_unique<CTab>();
    CButton deleteAll_;
    CButton back_;
    CText readTitle_;
    CText readSender_;
    CText readTime_;
    CText readBody_;
    CImage readLogo_;
    CFrame reading_;
    CBox readingBox_;
    CScrollView readScroll_;
    std::vector<std::unique_ptr<CFrameSingleMail>> mails_;
    std::vector<std::unique_ptr<CFrameSingleMail>> news_;
    int readingId_ = 0;
};
