#include "platform/desktop/SdlRenderer.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "RenderFixture.h"
#include "platform/engine/ClippingNode.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TextureCache.h"

namespace desktop_test {
namespace {

using engine::Vec2;

const SDL_Color kRed{255, 0, 0, 255};
const SDL_Color kGreen{0, 255, 0, 255};
const SDL_Color kBlue{0, 0, 255, 255};
const SDL_Color kYellow{255, 255, 0, 255};
const SDL_Color kMagenta{255, 0, 255, 255};

bool IsLit(SDL_Color c) {
    return c.r > 100 && c.g > 100 && c.b > 100;
}

// The scene of the acceptance picture: a Vietnamese text, a nine-slice box, a rotated sprite, a
// picture in a circular clip and a quarter-full progress ring, each checked where it must and must not
// have drawn.
TEST_F(RenderTest, SceneOfEveryKindLandsWhereItsNodesAre) {
    auto label = engine::Label::CreateWithSystemFont("Tiến lên miền nam", "", 32);
    label->SetAnchorPoint({0, 0});
    label->SetPosition(20, 330);
    GetScene().AddChild(label.get());

    // Red border of 8 pixels around a green centre, stretched to 200 x 100.
    const std::string boxFile = MakePicture(
        "box.png", 30, 30, [](int x, int y) { return x < 8 || y < 8 || x >= 22 || y >= 22 ? kRed : kGreen; });
    auto box = engine::NineSliceSprite::Create(boxFile, engine::Rect(8, 8, 14, 14));
    ASSERT_TRUE(box);
    box->SetAnchorPoint({0, 0});
    box->SetPreferredSize({200, 100});
    box->SetPosition(20, 40);
    GetScene().AddChild(box.get());

    auto arrow = engine::Sprite::Create(MakeSolidPicture("arrow.png", 80, 20, kBlue));
    ASSERT_TRUE(arrow);
    arrow->SetPosition(300, 100);
    arrow->SetRotation(90);
    GetScene().AddChild(arrow.get());

    auto circle = engine::DrawNode::Create();
    circle->DrawSolidCircle({0, 0}, 40, engine::Color4F(1, 1, 1, 1));
    auto clip = engine::ClippingNode::Create(circle.get());
    clip->SetPosition(450, 280);
    auto face = engine::Sprite::Create(MakeSolidPicture("face.png", 100, 100, kYellow));
    ASSERT_TRUE(face);
    clip->AddChild(face.get());
    GetScene().AddChild(clip.get());

    auto ring = engine::ProgressTimer::Create(
        engine::Sprite::Create(MakeSolidPicture("ring.png", 80, 80, kMagenta)).get());
    ASSERT_TRUE(ring);
    ring->SetType(engine::ProgressTimer::Type::Radial);
    ring->SetPercentage(25);
    ring->SetPosition(450, 100);
    GetScene().AddChild(ring.get());

    const auto picture = DrawAndCapture("desktop-render-scene.png");
    ASSERT_TRUE(picture->IsLoaded());
    ASSERT_EQ(picture->Width(), kWidth);

    // Text: lit pixels inside the label's box, reaching its right end (the metrics and the drawing
    // agree), and none beyond it.
    const engine::Size text = label->GetContentSize();
    ASSERT_GT(text.width, 200);
    const int x0 = 20;
    const int x1 = 20 + static_cast<int>(text.width);
    const int y0 = 330;
    const int y1 = 330 + static_cast<int>(text.height);
    EXPECT_GT(picture->Count(x0, y0, x1, y1, IsLit), 300);
    EXPECT_GT(picture->Count(x1 - 20, y0, x1, y1, IsLit), 10);
    EXPECT_EQ(picture->Count(x1 + 2, y0, x1 + 40, y1, IsLit), 0);
    EXPECT_EQ(picture->Count(0, y1 + 2, kWidth, kHeight, IsLit), 0);

    // Nine-slice: corners and edges keep 8 pixels, the centre stretches.
    EXPECT_TRUE(Near(picture->At(22, 42), 255, 0, 0));    // bottom-left corner
    EXPECT_TRUE(Near(picture->At(216, 136), 255, 0, 0));  // top-right corner
    EXPECT_TRUE(Near(picture->At(23, 90), 255, 0, 0));    // left edge, halfway up
    EXPECT_TRUE(Near(picture->At(30, 90), 0, 255, 0));    // just past the 8-pixel edge: centre
    EXPECT_TRUE(Near(picture->At(120, 90), 0, 255, 0));
    EXPECT_TRUE(Near(picture->At(120, 136), 255, 0, 0));  // top edge
    EXPECT_TRUE(IsBackground(picture->At(222, 90)));

    // Rotated sprite: 80 x 20 turned upright around its centre.
    EXPECT_TRUE(Near(picture->At(300, 135), 0, 0, 255));
    EXPECT_TRUE(Near(picture->At(300, 65), 0, 0, 255));
    EXPECT_TRUE(IsBackground(picture->At(330, 100)));
    EXPECT_TRUE(IsBackground(picture->At(270, 100)));

    // Circular clip: yellow inside the circle, nothing of the 100 x 100 square outside it.
    int inside = 0;
    int leaked = 0;
    for (int y = 280 - 50; y < 280 + 50; ++y) {
        for (int x = 450 - 50; x < 450 + 50; ++x) {
            const float d = std::hypot(x + 0.5f - 450, y + 0.5f - 280);
            const SDL_Color c = picture->At(x, y);
            if (d < 38) {
                inside += Near(c, 255, 255, 0) ? 1 : 0;
            } else if (d > 42) {
                leaked += IsBackground(c) ? 0 : 1;
            }
        }
    }
    EXPECT_GT(inside, 4000);
    EXPECT_EQ(leaked, 0);

    // Progress ring at 25 %: only the top-right quarter, swept clockwise from 12 o'clock.
    EXPECT_TRUE(Near(picture->At(470, 120), 255, 0, 255));
    EXPECT_TRUE(IsBackground(picture->At(430, 120)));
    EXPECT_TRUE(IsBackground(picture->At(470, 80)));
    EXPECT_TRUE(IsBackground(picture->At(430, 80)));
}

// A rectangle stencil clips to the pixel: the usual invisible sprite cut to a strip.
TEST_F(RenderTest, RectangleStencilClipsExactly) {
    auto strip = engine::Sprite::Create();
    strip->SetTextureRect(engine::Rect(0, 0, 100, 40));
    strip->SetAnchorPoint({0, 0});
    strip->SetOpacity(0);
    auto clip = engine::ClippingNode::Create(strip.get());
    clip->SetPosition(50, 60);
    auto fill = engine::LayerColor::Create(engine::Color4B(255, 255, 255, 255), {300, 300});
    fill->SetPosition(-100, -100);
    clip->AddChild(fill.get());
    GetScene().AddChild(clip.get());

    const auto picture = DrawAndCapture("desktop-render-rect-clip.png");
    EXPECT_EQ(picture->Count(50, 60, 150, 100, IsLit), 100 * 40);
    EXPECT_EQ(picture->Count(0, 0, kWidth, kHeight, IsLit), 100 * 40);
}

// Colour, opacity, flip squash, bar progress and drawing-node segments in one frame.
TEST_F(RenderTest, TintOpacitySquashBarAndSegment) {
    const std::string white = MakeSolidPicture("white.png", 40, 40, SDL_Color{255, 255, 255, 255});
    auto tinted = engine::Sprite::Create(white);
    tinted->SetColor(engine::Color3B(255, 0, 0));
    tinted->SetOpacity(128);
    tinted->SetPosition(50, 50);
    GetScene().AddChild(tinted.get());

    auto squashed = engine::Sprite::Create(white);
    squashed->SetScale(2);  // 80 x 80, squashed to 40 wide around its centre
    squashed->SetFlipSquash(0.5f);
    squashed->SetPosition(200, 60);
    GetScene().AddChild(squashed.get());

    auto bar = engine::ProgressTimer::Create(engine::Sprite::Create(white).get());
    bar->SetType(engine::ProgressTimer::Type::Bar);
    bar->SetMidpoint({0, 0});
    bar->SetBarChangeRate({1, 0});
    bar->SetPercentage(50);
    bar->SetPosition(350, 60);
    GetScene().AddChild(bar.get());

    auto line = engine::DrawNode::Create();
    line->DrawSegment({450, 200}, {550, 200}, 5, engine::Color4F(0, 1, 0, 1));
    GetScene().AddChild(line.get());

    const auto picture = DrawAndCapture("desktop-render-tint.png");
    EXPECT_TRUE(Near(picture->At(50, 50), 128, 0, 0, 3));
    EXPECT_TRUE(IsLit(picture->At(185, 60)));
    EXPECT_TRUE(IsLit(picture->At(215, 60)));
    EXPECT_TRUE(IsBackground(picture->At(225, 60)));
    EXPECT_TRUE(IsBackground(picture->At(175, 60)));
    EXPECT_TRUE(IsLit(picture->At(335, 60)));  // the left half of the bar
    EXPECT_TRUE(IsBackground(picture->At(365, 60)));
    EXPECT_TRUE(Near(picture->At(500, 203), 0, 255, 0));
    EXPECT_TRUE(Near(picture->At(553, 200), 0, 255, 0));  // round end beyond the end point
    EXPECT_TRUE(IsBackground(picture->At(500, 207)));
}

// A picture that cannot be loaded shows as a framed box of the layout's size, logged once.
TEST_F(RenderTest, MissingPictureIsAFramedPlaceholderLoggedOnce) {
    test_support::LogCapture log;
    auto texture = engine::Texture::CreateForFile("/nonexistent/gui/missing_card.png", 60, 80);
    auto sprite = engine::Sprite::CreateWithTexture(texture);
    ASSERT_TRUE(sprite);
    sprite->SetAnchorPoint({0, 0});
    sprite->SetPosition(100, 100);
    GetScene().AddChild(sprite.get());

    test_support::RunFrames(3);
    const auto picture = DrawAndCapture("desktop-render-placeholder.png");
    int lines = 0;
    for (const std::string& line : log.Lines()) {
        lines += line.find("missing_card.png") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Near(picture->At(100, 140), 210, 210, 220));   // left frame
    EXPECT_TRUE(Near(picture->At(159, 140), 210, 210, 220));   // right frame
    EXPECT_FALSE(IsBackground(picture->At(110, 110)));         // the box's fill
    EXPECT_GT(picture->Count(104, 130, 156, 150, IsLit), 20);  // the file name
    EXPECT_TRUE(IsBackground(picture->At(162, 140)));
}

// On the desktop a picture file that is not there still gives a sprite: a placeholder of the default
// size, reported once however often it is used.
TEST_F(RenderTest, MissingPictureFilesBecomePlaceholdersWhenTheHostDraws) {
    engine::TextureCache::Instance().SetPlaceholdersForMissingFiles(true);
    test_support::LogCapture log;
    auto first = engine::Sprite::Create("gui/no_such_button.png");
    auto second = engine::Sprite::Create("gui/no_such_button.png");
    engine::TextureCache::Instance().SetPlaceholdersForMissingFiles(false);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->GetContentSize().width, engine::TextureCache::kPlaceholderSize);
    first->SetAnchorPoint({0, 0});
    first->SetPosition(100, 100);
    GetScene().AddChild(first.get());

