#pragma once
// What the lobby reads from the server's answers and room lists, as plain data: the room types of
// the first currency, a listed table's values, and where a table goes in the grid. Every reader
// goes by the sizes it finds: parallel arrays of different lengths are read up to the shortest, and
// a missing or mistyped value reads as empty or zero.

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"
#include "platform/sfs2x/Entities/Room.h"

// One room type of the zone, in the order of the answer.
struct TabData {
    int index = 0;  // position among the stored room types, 0 first
    std::string name;
    std::string id;
    std::string currency;
};

namespace lobby {

using RoomPtr = boost::shared_ptr<Sfs2X::Entities::Room>;
using RoomList = std::vector<RoomPtr>;

// The room types of a "GET_ROOM_TYPES" answer whose currency is the first currency's display name.
std::vector<TabData> ReadRoomTypes(const Sfs2X::Entities::Data::ISFSObject& params);

// The values a table button shows, read from the room's variables.
struct TableValues {
    int id = 0;
    double cash = 0;    // "cash"
    int totalUser = 0;  // "totalUser"
    std::string name;   // "roomname"
    int seats = 0;      // the room's maximum user count, or 2 at the chess tables
    bool locked = false;
};
// `chessZone`: the zone's tables seat two whatever the room says.
TableValues ReadTable(const Sfs2X::Entities::Room& room, bool chessZone);
// The zones whose tables seat two.
bool IsTwoSeatZone(const std::string& zone);

// The rooms in stake order ("cash" ascending, or descending); rooms of equal stake keep their order.
RoomList SortByStake(RoomList rooms, bool descending);

// How many tables stand in one column of a view `viewHeight` high (at least one).
int RowsPerColumn(int viewHeight, int tableHeight);
// The top-left position of the table at grid cell (column, row), for tables w by h at scale s.
struct GridPoint {
    int x = 0;
    int y = 0;
};
GridPoint TablePosition(int column, int row, int w, int h, float s);

// The player count a table-creation answer offers: Co Tuong tables seat two whatever it says.
int CreateMaxUser(const std::string& zone, int answered);
// The "extval" of a table creation: the on states of the window's first option toggles, three at
// Chan and two elsewhere; a toggle the answer did not offer reads as off. Empty without option keys
// (then neither "extval" nor "extkey" is sent).
std::vector<bool> OptionValues(const std::string& zone, const std::vector<bool>& toggles, size_t keyCount);

// The table number typed into the go-to-table window: its leading decimal number, 0 without one.
int LeadingNumber(const std::string& text);

}  // namespace lobby
