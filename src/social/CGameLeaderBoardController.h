#pragma once
// The leaderboard window's controller: remembers the main tab and its game, asks for a board unless
// its page already holds rows or the window's cache has its answer, and binds each answer to the page
// of its own type and game, whichever tab is shown when it arrives. The period tab bars report their
// changes here. Main thread only.

#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "screens/ServerTalk.h"
#include "ui/IEventHandle.h"

class CGameLeaderBoardController : public CGlobal, public IEventHandle {
public:
    // A period tab changed.
    void OnActiveTab(int period) override;
    void ChangeTab(int tab, int period, const std::string& game);
    void GetLeaderBoard(const std::string& type);
    void BindGameTypes(const talk::Object& p);
    void BindLeaderBoard(const talk::Object& p);
    void BindLeaderBoardInGame(const talk::Object& p);

    const std::vector<std::string>& GetGames() const { return games_; }
    int GetCurrentTab() const { return tab_; }
    // The main tab of a game id, or -1.
    int TabOfGame(const std::string& game) const;

private:
    std::string game_;
    int tab_ = 0;
    std::vector<std::string> games_;
};
