#pragma once
// The parts of the Mau Binh stage that its manager drives. The stage fills it once in its Init; the
// widgets stay where they are for the whole run.

#include <vector>

#include "games/maubinh/CCardBinh.h"
#include "games/maubinh/CPlayerBinh.h"
#include "table/CTableCore.h"

class CFrame;
class CImage;
class CText;

struct CBinhView {
    CTableView table;                 // what the table core drives (seats, gift, notice, shared bar,
                                      // the ready button, the waiting and effect texts)
    std::vector<CPlayerBinh*> seats;  // seat 0 is the local player
    std::vector<CCardBinh*> cards;    // the card of code c at c - 5
    std::vector<CImage*> backs;       // 13 face-down pictures per opponent: seat k owns 13(k-1) to 13k-1
    CFrame* stage = nullptr;
    CButton* xepBai = nullptr;
    CButton* doiChi = nullptr;
    CButton* soBai = nullptr;
    CButton* xepLai = nullptr;
    CText* title = nullptr;
    CText* timer = nullptr;
    std::vector<CText*> rowNames;  // Chi 1, Chi 2, Chi 3 and "Binh lủng"
};
