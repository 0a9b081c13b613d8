/*
 * Prepares one board point's marker, hidden until offered; its name is built from its coordinates,
 * so column 3, row 4 gives "OCo[3,4]".
 */
#include "games/chess/COCoCoTuong.h"

#include "platform/engine/SpriteFrameCache.h"
#include "util/CSpriteNames.h"
#include "util/Helpers.h"

void COCoCoTuong::Init(int column, int row, float scale) {
    column_ = column;
    row_ = row;
    name_ = e::Format("OCo[%d,%d]", column, row);
    LoadFromSpriteFrame(engine::SpriteFrameCache::Instance().GetSpriteFrameByName(sprite::CHESS_MOVE_TARGET),
                        scale);
    pressEffect = false;
    SetAnchorPointCenter();
    SetZOrder(CELL_Z);
    SetVisible(false);
}
