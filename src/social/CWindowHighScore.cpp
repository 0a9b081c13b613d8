/*
 * Shows ranking rows on pages addressed by a main tab and a period, and stores board answers by
 * key. A main tab either has a period bar, with one page per period, or is a single page;
 * GetPeriodTabs decides which, and the page methods build on its answer. Main tab changes arrive
 * in OnActiveTab and go on to the controller, while the period bars report to the controller
 * directly. The views hold raw pointers to rows that rows_ owns, so both are changed together.
 */
#include "social/CWindowHighScore.h"

#include "social/SocialAssets.h"
#include "social/SocialRules.h"
#include "util/Layout.h"

namespace {

// A title's position is its period number, because CreatePeriodTabs adds the tabs in this order.
// Fewer titles than PERIOD_COUNT would leave null entries in the array.
const char* const kPeriodTitles[social::PERIOD_COUNT] = {"Top Ngày", "Top Tuần", "Top Tháng", "Top Peltra 5"};

}  // namespace

void CWindowHighScore::Create() {
    // A start-up after an earlier one (a relaunched engine) builds from nothing again.
    rows_.clear();
    // Keys and answers are parallel lists matched by index, so they are emptied together.
    cacheKeys_.clear();
    cacheAnswers_.clear();
    gamePeriodTabs_.clear();
    periodTabs_ = std::make_unique<CTab>();
    controller = CGameLeaderBoardController();
    tabs_ = std::make_unique<CTab>();
    const int w = c::Scaled(1750);
    const int h = c::Scaled(950);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, false, true, true, false, false, false);
    tabs_->Create(w - c::Scaled(40), h - c::Scaled(185), c::Scaled(30), true, false, true,
                  asset::IMG_BOX_WINDOW, asset::BTN_TAB_INACTIVE_2, asset::BTN_TAB_ACTIVE, 0, c::GUI_SCALE);
    tabs_->Move(c::Scaled(20), c::Scaled(150));
    AddChild(tabs_.get());
    tabs_->HandleEventCallback(this);
    // The order of these calls fixes the tab numbers, which the TAB_ constants and FIRST_GAME_TAB
    // have to match; game tabs come after the three.
    tabs_->AddTab("Đại Gia", true, false);
    CFrame* thanTai = tabs_->AddTab("Thần Tài", false, false);
    tabs_->AddTab("Danh Vọng", true, false);
    CreatePeriodTabs(*periodTabs_, thanTai);
    tabs_->ActiveTab(social::TAB_DAI_GIA, false);
}

// The page gets only a raw pointer to the bar, so the caller has to keep the bar alive, in
// periodTabs_ or gamePeriodTabs_.
void CWindowHighScore::CreatePeriodTabs(CTab& bar, CFrame* page) {
    bar.Create(page->GetWidth() + c::Scaled(20), page->GetHeight() - c::Scaled(20), c::Scaled(30), false,
               false, false, asset::IMG_BOX_WINDOW, asset::BTN_TAB_INACTIVE, asset::BTN_TAB_ACTIVE,
               c::Scaled(150), c::GUI_SCALE);
    bar.Move(-c::Scaled(20), c::Scaled(20));
    static_cast<CFrame*>(page)->AddChild(&bar);
    bar.HandleEventCallback(&controller);
    for (const char* title : kPeriodTitles) {
        bar.AddTab(title, true, false);
    }
    bar.ActiveTab(0, false);
}

void CWindowHighScore::InitLang() {
    SetTitle("Xếp hạng");
}

void CWindowHighScore::Show() {
    CWindow::Show();
    tabs_->ActiveTab(social::TAB_DAI_GIA, true);
}

void CWindowHighScore::OnActiveTab(int index) {
    const auto& games = controller.GetGames();
    // The first game tab gives 0. A fixed tab gives a negative number, and that or a number past
    // the controller's list leads to an empty id instead of a read out of range.
    const int game = index - social::FIRST_GAME_TAB;
    const std::string id =
        game >= 0 && static_cast<size_t>(game) < games.size() ? games[game] : std::string();
    // The bar goes back to its first period to agree with the period 0 passed to ChangeTab below.
    if (CTab* bar = GetPeriodTabs(index)) {
        bar->ActiveTab(0, false);
    }
    controller.ChangeTab(index, 0, id);
}

