#pragma once
// The lobby screen of a game zone (stage 2): the game's name, four buttons (quick play, go to a table
// by number, create a table, game rules) and the grid of tables of the subscribed room group, one
// CButtonTable per room, in a horizontally scrolling view. It holds the lobby controller and hands it
// every tap.
//
// The table buttons are owned here and made anew on every build of the grid; the scroll view lists
// them without owning them, so the grid is always emptied from the view before its buttons go.
//
// A permanent member of the screen manager, built once by Create, shown and hidden by the stage
// switch.

#include <memory>
#include <vector>

#include "app/CGlobal.h"
#include "screens/CButtonTable.h"
#include "screens/CGameLobbyController.h"
#include "screens/LobbyData.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CScrollView.h"
#include "ui/CText.h"

class CFrameLobby : public CFrame, public CGlobal {
public:
    CFrameLobby() = default;
    ~CFrameLobby() override;
    CFrameLobby(const CFrameLobby&) = delete;
    CFrameLobby& operator=(const CFrameLobby&) = delete;

    void Create();
    void InitLang();
    // Shows or hides the screen; showing starts the controller. The grid is emptied either way.
    void SetVisible(bool visible);
    // Pumps the server's events.
    void OnUpdate(float dt);
    void OnClickButton(CButton* button) override;
    // Back to the main menu (the header's back button in the lobby).
    void BackGameList() { controller_.BackGameList(); }
    // Joins the table whose number the go-to-table window holds, then hides that window.
    void SearchRoom() { controller_.SearchRoom(); }

    // Builds the grid from a room list: stake order, at most GetMaxRoom() tables.
    void CreateTable(const lobby::RoomList& rooms);
    // Removes a shown room and builds the grid again; a room without a table changes nothing.
    void DeleteTable(int roomId);
    // Updates the shown tables of the room, or adds the room and builds again (once a grid was built).
    void AddOrUpdateTable(const lobby::RoomPtr& room);
    void ClearChildOfScrollView();

    // The game's name, centred on its place; a name wider than the room left of the buttons is shown
    // smaller rather than cut by the window's edge or run into the first button.
    void SetTitle(const std::string& title);

    CGameLobbyController& GetController() { return controller_; }
    CText& GetTitle() { return title_; }
    CButton& GetQuickPlayButton() { return quickPlay_; }
    CButton& GetJoinTableButton() { return joinTable_; }
    CButton& GetCreateTableButton() { return createTable_; }
    CButton& GetRulesButton() { return rules_; }
    CScrollView& GetTableView() { return tableView_; }
    int GetTableCount() const { return tableCount_; }
    CButtonTable& GetTable(int index) { return *tables_[static_cast<size_t>(index)]; }
    const lobby::RoomList& GetStoredRooms() const { return storedRooms_; }

private:
    void LoadTopButton(CButton& button, const char* icon, int x, int y);
    void AddTable(size_t index, const lobby::RoomPtr& room, int column, int row);
    void UpdateTable(CButtonTable& table, const lobby::TableValues& values);

    CImage background_;
    CImage headerEnd_;
    CText title_;
    CButton quickPlay_;
    CButton joinTable_;
    CButton createTable_;
    CButton rules_;
    CScrollView tableView_;
    CGameLobbyController controller_;
    std::vector<std::unique_ptr<CButtonTable>> tables_;
    lobby::RoomList storedRooms_;
    bool sortDescending_ = false;
    int tableCount_ = 0;
    bool listBuilt_ = false;
};
