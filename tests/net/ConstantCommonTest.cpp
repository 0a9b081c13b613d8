/*
 * Pins the names and values of the net constants to literal text and numbers, and checks that the
 * server port is read from the environment at each call. Parameter names are compared with a
 * naming rule that CamelCase works out again here, and the table marks the names whose values
 * depart from it. The port test changes the environment of the whole process, so it removes its
 * variable before its last check.
 */
#include "net/ConstantCommon.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

// The server knows each command by the constant's own name.
#define EXPECT_NAMED_LIKE_VALUE(name) EXPECT_STREQ(name, #name)

TEST(ConstantCommon, CommandNamesEqualTheirValues) {
    // The # operator takes the argument as it is spelled, so a constant renamed without the same
    // change to its text fails here.
    EXPECT_NAMED_LIKE_VALUE(PLAYER_DANH_BAI);
    EXPECT_NAMED_LIKE_VALUE(USER_JOIN_ROOM);
    EXPECT_NAMED_LIKE_VALUE(USER_JOIN_ROOM_LOBBY);
    EXPECT_NAMED_LIKE_VALUE(KeepConnection);
    EXPECT_NAMED_LIKE_VALUE(ACITVE_MOBILE);
    EXPECT_NAMED_LIKE_VALUE(ROOM_TAIXIU_CONFIG);
    // Commands are whole strings: one is never a prefix match for another.
    EXPECT_NE(std::string(USER_JOIN_ROOM), std::string(USER_JOIN_ROOM_LOBBY));
}

// Upper-case words joined by underscores become lower camel case.
std::string CamelCase(const std::string& name) {
    std::string out;
    bool upper = false;
    for (char ch : name) {
        if (ch == '_') {
            upper = true;
            continue;
        }
        // toupper and tolower are undefined for negative values other than EOF, so a char with its
        // high bit set has to pass through unsigned char.
        const auto c = static_cast<unsigned char>(ch);
        // While out is empty the letter stays lower case, even after a leading underscore.
        // QUAY_SO_1_LAN_CASH gives quaySo1LanCash: the digit 1 passes toupper unchanged and uses
        // up the flag, and the next underscore sets it again for the L.
        out += static_cast<char>(upper && !out.empty() ? std::toupper(c) : std::tolower(c));
        upper = false;
    }
    return out;
}

TEST(ConstantCommon, ParamsFollowTheCamelCaseRuleUnlessGivenOtherwise) {
    struct Case {
        const char* name;
        const char* value;
        bool ruleApplies;
    };
    const Case cases[] = {
        {"NO_PLAYER", Params::NO_PLAYER, true},
        {"IS_READY", Params::IS_READY, true},
        {"QUAY_SO_1_LAN_CASH", Params::QUAY_SO_1_LAN_CASH, true},
        {"LY_DO_TRA_LAI", Params::LY_DO_TRA_LAI, true},
        {"CARD_THROW", Params::CARD_THROW, true},
        {"USER_ID", Params::USER_ID, false},
        {"TIME_SELECT", Params::TIME_SELECT, false},
        {"ROOM_LIST", Params::ROOM_LIST, false},
    };
    for (const Case& c : cases) {
        if (c.ruleApplies) {
            EXPECT_EQ(CamelCase(c.name), c.value) << c.name;
        } else {
            // The rule makes userId from USER_ID where the value is userID, and timeSelect from
            // TIME_SELECT where the value is timeSeLect. Bringing such a value into line with the
            // rule fails the test too.
            EXPECT_NE(CamelCase(c.name), c.value) << c.name;
        }
    }
    EXPECT_STREQ(Params::USER_ID, "userID");
    EXPECT_STREQ(Params::TIME_SELECT, "timeSeLect");
    EXPECT_STREQ(Params::USER_SUBSCRIBE_GROUP_ID, "UserSubscribeGroupId");
}

TEST(ConstantCommon, VariablesAndConfiguration) {
    EXPECT_STREQ(Vars::USER_CASH, "UserCash");
    EXPECT_STREQ(Vars::USER_ELO, Vars::USER_EXP_IN_GAME);
    EXPECT_STREQ(GAME_TITLE, "Lumo 24");
    EXPECT_STREQ(PARTNER_ID, "LUMO24");
    EXPECT_EQ(DEFAULT_SERVER_PORT, 9933);
    EXPECT_STREQ(ZONE_SAM, "Mavix_SamLoc");
    EXPECT_STREQ(SOUND_MO_BAT, "mo_bat");
    EXPECT_FALSE(ConstantCommon::DefaultServerHost().empty());
    EXPECT_FALSE(ConstantCommon::SocialServiceBase().empty());
}

}  // namespace

TEST(ConstantCommon, TheEntryPortIsASettingReadAtEachUse) {
    // Only 10001 is taken as it stands. Empty text, zero, 70000 (above the highest port, 65535),
    // trailing letters and a negative number all give the default 9933.
    const struct {
        const char* value;
        int port;
    } cases[] = {{"", 9933}, {"10001", 10001}, {"0", 9933}, {"70000", 9933}, {"99x", 9933}, {"-5", 9933}};
    for (const auto& c : cases) {
        // The final 1 lets setenv replace the value of the case before; with 0 the first value
        // would stay for the whole loop.
        setenv("LUMO24_SERVER_PORT", c.value, 1);
        EXPECT_EQ(ConstantCommon::DefaultServerPort(), c.port) << c.value;
    }
    // An unset variable is a separate case from an empty one, and a value left behind would reach
    // later tests in this process.
    unsetenv("LUMO24_SERVER_PORT");
    EXPECT_EQ(ConstantCommon::DefaultServerPort(), DEFAULT_SERVER_PORT);
}