    const auto picture = DrawAndCapture("desktop-render-missing-file.png");
    int lines = 0;
    for (const std::string& line : log.Lines()) {
        lines += line.find("no_such_button.png") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Near(picture->At(100, 150), 210, 210, 220));  // left frame
    EXPECT_FALSE(IsBackground(picture->At(110, 110)));        // the box's fill
    EXPECT_FALSE(engine::Sprite::Create("gui/no_such_button_either.png")) << "off again: missing is null";
    engine::TextureCache::Instance().RemoveAllTextures();
}

// Pictures drawn at one size frame after frame are stretched once and reused: the frames must not
// change when that starts.
TEST_F(RenderTest, StretchedPicturesLookTheSameOnceCopiesAreReused) {
    const std::string boxFile = MakePicture("gradient.png", 30, 30, [](int x, int y) {
        return SDL_Color{static_cast<Uint8>(x * 8), static_cast<Uint8>(y * 8), 128,
                         static_cast<Uint8>(100 + x * 5)};
    });
    auto box = engine::NineSliceSprite::Create(boxFile, engine::Rect(7, 7, 16, 16));
    box->SetPreferredSize({333, 157});
    box->SetPosition(200, 150);
    GetScene().AddChild(box.get());
    auto card = engine::Sprite::Create(boxFile);
    card->SetScale(2.7f, 1.9f);
    card->SetPosition(500, 300);
    GetScene().AddChild(card.get());

    const auto first = DrawAndCapture("desktop-render-stretch-1.png");
    EXPECT_EQ(renderer_->GetScaledCopyCount(), 0u);
    test_support::RunFrames(2);
    EXPECT_GT(renderer_->GetScaledCopyCount(), 5u);  // the card and the stretched parts of the box
    const auto later = DrawAndCapture("desktop-render-stretch-3.png");
    int different = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            different +=
                Near(first->At(x, y), later->At(x, y).r, later->At(x, y).g, later->At(x, y).b, 2) ? 0 : 1;
        }
    }
    EXPECT_EQ(different, 0);
}

