#include "games/chan/rules/ChanDeclaration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using chan::CCuocBook;
using Entries = std::vector<CCuocBook::Entry>;

CCuocBook Book() {
    CCuocBook book;
    book.Load({1, 2, 3}, {"Thông", "Chì", "Bạch thủ"}, {1, 3, 2}, {10, 20, 30});
    book.Clear();
    return book;
}

TEST(ChanDeclaration, PlusAndMinusFollowCountsAndMaxima) {
    CCuocBook book = Book();
    EXPECT_EQ(book.Summary(), "Xuông");
    EXPECT_EQ(book.Selection(), (Entries{{1, 1, "Thông"}}));

    // Chì: the first press leaves the plain title, the second shows the count.
    book.Add(1);
    EXPECT_EQ(book.Rows()[1].text, "Chì");
    EXPECT_TRUE(book.Rows()[1].minusShown);
    book.Add(1);
    EXPECT_EQ(book.Rows()[1].text, "Chì - 2");
    EXPECT_EQ(book.Selection(), (Entries{{1, 1, "Thông"}, {2, 2, "Chì"}}));
    EXPECT_EQ(book.Summary(), " Thông 2-Chì");
    EXPECT_EQ(book.RequestIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(book.RequestCounts(), (std::vector<int>{1, 2}));

    // Bạch thủ reaches its maximum of 2 and loses its plus button; minus brings it back.
    book.Add(2);
    book.Add(2);
    EXPECT_FALSE(book.Rows()[2].plusShown);
    book.Remove(2);
    EXPECT_TRUE(book.Rows()[2].plusShown);
    EXPECT_EQ(book.Rows()[2].text, "Bạch thủ - 1");
    book.Remove(2);
    EXPECT_FALSE(book.Rows()[2].minusShown);
    EXPECT_EQ(book.Rows()[2].text, "Bạch thủ");

    // The first pattern, chosen once by the clearing, is never chosen beyond its maximum of 1.
    book.Add(0);
    EXPECT_FALSE(book.Rows()[0].plusShown);
    EXPECT_EQ(book.Selection().front(), (CCuocBook::Entry{1, 1, "Thông"}));
    EXPECT_EQ(book.RequestCounts().front(), 1);

    // A row with maximum 1 is hidden after one press.
    CCuocBook one;
    one.Load({5, 6}, {"Ù", "Tôm"}, {1, 1}, {0, 0});
    one.Add(1);
    EXPECT_FALSE(one.Rows()[1].plusShown);
    EXPECT_EQ(one.Summary(), " Tôm");

    // Removing the last chosen pattern leaves the first pattern chosen once.
    one.Remove(1);
    EXPECT_EQ(one.Selection(), (Entries{{5, 1, "Ù"}}));
}

TEST(ChanDeclaration, PatternZeroAndClearing) {
    CCuocBook book;
    book.Load({0, 7}, {"Xuông", "Thiên ù"}, {1, 1}, {0, 0});
    // The pattern of id 0 is chosen with count 0 until another is chosen.
    EXPECT_EQ(book.Selection(), (Entries{{0, 0, "Xuông"}}));
    book.Add(1);
    EXPECT_EQ(book.Selection(), (Entries{{7, 1, "Thiên ù"}}));
    // Its plus button clears the selection; the rows keep their counts.
    book.Add(0);
    EXPECT_EQ(book.Summary(), "Xuông");
    EXPECT_EQ(book.Selection(), (Entries{{0, 1, "Xuông"}}));
    EXPECT_EQ(book.Rows()[1].count, 1);
}

TEST(ChanDeclaration, CatalogueListsOfDifferentLengthsAndNone) {
    CCuocBook book;
    book.Load({1, 2, 3, 4}, {"A", "B"}, {1, 1, 1}, {0, 0, 0, 0});
    ASSERT_EQ(book.Rows().size(), 2u);
    book.Add(9);  // no such row
    book.Remove(9);

    CCuocBook empty;
    empty.Load({}, {}, {}, {});
    empty.Clear();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.Selection().empty());
    EXPECT_TRUE(empty.RequestIds().empty());
    EXPECT_TRUE(empty.RequestCounts().empty());
    empty.Add(0);
    empty.Remove(0);
}

}  // namespace
