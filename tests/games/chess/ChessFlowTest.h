#pragma once
// Fixture of the chess tables' flows: the application headless against the scripted game server,
// the real chess stage shown through the stage switch and driven by the root layer's frames, the
// player's taps on the board's widgets, and the builders of ChessPositions for the server's commands.

#include "games/chess/CChessStage.h"
#include "games/chess/ChessPositions.h"
#include "games/shedding/ShedFlowTest.h"
#include "util/Layout.h"

class ChessFlowTest : public ShedFlowTest, public ChessPositions {
protected:
    using ChessPositions::ArrayPtr;
    using ChessPositions::ObjectPtr;

    // A tap on a widget of the board frame, at its place on the screen.
    static void TapOnBoard(CChessStageBase& stage, CNode& widget) {
        const float g = c::GUI_SCALE;
        const float x = static_cast<float>(stage.boardFrame.GetX()) + static_cast<float>(widget.GetX()) * g;
        const float y = static_cast<float>(stage.boardFrame.GetY()) + static_cast<float>(widget.GetY()) * g;
        const engine::Vec2 p = test_support::FromTopLeft(x, y);
        test_support::Tap(p.x, p.y);
    }
};