bool CWindowHighScore::AddGameTab(const std::string& name) {
    if (tabs_->GetCount() >= CTab::MAX_TABS) {
        return false;
    }
    CFrame* page = tabs_->AddTab(name, false, false);
    auto bar = std::make_unique<CTab>();
    CreatePeriodTabs(*bar, page);
    // Moving the pointer leaves the bar itself in place, so the page's pointer to it stays valid.
    // Bar n serves tab FIRST_GAME_TAB + n, the same number OnActiveTab uses to pick the game id.
    gamePeriodTabs_.push_back(std::move(bar));
    tabs_->ActiveTab(tabs_->GetActive(), false);
    return true;
}

CTab* CWindowHighScore::GetPeriodTabs(int tab) {
    if (tab == social::TAB_THAN_TAI) {
        return periodTabs_.get();
    }
    const int game = tab - social::FIRST_GAME_TAB;
    return game >= 0 && static_cast<size_t>(game) < gamePeriodTabs_.size() ? gamePeriodTabs_[game].get()
                                                                           : nullptr;
}

// On a tab with periods a negative period gives null; on the others the period is ignored.
CScrollView* CWindowHighScore::PageView(int tab, int period) {
    if (CTab* bar = GetPeriodTabs(tab)) {
        CTabItem* item = period >= 0 ? bar->GetTab(period) : nullptr;
        return item != nullptr ? &item->scroll : nullptr;
    }
    CTabItem* item = tabs_->GetTab(tab);
    return item != nullptr ? &item->scroll : nullptr;
}

CFrameSingleHighScore& CWindowHighScore::CreateItemHighScore(int kind, int period, int tab, int index) {
    const bool periods = GetPeriodTabs(tab) != nullptr;
    // Tabs without periods store their rows under period -1 whatever was passed: tab 0 with period
    // 2 uses the key (0, -1).
    auto& rows = rows_[PageKey(tab, periods ? period : -1)];
    auto row = std::make_unique<CFrameSingleHighScore>();
    const int rowH = c::Scaled(CFrameSingleHighScore::ROW_HEIGHT);
    row->Create(c::Scaled(CFrameSingleHighScore::ROW_WIDTH), rowH, kind);
    // The index counts from 0 and the shown rank from 1: index 2 shows 3 and sits two row heights
    // down.
    row->SetIndex(index + 1);
    row->Move(0, index * rowH);
    if (CScrollView* view = PageView(tab, periods ? period : -1)) {
        view->AddChild(row.get());
        view->InitSizeAndPosition();
    }
    rows.push_back(std::move(row));
    // The row lives on the heap, so the reference survives later additions and ends when the page
    // is cleared.
    return *rows.back();
}

void CWindowHighScore::ClearPage(int tab, int period) {
    const bool periods = GetPeriodTabs(tab) != nullptr;
    // The view lets go of the rows first, since the erase below frees them.
    if (CScrollView* view = PageView(tab, periods ? period : -1)) {
        view->RemoveAllChild();
    }
    rows_.erase(PageKey(tab, periods ? period : -1));
}

bool CWindowHighScore::PageHasRows(int tab, int period) const {
    const auto* rows = GetRows(tab, period);
    return rows != nullptr && !rows->empty();
}

const std::vector<std::unique_ptr<CFrameSingleHighScore>>* CWindowHighScore::GetRows(int tab,
                                                                                     int period) const {
    // The key is used as given, so for a tab without periods the caller has to pass -1. Null means
    // no row was made since the page was last cleared.
    const auto found = rows_.find(PageKey(tab, period));
    return found != rows_.end() ? &found->second : nullptr;
}

void CWindowHighScore::AddCache(const std::string& key, const talk::Object& answer) {
    cacheKeys_.push_back(key);
    cacheAnswers_.push_back(answer);
}

talk::Object CWindowHighScore::FindCached(const std::string& key) const {
    // The search runs from the oldest entry, so the first answer stored under a key is the one
    // returned; an unknown key gives an empty object.
    for (size_t i = 0; i < cacheKeys_.size(); ++i) {
        if (cacheKeys_[i] == key) {
            return cacheAnswers_[i];
        }
    }
    return talk::Object();
}
