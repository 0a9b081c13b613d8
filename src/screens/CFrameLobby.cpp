/*
 * Runs the lobby screen: a title, four top buttons and a scrolling grid of tables made from a room
 * list. Create builds the fixed parts and hides the screen; CreateTable then turns a list into
 * buttons, sorted and laid out column by column. A change to one room either updates its table in
 * place or goes through CreateTable again with an altered copy of the stored list. Taps come back
 * through OnClickButton and go to the controller or open a window.
 */
#include "screens/CFrameLobby.h"

#include <algorithm>

#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "screens/LobbyAssets.h"
#include "screens/LobbyGui.h"
#include "screens/ScreenAssets.h"
#include "ui/UiAssets.h"
#include "util/Layout.h"

CFrameLobby::~CFrameLobby() {
    // The view lists the buttons without owning them: it lets go of them before they go.
    if (tableView_.IsCreated()) {
        tableView_.RemoveAllChild();
    }
}

void CFrameLobby::Create() {
    const float s = c::GUI_SCALE;
    const int W = c::WINDOW_WIDTH;
    const int H = c::WINDOW_HEIGHT;
    CFrame::Create();
    // A start-up after an earlier one (a relaunched engine) starts from the first visit's state.
    ClearChildOfScrollView();
    controller_ = CGameLobbyController();
    listBuilt_ = false;

    background_.Load(asset::IMG_BOX_TITLE_2);
    const int boxWidth = std::max(1, background_.GetWidth());
    const int boxHeight = std::max(1, background_.GetHeight());
    // Stretches the picture to the window's width and from 197 units down to the bottom edge: with
    // a scale of 1, a height of 1080 and a picture 500 tall, 883 / 500 = 1.766.
    background_.CNode::SetScale(static_cast<float>(W) / boxWidth, (H - 197 * s) / boxHeight);
    background_.Move(0, static_cast<int>(197 * s));
    AddChild(&background_);

    headerEnd_.Load(asset::IMG_LOBBY_HEADER_END);
    const float headerScale = static_cast<float>(W) / std::max(1, headerEnd_.GetWidth());
    headerEnd_.CNode::SetScale(headerScale, headerScale);
    headerEnd_.Move(0, static_cast<int>(170 * s));
    AddChild(&headerEnd_);

    title_.Create(static_cast<int>(50 * s), 0, 0, 1, 2, 0xffffff);
    title_.Move(static_cast<int>(200 * s), static_cast<int>(245 * s));
    AddChild(&title_);

    const int x0 = title_.GetX() + static_cast<int>(400 * s);
    const int y0 = title_.GetY() + static_cast<int>(5 * s);
    LoadTopButton(quickPlay_, asset::ICON_ARROW_LEFT, x0, y0);
    LoadTopButton(createTable_, asset::ICON_PLUS, x0 + static_cast<int>(400 * s), y0);
    // The places build on each other, so createTable_ must be moved before its x is read here, and
    // joinTable_ before rules_.
    LoadTopButton(joinTable_, asset::ICON_SEARCH, createTable_.GetX() + static_cast<int>(400 * s), y0);
    rules_.Load(asset::BTN_GUIDE, 35, s);
    rules_.Move(joinTable_.GetX() + static_cast<int>(400 * s), y0 - static_cast<int>(15 * s));
    AddChild(&rules_);
    for (CButton* button : {&quickPlay_, &createTable_, &joinTable_, &rules_}) {
        button->HandleEventCallback(this);
    }
    // The three of them show only their icon and caption over an invisible face that still answers.
    for (CButton* button : {&quickPlay_, &createTable_, &joinTable_}) {
        button->SetEnable(false);
        button->clickWhenDisabled = true;
    }

    const int viewY = background_.GetY() + static_cast<int>(120 * s);
    // What the stretched box leaves below the 120 units above the view: 883 shown leaves 763.
    const int boxShown = static_cast<int>(boxHeight * background_.GetScaleY());
    tableView_.Create(W, std::max(1, boxShown - static_cast<int>(120 * s)), true);
    tableView_.Move(0, viewY);
    AddChild(&tableView_);
    CNode::SetVisible(false);
}

void CFrameLobby::SetTitle(const std::string& title) {
    title_.SetText(title);
    const int margin = c::Scaled(15);
    const int buttonLeft = quickPlay_.GetX() - quickPlay_.GetWidth() / 2;
    // The text is centred on its x, so it may be twice as wide as the shorter side. With a scale
    // of 1, x 200, margin 15 and a first button 300 wide at 600, the left allows 185 and the right
    // 235, so the limit is 370.
    title_.ShrinkToWidth(2 * std::min(title_.GetX() - margin, buttonLeft - margin - title_.GetX()));
}

void CFrameLobby::LoadTopButton(CButton& button, const char* icon, int x, int y) {
    button.Load(asset::BTN_QUICK_PLAY, 45, c::GUI_SCALE);
    button.SetImage(icon, -button.GetWidth() / 2 + static_cast<int>(60 * c::GUI_SCALE), 0, c::GUI_SCALE);
    button.Move(x, y);
    AddChild(&button);
}

void CFrameLobby::InitLang() {
    const float s = c::GUI_SCALE;
    quickPlay_.SetText("CHƠI NGAY", static_cast<int>(20 * s), static_cast<int>(-5 * s));
    joinTable_.SetText("ĐẾN BÀN", static_cast<int>(20 * s), static_cast<int>(-5 * s));
    createTable_.SetText("TẠO BÀN", static_cast<int>(20 * s), static_cast<int>(-5 * s));
    rules_.SetText("LUẬT CHƠI", static_cast<int>(10 * s), static_cast<int>(15 * s));
}

