#pragma once
// The Xoc Dia list of the players without a seat. A permanent window of the screen manager: built once
// by Create, captioned by InitLang, then only shown and hidden. It holds the records of those players in
// the order they came (SeatlessList) and 25 rows; row k shows record k. Records beyond the 25th are kept
// without a row and move up into a row that frees. The table's seatless-players button shows the number
// of records.
//
// The rows are members of the window and live as long as it does; a row is in the scroll view exactly
// while it shows a record.

#include <boost/shared_ptr.hpp>

#include <string>

#include "games/xocdia/CFrameSinglePlayer.h"
#include "games/xocdia/rules/SeatlessList.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Entities/User.h"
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
    // The button whose caption counts the records (the table's seatless-players button).
    void SetCountButton(CButton* button);
    // The currency code the records and rows carry.
    void SetCurrencyCode(const std::string& code);

    // Empties the list.
    void ResetList();
    // Adds a player from a "playerList" object, or from a server user's variables; false when the
    // record has no name or is listed already.
    bool NewPlayer(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& player);
    bool NewPlayer(const boost::shared_ptr<Sfs2X::Entities::User>& user);
    bool NewPlayer(XocDiaRules::PlayerData record);
    // Removes a player; the rows below move up.
    void PlayerLeave(const std::string& userName);
    // Puts another player in the place of `userName` (a seatless banker who took a seat and the player
    // he displaced); an empty record only removes `userName`.
    void ReplacePlayer(const std::string& userName, XocDiaRules::PlayerData record);
    // The first record, or the empty record; the list is not changed.
    XocDiaRules::PlayerData MoveToMain() const { return list_.First(); }
    // The record of that name, or the empty record (user id "null").
    XocDiaRules::PlayerData FindPlayer(const std::string& userName) const { return list_.Find(userName); }

    void OnClickButton(CButton* button) override { CWindow::OnClickButton(button); }
    void OnClickPlayer(CFrameSinglePlayer* /*row*/) override {}

    const XocDiaRules::SeatlessList& GetList() const { return list_; }
    int GetRowCount() const { return rowCount_; }
    CFrameSinglePlayer& GetRow(int k) { return rows_[k]; }
    CScrollView& GetScrollView() { return scroll_; }

private:
    // Rows from `first` on show their records again; rows without one leave the scroll view.
    void RefreshRows(int first);
    void ShowCount();

    CScrollView scroll_;
    CFrameSinglePlayer rows_[ROWS];
    bool rowShown_[ROWS] = {};
    int rowCount_ = 0;
    std::string currencyCode_;
    XocDiaRules::SeatlessList list_;
    CButton* countButton_ = nullptr;
};
