// One off-screen frame at 1280 x 720 of a card-table-like scene of about 300 nodes, drawn by the SDL
// software renderer: a full-window background, a header bar with icons and captions, 52 cards in rows
// (some turned) and 13 played cards at angles, eight seats (a nine-slice panel, an avatar in a round
// clip with its border, a ready mark, two labels and a turn ring), twenty buttons with captions, a
// hundred chips (a fifth tinted and faded), a clipped ticker and drawing-node lines. The first frames
// load the pictures and render the texts; the figure is a frame after that, as during play.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/Canvas.h"
#include "platform/desktop/FontCache.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/desktop/TtfTextMetrics.h"
#include "platform/engine/ClippingNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextMetrics.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec2;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Fills a surface pixel by pixel from the color function, called with x to the right and y
// downwards from the top left corner, and saves it as a PNG. Without alpha, the a of the returned
// color is dropped.
void WritePicture(const std::string& path, int w, int h, bool alpha,
                  const std::function<SDL_Color(int, int)>& color) {
    // Both formats are defined by byte order in memory, red first, on any machine. This is what
    // lets the loop below write the channels as p[0] to p[3].
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, alpha ? 32 : 24,
                                                    alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    auto* pixels = static_cast<Uint8*>(s->pixels);
    const int bytes = alpha ? 4 : 3;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const SDL_Color c = color(x, y);
            // Rows are stepped by the pitch, since SDL may pad a row beyond width times bytes. In
            // the 90 pixel wide card with a pitch of 360, pixel (2, 1) starts at byte 360 + 8 =
            // 368.
            Uint8* p = pixels + y * s->pitch + x * bytes;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            // A 24-bit pixel has no fourth byte; writing one would hit the next pixel's red, or
            // run past the row at its end.
            if (alpha) {
                p[3] = c.a;
            }
        }
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// Pictures made for the run, the scene, and the renderer drawing it.
class TableScene {
public:
    // The order matters: the pictures must be on disk and the text metrics installed before
    // Build() creates sprites and labels. Only SDL's event part is started, because the canvas is
    // off-screen and no window is opened.
    TableScene() {
        SDL_Init(SDL_INIT_EVENTS);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        MakePictures();
        fonts_ = std::make_shared<desktop::FontCache>();
        engine::SetTextMetrics(std::make_shared<desktop::TtfTextMetrics>(fonts_));
        canvas_ = desktop::Canvas::CreateOffscreen(kWidth, kHeight);
        renderer_ = std::make_unique<desktop::SdlRenderer>(*canvas_, fonts_);
        Build();
    }
    // Everything is released by hand because members are destroyed only after this body, when the
    // libraries would already be shut down. The renderer goes before the canvas it draws on, and
    // the fonts before TTF_Quit.
    ~TableScene() {
        scene_.reset();
        renderer_.reset();
        canvas_.reset();
        engine::SetTextMetrics(nullptr);
        fonts_.reset();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    void Draw() { renderer_->DrawTree(*scene_); }
    // Counts what went through Add(): 1 background, 52 cards, 8 seats of 8 nodes, 40 for the
    // buttons, 100 chips, 17 in the header, 13 played cards, 2 for the ticker and 10 lines, 299 in
    // all. The scene itself and the clipping shapes are not counted.
    int NodeCount() const { return nodes_; }

private:
    std::string File(const std::string& name) const { return folder_.File(name); }

    void MakePictures() {
        WritePicture(File("background.png"), kWidth, kHeight, false, [](int x, int y) {
            // Red runs from 20 to 59 and green from 80 to 139, in a pattern that repeats every 40
            // by 60 pixels.
            return SDL_Color{static_cast<Uint8>(20 + x % 40), static_cast<Uint8>(80 + y % 60), 40, 255};
        });
        WritePicture(File("card.png"), 90, 126, true, [](int x, int y) {
            // Three pixels on each side: columns 0 to 2 and 87 to 89, rows 0 to 2 and 123 to 125.
            // The edge is half transparent, so it has to be blended.
            const bool edge = x < 3 || y < 3 || x > 86 || y > 122;
            return edge ? SDL_Color{0, 0, 0, 128} : SDL_Color{250, 250, 245, 255};
        });
        WritePicture(File("panel.png"), 48, 48, true, [](int x, int y) {
            // The 12 pixel border leaves a centre of 24 by 24, which is the Rect(12, 12, 24, 24)
            // given to each nine-slice sprite. A change here must be made there as well.
            const bool border = x < 12 || y < 12 || x >= 36 || y >= 36;
            return border ? SDL_Color{90, 60, 20, 230} : SDL_Color{30, 20, 10, 200};
        });
        WritePicture(File("avatar.png"), 120, 120, true, [](int x, int y) {
            // The largest coordinate, 119, gives 238, so the doubled value fits a byte.
            return SDL_Color{static_cast<Uint8>(x * 2), static_cast<Uint8>(y * 2), 180, 255};
        });
        WritePicture(File("ring.png"), 140, 140, true, [](int x, int y) {
            const int dx = x - 70;
            const int dy = y - 70;
            const int d2 = dx * dx + dy * dy;
            // Comparing squares avoids a root. A pixel 66 from the centre has 4356, between 3844
            // and 4900, and is green; one at exactly 62 or 70 stays clear.
            return d2 < 70 * 70 && d2 > 62 * 62 ? SDL_Color{40, 220, 60, 255} : SDL_Color{0, 0, 0, 0};
        });
        WritePicture(File("chip.png"), 40, 40, true, [](int x, int y) {
            const int dx = x - 20;
            const int dy = y - 20;
            return dx * dx + dy * dy < 400 ? SDL_Color{220, 30, 30, 255} : SDL_Color{0, 0, 0, 0};
        });
    }

    // Attaches the node, counts it and returns it under its own type, so callers can go on setting
    // it up. They pass temporaries, so afterwards the node lives through its parent and the
    // returned pointer is good only while the tree stands.
    template <class T>
    T* Add(engine::Node& parent, const engine::RefPtr<T>& node) {
        parent.AddChild(node.get());
        ++nodes_;
        return node.get();
    }

    void Build() {
        scene_ = engine::Scene::Create();
        auto background = Add(*scene_, engine::Sprite::Create(File("background.png")));
        background->SetPosition(kWidth / 2.0f, kHeight / 2.0f);
        for (int i = 0; i < 52; ++i) {
            auto card = Add(*scene_, engine::Sprite::Create(File("card.png")));
            card->SetScale(0.8f);
            // Four rows of 13. Card 17 is in column 4 of row 1, at (440, 160). A scaled card is 72
            // wide and about 101 high against steps of 60 and 40, so neighbours overlap and pixels
            // are drawn more than once.
            card->SetPosition(200.0f + static_cast<float>(i % 13) * 60,
                              120.0f + static_cast<float>(i / 13) * 40);
            // Every fourth card is turned, between -24 and 24 degrees by its column: card 16, in
            // column 3, gets -12.
            card->SetRotation(i % 4 == 0 ? static_cast<float>(i % 13 - 6) * 4 : 0);
        }
        for (int seat = 0; seat < 8; ++seat) {
            AddSeat(seat);
        }
        for (int i = 0; i < 20; ++i) {
            auto button = Add(
                *scene_, engine::NineSliceSprite::Create(File("panel.png"), engine::Rect(12, 12, 24, 24)));
            button->SetPreferredSize({150, 56});
            button->SetPosition(80.0f + static_cast<float>(i % 10) * 120,
                                640.0f - static_cast<float>(i / 10) * 70);
            auto caption =
                Add(*button, engine::Label::CreateWithSystemFont("Nút " + std::to_string(i), "", 22));
            // Half of the button's 150 by 56, in the button's own coordinates, so the caption is
            // centred.
            caption->SetPosition(75, 28);
        }
        for (int i = 0; i < 100; ++i) {
            auto chip = Add(*scene_, engine::Sprite::Create(File("chip.png")));
            chip->SetPosition(300.0f + static_cast<float>(i % 20) * 34,
                              330.0f + static_cast<float>(i / 20) * 30);
            // The last tinted chip is 95, which gives a green of 190 and an opacity of 250, so
            // both fit a byte. Each of the twenty has a different tint, and none is fully opaque.
            if (i % 5 == 0) {
                chip->SetColor(engine::Color3B(255, static_cast<uint8_t>(i * 2), 255));
                chip->SetOpacity(static_cast<uint8_t>(155 + i));
            }
        }
        AddHeader();
        AddPlayedCards();
        AddTicker();
        for (int i = 0; i < 10; ++i) {
            auto lines = Add(*scene_, engine::DrawNode::Create());
            // The lines rise by 10 over their length, so they are slanted rather than level, and
            // their alpha of 0.6 needs blending.
            lines->DrawSegment({100.0f, 300.0f + static_cast<float>(i) * 8},
                               {1180, 310.0f + static_cast<float>(i) * 8}, 1.5f,
                               engine::Color4F(1, 1, 0, 0.6f));
        }
    }

    void AddHeader() {
        auto bar =
            Add(*scene_, engine::NineSliceSprite::Create(File("panel.png"), engine::Rect(12, 12, 24, 24)));
        // Anchored at its top left corner, so that placing it at (0, kHeight) hangs it from the
        // upper edge, y growing upwards.
        bar->SetAnchorPoint({0, 1});
        bar->SetPreferredSize({kWidth, 80});
        bar->SetPosition(0, kHeight);
        for (int i = 0; i < 8; ++i) {
            auto icon = Add(*bar, engine::Sprite::Create(File("chip.png")));
            icon->SetPosition(60.0f + static_cast<float>(i) * 150, 40);
            auto caption =
                Add(*bar, engine::Label::CreateWithSystemFont("Mục " + std::to_string(i + 1), "", 20));
            caption->SetPosition(120.0f + static_cast<float>(i) * 150, 40);
        }
    }

    void AddPlayedCards() {
        for (int i = 0; i < 13; ++i) {
            auto card = Add(*scene_, engine::Sprite::Create(File("card.png")));
            card->SetScale(0.7f);
            card->SetPosition(420.0f + static_cast<float>(i) * 35, 420);
            // Scatters the angles without a random source, so each run draws the same picture:
            // cards 0, 1 and 2 get -15, -8 and -1 degrees. The result stays within -15 to 14.
            card->SetRotation(static_cast<float>((i * 37) % 30 - 15));
        }
    }

    void AddTicker() {
        // The strip is only the shape of the clip, not a child, so it does not pass through Add().
        // With both anchors at the corner, the text shows between (340, 590) and (940, 620).
        auto strip = engine::Sprite::Create();
        strip->SetTextureRect(engine::Rect(0, 0, 600, 30));
        strip->SetAnchorPoint({0, 0});
        auto clip = Add(*scene_, engine::ClippingNode::Create(strip.get()));
        clip->SetPosition(340, 590);
        auto text = Add(*clip, engine::Label::CreateWithSystemFont(
                                   "Chúc mừng người chơi đã thắng lớn ở bàn Tiến lên miền nam!", "", 22));
        text->SetAnchorPoint({0, 0});
        text->SetPosition(120, 2);
    }

    // Seats 0 to 3 form the upper row and 4 to 7 the lower one; seat 6 is at (800, 230). All parts
    // of a seat are placed relative to this point.
    void AddSeat(int seat) {
        const float x = 140.0f + static_cast<float>(seat % 4) * 330;
        const float y = seat < 4 ? 560.0f : 230.0f;
        auto panel =
            Add(*scene_, engine::NineSliceSprite::Create(File("panel.png"), engine::Rect(12, 12, 24, 24)));
        panel->SetPreferredSize({220, 90});
        panel->SetPosition(x, y);
        // The radius of 50 cuts the 120 pixel avatar to a disc. The border picture scaled by 0.78
        // covers radii from about 48 to 55, so it hides the cut edge.
        auto circle = engine::DrawNode::Create();
        circle->DrawSolidCircle({0, 0}, 50, engine::Color4F(1, 1, 1, 1));
        auto clip = Add(*scene_, engine::ClippingNode::Create(circle.get()));
        clip->SetPosition(x - 60, y);
        Add(*clip, engine::Sprite::Create(File("avatar.png")));
        auto border = Add(*scene_, engine::Sprite::Create(File("ring.png")));
        border->SetScale(0.78f);
        border->SetPosition(x - 60, y);
        auto ready = Add(*scene_, engine::Sprite::Create(File("chip.png")));
        ready->SetPosition(x + 90, y + 30);
        auto ring =
            Add(*scene_, engine::ProgressTimer::Create(engine::Sprite::Create(File("ring.png")).get()));
        // From 30 for seat 0 to 86 for seat 7, so every ring is partly filled and no two are
        // alike. Unscaled, it lies outside the border.
        ring->SetPercentage(30.0f + static_cast<float>(seat) * 8);
        ring->SetPosition(x - 60, y);
        auto name = Add(
            *scene_, engine::Label::CreateWithSystemFont("Người chơi " + std::to_string(seat + 1), "", 20));
        name->SetPosition(x + 40, y + 18);
        auto money = Add(*scene_, engine::Label::CreateWithSystemFont("12.500.000", "", 18));
        money->SetTextColor(engine::Color4B(255, 210, 0, 255));
        money->SetPosition(x + 40, y - 14);
    }

    // Declared first and so destroyed last: the picture files stay until the other members are
    // gone.
    support::TempFolder folder_;
    std::shared_ptr<desktop::FontCache> fonts_;
    std::unique_ptr<desktop::Canvas> canvas_;
    std::unique_ptr<desktop::SdlRenderer> renderer_;
    engine::RefPtr<engine::Scene> scene_;
    int nodes_ = 0;
};

void BM_OffscreenFrame1280x720(benchmark::State& state) {
    TableScene table;
    for (int i = 0; i < 3; ++i) {
        table.Draw();  // pictures loaded, texts rendered and stretched copies made, as early in a run
    }
    // Nothing moves between frames, so each iteration draws the same content.
    for (auto _ : state) {
        table.Draw();
    }
    state.counters["nodes"] = table.NodeCount();
}
BENCHMARK(BM_OffscreenFrame1280x720)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
