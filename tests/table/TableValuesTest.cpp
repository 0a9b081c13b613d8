// What every table reads from the server the same way: stakes written in full and times in any of
// the number types.

#include "table/TableValues.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <limits>

#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace {

TEST(TableValues, StakesAreWrittenInFullFromTheDouble) {
    struct Case {
        double amount;
        const char* text;
    };
    // The fraction is cut, not rounded: 1500.75 gives 1500, and -0.5 gives 0 without a minus sign.
    // 2147483648 is one more than a signed 32-bit int holds, so the text must not pass through
    // one. NaN and infinity, which have no integer form, give 0.
    const Case cases[] = {
        {1000, "1000"},      {1000000, "1000000"},
        {5e9, "5000000000"}, {2147483648.0, "2147483648"},
        {1500.75, "1500"},   {-20000, "-20000"},
        {-0.5, "0"},         {0, "0"},
        {std::nan(""), "0"}, {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table::StakeText(c.amount), c.text) << c.amount;
    }
}

TEST(TableValues, TimesComeAsFloatDoubleOrInt) {
    using Sfs2X::Entities::Data::SFSObject;
    struct Case {
        const char* name;
        void (*put)(SFSObject&);
        float seconds;
    };
    // A string is not parsed, so "9" reads as 0 just like a missing key. NaN also becomes 0, while
    // 1e300, too large for a float, is capped at 1e9 instead of turning infinite.
    const Case cases[] = {
        {"float", [](SFSObject& o) { o.PutFloat("timeRemain", 12.5f); }, 12.5f},
        {"double", [](SFSObject& o) { o.PutDouble("timeRemain", 7.25); }, 7.25f},
        {"int", [](SFSObject& o) { o.PutInt("timeRemain", 9); }, 9.0f},
        {"missing", [](SFSObject&) {}, 0.0f},
        {"another type", [](SFSObject& o) { o.PutUtfString("timeRemain", "9"); }, 0.0f},
        {"not a number", [](SFSObject& o) { o.PutDouble("timeRemain", std::nan("")); }, 0.0f},
        {"beyond a float", [](SFSObject& o) { o.PutDouble("timeRemain", 1e300); }, 1e9f},
    };
    for (const Case& c : cases) {
        auto params = boost::make_shared<SFSObject>();
        c.put(*params);
        EXPECT_FLOAT_EQ(table::ReadSeconds(params, "timeRemain"), c.seconds) << c.name;
    }
    // Null parameters read as zero too, the same as a missing key.
    EXPECT_EQ(table::ReadSeconds(nullptr, "timeRemain"), 0.0f);
}

}  // namespace
