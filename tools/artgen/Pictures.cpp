#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Style.h"

namespace artgen {
namespace {

using assets::Asset;
using assets::Kind;

// A diamond lattice of white lines `step` pixels apart over what is drawn (only where it is drawn).
void Lattice(Raster& out, int step, uint8_t alpha) {
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            if ((x + y) % step == 0 || (x - y + 100000 * step) % step == 0) {
                out.Blend(x, y, WithAlpha(kWhite, alpha), out.Alpha(x, y) / 255.0f);
            }
        }
    }
}

void DrawBackground(const Asset& a, Raster& out) {
    if (a.path.find("black") != std::string::npos) {
        out.Gradient(Rgba{0, 0, 0, 255}, Rgba{0, 0, 0, 255});  // a dimming layer stays plain black
        return;
    }
    // Table greens and night blues, quiet enough for any screen to stand on.
    static const Rgba grounds[] = {
        {24, 92, 64, 255}, {22, 60, 110, 255}, {30, 80, 96, 255}, {60, 44, 96, 255}};
    const Rgba base = grounds[NameHash(a.path) % (sizeof grounds / sizeof grounds[0])];
    out.Gradient(Shade(base, 0.1f), Shade(base, -0.45f));
    // A faint diamond lattice keeps a large gradient from looking like a hole in the screen.
    Lattice(out, std::max(24, std::min(a.width, a.height) / 12), 10);
}

void DrawButton(const Asset& a, Raster& out) {
    const Rgba base = ColourForName(a.path);
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    const float r = std::min(w, h) * 0.28f;
    out.RoundBox(1, 2, w - 1, h - 1, r, Shade(base, -0.5f), Shade(base, -0.6f));  // shadow edge
    out.RoundBox(1, 1, w - 1, h - 3, r, Shade(base, 0.25f), Shade(base, -0.15f));
    out.RoundBox(1, 1, w - 1, h - 3, r, WithAlpha(Shade(base, -0.5f), 255), Shade(base, -0.5f), 2);
    out.RoundBox(w * 0.08f, h * 0.08f, w * 0.92f, h * 0.45f, r * 0.7f, WithAlpha(kWhite, 60),
                 WithAlpha(kWhite, 8));
    out.Text(a.label, kBoldFont, kWhite, w / 2, h / 2, w * 0.85f, h * 0.7f, static_cast<int>(h * 0.5f), 1,
             WithAlpha(Shade(base, -0.6f), 200));
}

void DrawIcon(const Asset& a, Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    const Rgba base = ColourForName(a.path);
    if (a.label.empty()) {
        out.RoundBox(w * 0.15f, h * 0.15f, w * 0.85f, h * 0.85f, std::min(w, h) * 0.2f, Shade(base, 0.2f),
                     base);
        return;
    }
    if (std::min(w, h) >= 100) {
        // A large icon (a game's tile) stands on a rounded tile of its own colour.
        const float r = std::min(w, h) * 0.22f;
        out.RoundBox(w * 0.04f, h * 0.04f, w * 0.96f, h * 0.96f, r, Shade(base, 0.25f), Shade(base, -0.3f));
        out.RoundBox(w * 0.04f, h * 0.04f, w * 0.96f, h * 0.96f, r, kGold, Shade(kGold, -0.3f), 3);
        out.Text(a.label, kBoldFont, kWhite, w / 2, h / 2, w * 0.8f, h * 0.4f, static_cast<int>(h * 0.3f), 2,
                 Shade(base, -0.6f));
        return;
    }
    out.Text(a.label, kBoldFont, kWhite, w / 2, h / 2, w * 0.9f, h * 0.85f, static_cast<int>(h * 0.8f), 2,
             Shade(base, -0.5f));
}

