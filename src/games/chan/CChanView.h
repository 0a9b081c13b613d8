#pragma once
// The parts of the Chan stage its manager drives. The stage fills one CChanView in its Init; the
// pointers stay valid for the whole run (the stage is a single object).

#include <array>
#include <vector>

#include "games/chan/CCardChan.h"
#include "games/chan/CPlayerChan.h"
#include "table/CTableCore.h"
#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CFrame;

struct CChanView {
    static constexpr int CARD_COUNT = 100;

    CTableView table;                  // what the table core drives (seats, gift, notice, shared bar)
    std::vector<CPlayerChan*> seats;   // screen seats 0 (the local player) to 3
    std::vector<CCardChan*> cards;     // the widget of card id i at i; the spare at CARD_COUNT
    CFrame* stage = nullptr;
    // the action buttons
    CButton* stock = nullptr;     // "XEM NỌC"
    CButton* ready = nullptr;     // "SẴN SÀNG"
    CButton* draw = nullptr;      // "BỐC BÀI"
    CButton* eat = nullptr;       // "ĂN"
    CButton* chiu = nullptr;      // "CHÍU"
    CButton* u = nullptr;         // "Ù"
    CButton* dealt = nullptr;     // "ĐÁNH BÀI"
    CButton* pass = nullptr;      // "DƯỚI"
    CButton* skipChiu = nullptr;  // "BỎ CHÍU"
    CButton* skipU = nullptr;     // "BỎ Ù"
    // the table's pictures and texts
    CImage* disc = nullptr;
    CImage* stockPicture = nullptr;
    CImage* potIcon = nullptr;
    CText* title = nullptr;
    CText* stockCount = nullptr;
    CText* potLabel = nullptr;
    CText* effect = nullptr;
    // the disc's centre and the four deal pile points around it (0 below, 1 right, 2 above, 3 left)
    int centerX = 0;
    int centerY = 0;
    std::array<std::array<int, 2>, 4> pilePoints{};
};
