#pragma once
// The leaderboards: main tabs "Đại Gia", "Thần Tài", "Danh Vọng" and one per game, the period tabs
// of "Thần Tài" and of every game tab, and the rows of each page, kept for the rest of the run. A
// permanent window of the screen manager: built once by Create, captioned by InitLang, then only
// shown and hidden. It also keeps the cache of board answers (key "type|game"), which only grows.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "screens/ServerTalk.h"
#include "social/CFrameSingleHighScore.h"
#include "social/CGameLeaderBoardController.h"
#include "ui/CScrollView.h"
#include "ui/CTab.h"
#include "ui/CWindow.h"

class CWindowHighScore : public CWindow {
public:
    CGameLeaderBoardController controller;

    void Create();
    void InitLang();
    // Shows the window and activates the first tab.
    void Show() override;
    void OnActiveTab(int index) override;
    // Adds a game's main tab with its period tabs; false when the bar is full.
    bool AddGameTab(const std::string& name);
    // A new row of `kind` at `index` on the page of main tab `tab` (period page `period`, or -1).
    CFrameSingleHighScore& CreateItemHighScore(int kind, int period, int tab, int index);
    void ClearPage(int tab, int period);
    bool PageHasRows(int tab, int period) const;
    // The rows of a page, in the order made.
    const std::vector<std::unique_ptr<CFrameSingleHighScore>>* GetRows(int tab, int period) const;

    // ---- the cache of answers
    void AddCache(const std::string& key, const talk::Object& answer);
    talk::Object FindCached(const std::string& key) const;

    CTab& GetTabs() { return *tabs_; }
    // The period bar of main tab `tab` (1 or a game tab), or null.
    CTab* GetPeriodTabs(int tab);

private:
    using PageKey = std::pair<int, int>;
    // The page a row goes to: a period page, or the main tab's own page.
    CScrollView* PageView(int tab, int period);
    void CreatePeriodTabs(CTab& bar, CFrame* page);

    std::unique_ptr<CTab> tabs_ = std::make_unique<CTab>();
    std::unique_ptr<CTab> periodTabs_ = std::make_unique<CTab>();
    std::vector<std::unique_ptr<CTab>> gamePeriodTabs_;
    std::map<PageKey, std::vector<std::unique_ptr<CFrameSingleHighScore>>> rows_;
    std::vector<std::string> cacheKeys_;
    std::vector<talk::Object> cacheAnswers_;
};
