#include "social/CWindowMail.h"

#include "social/SocialAssets.h"
#include "social/SocialRules.h"
#include "util/Layout.h"

using social::At;

namespace {

constexpr int kRowHeight = 160;

}  // namespace

void CWindowMail::Create() {
    // A start-up after an earlier one (a relaunched engine) builds from nothing again.
    mails_.clear();
    news_.clear();
    readingId_ = 0;
    controller = CGameMailController();
    tabs_ = std::make_unique<CTab>();
    const int w = c::Scaled(1400);
    const int h = c::Scaled(950);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, false, true, true, false, false, false);
    tabs_->Create(w - c::Scaled(50), h - c::Scaled(155), c::Scaled(35), false, false, false,
                  asset::IMG_BOX_WINDOW, asset::BTN_TAB_INACTIVE, asset::BTN_TAB_ACTIVE, c::Scaled(420),
                  c::GUI_SCALE);
    tabs_->Move(c::Scaled(25), c::Scaled(130));
    AddChild(tabs_.get());
    tabs_->HandleEventCallback(this);
    tabs_->AddTab("Thông tin", true, false);
    tabs_->AddTab("Hòm thư", true, false);
    deleteAll_.Load(asset::BTN_DELETE_2, c::Scaled(20), c::GUI_SCALE * 1.3f);
    deleteAll_.Move(w - c::Scaled(115), c::Scaled(185));
    deleteAll_.SetVisible(false);
    AddChild(&deleteAll_);
    back_.Load(asset::BTN_BACK, c::Scaled(20), c::GUI_SCALE * 0.7f);
    back_.Move(c::Scaled(80), c::Scaled(185));
    back_.SetVisible(false);
    AddChild(&back_);

    const int boxW = w - c::Scaled(50);
    const int boxH = h - c::Scaled(270);
    reading_.Create();
    reading_.SetSize(boxW, boxH);
    reading_.Move(c::Scaled(25), c::Scaled(245));
    AddChild(&reading_);
    readingBox_.Create(asset::IMG_BOX_CONTENT, boxW, boxH);
    reading_.AddChild(&readingBox_);
    readLogo_.Load(asset::IMG_SOCIAL_LOGO);
    readLogo_.SetScale(c::GUI_SCALE * 2);
    readLogo_.Move(c::Scaled(25), c::Scaled(25));
    reading_.AddChild(&readLogo_);
    const int textX =
        c::Scaled(25) + static_cast<int>(readLogo_.GetWidth() * readLogo_.GetScaleX()) + c::Scaled(30);
    readTitle_.Create(c::Scaled(40), 1, 1, 0, 2, 0xffffff);
    readTitle_.SetWidth(c::Scaled(950), true);
    readTitle_.Move(textX, c::Scaled(30));
    reading_.AddChild(&readTitle_);
    readSender_.Create(c::Scaled(35), 1, 1, 0, 2, 0xefc700);
    readSender_.Move(textX, c::Scaled(90));
    reading_.AddChild(&readSender_);
    readTime_.Create(c::Scaled(30), 2, 1, 0, 2, 0xffffff);
    readTime_.Move(boxW - c::Scaled(40), c::Scaled(30));
    reading_.AddChild(&readTime_);
    readScroll_.Create(boxW - c::Scaled(50), boxH - c::Scaled(400), false);
    readScroll_.Move(c::Scaled(25), c::Scaled(380));
    reading_.AddChild(&readScroll_);
    readBody_.Create(c::Scaled(35), 1, 1, 0, 2, 0xffffff);
    readBody_.SetWidth(readScroll_.GetWidth() - c::Scaled(10), true);
    readScroll_.AddChild(&readBody_);
    reading_.SetVisible(false);
    tabs_->ActiveTab(TAB_NEWS, false);
}

void CWindowMail::InitLang() {
    SetTitle("Thông tin");
}

CScrollView& CWindowMail::ListOf(int tab) {
    return tabs_->GetTab(tab)->scroll;
}