void DrawDialog(const Asset& a, Raster& out) {
    if (a.path.find("_clear") != std::string::npos) {
        return;  // a transparent frame: what stands on it shows through
    }
    // A nine-slice frame is cut at a third of its size (NineSliceSprite) or at a fixed corner of 30 to
    // 50 pixels (CBox), and its edges and centre are stretched from single rows and columns. So the
    // rounded corners stay inside the smallest of those cuts, and outside the corners every row and
    // column is the same: a flat fill, a border and a hairline of even width, no gradient.
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    const Rgba base = ColourForName(a.path);
    const float r = std::min(18.0f, std::min(w, h) * 0.18f);
    const Rgba fill = base.r == 0 && base.g == 0 && base.b == 0 ? WithAlpha(kInk, 200) : Shade(base, -0.3f);
    out.RoundBox(0, 0, w, h, r, fill, fill);
    out.RoundBox(0, 0, w, h, r, kGold, kGold, 3);
    const float inset = std::min(6.0f, r / 2);
    out.RoundBox(inset, inset, w - inset, h - inset, r - inset * 0.7f, WithAlpha(kWhite, 60),
                 WithAlpha(kWhite, 60), 1);
}

void DrawAvatar(const Asset& a, Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    const float s = std::min(w, h);
    const Rgba base = ColourForName(a.path + a.label);
    out.Disc(w / 2, h / 2, s / 2 - 1, Shade(base, 0.2f), Shade(base, -0.3f));
    const Rgba skin{245, 208, 170, 255};
    const float fr = s * 0.28f, fy = h * 0.45f;
    out.Disc(w / 2, fy, fr, skin, Shade(skin, -0.1f));
    out.Disc(w / 2 - fr * 0.38f, fy - fr * 0.15f, fr * 0.11f, kInk, kInk);
    out.Disc(w / 2 + fr * 0.38f, fy - fr * 0.15f, fr * 0.11f, kInk, kInk);
    out.RoundBox(w / 2 - fr * 0.4f, fy + fr * 0.35f, w / 2 + fr * 0.4f, fy + fr * 0.48f, fr * 0.06f, kRed,
                 kRed);
    out.Text(a.label.empty() ? "?" : a.label, kBoldFont, kWhite, w / 2, h * 0.83f, s * 0.5f, s * 0.2f,
             static_cast<int>(s * 0.18f), 2, Shade(base, -0.6f));
}

void DrawCoin(const Asset& a, Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    const float r = std::min(w, h) / 2 - 1;
    const bool badge = a.path.find("notification") != std::string::npos;
    // The bowl game's two coin faces must tell apart at a glance: xấp red, ngửa white.
    const bool xap = a.path.find("xu_xap") != std::string::npos;
    const bool ngua = a.path.find("xu_ngua") != std::string::npos;
    const Rgba base = badge || xap ? kRed : ngua ? Shade(kWhite, -0.15f) : kGold;
    out.Disc(w / 2, h / 2, r, Shade(base, 0.35f), Shade(base, -0.35f));
    out.Disc(w / 2, h / 2, r, Shade(base, -0.5f), Shade(base, -0.5f), std::max(1.5f, r * 0.1f));
    out.Disc(w / 2, h / 2, r * 0.72f, WithAlpha(Shade(base, 0.5f), 120), WithAlpha(Shade(base, 0.5f), 120),
             1.2f);
    out.Text(a.label, kBoldFont, badge ? kWhite : Shade(base, -0.7f), w / 2, h / 2, r * 1.3f, r * 1.1f,
             static_cast<int>(r));
}

// A cloud: overlapping soft white discs on a transparent ground.
void DrawCloud(Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    // Faint, so the game tiles in front of and behind it stay clear to read.
    const Rgba puff = WithAlpha(kWhite, 55), rim = WithAlpha(kWhite, 35);
    const float parts[][3] = {{0.22f, 0.66f, 0.2f},
                              {0.42f, 0.45f, 0.3f},
                              {0.62f, 0.52f, 0.26f},
                              {0.8f, 0.68f, 0.18f},
                              {0.5f, 0.72f, 0.22f}};
    for (const auto& p : parts) {
        out.Disc(w * p[0], h * p[1], std::min(w * p[2], h * 0.45f), puff, rim);
    }
}

// A ring that frames a round picture (an avatar) without covering it: the inside stays clear down
// to the round mask the avatars are cut with (90 of 200).
void DrawRing(Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    const float outer = std::min(w, h) / 2 - 1;
    const float band = outer * 0.13f;
    out.Disc(w / 2, h / 2, outer, Shade(kGold, 0.2f), Shade(kGold, -0.35f), band);
    out.Disc(w / 2, h / 2, outer - band + 1, WithAlpha(Shade(kGold, -0.6f), 220),
             WithAlpha(Shade(kGold, -0.6f), 220), 1.5f);
}

