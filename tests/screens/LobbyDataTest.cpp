// What the lobby reads of the server's answers and rooms: room types of the first currency read up to
// the shortest array, stake order, two seats at the chess tables, the grid's cells and the typed
// table number.

#include "screens/LobbyData.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/Variables/Variable.h"

namespace {

using Sfs2X::Entities::Room;
using Sfs2X::Entities::Data::SFSDataType;
using Sfs2X::Entities::Data::SFSDataWrapper;
using Sfs2X::Entities::Data::SFSObject;
using Sfs2X::Entities::Variables::RoomVariable;
using Sfs2X::Entities::Variables::VariableType;

// The stake lives in the room variable "cash", not in a field of the room. The room's own name,
// such as "r9", differs from any name a test puts in a variable, so the two cannot be confused.
lobby::RoomPtr MakeRoom(int id, double cash) {
    auto room = boost::make_shared<Room>(id, "r" + std::to_string(id), "1");
    room->SetVariable(boost::make_shared<RoomVariable>("cash", VariableType::Double,
                                                       SFSDataWrapper::Make<SFSDataType::Double>(cash)));
    return room;
}

TEST(LobbyDataTest, RoomTypesOfTheFirstCurrencyAreReadUpToTheShortestArray) {
    using Strings = std::vector<std::string>;
    // The three arrays run in parallel: position i in each describes one room type. storedIds is
    // what must remain after reading.
    const struct {
        const char* name;
        Strings ids, names, currencies;
        std::vector<std::string> storedIds;
    } cases[] = {
        {"only Vessa kept, indexes count the stored",
         {"a", "b", "c"},
         {"A", "B", "C"},
         {"Vessa", "Purel", "Vessa"},
         {"a", "c"}},
        {"no Vessa at all", {"a", "b"}, {"A", "B"}, {"Purel", "Purel"}, {}},
        {"fewer names than ids", {"a", "b", "c"}, {"A"}, {"Vessa", "Vessa", "Vessa"}, {"a"}},
        {"fewer currencies than ids", {"a", "b", "c"}, {"A", "B", "C"}, {"Vessa", "Vessa"}, {"a", "b"}},
        {"empty answer", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SFSObject params;
        params.PutUtfStringArray(KEY_ROOM_TYPE_ID, c.ids);
        params.PutUtfStringArray(KEY_ROOM_TYPE_NAME, c.names);
        params.PutUtfStringArray(KEY_ROOM_TYPE_CURRENCY, c.currencies);
        const std::vector<TabData> types = lobby::ReadRoomTypes(params);
        // Fatal on purpose: the loop indexes storedIds by the position in types, so the sizes have
        // to agree first.
        ASSERT_EQ(types.size(), c.storedIds.size());
        for (size_t i = 0; i < types.size(); ++i) {
            EXPECT_EQ(types[i].id, c.storedIds[i]);
            // The index counts kept types, not positions in the answer. In the first case "c"
            // stands at position 2, but "b" was skipped, so its index is 1.
            EXPECT_EQ(types[i].index, static_cast<int>(i));
            EXPECT_EQ(types[i].currency, CURRENCY_QXV_NAME);
        }
    }
    // Arrays of another type, or none: nothing.
    SFSObject mistyped;
    // The id key holds a number and the other two are missing; reading must yield an empty list
    // rather than fail.
    mistyped.PutInt(KEY_ROOM_TYPE_ID, 3);
    EXPECT_TRUE(lobby::ReadRoomTypes(mistyped).empty());
}

TEST(LobbyDataTest, TablesAreSortedByStake) {
    // The null entry has to be dropped by the sort: five entries go in and four come out. The
    // helper below dereferences every room, so a null left in the list would crash it.
    const lobby::RoomList rooms = {MakeRoom(1, 500), MakeRoom(2, 100), nullptr, MakeRoom(3, 200),
                                   MakeRoom(4, 100)};
    auto ids = [](const lobby::RoomList& list) {
        std::vector<int> out;
        for (const auto& room : list) {
            out.push_back(room->Id());
        }
        return out;
    };
    EXPECT_EQ(ids(lobby::SortByStake(rooms, false)), (std::vector<int>{2, 4, 3, 1}));
    // Rooms 2 and 4 share the stake 100 and keep their incoming order in both directions.
    // Descending is therefore not the ascending list reversed, which would give 1, 3, 4, 2.
    EXPECT_EQ(ids(lobby::SortByStake(rooms, true)), (std::vector<int>{1, 3, 2, 4}));
}

TEST(LobbyDataTest, ATableReadsItsVariablesAndSeatsTwoAtChess) {
    auto room = MakeRoom(9, 1e12);  // past 32 bits: the stake stays whole
    room->SetVariable(boost::make_shared<RoomVariable>("totalUser", VariableType::Int,
                                                       SFSDataWrapper::Make<SFSDataType::Int>(3)));
    room->SetVariable(boost::make_shared<RoomVariable>("roomname", VariableType::String,
                                                       SFSDataWrapper::Make<SFSDataType::UtfString>("Vui")));
    const lobby::TableValues table = lobby::ReadTable(*room, false);
    EXPECT_EQ(table.id, 9);
    EXPECT_DOUBLE_EQ(table.cash, 1e12);
    EXPECT_EQ(table.totalUser, 3);
    EXPECT_EQ(table.name, "Vui");
    // The flag alone sets two seats; the room was made without any seat count.
    EXPECT_EQ(lobby::ReadTable(*room, true).seats, 2);

    // A room without its variables reads as zero and empty.
    const lobby::TableValues bare = lobby::ReadTable(Room(4, "x"), false);
    EXPECT_EQ(bare.cash, 0);
    EXPECT_EQ(bare.totalUser, 0);
    // The shown name comes from the variable "roomname". The room's own name "x" is not used as a
    // substitute.
    EXPECT_EQ(bare.name, "");

    for (const char* zone : {ZONE_CO_TUONG, ZONE_CO_UP}) {
        EXPECT_TRUE(lobby::IsTwoSeatZone(zone));
    }
    EXPECT_FALSE(lobby::IsTwoSeatZone(ZONE_TLMN));
}

TEST(LobbyDataTest, GridCellsFillAColumnThenTheNext) {
    EXPECT_EQ(lobby::RowsPerColumn(500, 120), 3);  // 500 / 156
    EXPECT_EQ(lobby::RowsPerColumn(100, 120), 1) << "a view lower than one table still holds one";
    // A table height of 0 also gives one row, so callers can divide by the result.
    EXPECT_EQ(lobby::RowsPerColumn(100, 0), 1);
    const lobby::GridPoint origin = lobby::TablePosition(0, 0, 200, 120, 0.5f);
    EXPECT_EQ(origin.x, 100);
    EXPECT_EQ(origin.y, 75);
    const lobby::GridPoint cell = lobby::TablePosition(2, 1, 200, 120, 0.5f);
    // The column is the first argument and the row the second. Each column adds the width 200 and
    // a gap of 40, so column 2 lies at 100 + 80 + 400 = 580.
    EXPECT_EQ(cell.x, 100 + 2 * 40 + 2 * 200);
    // Each row adds the height 120 and the same gap of 40, so row 1 lies at 75 + 160 = 235.
    EXPECT_EQ(cell.y, 75 + 40 + 120);
}

TEST(LobbyDataTest, TableCreationOptionsAndPlayerCountPerGame) {
    using Flags = std::vector<bool>;
    // The game decides how many values are sent: two for ZONE_TLMN and three for ZONE_CHAN.
    // Surplus toggles are cut off, as in the second case, where three toggles give two values.
    // Without option keys the list is empty.
    const struct {
        const char* zone;
        Flags toggles;
        size_t keys;
        Flags sent;
    } cases[] = {
        {ZONE_TLMN, {true, false}, 2, {true, false}},
        {ZONE_TLMN, {false, true, true}, 3, {false, true}},
        {ZONE_CHAN, {true, false, true, true}, 4, {true, false, true}},
        {ZONE_CHAN, {true}, 1, {true, false, false}},  // toggles not offered read as off
        {ZONE_TLMN, {}, 0, {}},                        // no option keys: nothing sent
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lobby::OptionValues(c.zone, c.toggles, c.keys), c.sent) << c.zone << " " << c.keys;
    }
    EXPECT_EQ(lobby::CreateMaxUser(ZONE_CO_TUONG, 6), 2);
    // ZONE_CO_UP keeps the 6 passed in, although IsTwoSeatZone counts it as a two-seat zone. Only
    // ZONE_CO_TUONG is forced to 2 here, so the two functions must not be merged.
    EXPECT_EQ(lobby::CreateMaxUser(ZONE_CO_UP, 6), 6);
    EXPECT_EQ(lobby::CreateMaxUser(ZONE_TLMN, 4), 4);
}

TEST(LobbyDataTest, TheTypedTableNumberIsItsLeadingNumber) {
    // Leading blanks are skipped and reading stops at the first character that is no digit. Text
    // without a number gives 0, the same as a typed 0. A number too large for 32 bits stops at
    // 2147483647 instead of wrapping round.
    const struct {
        const char* text;
        int number;
    } cases[] = {{"12", 12}, {"12abc", 12}, {"abc", 0}, {" 7", 7}, {"99999999999999", 2147483647}, {"", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(lobby::LeadingNumber(c.text), c.number) << c.text;
    }
}

}  // namespace
