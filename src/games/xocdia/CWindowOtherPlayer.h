#pragma once
// The Xoc Dia list of the players without a seat. A permanent window of the screen manager: built once
// by Create, captioned by InitLang, then only shown and hidden. It shows the table's list of those
// players (kept by the table's manager, CTableCore::GetSeatless) in 25 rows: row k shows player k.
// Players beyond the 25th have no row and move up into a row that frees. The table's seatless-players
// button shows the number of players in the list.
//
// The rows are members of the window and live as long as it does; a row is in the scroll view exactly
// while it shows a player.

#include <string>
#include <vector>

#include "games/xocdia/CFrameSinglePlayer.h"
#include "table/CTableCore.h"
#include "ui/CButton.h"
#include "ui/CScrollView.h"
#include "ui/CWindow.h"

class CWindowOtherPlayer : public CWindow {
public:
    static constexpr int ROWS = 25;
    static constexpr int ROW_HEIGHT = 200;

    // Builds the window, hidden.
    void Create();
    // Sets the captions.
    void InitLang();
    // The button whose caption counts the players (the table's seatless-players button).
    void SetCountButton(CButton* button);
    // The table's currency code, for the rows' icon.
    void SetCurrencyCode(const std::string& code);
    const std::string& GetCurrencyCode() const { return currencyCode_; }

    // Shows the list from its `first` player on (the rows above it are unchanged).
    void ShowPlayers(const std::vector<CSeatlessPlayer>& players, size_t first = 0);
    // Empties the list.
    void ResetList() { ShowPlayers({}); }

    void OnClickButton(CButton* button) override { CWindow::OnClickButton(button); }
    void OnClickPlayer(CFrameSinglePlayer* /*row*/) override {}

    // Rows showing a player, and the players counted on the button.
    int GetRowCount() const { return rowCount_; }
    size_t GetPlayerCount() const { return players_.size(); }
    CFrameSinglePlayer& GetRow(int k) { return rows_[k]; }
    bool IsRowShown(int k) const { return rowShown_[k]; }
    CScrollView& GetScrollView() { return scroll_; }

private:
    void ShowCount();

    CScrollView scroll_;
    CFrameSinglePlayer rows_[ROWS];
    bool rowShown_[ROWS] = {};
    int rowCount_ = 0;
    std::string currencyCode_;
    std::vector<CSeatlessPlayer> players_;
    CButton* countButton_ = nullptr;
};