// Bitmap-font glyphs come from the page picture at the font's metrics; letter colours apply per glyph,
// for bitmap and TrueType labels alike.
TEST_F(RenderTest, BitmapFontGlyphsAndLetterColours) {
    MakeSolidPicture("page.png", 16, 16, SDL_Color{255, 255, 255, 255});
    std::FILE* fnt = std::fopen(folder_.File("digits.fnt").c_str(), "w");
    ASSERT_NE(fnt, nullptr);
    std::fputs(
        "info face=\"t\" size=16\ncommon lineHeight=16 base=13 scaleW=16 scaleH=16 pages=1\n"
        "page id=0 file=\"page.png\"\nchars count=1\n"
        "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=12 page=0\n",
        fnt);
    std::fclose(fnt);
    auto bitmap = engine::Label::CreateWithBMFont(folder_.File("digits.fnt"), "AAA");
    ASSERT_TRUE(bitmap);
    bitmap->SetAnchorPoint({0, 0});
    bitmap->SetPosition(100, 100);
    bitmap->SetLetterColor(1, engine::Color3B(255, 0, 0));
    GetScene().AddChild(bitmap.get());

    auto text = engine::Label::CreateWithSystemFont("HHHH", "", 40);
    text->SetAnchorPoint({0, 0});
    text->SetPosition(100, 200);
    text->SetLetterColor(0, engine::Color3B(0, 0, 255));
    GetScene().AddChild(text.get());

    const auto picture = DrawAndCapture("desktop-render-letters.png");
    // Glyph i covers x from 100 + 12 i + 1 for 10 pixels and y from 102 to 114 (12 high, 2 below the top).
    EXPECT_TRUE(Near(picture->At(106, 108), 255, 255, 255));
    EXPECT_TRUE(Near(picture->At(118, 108), 255, 0, 0));
    EXPECT_TRUE(Near(picture->At(130, 108), 255, 255, 255));
    EXPECT_TRUE(IsBackground(picture->At(111, 108)));  // between two glyphs
    EXPECT_TRUE(IsBackground(picture->At(106, 115)));  // above the glyph's top
    EXPECT_TRUE(IsBackground(picture->At(106, 101)));  // below its bottom

    const float letter = text->GetContentSize().width / 4;
    const int y0 = 200;
    const int y1 = 200 + static_cast<int>(text->GetContentSize().height);
    auto blue = [](SDL_Color c) { return c.b > 150 && c.r < 60 && c.g < 60; };
    auto white = [](SDL_Color c) { return c.r > 150 && c.g > 150 && c.b > 150; };
    EXPECT_GT(picture->Count(100, y0, 100 + static_cast<int>(letter), y1, blue), 40);
    EXPECT_EQ(picture->Count(100, y0, 100 + static_cast<int>(letter), y1, white), 0);
    EXPECT_GT(
        picture->Count(100 + static_cast<int>(letter), y0, 100 + static_cast<int>(4 * letter), y1, white),
        120);
    EXPECT_EQ(picture->Count(100 + static_cast<int>(letter) + 1, y0, kWidth, y1, blue), 0);
}