void CWindowMail::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
    if (!visible) {
        HideReading();
        return;
    }
    const int current = tabs_->GetActive() < 0 ? TAB_NEWS : tabs_->GetActive();
    ListOf(current).SetVisible(true);
    tabs_->ActiveTab(TAB_NEWS, true);
}

void CWindowMail::HideReading() {
    reading_.SetVisible(false);
    back_.SetVisible(false);
}

void CWindowMail::OnActiveTab(int index) {
    HideReading();
    deleteAll_.SetVisible(index == TAB_MAILBOX);
    if (index == TAB_NEWS) {
        ListOf(TAB_NEWS).RemoveAllChild();
        news_.clear();
        controller.RequestEmailInfo();
    } else if (index == TAB_MAILBOX) {
        ListOf(TAB_MAILBOX).RemoveAllChild();
        mails_.clear();
        controller.RequestEmailList();
    }
}

void CWindowMail::OnClickButton(CButton* button) {
    if (button == &back_) {
        HideReading();
        controller.ChangeMailStatus(readingId_);
        return;
    }
    if (button == &deleteAll_) {
        controller.ConfirmDeleteAllEmail();
        return;
    }
    for (const auto& row : mails_) {
        if (button == &row->GetDeleteButton()) {
            controller.ConfirmDeleteEmail(row->mailId);
            return;
        }
    }
    CWindow::OnClickButton(button);
}

void CWindowMail::OnClickMail(CFrameSingleMail* row) {
    ListOf(tabs_->GetActive() < 0 ? TAB_NEWS : tabs_->GetActive()).SetVisible(false);
    ShowContent(row);
}

void CWindowMail::ShowContent(CFrameSingleMail* row) {
    back_.SetVisible(true);
    reading_.SetVisible(true);
    readTitle_.SetText(row->title);
    readSender_.SetText(row->sender);
    readSender_.Move(readSender_.GetX(), readTitle_.GetY() + readTitle_.GetHeight() + c::Scaled(10));
    readTime_.SetText(row->time);
    readBody_.SetText(row->content);
    readScroll_.InitSizeAndPosition();
    readingId_ = row->mailId;
}

CFrameSingleMail& CWindowMail::AddRow(std::vector<std::unique_ptr<CFrameSingleMail>>& rows, CScrollView& list,
                                      bool showDelete) {
    auto row = std::make_unique<CFrameSingleMail>();
    row->Create(tabs_->GetWidth() - c::Scaled(60), c::Scaled(kRowHeight), asset::IMG_SOCIAL_LOGO, showDelete);
    row->Move(0, static_cast<int>(rows.size()) * c::Scaled(kRowHeight));
    list.AddChild(row.get());
    row->HandleEventCallback(this);
    rows.push_back(std::move(row));
    return *rows.back();
}

void CWindowMail::BindNews(const std::vector<std::string>& titles, const std::vector<std::string>& texts) {
    CScrollView& list = ListOf(TAB_NEWS);
    list.RemoveAllChild();
    news_.clear();
    for (size_t i = 0; i < titles.size(); ++i) {
        CFrameSingleMail& row = AddRow(news_, list, false);
        row.SetSender(CGameMailController::NEWS_SENDER);
        row.SetTitle(titles[i], social::NEWS_PREVIEW);
        row.content = At(texts, i);
    }
    list.InitSizeAndPosition();
}

void CWindowMail::BindMails(const std::vector<std::string>& titles, const std::vector<std::string>& contents,
                            const std::vector<std::string>& senders, const std::vector<std::string>& times,
                            const std::vector<int>& ids, const std::vector<int>& statuses) {
    CScrollView& list = ListOf(TAB_MAILBOX);
    list.RemoveAllChild();
    mails_.clear();
    for (size_t i = 0; i < titles.size(); ++i) {
        CFrameSingleMail& row = AddRow(mails_, list, true);
        row.SetTitle(titles[i], social::MAIL_PREVIEW);
        row.content = At(contents, i);
        row.SetSender(At(senders, i));
        row.mailId = At(ids, i);
        row.SetTime(At(times, i));
        row.SetStatus(At(statuses, i));
    }
    list.InitSizeAndPosition();
}
