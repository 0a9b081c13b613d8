#pragma once
// The two chess tables' managers: the shared chess manager with each table's zone and board. Co Up
// reuses every part of the Co Tuong manager; its own board rules live in its board model.

#include "games/chess/CChessManager.h"

class CGameManagerCoTuong : public CChessManager {
public:
    CGameManagerCoTuong() = default;
    explicit CGameManagerCoTuong(const CChessView* view) : CChessManager(view, ZONE_CO_TUONG) {}
};

class CGameManagerCoUp : public CChessManager {
public:
    CGameManagerCoUp() = default;
    explicit CGameManagerCoUp(const CChessView* view) : CChessManager(view, ZONE_CO_UP) {}
};