// An edit box clips its text to its own rectangle.
TEST_F(RenderTest, EditBoxShowsItsTextOnlyInsideItself) {
    auto box = engine::EditBox::Create({150, 40}, "");
    box->SetFont("", 30);
    box->SetText("Một dòng chữ rất dài không vừa ô");
    box->SetPosition(100, 100);
    GetScene().AddChild(box.get());

    const auto picture = DrawAndCapture("desktop-render-editbox.png");
    EXPECT_GT(picture->Count(100, 100, 250, 140, IsLit), 100);
    EXPECT_EQ(picture->Count(250, 90, kWidth, 150, IsLit), 0);
    EXPECT_EQ(picture->Count(0, 90, 100, 150, IsLit), 0);
}

// A round clip inside a rectangular one (an avatar in a scrolled list): only what both let through
// shows; an inverted round clip shows only what lies outside its circle.
TEST_F(RenderTest, NestedAndInvertedClips) {
    auto strip = engine::Sprite::Create();
    strip->SetTextureRect(engine::Rect(0, 0, 200, 100));
    strip->SetAnchorPoint({0, 0});
    auto outer = engine::ClippingNode::Create(strip.get());
    outer->SetPosition(50, 50);
    GetScene().AddChild(outer.get());
    auto circle = engine::DrawNode::Create();
    circle->DrawSolidCircle({0, 0}, 40, engine::Color4F(1, 1, 1, 1));
    auto inner = engine::ClippingNode::Create(circle.get());
    inner->SetPosition(100, 90);  // the circle reaches 30 pixels above the strip
    outer->AddChild(inner.get());
    inner->AddChild(engine::LayerColor::Create(engine::Color4B(255, 255, 255, 255), {100, 100}).get());
    inner->GetChildren().back()->SetPosition(-50, -50);

    auto hole = engine::DrawNode::Create();
    hole->DrawSolidCircle({0, 0}, 30, engine::Color4F(1, 1, 1, 1));
    auto inverted = engine::ClippingNode::Create(hole.get());
    inverted->SetInverted(true);
    inverted->SetPosition(450, 250);
    auto fill = engine::LayerColor::Create(engine::Color4B(0, 255, 0, 255), {100, 100});
    fill->SetPosition(-50, -50);
    inverted->AddChild(fill.get());
    GetScene().AddChild(inverted.get());

    const auto picture = DrawAndCapture("desktop-render-nested-clips.png");
    EXPECT_TRUE(IsLit(picture->At(150, 140)));         // in the circle and the strip
    EXPECT_TRUE(IsBackground(picture->At(150, 160)));  // in the circle, above the strip
    EXPECT_TRUE(IsBackground(picture->At(105, 95)));   // in the strip, outside the circle
    EXPECT_EQ(picture->Count(0, 151, kWidth, 200, IsLit), 0);
    EXPECT_TRUE(IsBackground(picture->At(450, 250)));     // the hole
    EXPECT_TRUE(Near(picture->At(410, 210), 0, 255, 0));  // a corner, outside the hole
    EXPECT_TRUE(IsBackground(picture->At(390, 250)));     // outside the filled square
}

