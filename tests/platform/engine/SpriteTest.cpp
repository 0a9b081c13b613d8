/*
 * Checks picture loading, sprites, frame sheets, in-memory decoding and nine-slice boxes against
 * real files on disk. The fixture gives a test its own directory, points LUMO24_RESOURCES at it
 * and writes three pictures there, so a relative name such as gui/wide.png resolves to a file of
 * known size. Textures and sheet frames live in two singleton caches, which SetUp empties before a
 * test body runs. Tests of bad input look both at the result and at the log text, which they catch
 * with a LogCapture created before the failing call.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Image.h"
#include "platform/engine/ImageHeader.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/PropertyList.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/TextureCache.h"
#include "support/EngineDriver.h"

namespace {

using namespace engine;

// Writes a real picture file with SDL2_image: PNG, or JPEG when `jpeg` is set.
void WritePicture(const std::string& path, int width, int height, bool jpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // A fatal assertion returns from this helper alone, not from the SetUp that called it, so a
    // failed write is reported here while the test body still runs.
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
    const int result = jpeg ? IMG_SaveJPG(surface, path.c_str(), 90) : IMG_SavePNG(surface, path.c_str());
    // The surface is freed before the result is asserted, because a failing ASSERT returns at once
    // and would skip the release.
    SDL_FreeSurface(surface);
    ASSERT_EQ(result, 0) << IMG_GetError();
}

void WriteText(const std::string& path, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk when the caller goes on to load the file. Binary mode keeps the bytes exactly as given.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    // A file that cannot be opened gives an empty vector, not an error; callers first assert
    // something on the intact bytes or use files that SetUp wrote.
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class SpriteTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The names below are appended without a separator, so this path has to end in a slash.
        root_ = test_support::UniqueTestDir();
        ::system(("mkdir -p " + root_ + "gui").c_str());
        ::setenv("LUMO24_RESOURCES", root_.c_str(), 1);
        // Both caches outlive a single test. Without this, a frame loaded by an earlier test could
        // answer a lookup here, and the check for a frame count of zero after the malformed sheets
        // would depend on test order.
        TextureCache::Instance().RemoveAllTextures();
        SpriteFrameCache::Instance().RemoveSpriteFrames();
        // Width and height differ in these two pictures, so a reader that swapped the sides would
        // be noticed; the square sheet could not show that.
        WritePicture(root_ + "gui/wide.png", 37, 11, false);
        WritePicture(root_ + "gui/photo.jpg", 23, 17, true);
        WritePicture(root_ + "gui/sheet.png", 64, 64, false);
    }
    void TearDown() override {
        ::unsetenv("LUMO24_RESOURCES");
        EngineTest::TearDown();
    }

    std::string root_;
};

TEST_F(SpriteTest, TextureSizesComeFromRealPngAndJpegHeaders) {
    const RefPtr<Texture> png = TextureCache::Instance().AddImage("gui/wide.png");
    const RefPtr<Texture> jpg = TextureCache::Instance().AddImage("gui/photo.jpg");
    ASSERT_TRUE(png && jpg);
    EXPECT_EQ(png->GetContentSize(), Size(37, 11));
    EXPECT_EQ(jpg->GetContentSize(), Size(23, 17));
    // The texture reports the resolved path, resource directory included, not the relative name it
    // was asked for.
    EXPECT_EQ(png->GetPath(), root_ + "gui/wide.png");
    EXPECT_EQ(TextureCache::Instance().AddImage("gui/wide.png"), png);  // loaded once
}

TEST_F(SpriteTest, HeaderReaderRefusesTruncatedAndForeignBytes) {
    std::vector<uint8_t> png = ReadBytes(root_ + "gui/wide.png");
    std::vector<uint8_t> jpg = ReadBytes(root_ + "gui/photo.jpg");
    ImageSize size;
    // The intact PNG has to be readable first; otherwise the refusals below would prove nothing
    // about the damage.
    ASSERT_TRUE(ReadImageSize(png, size));
    // A PNG stores its width in bytes 16 to 19 and its height in bytes 20 to 23, so a cut after 20
    // bytes leaves a width without a height. The JPEG cut ends before the frame header that
    // carries the size. The GIF bytes are a proper signature of another format. In the last entry
    // the length is 1, but a JPEG segment length counts its own two bytes and so cannot be below
    // 2.
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        std::vector<uint8_t>(png.begin(), png.begin() + 20),
        std::vector<uint8_t>(jpg.begin(), jpg.begin() + 30),
        {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
        {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x01},  // a segment length below 2
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(ReadImageSize(bad[i], size)) << i;
    }
}

TEST_F(SpriteTest, SpriteFromFileOrSubRectangle) {
    RefPtr<Sprite> whole = Sprite::Create("gui/wide.png");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->GetContentSize(), Size(37, 11));
    EXPECT_EQ(whole->GetAnchorPoint(), Vec2(0.5f, 0.5f));
    // The content size follows the rectangle, not the texture: one column of the 37 pixel wide
    // picture gives a sprite of 1 by 11.
    RefPtr<Sprite> part = Sprite::Create("gui/wide.png", Rect(30, 0, 1, 11));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetContentSize(), Size(1, 11));
    EXPECT_EQ(part->GetTextureRect(), Rect(30, 0, 1, 11));
}

TEST_F(SpriteTest, SetTextureResetsTheRectangleToTheWholeTexture) {
    // Starting from a 5 by 5 cut makes a rectangle left over from the old texture visible after
    // the change.
    RefPtr<Sprite> sprite = Sprite::Create("gui/wide.png", Rect(0, 0, 5, 5));
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->SetTexture("gui/photo.jpg"));
    EXPECT_EQ(sprite->GetTextureRect(), Rect(0, 0, 23, 17));
    EXPECT_EQ(sprite->GetContentSize(), Size(23, 17));
    // The overload that takes a texture must reset the size just as the one that takes a file name
    // does.
    sprite->SetTexture(TextureCache::Instance().AddImage("gui/wide.png"));
    EXPECT_EQ(sprite->GetContentSize(), Size(37, 11));
}

TEST_F(SpriteTest, MissingPicturesAreReportedNotCrashed) {
    test_support::LogCapture log;
    EXPECT_FALSE(Sprite::Create("gui/nothing.png"));
    RefPtr<Sprite> sprite = Sprite::Create("gui/wide.png");
    // A failed change leaves the sprite as it was, still showing the 37 by 11 picture.
    EXPECT_FALSE(sprite->SetTexture("gui/nothing.png"));
    EXPECT_EQ(sprite->GetContentSize(), Size(37, 11));
    // This file exists and has a picture's name, so the failure has to come from its contents,
    // unlike gui/nothing.png, which cannot be opened at all.
    WriteText(root_ + "gui/fake.png", "not a picture");
    EXPECT_FALSE(Sprite::Create("gui/fake.png"));
    EXPECT_TRUE(log.Contains("gui/nothing.png"));
    EXPECT_TRUE(log.Contains("gui/fake.png"));
}

// A format 2 sheet with the geometry strings in two spellings: the first frame has none of the
// spaces that the second puts inside its braces, and the second also leaves out sourceColorRect.
// Both must load. The picture is named in the metadata, without a directory.
const char* const kSheetFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>card_back.png</key>
    <dict>
      <key>frame</key><string>{{2,4},{20,30}}</string>
      <key>offset</key><string>{1,-2}</string>
      <key>rotated</key><true/>
      <key>sourceColorRect</key><string>{{0,0},{20,30}}</string>
      <key>sourceSize</key><string>{24,36}</string>
    </dict>
    <key>card_front.png</key>
    <dict>
      <key>frame</key><string>{ {30, 0}, {20, 30} }</string>
      <key>offset</key><string>{0, 0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{ 20, 30 }</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict>
</plist>
)";

TEST_F(SpriteTest, SheetFramesKeepRectOffsetRotationAndSourceSize) {
    WriteText(root_ + "gui/cards.plist", kSheetFormat2);
    ASSERT_TRUE(SpriteFrameCache::Instance().AddSpriteFramesWithFile("gui/cards.plist"));
    SpriteFrame* back = SpriteFrameCache::Instance().GetSpriteFrameByName("card_back.png");
    ASSERT_NE(back, nullptr);
    // The rectangle of a rotated frame is kept as the sheet writes it, 20 by 30, with the sides
    // not exchanged; the rotation is reported separately.
    EXPECT_EQ(back->GetRect(), Rect(2, 4, 20, 30));
    EXPECT_TRUE(back->IsRotated());
    EXPECT_EQ(back->GetOffset(), Vec2(1, -2));
    EXPECT_EQ(back->GetOriginalSize(), Size(24, 36));
    // The name sheet.png is looked up beside the sheet, so gui/cards.plist leads to gui/sheet.png.
    EXPECT_EQ(back->GetTexture()->GetPath(), root_ + "gui/sheet.png");

    RefPtr<Sprite> sprite = Sprite::CreateWithSpriteFrameName("card_back.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetContentSize(), Size(24, 36));
    // The trimmed picture is centred in its source size and then moved by the offset: x is (24 -
    // 20) / 2 + 1 = 3 and y is (36 - 30) / 2 - 2 = 1.
    EXPECT_EQ(sprite->GetQuadRect(), Rect(3, 1, 20, 30));
    SpriteFrame* front = SpriteFrameCache::Instance().GetSpriteFrameByName("card_front.png");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetRect(), Rect(30, 0, 20, 30));
    EXPECT_FALSE(front->IsRotated());
    // Changing the frame must replace the source size too, so the sprite goes from 24 by 36 to 20
    // by 30.
    sprite->SetSpriteFrame(front);
    EXPECT_EQ(sprite->GetContentSize(), Size(20, 30));
}

TEST_F(SpriteTest, SheetFormat3AndAnExplicitTexture) {
    // Format 3 uses other key names for the same values, such as textureRect for frame. The
    // metadata names no picture here, so the texture has to come from the second argument, which
    // the 37 by 11 size confirms.
    WriteText(root_ + "gui/pieces.plist", R"(<plist><dict><key>frames</key><dict>
        <key>king.png</key><dict>
          <key>textureRect</key><string>{{10,12},{8,9}}</string>
          <key>spriteOffset</key><string>{0,0}</string>
          <key>textureRotated</key><false/>
          <key>spriteSourceSize</key><string>{8,9}</string>
        </dict></dict>
        <key>metadata</key><dict><key>format</key><integer>3</integer></dict></dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::Instance().AddSpriteFramesWithFile("gui/pieces.plist", "gui/wide.png"));
    SpriteFrame* king = SpriteFrameCache::Instance().GetSpriteFrameByName("king.png");
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->GetRect(), Rect(10, 12, 8, 9));
    EXPECT_EQ(king->GetTexture()->GetContentSize(), Size(37, 11));
}

// A format number no sheet writer uses, even one beyond the int range, reads the frames as format 2.
TEST_F(SpriteTest, AnUnknownSheetFormatReadsAsFormat2) {
    // In C++ converting a floating value outside the int range to int is undefined, so the two
    // huge numbers must be dealt with before any such conversion. 7 and -3 fit an int but stand
    // for no known format.
    for (const char* format : {"1e300", "-1e300", "7", "-3"}) {
        SCOPED_TRACE(format);
        // Each pass loads a frame called a.png; one left from the previous pass would satisfy the
        // lookup even if this sheet had loaded nothing.
        SpriteFrameCache::Instance().RemoveSpriteFrames();
        WriteText(root_ + "gui/odd.plist",
                  std::string("<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key>"
                              "<string>{{1,2},{3,4}}</string></dict></dict><key>metadata</key><dict>"
                              "<key>format</key><real>") +
                      format + "</real></dict></dict></plist>");
        ASSERT_TRUE(SpriteFrameCache::Instance().AddSpriteFramesWithFile("gui/odd.plist", "gui/wide.png"));
        SpriteFrame* frame = SpriteFrameCache::Instance().GetSpriteFrameByName("a.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetRect(), Rect(1, 2, 3, 4));
    }
}

// The XML parser recurses per element: a sheet nested a million levels deep is refused before it
// runs out of stack, while the nesting a real sheet has still loads.
TEST_F(SpriteTest, ADeeplyNestedSheetIsRefusedBeforeParsing) {
    std::string deep = "<plist>";
    for (int i = 0; i < 1000000; ++i) {
        deep += "<array>";
    }
    WriteText(root_ + "gui/deep.plist", deep);
    test_support::LogCapture log;
    EXPECT_FALSE(SpriteFrameCache::Instance().AddSpriteFramesWithFile("gui/deep.plist", "gui/wide.png"));
    // None of the arrays is closed, so a parser that got to run would complain about malformed
    // XML. Finding this message instead shows that the depth was checked first.
    EXPECT_TRUE(log.Contains("nested too deeply"));

    // Tag-like text in a comment, an attribute value or a CDATA section is not an element. The
    // parsed root is the outer array, which holds one array, which in turn holds one string.
    PropertyList list;
    std::string error;
    ASSERT_TRUE(
        PropertyList::Parse("<plist><!-- <a><a><a> --><array><array><string a=\"<b>\">x</string>"
                            "</array><![CDATA[<c><c>]]></array></plist>",
                            list, error))
        << error;
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].items.size(), 1u);
}

TEST_F(SpriteTest, MalformedSheetsLoadNothingAndSayWhy) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // Each text is broken in one way, and the reason is a fragment that the log must contain. In
    // bad-frame the size {3} lacks its second number; missing-texture has a valid, empty frames
    // dictionary so that loading gets as far as the picture.
    const Case cases[] = {
        {"not-xml", "this is { not xml", "not well-formed XML"},
        {"truncated", "<plist><dict><key>frames</key><dict><key>a</key><dict>", "not well-formed XML"},
        {"no-plist", "<dict/>", "no <plist>"},
        {"no-frames", "<plist><dict><key>other</key><string>x</string></dict></plist>", "no \"frames\""},
        {"frames-not-dict", "<plist><dict><key>frames</key><string>x</string></dict></plist>",
         "no \"frames\""},
        {"bad-frame",
         "<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{1,2},{3}}"
         "</string></dict></dict></dict></plist>",
         "malformed"},
        {"unknown-tag", "<plist><dict><key>frames</key><blob/></dict></plist>", "unknown element"},
        {"missing-texture",
         "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>textureFileName</key>"
         "<string>none.png</string></dict></dict></plist>",
         "texture"},
    };
    for (const auto& c : cases) {
        // A fresh capture per case keeps the message of one case from satisfying the next; the
        // first two expect the same words.
        test_support::LogCapture log;
        const std::string file = std::string("gui/") + c.name + ".plist";
        WriteText(root_ + file, c.text);
        // The other cases are given gui/sheet.png, which exists, so a missing picture cannot be
        // the cause of their failure.
        const bool ownTexture = std::string(c.name) == "missing-texture";
        EXPECT_FALSE(
            SpriteFrameCache::Instance().AddSpriteFramesWithFile(file, ownTexture ? "" : "gui/sheet.png"))
            << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name << ": " << ::testing::PrintToString(log.Lines());
    }
    test_support::LogCapture log;
    EXPECT_FALSE(SpriteFrameCache::Instance().AddSpriteFramesWithFile("gui/absent.plist"));
    EXPECT_TRUE(log.Contains("cannot open"));
    // The count covers the whole test: a sheet that fails halfway must not leave behind the frames
    // it had already read.
    EXPECT_EQ(SpriteFrameCache::Instance().GetFrameCount(), 0u);
}

TEST_F(SpriteTest, PicturesDecodeFromMemoryAndBadBytesFailCleanly) {
    Image image;
    ASSERT_TRUE(image.DecodeFromMemory(ReadBytes(root_ + "gui/photo.jpg")));
    EXPECT_EQ(image.GetWidth(), 23);
    EXPECT_EQ(image.GetHeight(), 17);
    // Decoded pixels take four bytes each with no padding between rows, even for a JPEG, which has
    // no alpha: 23 * 17 * 4 = 1564.
    EXPECT_EQ(image.GetPixels().size(), 23u * 17u * 4u);
    RefPtr<Texture> texture = Texture::CreateWithImage(image);
    ASSERT_TRUE(texture);
    RefPtr<Sprite> avatar = Sprite::Create("gui/wide.png");
    avatar->SetTexture(texture);
    EXPECT_EQ(avatar->GetContentSize(), Size(23, 17));

    test_support::LogCapture log;
    std::vector<uint8_t> png = ReadBytes(root_ + "gui/wide.png");
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'<', 'h', 't', 'm', 'l', '>'},
        std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 3),
    };
    for (const auto& bytes : bad) {
        // The image still holds the JPEG when the first bad input arrives, so being empty
        // afterwards means that a failed decode discards the old picture.
        EXPECT_FALSE(image.DecodeFromMemory(bytes));
        EXPECT_TRUE(image.IsEmpty());
    }
    // The image is empty after the loop, and an empty image yields no texture.
    EXPECT_FALSE(Texture::CreateWithImage(image));
    EXPECT_TRUE(log.Contains("Image::DecodeFromMemory"));
}

// Bytes from the web: only raster picture formats are decoded, and a header's hostile size is refused
// before the decoder allocates for it.
TEST_F(SpriteTest, DecodingRefusesOtherFormatsAndHugeSizes) {
    Image image;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const std::string bmpPath = root_ + "gui/small.bmp";
    ASSERT_EQ(SDL_SaveBMP(surface, bmpPath.c_str()), 0);
    SDL_FreeSurface(surface);
    // BMP is among the accepted formats, and the picture loaded here also gives the refusals below
    // something to clear.
    ASSERT_TRUE(image.DecodeFromMemory(ReadBytes(bmpPath)));
    EXPECT_EQ(image.GetWidth(), 5);

    const std::vector<uint8_t> png = ReadBytes(root_ + "gui/wide.png");
    // Overwrites the big-endian width and height in a copy of the PNG; 40000, for instance,
    // becomes the bytes 00 00 9c 40. The header chunk's checksum is left as it was.
    const auto withSize = [&png](uint32_t w, uint32_t h) {
        std::vector<uint8_t> bytes = png;
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
            bytes[20 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
        }
        return bytes;
    };
    // SDL_image can read SVG as well, so this text has to be turned away by its format before the
    // library sees it.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect/>";
    const std::vector<std::vector<uint8_t>> refused = {
        std::vector<uint8_t>(svg.begin(), svg.end()),
        withSize(40000, 40000),  // beyond what the header reader accepts
        withSize(16384, 16384),  // each side fits, the pixel count does not
    };
    for (const auto& bytes : refused) {
        test_support::LogCapture log;
        EXPECT_FALSE(image.DecodeFromMemory(bytes));
        EXPECT_TRUE(image.IsEmpty());
        // The stale checksum could make the decoder fail by itself, so a false result is not
        // enough; the message shows that the check ahead of the decoder stopped it. 16384 * 16384
        // is 268435456 pixels, or 1 GiB at four bytes each.
        EXPECT_TRUE(log.Contains("refused") || log.Contains("not a PNG"))
            << ::testing::PrintToString(log.Lines());
    }
}

TEST_F(SpriteTest, NineSliceDefaultsToThirdsAndStretchesToItsSize) {
    RefPtr<NineSliceSprite> box = NineSliceSprite::Create("gui/sheet.png");
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->GetInsets().left, 64.0f / 3);
    box->SetPreferredSize({300, 200});
    EXPECT_EQ(box->GetContentSize(), Size(300, 200));
    // Stretching changes the content size, while the original size stays that of the picture.
    EXPECT_EQ(box->GetOriginalSize(), Size(64, 64));
    // The rectangle marks the stretching centre, and the insets are what remains around it: right
    // is 64 - 10 - 4 = 50 and bottom is 64 - 20 - 4 = 40.
    RefPtr<NineSliceSprite> capped = NineSliceSprite::Create("gui/sheet.png", Rect(10, 20, 4, 4));
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->GetInsets().left, 10);
    EXPECT_EQ(capped->GetInsets().top, 20);
    EXPECT_EQ(capped->GetInsets().right, 50);
    EXPECT_EQ(capped->GetInsets().bottom, 40);
}

}  // namespace