// The chess board: nine files and ten ranks of points, the river between ranks 4 and 5 (left open for
// the table's title) and the two palaces' diagonals. The points lie where the chess table puts its pieces: file c at 46 + 94·c from
// the left edge, rank r at 957 − 101·r from the top (at the picture's catalogue size, 844 by 1010).
void DrawChessBoard(Raster& out) {
    const float sx = out.Width() / 844.0f, sy = out.Height() / 1010.0f;
    const auto x = [sx](int c) { return (46 + 94 * c) * sx; };
    const auto y = [sy](int r) { return (957 - 101 * r) * sy; };
    const Rgba wood{222, 184, 135, 255};
    const Rgba line{90, 50, 20, 255};
    out.RoundBox(0, 0, out.Width(), out.Height(), 12 * sx, Shade(wood, 0.1f), Shade(wood, -0.15f));
    out.RoundBox(0, 0, out.Width(), out.Height(), 12 * sx, line, line, 4 * sx);
    const float half = 1.5f * sx;
    for (int r = 0; r < 10; ++r) {
        out.RoundBox(x(0) - half, y(r) - half, x(8) + half, y(r) + half, 0, line, line);
    }
    for (int c = 0; c < 9; ++c) {
        const bool edge = c == 0 || c == 8;
        out.RoundBox(x(c) - half, y(9), x(c) + half, edge ? y(0) : y(5), 0, line, line);
        if (!edge) {
            out.RoundBox(x(c) - half, y(4), x(c) + half, y(0), 0, line, line);
        }
    }
    // The palaces' diagonals, as rows of dots.
    for (int palace : {0, 7}) {
        for (int i = 0; i <= 40; ++i) {
            const float t = i / 40.0f;
            const float ax = x(3) + (x(5) - x(3)) * t;
            out.Disc(ax, y(palace) + (y(palace + 2) - y(palace)) * t, half * 1.2f, line, line);
            out.Disc(ax, y(palace + 2) + (y(palace) - y(palace + 2)) * t, half * 1.2f, line, line);
        }
    }
}

void DrawPanel(const Asset& a, Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    if (a.path.find("ban_co") != std::string::npos) {
        return DrawChessBoard(out);
    }
    if (a.path.find("shadow") != std::string::npos) {
        // A shadow fades from dark at the widget's edge to nothing.
        const bool horizontal = w < h;
        for (int y = 0; y < out.Height(); ++y) {
            for (int x = 0; x < out.Width(); ++x) {
                float t = horizontal ? x / w : y / h;
                if (a.path.find("left") != std::string::npos) {
                    t = 1 - t;
                }
                out.Blend(x, y, WithAlpha(kInk, static_cast<uint8_t>(150 * (1 - t))));
            }
        }
        return;
    }
    if (a.path.find("cloud") != std::string::npos) {
        return DrawCloud(out);
    }
    const bool border = a.path.find("border") != std::string::npos;
    // A square frame and the bowl game's chip marker are open rings round what they mark.
    const bool marker = a.path.find("phinh_selected") != std::string::npos ||
                        a.path.find("effect_mo_bat") != std::string::npos;
    if ((border || marker) && std::fabs(w - h) < 2) {
        return DrawRing(out);
    }
    const Rgba base = ColourForName(a.path);
    const float r = std::min(w, h) * 0.3f;
    const float edge = std::max(2.0f, std::min(std::min(w, h) * 0.08f, 6.0f));
    if (!border) {
        // A border (a progress bar's frame) stays open so that what it frames shows through; a bar
        // or panel carries the backgrounds' lattice, a little stronger, so that it reads as a surface.
        out.RoundBox(0, 0, w, h, r, Shade(base, -0.15f), Shade(base, -0.45f));
        if (a.label.empty() && std::min(w, h) >= 60) {
            Lattice(out, std::max(16, static_cast<int>(std::min(w, h)) / 8), 40);
        }
    }
    out.RoundBox(0, 0, w, h, r, Shade(base, 0.35f), Shade(base, 0.1f), edge);
    out.Text(a.label, kSansFont, WithAlpha(kWhite, 230), w / 2, h / 2, w * 0.85f, h * 0.6f,
             static_cast<int>(std::min(h * 0.3f, 96.0f)));
}

