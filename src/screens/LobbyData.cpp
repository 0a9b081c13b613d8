/*
 * Turns room and zone data from the server into plain values for the lobby, and works out its
 * table grid. The functions keep no state between calls. Absent room variables fall back to
 * defaults, so a half-filled room still gives a usable table.
 */
#include "screens/LobbyData.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "net/ConstantCommon.h"

namespace lobby {
namespace {

using Sfs2X::Entities::Room;

double CashOf(const Room& room) {
    const auto variable = room.GetVariable("cash");
    const auto value = variable ? variable->GetDoubleValue() : nullptr;
    return value ? *value : 0.0;
}

}  // namespace

std::vector<TabData> ReadRoomTypes(const Sfs2X::Entities::Data::ISFSObject& params) {
    const auto ids = params.GetUtfStringArray(KEY_ROOM_TYPE_ID);
    const auto names = params.GetUtfStringArray(KEY_ROOM_TYPE_NAME);
    const auto currencies = params.GetUtfStringArray(KEY_ROOM_TYPE_CURRENCY);
    std::vector<TabData> types;
    if (!ids || !names || !currencies) {
        return types;
    }
    const size_t count = std::min({ids->size(), names->size(), currencies->size()});
    for (size_t i = 0; i < count; ++i) {
        if ((*currencies)[i] == CURRENCY_QXV_NAME) {
            // The number comes from the kept entries, not from i, so it has no gaps: if only the
            // second and fourth types match the currency, they become 0 and 1.
            types.push_back({static_cast<int>(types.size()), (*names)[i], (*ids)[i], (*currencies)[i]});
        }
    }
    return types;
}

bool IsTwoSeatZone(const std::string& zone) {
    return zone == ZONE_CO_TUONG || zone == ZONE_CO_UP;
}

TableValues ReadTable(const Room& room, bool chessZone) {
    TableValues table;
    table.id = room.Id();
    table.cash = CashOf(room);
    if (const auto variable = room.GetVariable("totalUser")) {
        if (const auto value = variable->GetIntValue()) {
            table.totalUser = *value;
        }
    }
    if (const auto variable = room.GetVariable("roomname")) {
        if (const auto value = variable->GetStringValue()) {
            table.name = *value;
        }
    }
    table.seats = chessZone ? 2 : room.MaxUsers();
    table.locked = room.IsPasswordProtected();
    return table;
}

RoomList SortByStake(RoomList rooms, bool descending) {
    // Null entries must go before the sort, because the comparison dereferences both pointers. The
    // stable sort then keeps rooms of equal stake in their given order.
    rooms.erase(std::remove(rooms.begin(), rooms.end(), nullptr), rooms.end());
    std::stable_sort(rooms.begin(), rooms.end(), [descending](const RoomPtr& a, const RoomPtr& b) {
        return descending ? CashOf(*a) > CashOf(*b) : CashOf(*a) < CashOf(*b);
    });
    return rooms;
}

int RowsPerColumn(int viewHeight, int tableHeight) {
    if (tableHeight <= 0) {
        return 1;
    }
    // Each table takes 1.3 times its height, and the fraction is dropped: a view of 700 with
    // tables of 200 gives 700 / 260, so 2 rows.
    return std::max(1, static_cast<int>(viewHeight / (tableHeight * 1.3)));
}

GridPoint TablePosition(int column, int row, int w, int h, float s) {
    return {static_cast<int>(200 * s + column * 80 * s + column * w),
            static_cast<int>(150 * s + row * 80 * s + row * h)};
}

int CreateMaxUser(const std::string& zone, int answered) {
    return zone == ZONE_CO_TUONG ? 2 : answered;
}

std::vector<bool> OptionValues(const std::string& zone, const std::vector<bool>& toggles, size_t keyCount) {
    if (keyCount == 0) {
        return {};
    }
    // Missing toggles stay false and surplus ones are ignored: outside ZONE_CHAN, a single true
    // toggle gives {true, false}.
    std::vector<bool> values(zone == ZONE_CHAN ? 3 : 2, false);
    for (size_t i = 0; i < values.size() && i < toggles.size(); ++i) {
        values[i] = toggles[i];
    }
    return values;
}

int LeadingNumber(const std::string& text) {
    // As atoi reads it (blanks and a sign first), held within the int range.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace lobby
