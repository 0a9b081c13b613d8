#include "util/Helpers.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <climits>

namespace {

struct AmountCase {
    double amount;
    const char* friendly;
};

TEST(HelpersAmounts, FriendlyNumberShortensByThousands) {
    const AmountCase cases[] = {
        {0.5, "0"},        {1, "0"},           {-1, "0"},          {2, "2"},
        {999, "999"},      {9999, "9999"},     {-25000, "-25000"}, {10000, "10K"},
        {10500, "10.50K"}, {15500, "15.50K"},  {15000, "15K"},     {999999, "999.99K"},
        {1000000, "1M"},   {1234567, "1.23M"}, {2500000, "2.50M"}, {5000000000.0, "5B"},
        {5000, "5000"},    {3e12, "3000B"},
        // Cut, never rounded up: no more is shown than is held.
        {9999900, "9.99M"}, {10004, "10K"}, {1239999, "1.23M"}, {99999, "99.99K"}, {12990, "12.99K"},
        {1290000, "1.29M"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(e::GetFrendlyNumber(c.amount), c.friendly) << c.amount;
    }
}

TEST(HelpersAmounts, SeparateNumberWithDotKeepsAmountsBeyond32Bits) {
    const AmountCase cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {1234567.9, "1.234.567"},
        {-1234, "-1.234"},
        {-0.7, "0"},
        {2147483647.0, "2.147.483.647"},
        // A balance past 2^31 must not wrap around.
        {3000000000.0, "3.000.000.000"},
        {-12345678901.0, "-12.345.678.901"},
        {9007199254740992.0, "9.007.199.254.740.992"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(e::SeparateNumberWithDot(c.amount), c.friendly) << c.amount;
    }
}

TEST(HelpersAmounts, ToStringGroupsDigitsOf64BitCounts) {
    const std::pair<long long, const char*> cases[] = {
        {6, "6"},
        {0, "0"},
        {1000, "1.000"},
        {-1234567, "-1.234.567"},
        {100000, "100.000"},
        {5000000000LL, "5.000.000.000"},
        {LLONG_MIN, "-9.223.372.036.854.775.808"},
    };
    for (const auto& [n, text] : cases) {
        EXPECT_EQ(e::ToString(n), text) << n;
    }
}

TEST(HelpersText, FormatCapsAtAWholeUtf8Character) {
    EXPECT_EQ(e::Format("%d-%s", 7, "x"), "7-x");
    const std::string ascii(6000, 'a');
    EXPECT_EQ(e::Format("%s", ascii.c_str()).size(), e::FORMAT_LIMIT);

    // "á" is two bytes; 4998 bytes of 'a' then "á" would be cut in the middle of the character.
    const std::string text = std::string(4998, 'a') + "\xc3\xa1" + "tail";
    const std::string out = e::Format("%s", text.c_str());
    EXPECT_EQ(out, std::string(4998, 'a'));
    EXPECT_EQ(e::UTF8strlen(out), 4998);
}

TEST(HelpersText, FormatOfOneArgumentIsThePlainText) {
    const char* const serverTexts[] = {"100%", "%s%s%s%s%n", "%d %x %p", ""};
    for (const char* server : serverTexts) {
        EXPECT_EQ(e::Format(server), server);
    }
    EXPECT_EQ(e::Format(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(e::Format(std::string(6000, 'a').c_str()).size(), e::FORMAT_LIMIT);
}

TEST(HelpersText, CutUtf8NeverSplitsACharacter) {
    const std::string word =
        "X\xc3\xa1"
        "c";  // "Xác"
    const std::pair<size_t, const char*> cases[] = {
        {0, ""},
        {1, "X"},
        {2, "X"},
        {3, "X\xc3\xa1"},
        {4,
         "X\xc3\xa1"
         "c"},
        {10,
         "X\xc3\xa1"
         "c"},
    };
    for (const auto& [limit, expected] : cases) {
        EXPECT_EQ(e::CutUtf8(word, limit), expected) << limit;
    }
    // A three-byte character ("ế") cut after one and after two of its bytes.
    const std::string three = "a\xe1\xba\xbf";
    EXPECT_EQ(e::CutUtf8(three, 2), "a");
    EXPECT_EQ(e::CutUtf8(three, 3), "a");
}

TEST(HelpersText, TrimCaseAndAffixes) {
    EXPECT_EQ(e::Trim("  ab c  "), "ab c");
    EXPECT_EQ(e::Trim("    "), "");
    EXPECT_EQ(e::Trim("\tx "), "\tx");
    EXPECT_EQ(e::ToLowerCase("AbC\xc3\x81"), "abc\xc3\x81");
    EXPECT_EQ(e::ToUpperCase("abc1"), "ABC1");
    EXPECT_TRUE(e::StringStartWith("http://x", "http"));
    EXPECT_FALSE(e::StringStartWith("12", "http"));
    EXPECT_FALSE(e::StringStartWith("ht", "http"));
    EXPECT_TRUE(e::StringEndWith("file.png", ".png"));
    EXPECT_FALSE(e::StringEndWith("png", ".png"));
}

TEST(HelpersText, FindAndReplaceAndPatterns) {
    EXPECT_EQ(e::FindAndReplace("a[x]b[x]", "[x]", "1"), "a1b1");
    EXPECT_EQ(e::FindAndReplace("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(e::FindAndReplace("abc", "", "z"), "abc");
    EXPECT_EQ(e::Replace("abab", "ab", "x"), "xx");
    // A replacement holding the search text must still end.
    EXPECT_EQ(e::Replace("ab", "a", "aa"), "aab");
    EXPECT_TRUE(e::StringMatchPattern("abc123", "[0-9]+"));
    EXPECT_FALSE(e::StringMatchPattern("abc", "^[0-9]+$"));
    EXPECT_FALSE(e::StringMatchPattern("abc", "([unclosed"));
    EXPECT_EQ(e::NormalizeURL("a b#c"), "a%20b%23c");
}

TEST(HelpersText, IsEmail) {
    const std::pair<const char*, bool> cases[] = {
        {"a@b.c", true},  {"a@b.", false},    {"ab.c", false},
        {"a.b@c", false}, {"x@y@z.vn", true}, {"@.x", true},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(e::IsEmail(text), expected) << text;
    }
}

TEST(HelpersText, Utf8LengthAndPreview) {
    EXPECT_EQ(e::UTF8strlen("X\xc3\xa1"
                            "c"),
              3);
    EXPECT_EQ(e::UTF8strlen(""), 0);
    EXPECT_EQ(e::UTF8strlen("ab\xff"), 0);
    // A lead byte whose continuation bytes are missing at the end does not read past the text.
    EXPECT_EQ(e::UTF8strlen("a\xe1"), 2);

    EXPECT_EQ(e::GetPreview("mot hai ba bon", 5), "mot hai...");
    EXPECT_EQ(e::GetPreview("short", 10), "short");
    EXPECT_EQ(e::GetPreview("Th\xc6\xb0 m\xe1\xbb\x9bi nh\xe1\xba\xa5t", 3), "Th\xc6\xb0 m\xe1\xbb\x9bi...");
    EXPECT_EQ(e::GetPreview("bad\xff text here", 1), "bad\xff text here");
}

TEST(HelpersText, SplitString) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a"}}, {"", {}}, {",a", {"", "a"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out{"kept"};
        e::SplitString(out, c.text, ',');
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

TEST(HelpersText, SeldomUsedSplittersAndParsers) {
    std::vector<std::string> items{"old"};
    e::SplitItem("ab;c d!;;x_y-1.2", items, ';');
    EXPECT_EQ(items, (std::vector<std::string>{"ab", "cd", "x_y-1.2"}));
    std::vector<std::string> groups;
    e::SplitArray("x(1,2) y (3)(", groups);
    EXPECT_EQ(groups, (std::vector<std::string>{"(1,2)", "(3)"}));
    long long big = 0;
    EXPECT_TRUE(e::ParseBigInt("12345678901", big));
    EXPECT_EQ(big, 12345678901LL);
    int a, b, c, d, f;
    EXPECT_FALSE(e::Parse5Int({"1", "2"}, a, b, c, d, f));
    EXPECT_TRUE(e::Parse5Int({"1", "2", "3", "4", "-5"}, a, b, c, d, f));
    EXPECT_EQ(f, -5);
    EXPECT_EQ(e::NormalizeFileName("a/b/../c"), "a/c");
    EXPECT_EQ(e::NormalizeFileName("/../x"), "/../x");
    EXPECT_EQ(e::Find("abc", "c"), 2);
    EXPECT_EQ(e::Find("abc", "z"), -1);
    EXPECT_EQ(e::ResizeUTF8string("abc", 2), "");
}

TEST(HelpersLists, SetArithmeticOnCardCodes) {
    EXPECT_EQ(e::VectorExcept<int>({5, 9, 5, 12}, {5}), (std::vector<int>{9, 12}));
    EXPECT_EQ(e::VectorAddRange<int>({1}, {2, 3}), (std::vector<int>{1, 2, 3}));
    std::vector<int> a{2, 1, 1};
    std::vector<int> b{2, 1, 2};
    EXPECT_EQ(e::VectorInstersection(a, b), (std::vector<int>{1, 2}));
    EXPECT_EQ(a, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(b, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(e::SumOfVector(std::vector<int>{INT_MAX, INT_MAX}), 2LL * INT_MAX);
    EXPECT_EQ(e::SumOfVector(std::vector<long>{}), 0);
    std::vector<std::vector<int>> la{{1, 2}, {3}}, lb{{3}};
    EXPECT_EQ(e::VectorExcept(la, lb), (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(e::VectorInstersection(la, lb), (std::vector<std::vector<int>>{{3}}));
    EXPECT_EQ(e::CompareTo(1, 2), -1);
    EXPECT_EQ(e::CompareTo(2, 2), 0);
    EXPECT_EQ(e::CompareTo(3, 2), 1);
}

TEST(HelpersValues, MissingKeysReadAsZeroValues) {
    EXPECT_EQ(e::GetValueOfSmartPointer(boost::shared_ptr<int>()), 0);
    EXPECT_EQ(e::GetValueOfSmartPointer(boost::shared_ptr<long>()), 0);
    EXPECT_FALSE(e::GetValueOfSmartPointer(boost::shared_ptr<bool>()));
    EXPECT_EQ(e::GetValueOfSmartPointer(boost::shared_ptr<double>()), 0.0);
    EXPECT_EQ(e::GetValueOfSmartPointer(boost::shared_ptr<std::string>()), "");
    EXPECT_TRUE(e::GetValueOfSmartPointer(boost::shared_ptr<std::vector<int>>()).empty());
    EXPECT_EQ(e::GetValueOfSmartPointer(boost::make_shared<int>(42)), 42);
    EXPECT_EQ(e::GetValueOfSmartPointer(boost::make_shared<std::string>("x")), "x");
    EXPECT_EQ(e::GetValueOfSmartPointer(std::make_shared<float>(1.5f)), 1.5f);
}

TEST(HelpersChance, RandomStaysInRange) {
    for (int i = 0; i < 200; ++i) {
        const int r = e::Random(3, 5);
        EXPECT_GE(r, 3);
        EXPECT_LE(r, 5);
    }
    EXPECT_EQ(e::Random(4, 4), 4);
    EXPECT_EQ(e::Random(9, 2), 9);
    const int wide = e::Random(INT_MIN, INT_MAX);
    (void)wide;  // the span of the whole int type must not overflow (UBSan checks)
    const float f = e::RandomFloat(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LT(f, 2.0f);
    int day = 0, month = 0, year = 0;
    e::GetDayMonthYear(day, month, year);
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 12);
    EXPECT_GE(year, 2000);
    EXPECT_GT(e::GetTime(), 1600000000);
}

TEST(HelpersArithmetic, FocusRoundSwapAndGeometry) {
    float v = 0;
    e::Focus(v, 10, 3);
    EXPECT_EQ(v, 3);
    e::Focus(v, 4, 3);
    EXPECT_EQ(v, 4);
    e::Focus(v, 0, 0);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(e::FocusVelocity(v, 0, 1), 3);
    float angle = 350;
    e::FocusAngle(angle, 10, 5);
    EXPECT_FLOAT_EQ(angle, -5);  // the short way round, through 0
    EXPECT_EQ(e::Round(2.5f), 3);
    EXPECT_EQ(e::Round(-2.5f), -3);
    EXPECT_EQ(e::Round(2.4f), 2);
    float p = 1.5f, q = 2.75f;
    e::Swap(p, q);
    EXPECT_EQ(p, 2.75f);
    EXPECT_EQ(q, 1.5f);
    EXPECT_FLOAT_EQ(e::Interpolate(5, 0, 10, 100, 200), 150);
    float x = 0, y = 0;
    e::GiaiPhuongTrinh2Bien(1, 1, 3, 1, -1, 1, x, y);  // x + y = 3, x - y = 1
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FLOAT_EQ(y, 1);
    e::GiaiPhuongTrinh2Bien(1, 1, 3, 2, 2, 6, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(e::IsCross({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_FALSE(e::IsCross({0, 0}, {1, 1}, {3, 0}, {3, 5}));
    EXPECT_TRUE(e::IsInBox({1, 1}, {0, 2}, {2, 0}));
    EXPECT_FALSE(e::IsInBox({3, 1}, {0, 2}, {2, 0}));
}

}  // namespace
