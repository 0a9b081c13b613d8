/*
 * Checks how labels break text into lines, measure them, align them in a box and colour single
 * letters, first with a fixed-width test font and then with bitmap fonts written to disk. Each
 * test creates a label, changes a setting and reads the result back through the getters, so a
 * setter must have taken effect by the next read. The bitmap tests need their directory and
 * environment variable in place before a label is created, as font paths resolve against them.
 * Malformed font files must yield an empty handle and a logged reason.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/BitmapFont.h"
#include "platform/engine/Label.h"
#include "support/EngineDriver.h"

namespace {

using namespace engine;

// Reduces the laid-out lines to their text, so a whole layout can be compared with a list of
// strings while positions are left out.
std::vector<std::string> LineTexts(const Label& label) {
    std::vector<std::string> texts;
    for (const auto& line : label.GetLines()) {
        texts.push_back(line.text);
    }
    return texts;
}

class LabelTest : public test_support::EngineTest {};

struct WrapCase {
    const char* text;
    float width;
    bool anywhere;
    std::vector<std::string> lines;
};

// Width 0 turns wrapping off, though a newline still breaks. At width 30 three characters fit, so
// "three" splits into "thr" and "ee", and both spaces of "one  two" vanish at the break. In the
// anywhere mode spaces count like letters: width 50 gives "one t", "wo th", "ree". A width below
// one character still places one per line, so layout advances.
TEST_F(LabelTest, WrapsAtSpacesOrAnywhere) {
    // Fixed metrics at size 20: every character is 10 pixels wide.
    const WrapCase cases[] = {
        {"short", 0, false, {"short"}},
        {"one two three", 0, false, {"one two three"}},
        {"one two three", 70, false, {"one two", "three"}},
        {"one two three", 30, false, {"one", "two", "thr", "ee"}},
        {"one two three", 50, false, {"one", "two", "three"}},
        {"one  two", 30, false, {"one", "two"}},
        {"abcdefgh", 30, false, {"abc", "def", "gh"}},
        {"ab cdefgh", 30, false, {"ab", "cde", "fgh"}},
        {"first\nsecond line", 70, false, {"first", "second", "line"}},
        {"a\n\nb", 0, false, {"a", "", "b"}},
        {"one two three", 50, true, {"one t", "wo th", "ree"}},
        {"Xác nhận", 40, true, {"Xác ", "nhận"}},
        {"wide", 5, true, {"w", "i", "d", "e"}},
    };
    for (const auto& c : cases) {
        // A new label per row keeps the break mode and width of one case out of the next.
        RefPtr<Label> label = Label::CreateWithTTF(c.text, "font/font.otf", 20);
        label->SetLineBreakWithoutSpace(c.anywhere);
        label->SetDimensions(c.width, 0);
        EXPECT_EQ(LineTexts(*label), c.lines) << c.text << " in " << c.width;
    }
}

// "hello" is 5 characters of 10 pixels on one line of 20, hence 50 by 20.
TEST_F(LabelTest, ContentSizeFollowsTheTextOrTheDimensions) {
    RefPtr<Label> label = Label::CreateWithTTF("hello", "font/font.otf", 20);
    EXPECT_EQ(label->GetContentSize(), Size(50, 20));
    EXPECT_EQ(label->GetAnchorPoint(), Vec2(0.5f, 0.5f));
    label->SetString("hello world");
    EXPECT_EQ(label->GetContentSize(), Size(110, 20));
    // Six characters fit in 60, so the text wraps into two lines of 20. The reported width is the
    // one that was set, not the 50 of the longest line.
    label->SetDimensions(60, 0);
    EXPECT_EQ(label->GetContentSize(), Size(60, 40));
    // Empty text has no line and so no height, but the width that was set stays.
    label->SetString("");
    EXPECT_EQ(label->GetContentSize(), Size(60, 0));
}

// Line tops are measured upwards from the bottom of the box. Two lines of 20 at the bottom have
// their tops at 40 and 20; right alignment puts the 20-wide line at 100 - 20 = 80 and the 40-wide
// one at 100 - 40 = 60.
TEST_F(LabelTest, LinesAreAlignedInsideTheBox) {
    RefPtr<Label> label = Label::CreateWithTTF("ab\nabcd", "font/font.otf", 20, Size(100, 100),
                                               TextHAlignment::Right, TextVAlignment::Bottom);
    ASSERT_EQ(label->GetLines().size(), 2u);
    EXPECT_EQ(label->GetLines()[0].x, 80);
    EXPECT_EQ(label->GetLines()[0].top, 40);
    EXPECT_EQ(label->GetLines()[1].x, 60);
    EXPECT_EQ(label->GetLines()[1].top, 20);
    // Centred, the 40-high block spans 30 to 70, so the first top is 70, and the first line starts
    // at (100 - 20) / 2 = 40.
    label->SetAlignment(TextHAlignment::Center, TextVAlignment::Center);
    EXPECT_EQ(label->GetLines()[0].x, 40);
    EXPECT_EQ(label->GetLines()[0].top, 70);
    label->SetAlignment(TextHAlignment::Left, TextVAlignment::Top);
    EXPECT_EQ(label->GetLines()[1].x, 0);
    EXPECT_EQ(label->GetLines()[1].top, 80);
    // A box one pixel high (the toolkit's break-anywhere form): the text overflows, still aligned.
    label->SetDimensions(100, 1);
    EXPECT_EQ(label->GetContentSize(), Size(100, 1));
    EXPECT_EQ(label->GetLines()[0].top, 1);
}

// Indices count characters, not bytes: the accented letter takes more than one byte in UTF-8 but
// is one of 6 characters, so 0 to 5 are accepted.
TEST_F(LabelTest, LetterColoursCountCharactersAndIgnoreOutsideIndices) {
    RefPtr<Label> label = Label::CreateWithTTF("Xác ab", "font/font.otf", 20);
    EXPECT_EQ(label->GetStringLength(), 6u);
    EXPECT_TRUE(label->SetLetterColor(1, {255, 0, 0}));
    EXPECT_TRUE(label->SetLetterColor(5, {0, 255, 0}));
    EXPECT_FALSE(label->SetLetterColor(6, {0, 0, 255}));
    EXPECT_FALSE(label->SetLetterColor(-1, {0, 0, 255}));
    // The two refused calls must leave no entry behind.
    EXPECT_EQ(label->GetLetterColors().size(), 2u);
    EXPECT_EQ(label->GetLetterColors().at(1), Color3B(255, 0, 0));
    // New text drops the letter colours, so a caller has to set them again after changing the
    // string.
    label->SetString("new");
    EXPECT_TRUE(label->GetLetterColors().empty());
}

// Gives each test its own resource directory, with a font folder inside, and points the engine at
// it through an environment variable.
class BitmapLabelTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // File names are appended straight to this path, so it has to end in a separator.
        root_ = test_support::UniqueTestDir();
        ::system(("mkdir -p " + root_ + "font").c_str());
        ::setenv("LUMO24_RESOURCES", root_.c_str(), 1);
    }
    // The variable belongs to the whole process; left set, it would send later tests to this
    // directory.
    void TearDown() override {
        ::unsetenv("LUMO24_RESOURCES");
        EngineTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // label tries to read it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(root_ + file) << text; }

    std::string root_;
};

// Describes the glyphs '1' (id 49), '2' (id 50) and space (id 32), with a kerning of -2 for '1'
// followed by '2'. The final newline matters because another test appends more char lines.
const char* const kFont =
    "info face=\"Lumo Digits\" size=32 bold=0 italic=0 charset=\"\" unicode=1\n"
    "common lineHeight=40 base=30 scaleW=256 scaleH=256 pages=1 packed=0\n"
    "page id=0 file=\"digits.png\"\n"
    "chars count=3\n"
    "char id=49 x=0 y=0 width=10 height=30 xoffset=1 yoffset=2 xadvance=12 page=0 chnl=15\n"
    "char id=50 x=10 y=0 width=14 height=30 xoffset=0 yoffset=2 xadvance=16 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=49 second=50 amount=-2\n";

TEST_F(BitmapLabelTest, FntMetricsDriveTheLayout) {
    Write("font/digits.fnt", kFont);
    RefPtr<Label> label = Label::CreateWithBMFont("font/digits.fnt", "12");
    ASSERT_TRUE(label);
    const BitmapFont* font = label->GetBitmapFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetGlyphCount(), 3u);
    // The page name is resolved against the folder of the font file. The test writes no image, so
    // loading the metrics must not depend on one.
    EXPECT_EQ(font->GetPagePaths().at(0), root_ + "font/digits.png");
    EXPECT_EQ(font->FindGlyph('2')->rect, Rect(10, 0, 14, 30));
    EXPECT_EQ(label->GetContentSize(), Size(26, 40));  // 12 - 2 kerning + 16
    label->SetBMFontSize(16);                          // half the font's own size
    // 16 / 32 halves both measures: 26 becomes 13 and 40 becomes 20.
    EXPECT_EQ(label->GetContentSize(), Size(13, 20));
    // Zero returns to the font's own size. There "1 2 1" is 12 + 8 + 16 + 8 + 12 = 56 wide and
    // breaks at 40, while "1 2" takes 36; at half size the text would be 28 wide and stay on one
    // line.
    label->SetBMFontSize(0);
    label->SetMaxLineWidth(40);
    label->SetString("1 2 1");
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"1 2", "1"}));
}

// A glyph whose page number is no usable number (here far beyond any int) keeps its metrics but gets
// no page, so the renderer draws nothing for it instead of reading a page that is not there.
TEST_F(BitmapLabelTest, AGlyphWithAnUnusablePageHasNone) {
    // The added lines follow the kernings and exceed the declared count of 3, yet both glyphs must
    // load. They also leave out the offsets, which are therefore optional.
    Write("font/odd.fnt", std::string(kFont) +
                              "char id=51 x=0 y=0 width=4 height=4 xadvance=5 page=66666666666666\n"
                              "char id=52 x=0 y=0 width=4 height=4 xadvance=6 page=x\n");
    RefPtr<Label> label = Label::CreateWithBMFont("font/odd.fnt", "34");
    ASSERT_TRUE(label);
    const BitmapFont* font = label->GetBitmapFont();
    for (char32_t cp : {U'3', U'4'}) {
        ASSERT_NE(font->FindGlyph(cp), nullptr);
        EXPECT_EQ(font->FindGlyph(cp)->page, -1);
    }
    EXPECT_EQ(font->FindGlyph('1')->page, 0);
    // The advances still count without a page: 5 + 6 = 11.
    EXPECT_EQ(label->GetContentSize().width, 11);
}

TEST_F(BitmapLabelTest, MalformedFontFilesAreLoggedNotCrashed) {
    struct Case {
        const char* name;
        // A std::string rather than a C string, because the binary case contains zero bytes and
        // needs its explicit length of 8.
        std::string text;
        // A part of the message that must appear in the log.
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "no common line"},
        {"binary", std::string("BMF\3\1\0\0\0", 8), "binary"},
        {"no-common", "info size=32\nchar id=65 x=0 y=0 width=1 height=1 xadvance=1\n", "no common line"},
        {"zero-height", "common lineHeight=0 base=0\n", "lineHeight"},
        {"bad-number", "common lineHeight=abc\n", "lineHeight"},
        {"no-glyphs", "common lineHeight=10 base=8\n", "no glyphs"},
        {"char-missing-x", "common lineHeight=10\nchar id=65 y=0 width=1 height=1 xadvance=1\n",
         "malformed char"},
        {"negative-rect", "common lineHeight=10\nchar id=65 x=-4 y=0 width=1 height=1 xadvance=1\n",
         "malformed char"},
        {"huge-id", "common lineHeight=10\nchar id=99999999 x=0 y=0 width=1 height=1 xadvance=1\n",
         "malformed char"},
        {"open-quote", "info face=\"broken\ncommon lineHeight=10\n", "malformed fields"},
        {"page-without-file", "common lineHeight=10\npage id=0\n", "page line"},
    };
    for (const auto& c : cases) {
        // Capturing anew for each row keeps an earlier row's message from satisfying this check.
        test_support::LogCapture log;
        const std::string file = std::string("font/") + c.name + ".fnt";
        Write(file, c.text);
        EXPECT_FALSE(Label::CreateWithBMFont(file, "1")) << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name << ": " << ::testing::PrintToString(log.Lines());
    }
    test_support::LogCapture log;
    EXPECT_FALSE(Label::CreateWithBMFont("font/absent.fnt", "1"));
    EXPECT_TRUE(log.Contains("cannot open"));
    Write("font/digits.fnt", kFont);
    RefPtr<Label> label = Label::CreateWithBMFont("font/digits.fnt", "1");
    ASSERT_TRUE(label);
    // The loop above wrote empty.fnt, so the refusal comes from its content, not from a missing
    // file. A failed change must leave the label on its former font.
    EXPECT_FALSE(label->SetBMFontFilePath("font/empty.fnt"));
    EXPECT_EQ(label->GetFontFile(), "font/digits.fnt");
}

}  // namespace
