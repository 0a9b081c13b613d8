#include "util/CFile.h"

#include <gtest/gtest.h>

#include "platform/engine/FileUtils.h"
#include "support/TestPictures.h"

namespace {

TEST(CFile, ReadsLinesWhateverTheirEndings) {
    support::TestPictures resources;
    resources.AddText("data/values.txt", "12\r\n3.5\r\nabc");
    resources.AddText("data/ended.txt", "x\n\ny\n");
    CFile file;
    EXPECT_EQ(file.Open("data/values.txt"), 1);
    EXPECT_EQ(file.ReadInt(), 12);
    EXPECT_FLOAT_EQ(file.ReadFloat(), 3.5f);
    EXPECT_EQ(file.ReadString(), "abc");
    EXPECT_EQ(file.ReadString(), "");
    EXPECT_EQ(file.ReadInt(), 0);
    EXPECT_EQ(file.ReadFloat(), 0.0f);

    // A file ending in a newline gives no empty last line; an empty line inside stays.
    file.Open("data/ended.txt");
    std::string line;
    EXPECT_EQ(file.Readline(line), 1);
    EXPECT_EQ(line, "x");
    EXPECT_EQ(file.Readline(line), 1);
    EXPECT_EQ(line, "");
    EXPECT_EQ(file.Readline(line), 1);
    EXPECT_EQ(line, "y");
    EXPECT_EQ(file.Readline(line), 0);

    // Missing files and names that climb out of the resources add nothing.
    EXPECT_EQ(file.Open("data/missing.txt"), 1);
    EXPECT_EQ(file.Open("../etc/passwd"), 1);
    EXPECT_EQ(file.Readline(line), 0);
}

}  // namespace