void CFrameLobby::SetVisible(bool visible) {
    CNode::SetVisible(visible);
    if (visible) {
        controller_.Start();
    }
    ClearChildOfScrollView();
}

void CFrameLobby::OnUpdate(float /*dt*/) {
    Network.ProcessEvents();
}

void CFrameLobby::OnClickButton(CButton* button) {
    if (button == &createTable_) {
        controller_.ShowCreateRoom();
    } else if (button == &joinTable_) {
        lobbygui::ShowJoinTable();
    } else if (button == &quickPlay_) {
        controller_.PlayRandom();
    } else if (button == &rules_) {
        lobbygui::ShowGameRule();
    } else {
        // Tables are told apart by address. The loop returns right after PlayGame, so nothing here
        // reads tables_ again should that call change the grid.
        for (int i = 0; i < tableCount_; ++i) {
            if (button == tables_[static_cast<size_t>(i)].get()) {
                controller_.PlayGame(tables_[static_cast<size_t>(i)]->GetRoomId());
                return;
            }
        }
    }
}

// ---- the grid

void CFrameLobby::CreateTable(const lobby::RoomList& rooms) {
    ClearChildOfScrollView();
    // Kept unsorted and uncut, so that a rebuild can give a table to a room that was past the
    // maximum before.
    storedRooms_ = rooms;
    const lobby::RoomList sorted = lobby::SortByStake(rooms, sortDescending_);
    const int maximum = GameUserData.GetMaxRoom();
    tableCount_ = std::min(static_cast<int>(sorted.size()), std::max(0, maximum));
    tables_.clear();
    tables_.reserve(static_cast<size_t>(tableCount_));
    int column = 0;
    int row = 0;
    int rowsPerColumn = 1;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (static_cast<int>(i) < tableCount_) {
            AddTable(i, sorted[i], column, row);
            // A table's height is known only once the first one exists. With 3 rows per column,
            // room 4 (counted from 0) then lands in column 1, row 1.
            if (i == 0) {
                rowsPerColumn = lobby::RowsPerColumn(tableView_.GetHeight(), tables_.front()->GetHeight());
            }
        }
        // Rooms past the maximum get no table but still take their cell.
        if (++row == rowsPerColumn) {
            row = 0;
            ++column;
        }
    }
    tableView_.InitSizeAndPosition();
    listBuilt_ = true;
    lobbygui::HideBusy();
}

void CFrameLobby::AddTable(size_t index, const lobby::RoomPtr& room, int column, int row) {
    const float s = c::GUI_SCALE;
    const lobby::TableValues values = lobby::ReadTable(*room, lobby::IsTwoSeatZone(Network.CurrentZone()));
    // Held by pointer, so the address handed to the view below stays the same when the vector
    // grows. The index must equal the number of tables made so far, since the new one is read back
    // at that place.
    tables_.push_back(std::make_unique<CButtonTable>());
    CButtonTable& table = *tables_[index];
    table.Create(35, 0.9f * s, values.seats, values.id);
    table.cancelOnMove = true;
    table.SetLocked(values.locked);
    UpdateTable(table, values);
    const lobby::GridPoint at = lobby::TablePosition(column, row, table.GetWidth(), table.GetHeight(), s);
    table.Move(at.x, at.y);
    tableView_.AddChild(&table);
    table.HandleEventCallback(this);
}

// The table takes differences, not totals: 5 shown and 3 reported gives PlayerLeft(2).
void CFrameLobby::UpdateTable(CButtonTable& table, const lobby::TableValues& values) {
    table.SetMoney(values.cash);
    // The first seats up to the room's count show taken, the rest free.
    if (values.totalUser >= table.GetTakenCount()) {
        table.PlayerJoin(values.totalUser - table.GetTakenCount());
    } else {
        table.PlayerLeft(table.GetTakenCount() - values.totalUser);
    }
    table.SetName(values.name);
}

void CFrameLobby::DeleteTable(int roomId) {
    const bool shown = std::any_of(tables_.begin(), tables_.begin() + tableCount_,
                                   [roomId](const auto& table) { return table->GetRoomId() == roomId; });
    if (!shown) {
        return;
    }
    // A copy is needed: CreateTable empties storedRooms_ before it reads its argument, so handing
    // it the member itself would build an empty grid.
    lobby::RoomList rooms = storedRooms_;
    rooms.erase(std::remove_if(rooms.begin(), rooms.end(),
                               [roomId](const lobby::RoomPtr& room) { return room && room->Id() == roomId; }),
                rooms.end());
    CreateTable(rooms);
}

void CFrameLobby::AddOrUpdateTable(const lobby::RoomPtr& room) {
    // Until a first list has been built, a single room's event must not produce a grid of its own.
    if (!listBuilt_ || !room) {
        return;
    }
    const lobby::TableValues values = lobby::ReadTable(*room, lobby::IsTwoSeatZone(Network.CurrentZone()));
    bool matched = false;
    for (int i = 0; i < tableCount_; ++i) {
        CButtonTable& table = *tables_[static_cast<size_t>(i)];
        if (table.GetRoomId() == values.id) {
            UpdateTable(table, values);
            matched = true;
        }
    }
    if (!matched) {
        // A new room changes the order, so the grid is sorted and laid out again instead of
        // gaining a table at the end.
        lobby::RoomList rooms = storedRooms_;
        rooms.push_back(room);
        CreateTable(rooms);
    }
}

void CFrameLobby::ClearChildOfScrollView() {
    // On the first start the view has not been created yet when Create calls this; the early
    // return keeps RemoveAllChild from running on it.
    if (tableView_.GetItems().empty() && tables_.empty()) {
        return;
    }
    tableView_.RemoveAllChild();
    tableCount_ = 0;
    tables_.clear();
    storedRooms_.clear();
}