// Pictures that arrive as bytes (downloaded avatars) are drawn from their pixels.
TEST_F(RenderTest, PictureDecodedFromBytesIsDrawn) {
    const std::string file = MakeSolidPicture("avatar.png", 20, 10, SDL_Color{10, 200, 30, 255});
    std::FILE* in = std::fopen(file.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<uint8_t> bytes(4096);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
    engine::Image image;
    ASSERT_TRUE(image.DecodeFromMemory(bytes));
    auto sprite = engine::Sprite::CreateWithTexture(engine::Texture::CreateWithImage(image));
    ASSERT_TRUE(sprite);
    sprite->SetScale(3);
    sprite->SetPosition(300, 200);
    GetScene().AddChild(sprite.get());

    const auto picture = DrawAndCapture("desktop-render-bytes.png");
    EXPECT_TRUE(Near(picture->At(300, 200), 10, 200, 30));
    EXPECT_TRUE(Near(picture->At(271, 186), 10, 200, 30));
    EXPECT_TRUE(IsBackground(picture->At(268, 200)));
}

// Placements no layout means to make (infinite or not-a-number scales, zero sizes, a text of a million
// letters from the network) must neither crash the frame nor paint outside what is sane.
TEST_F(RenderTest, DegenerateNodesAndHugeTextAreSurvived) {
    const std::string white = MakeSolidPicture("white.png", 10, 10, SDL_Color{255, 255, 255, 255});
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const Vec2 placements[] = {{nan, 10}, {inf, 1}, {1e30f, 1}, {0, 1}, {1, nan}};
    for (const Vec2& p : placements) {
        auto sprite = engine::Sprite::Create(white);
        sprite->SetScale(p.x);
        sprite->SetRotation(p.y);
        sprite->SetPosition(320, 200);
        GetScene().AddChild(sprite.get());
        auto circle = engine::DrawNode::Create();
        circle->DrawSolidCircle({0, 0}, p.x, engine::Color4F(1, 1, 1, 1));
        circle->DrawSegment({0, 0}, {p.x, p.y}, 3, engine::Color4F(1, 1, 1, 1));
        auto clip = engine::ClippingNode::Create(circle.get());
        clip->SetScale(p.y);
        clip->AddChild(engine::Sprite::Create(white).get());
        GetScene().AddChild(clip.get());
    }
    auto chat = engine::Label::CreateWithSystemFont(std::string(1000000, 'W'), "", 30);
    chat->SetAnchorPoint({0, 0.5f});
    chat->SetPosition(0, 380);
    GetScene().AddChild(chat.get());

    const auto picture = DrawAndCapture("desktop-render-degenerate.png");
    EXPECT_TRUE(picture->IsLoaded());
    EXPECT_GT(picture->Count(0, 360, kWidth, kHeight, IsLit), 0);  // the start of the long line shows
}

// A sheet frame stored turned a quarter clockwise comes out upright, and a flipped sprite mirrored:
// the picture is red on its left half and blue on its right half.
TEST_F(RenderTest, RotatedSheetFramesAndFlipsShowThePictureTheRightWayRound) {
    const std::string sheet =
        MakePicture("sheet.png", 10, 20, [](int, int y) { return y < 10 ? kRed : kBlue; });
    auto texture = engine::TextureCache::Instance().AddImage(sheet);
    ASSERT_TRUE(texture);
    auto frame = engine::SpriteFrame::Create(texture, engine::Rect(0, 0, 20, 10), true, {0, 0}, {20, 10});
    auto turned = engine::Sprite::CreateWithSpriteFrame(frame.get());
    ASSERT_TRUE(turned);
    turned->SetScale(4);
    turned->SetPosition(150, 200);
    GetScene().AddChild(turned.get());

    const std::string plain =
        MakePicture("plain.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
    auto flipped = engine::Sprite::Create(plain);
    flipped->SetFlippedX(true);
    flipped->SetScale(4);
    flipped->SetPosition(450, 200);
    GetScene().AddChild(flipped.get());

    const auto picture = DrawAndCapture("desktop-render-sheet-frames.png");
    EXPECT_EQ(turned->GetContentSize(), engine::Size(20, 10));
    EXPECT_TRUE(Near(picture->At(120, 200), 255, 0, 0));
    EXPECT_TRUE(Near(picture->At(180, 200), 0, 0, 255));
    EXPECT_TRUE(Near(picture->At(420, 200), 0, 0, 255));
    EXPECT_TRUE(Near(picture->At(480, 200), 255, 0, 0));
}

// A small picture stretched far past the frame (a dimming layer scaled by the window size) is drawn
// over the frame for as many frames as it stays, half transparent or not.
TEST_F(RenderTest, APictureStretchedFarPastTheFrameCoversIt) {
    const std::string black = MakeSolidPicture("black64.png", 64, 64, SDL_Color{0, 0, 0, 255});
    const std::string white = MakeSolidPicture("white64.png", 64, 64, SDL_Color{255, 255, 255, 255});
    auto under = engine::Sprite::Create(white);
    under->SetScale(20);
    under->SetPosition(320, 200);
    GetScene().AddChild(under.get());
    auto dim = engine::Sprite::Create(black);
    dim->SetScale(static_cast<float>(kWidth * 2), static_cast<float>(kHeight * 2));
    dim->SetPosition(320, 200);
    dim->SetOpacity(128);
    GetScene().AddChild(dim.get());

    test_support::RunFrames(3);
    const auto picture = DrawAndCapture("desktop-render-far-stretch.png");
    ASSERT_TRUE(picture->IsLoaded());
    EXPECT_TRUE(Near(picture->At(320, 200), 128, 128, 128, 12));
    EXPECT_TRUE(Near(picture->At(5, 5), 128, 128, 128, 12));
}

}  // namespace
}  // namespace desktop_test
