/*
 * Checks how FontCache finds a font file for a name, and how TtfTextMetrics measures text with the
 * result. A font below the resource root comes first, then the fallback font; when neither can be
 * opened, Get returns null and the metrics use fixed widths. The fixture keeps SDL_ttf running for
 * the whole suite and gives each test an empty resource folder.
 */
#include "platform/desktop/FontCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/FileUtils.h"
#include "support/EngineDriver.h"
#include "support/TempFolder.h"

namespace {

using desktop::FontCache;
using desktop::kDejaVuSansPath;

class FontCacheTest : public testing::Test {
protected:
    // Fonts can be opened only while SDL_ttf is running and must be closed before TTF_Quit. The
    // caches are locals of the tests, so they are gone by the time the suite is torn down.
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
    // Only the test's own folder: the build's generated fonts stay out of sight.
    void SetUp() override {
        engine::FileUtils::Instance().SetResourceRoot(resources_.Path());
        engine::FileUtils::Instance().SetDefaultResourceRoot("");
    }
    void TearDown() override {
        // FileUtils is shared by the process, so both roots are put back for the tests of other
        // suites.
        engine::FileUtils::Instance().SetResourceRoot("");
        engine::FileUtils::Instance().RestoreDefaultResourceRoot();
    }

    support::TempFolder resources_;
};

TEST_F(FontCacheTest, MissingFontFallsBackToDejaVuAndIsLoggedOnce) {
    test_support::LogCapture log;
    FontCache fonts;
    for (int i = 0; i < 3; ++i) {
        // Three sizes mean three separate requests, yet the log may hold a single line: a missing
        // font is reported by name, not by size.
        EXPECT_NE(fonts.Get("font/font.otf", 20 + i), nullptr);
    }
    EXPECT_EQ(fonts.ResolvedPath("font/font.otf"), kDejaVuSansPath);
    EXPECT_EQ(fonts.ResolvedPath("Arial"), kDejaVuSansPath);  // system font names: no file to look for
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("font/font.otf"));
}

TEST_F(FontCacheTest, FontOfTheResourcesIsUsedWhenPresent) {
    std::filesystem::create_directories(resources_.File("font"));
    // The file is the fallback font under another name, so only the resolved path can tell which
    // of the two was chosen.
    std::filesystem::copy_file(kDejaVuSansPath, resources_.File("font/font1.ttf"));
    FontCache fonts;
    EXPECT_EQ(fonts.ResolvedPath("font/font1.ttf"), resources_.File("font/font1.ttf"));
}

TEST_F(FontCacheTest, NoFontAtAllFallsBackToFixedMetrics) {
    test_support::LogCapture log;
    // The constructor argument takes the place of the DejaVu fallback, which leaves nothing to
    // open.
    auto fonts = std::make_shared<FontCache>("/nonexistent/font.ttf");
    EXPECT_EQ(fonts->Get("", 20), nullptr);
    desktop::TtfTextMetrics metrics(fonts);
    EXPECT_FLOAT_EQ(metrics.MeasureWidth("", 20, "abcd"),
                    engine::FixedTextMetrics().MeasureWidth("", 20, "abcd"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(FontCacheTest, MetricsGrowWithTextAndSize) {
    desktop::TtfTextMetrics metrics(std::make_shared<FontCache>());
    const float shortText = metrics.MeasureWidth("", 20, "Tiến");
    EXPECT_GT(shortText, 0);
    EXPECT_GT(metrics.MeasureWidth("", 20, "Tiến lên"), shortText);
    // Twice the size should give about twice the width; 1.8 leaves room for rounding.
    EXPECT_GT(metrics.MeasureWidth("", 40, "Tiến"), 1.8f * shortText);
    EXPECT_GT(metrics.LineHeight("", 20), 20);
    EXPECT_FLOAT_EQ(metrics.MeasureWidth("", 20, ""), 0);
}

}  // namespace