// The Chan cards' numbers and suits as the table names them.
std::string ChanWord(const std::string& part) {
    static const std::map<std::string, std::string> words = {
        {"chi", "CHI"},   {"nhi", "NHỊ"}, {"tam", "TAM"}, {"tu", "TỨ"},    {"ngu", "NGŨ"},  {"luc", "LỤC"},
        {"that", "THẤT"}, {"bat", "BÁT"}, {"cuu", "CỬU"}, {"vawn", "VẠN"}, {"vajn", "VĂN"}, {"sach", "SÁCH"}};
    const auto found = words.find(part);
    return found == words.end() ? part : found->second;
}

// The characters the cards carry in their middle: the number over the suit.
std::string ChanCharacter(const std::string& part) {
    static const std::map<std::string, std::string> characters = {
        {"nhi", "二"}, {"tam", "三"}, {"tu", "四"},   {"ngu", "五"},  {"luc", "六"}, {"that", "七"},
        {"bat", "八"}, {"cuu", "九"}, {"vawn", "萬"}, {"vajn", "文"}, {"sach", "索"}};
    const auto found = characters.find(part);
    return found == characters.end() ? std::string() : found->second;
}

}  // namespace

void DrawChanCard(const std::string& name, Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    const float r = w * 0.12f;
    if (name == "null") {
        out.RoundBox(0, 0, w, h, r, Rgba{40, 110, 70, 255}, Rgba{20, 70, 45, 255});
        for (float y = w * 0.5f; y < h - w * 0.3f; y += w * 0.45f) {
            out.Disc(w / 2, y, w * 0.16f, WithAlpha(kGold, 150), WithAlpha(kGold, 150), 2);
        }
        out.RoundBox(0, 0, w, h, r, kGold, kGold, 3);
        return;
    }
    out.RoundBox(0, 0, w, h, r, kCream, Shade(kCream, -0.06f));
    out.RoundBox(0, 0, w, h, r, kInk, kInk, 2);
    const size_t cut = name.find('_');
    const std::string number = ChanWord(name.substr(0, cut));
    const std::string suit =
        name == "chi_vawn" ? "CHI" : ChanWord(cut == std::string::npos ? "" : name.substr(cut + 1));
    // The suit tells the ink: vạn red, văn and sách black, as the table's cards are told apart.
    const Rgba ink = name.find("vawn") != std::string::npos ? kRed : kInk;
    out.Text(number, kBoldFont, ink, w / 2, h * 0.16f, w * 0.86f, h * 0.12f, static_cast<int>(w * 0.36f));
    out.Text(suit, kBoldFont, ink, w / 2, h * 0.84f, w * 0.86f, h * 0.12f, static_cast<int>(w * 0.32f));
    out.RoundBox(w * 0.2f, h * 0.28f, w * 0.8f, h * 0.72f, w * 0.1f, WithAlpha(ink, 30), WithAlpha(ink, 60));
    out.RoundBox(w * 0.2f, h * 0.28f, w * 0.8f, h * 0.72f, w * 0.1f, ink, ink, 1.5f);
    if (cut != std::string::npos) {
        out.Text(ChanCharacter(name.substr(0, cut)), kCjkFont, ink, w / 2, h * 0.4f, w * 0.5f, h * 0.16f,
                 static_cast<int>(w * 0.45f));
        out.Text(ChanCharacter(name.substr(cut + 1)), kCjkFont, ink, w / 2, h * 0.6f, w * 0.5f, h * 0.16f,
                 static_cast<int>(w * 0.45f));
    }
}

void DrawPicture(const Asset& a, Raster& out) {
    switch (a.kind) {
        case Kind::Background:
            return DrawBackground(a, out);
        case Kind::Button:
            return DrawButton(a, out);
        case Kind::Icon:
            return DrawIcon(a, out);
        case Kind::Dialog:
            return DrawDialog(a, out);
        case Kind::Avatar:
            return DrawAvatar(a, out);
        case Kind::Coin:
            return DrawCoin(a, out);
        case Kind::Card:
            return DrawChanCard(a.label, out);
        default:
            return DrawPanel(a, out);
    }
}

}  // namespace artgen
