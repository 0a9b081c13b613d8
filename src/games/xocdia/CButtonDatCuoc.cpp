/*
 * Builds a betting door: a framed face first, then either a parity word or a column of coins, and
 * last the two amount texts that the game manager fills in as bets arrive.
 */
#include "games/xocdia/CButtonDatCuoc.h"

#include "games/xocdia/XocDiaAssets.h"
#include "table/TableAssets.h"
#include "util/Layout.h"

namespace {

// The number of ngửa coins each pattern kind shows below its xấp ones.
constexpr int kNguaOfKind[] = {0, 1, 3, 4};

}  // namespace

const char* CButtonDatCuoc::CoinPicture(int kind, int i) {
    if (kind < 0 || kind >= KIND_CHAN || i < 0 || i >= COINS) {
        return "";
    }
    // The ngửa coins fill the column from the bottom: kind 2 has three, so coin 0 is xấp and coins
    // 1 to 3 are ngửa.
    return i >= COINS - kNguaOfKind[kind] ? asset::XD_COIN_NGUA : asset::XD_COIN_XAP;
}

void CButtonDatCuoc::Load(int kind, float scale) {
    kind_ = kind;
    scale_ = scale;
    const bool parity = kind == KIND_CHAN || kind == KIND_LE;
    const int w = static_cast<int>((parity ? PARITY_WIDTH : PATTERN_SIZE) * scale);
    const int h = static_cast<int>(PATTERN_SIZE * scale);
    // The face is created before LoadFromBox receives it. The same w and h then place the coins
    // and the amount texts, with -w / 2 and -h / 2 as the left and top edges.
    face_.Create(w, h, asset::BOX_USER, 120, 40, static_cast<float>(c::WINDOW_WIDTH / c::DESIGN_WIDTH));
    LoadFromBox(&face_, 40, scale);
    if (parity) {
        labelText_.CreateWithBMFont(static_cast<int>(50 * scale), 0, 3);
        labelText_.SetText(std::string(kind == KIND_CHAN ? "CHẴN" : "LẺ"));
        labelText_.SetColor(kind == KIND_CHAN ? 0xDA0E1F : 0xFFDF00);
        labelText_.Move(0, 0);
        GetContent().AddChild(&labelText_);
    } else {
        // At scale 1 the face is 180 high, so the coins' tops lie at -80, -40, 0 and 40.
        for (int i = 0; i < COINS; ++i) {
            CImage& coin = coins_[i];
            coin.Load(CoinPicture(kind, i));
            coin.SetScale(scale);
            // A column down the door's left side by the coins' top-left corners, the xấp coins above
            // the ngửa ones.
            coin.Move(-w / 2, -h / 2 + static_cast<int>(10 * scale + 40 * scale * i));
            GetContent().AddChild(&coin);
        }
    }
    totalText_.Create(static_cast<int>(35 * scale), 0, 0, 0, 2, 0xFFFFFF);
    totalText_.Move(0, -h / 2 + static_cast<int>(20 * c::GUI_SCALE));
    GetContent().AddChild(&totalText_);
    ownText_.Create(static_cast<int>(35 * scale), 0, 0, 0, 2, 0xF9D000);
    ownText_.Move(0, h / 2 - static_cast<int>(25 * c::GUI_SCALE));
    GetContent().AddChild(&ownText_);
}
