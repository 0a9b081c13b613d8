/*
 * Draws a list of sprite frames into one picture of fixed width and writes it with the property
 * list that locates them. WriteSheet drives the work: Pack gives each frame a position and finds
 * the picture's height, DrawFrame draws each frame on a raster of its own size, and PropertyList
 * prints the same positions as text. The drawing functions take their proportions from the raster
 * they are handed, so a frame's width and height set its scale.
 */
#include "Sheets.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Output.h"
#include "Raster.h"
#include "Style.h"
#include "util/CAssets.h"

namespace artgen {
namespace {

using sprite::Frame;
using sprite::FrameKind;

// Transparent pixels between neighbouring frames and along the sheet's border, so that texture
// filtering at a frame's edge does not pick up the next one.
constexpr int kPadding = 2;
constexpr int kSheetWidth = 1024;

// Suit picture ids 0..3: hearts and diamonds red, spades and clubs black.
const char* SuitSign(int suit) {
    // The order is heart, spade, club, diamond, so the red suits are the two ends, 0 and 3, which
    // is what SuitInk tests for.
    static const char* const signs[] = {"♥", "♠", "♣", "♦"};
    return suit >= 0 && suit < 4 ? signs[suit] : "?";
}

// Values count from 1 and the table from 0: 1 gives "A", 11 gives "J", 13 gives "K". A value
// outside 1..13 gives "?" instead of reading past the table.
const char* ValueText(int value) {
    static const char* const texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return value >= 1 && value <= 13 ? texts[value - 1] : "?";
}

Rgba SuitInk(int suit) {
    return suit == 0 || suit == 3 ? kRed : kInk;
}

// Built in layers: a white card, a blue field inset by 5 pixels, a lattice over the field, and the
// grey outline last so that nothing covers it.
void DrawCardBack(Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    const Rgba blue{36, 70, 150, 255};
    out.RoundBox(0, 0, w, h, 10, kWhite, kWhite);
    out.RoundBox(5, 5, w - 5, h - 5, 7, Shade(blue, 0.1f), Shade(blue, -0.2f));
    for (int y = 6; y < out.Height() - 6; ++y) {
        for (int x = 6; x < out.Width() - 6; ++x) {
            // Two families of diagonals, 12 pixels apart, cross into a lattice. 1200 is a multiple
            // of 12, so it keeps x - y positive without shifting the pattern: x = 6, y = 18 gives
            // 1188, which is 99 * 12 and lies on a line.
            if ((x + y) % 12 == 0 || (x - y + 1200) % 12 == 0) {
                out.Blend(x, y, WithAlpha(kWhite, 70));
            }
        }
    }
    out.RoundBox(0, 0, w, h, 10, Rgba{150, 150, 160, 255}, Rgba{150, 150, 160, 255}, 1.5f);
}

// Only the blank card; values, suits and figures are frames of their own.
void DrawCardFront(Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    out.RoundBox(0, 0, w, h, 10, kWhite, Shade(kCream, 0.3f));
    out.RoundBox(0, 0, w, h, 10, Rgba{150, 150, 160, 255}, Rgba{150, 150, 160, 255}, 1.5f);
}

void DrawFigure(const Frame& f, Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    const Rgba ink = SuitInk(f.suit);
    // Translucent gold, denser towards the bottom, lets whatever the figure is laid on show
    // through.
    out.RoundBox(1, 1, w - 1, h - 1, 6, WithAlpha(kGold, 90), WithAlpha(kGold, 160));
    out.RoundBox(1, 1, w - 1, h - 1, 6, ink, ink, 2);
    // A crown over the letter marks the jack, queen and king.
    const float cy = h * 0.22f;
    // The points stand at 0.3, 0.5 and 0.7 of the width and are 0.2 wide, so their bases touch and
    // span 0.2 to 0.8, the same stretch as the band below.
    for (int i = 0; i < 3; ++i) {
        const float x = w * (0.3f + 0.2f * i);
        out.Triangle(x - w * 0.1f, cy + h * 0.06f, x + w * 0.1f, cy + h * 0.06f, x, cy - h * 0.08f, kGold);
    }
    // Starts 0.01 of the height above the triangles' bases, which hides the seam between points
    // and band.
    out.RoundBox(w * 0.2f, cy + h * 0.05f, w * 0.8f, cy + h * 0.1f, 1, Shade(kGold, -0.3f),
                 Shade(kGold, -0.3f));
    // The letter's box runs from 0.37 to 0.87 of the height, clear of the crown, which ends at
    // 0.32.
    out.Text(ValueText(f.value), kBoldFont, ink, w / 2, h * 0.62f, w * 0.8f, h * 0.5f,
             static_cast<int>(h * 0.5f));
}

// The chess pieces' characters, red side then black side, by piece kind 1..7.
const char* PieceCharacter(int kind, int side) {
    // Slot 0 is a filler, so that kinds 1..7 index the tables directly.
    static const char* const red[] = {"", "兵", "傌", "炮", "俥", "相", "仕", "帥"};
    static const char* const black[] = {"", "卒", "馬", "砲", "車", "象", "士", "將"};
    if (kind < 1 || kind > 7) {
        return "";
    }
    return side == 1 ? red[kind] : black[kind];
}

void DrawPiece(const Frame& f, Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    // The 2 spare pixels leave room for the shadow: in a 100 by 100 frame r is 48, and the shadow,
    // centred 2 lower, ends at 52 + 48 = 100, right at the edge.
    const float r = std::min(w, h) / 2 - 2;
    const Rgba ink = f.suit == 1 ? kRed : kInk;
    // Drawn first and shifted right and down, so that the piece covers all but a crescent of it.
    out.Disc(w / 2 + 1.5f, h / 2 + 2, r, WithAlpha(kInk, 90), WithAlpha(kInk, 0));  // shadow
    if (f.value == 0) {
        // Face down: the back of a piece, its side shown only by the rim.
        out.Disc(w / 2, h / 2, r, Rgba{150, 105, 60, 255}, Rgba{100, 65, 35, 255});
        out.Disc(w / 2, h / 2, r, ink, ink, 4);
        out.Disc(w / 2, h / 2, r * 0.45f, WithAlpha(kCream, 120), WithAlpha(kCream, 120), 2);
        return;
    }
    out.Disc(w / 2, h / 2, r, Rgba{250, 226, 180, 255}, Rgba{215, 175, 115, 255});
    out.Disc(w / 2, h / 2, r, ink, ink, 3);
    out.Disc(w / 2, h / 2, r * 0.8f, ink, ink, 1.5f);
    const std::string sign = PieceCharacter(f.value, f.suit);
    if (!out.Text(sign, kCjkFont, ink, w / 2, h / 2, r * 1.3f, r * 1.3f, static_cast<int>(r * 1.1f))) {
        // Without a font for the characters the piece shows its name.
        out.Text(sprite::ChessPieceFrame(f.value, f.suit).substr(6, 4), kBoldFont, ink, w / 2, h / 2,
                 r * 1.4f, r * 0.8f, static_cast<int>(r * 0.6f));
    }
}

void DrawMarker(const Frame& f, Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    const float r = std::min(w, h) / 2 - 2;
    switch (f.value) {
        case 0:  // the selection ring
            out.Disc(w / 2, h / 2, r, Rgba{255, 230, 80, 255}, Rgba{255, 200, 40, 255}, 5);
            break;
        case 1:  // a point a piece may go to
            out.Disc(w / 2, h / 2, r * 0.6f, Rgba{90, 220, 90, 255}, Rgba{40, 150, 40, 230});
            break;
        case 2:  // the point a piece left
            out.Disc(w / 2, h / 2, r * 0.8f, WithAlpha(kWhite, 200), WithAlpha(kWhite, 200), 3);
            break;
        case 3:  // the point a piece reached: four corners
            // Each corner sits 0.8 r from the centre on both axes, with two arms of 0.4 r pointing
            // inwards. With w = 100 and r = 48, the left corners are at x = 11.6 and their arms
            // end at 30.8.
            for (const float sx : {-1.0f, 1.0f}) {
                for (const float sy : {-1.0f, 1.0f}) {
                    const float cx = w / 2 + sx * r * 0.8f, cy = h / 2 + sy * r * 0.8f;
                    // The inward end lies right of a left corner but left of a right one; min and
                    // max put the two ends in the order RoundBox takes them.
                    out.RoundBox(std::min(cx, cx - sx * r * 0.4f), cy - 2, std::max(cx, cx - sx * r * 0.4f),
                                 cy + 2, 1, kGold, kGold);
                    out.RoundBox(cx - 2, std::min(cy, cy - sy * r * 0.4f), cx + 2,
                                 std::max(cy, cy - sy * r * 0.4f), 1, kGold, kGold);
                }
            }
            break;
        default:  // whose turn it is: a small flag
            out.RoundBox(w * 0.2f, h * 0.1f, w * 0.28f, h * 0.92f, 1, kInk, kInk);
            out.Triangle(w * 0.28f, h * 0.1f, w * 0.9f, h * 0.3f, w * 0.28f, h * 0.5f, kRed);
            break;
    }
}

// A kind without a case draws nothing, which leaves the cell transparent.
void DrawFrame(const Frame& f, Raster& out) {
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    switch (f.kind) {
        case FrameKind::CardBack:
            return DrawCardBack(out);
        case FrameKind::CardFront:
            return DrawCardFront(out);
        case FrameKind::CardValue:
            out.Text(ValueText(f.value), kBoldFont, SuitInk(f.suit), w / 2, h / 2, w, h,
                     static_cast<int>(h * 0.9f));
            return;
        case FrameKind::SmallSuit:
        case FrameKind::BigSuit:
            out.Text(SuitSign(f.suit), kSansFont, SuitInk(f.suit), w / 2, h / 2, w, h,
                     static_cast<int>(h * 1.1f));
            return;
        case FrameKind::Figure:
            return DrawFigure(f, out);
        case FrameKind::Piece:
            return DrawPiece(f, out);
        case FrameKind::Marker:
            return DrawMarker(f, out);
    }
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Frames keep their given order. With width 100 and frames of 40x30, 40x50 and 40x20, the first
// two go to (2,2) and (44,2); the third would need 128 pixels, so it starts a row at y = 2 + 50 +
// 2 = 54, and the height becomes 76.
std::vector<Placed> Pack(const std::vector<Frame>& frames, int width, int& height) {
    std::vector<Placed> placed;
    int x = kPadding, y = kPadding, rowHeight = 0;
    for (const Frame& f : frames) {
        // The second test keeps a frame wider than the sheet in the row it would start; without it
        // such a frame would first open an empty row.
        if (x + f.width + kPadding > width && x > kPadding) {
            x = kPadding;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        // Points into the caller's vector, which must stay alive and unchanged while the result is
        // in use.
        placed.push_back({&f, x, y});
        x += f.width + kPadding;
        rowHeight = std::max(rowHeight, f.height);
    }
    height = y + rowHeight + kPadding;
    return placed;
}

// Frames are stored whole and upright, hence the zero offset, the false rotation and a source
// rectangle equal to the frame. Names are inserted as they are, so they must hold no characters
// XML reserves, such as & or <.
std::string PropertyList(const std::vector<Placed>& placed, const std::string& pictureName, int width,
                         int height) {
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const Placed& p : placed) {
        const Frame& f = *p.frame;
        s << "<key>" << f.name << "</key>\n<dict>\n"
          << "<key>frame</key><string>{{" << p.x << "," << p.y << "},{" << f.width << "," << f.height
          << "}}</string>\n<key>offset</key><string>{0,0}</string>\n<key>rotated</key><false/>\n"
          << "<key>sourceColorRect</key><string>{{0,0},{" << f.width << "," << f.height << "}}</string>\n"
          << "<key>sourceSize</key><string>{" << f.width << "," << f.height << "}</string>\n</dict>\n";
    }
    s << "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
      << "<key>realTextureFileName</key><string>" << pictureName << "</string>\n"
      << "<key>size</key><string>{" << width << "," << height << "}</string>\n"
      << "<key>textureFileName</key><string>" << pictureName << "</string>\n</dict>\n</dict>\n</plist>\n";
    return s.str();
}

bool WriteSheet(const std::string& sheet, const std::vector<Frame>& frames, Output& out) {
    int height = 0;
    const std::vector<Placed> placed = Pack(frames, kSheetWidth, height);
    Raster picture(kSheetWidth, height);
    for (const Placed& p : placed) {
        // A raster per frame lets the drawing code count from (0, 0) and cuts off whatever reaches
        // past the frame, which would otherwise spill onto its neighbours.
        Raster cell(p.frame->width, p.frame->height);
        DrawFrame(*p.frame, cell);
        picture.Paste(cell.Surface(), p.x, p.y);
    }
    const std::string pictureFile = assets::SheetPicture(sheet);
    // The picture goes first, and a failure there skips the list, so that this call writes no list
    // for a picture it could not write.
    return out.WritePicture(pictureFile, picture) &&
           out.WriteText(sheet, PropertyList(placed, FileName(pictureFile), kSheetWidth, height));
}

}  // namespace artgen
