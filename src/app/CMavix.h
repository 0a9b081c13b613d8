#pragma once
// The root layer: the only layer of the only scene. Its start-up builds every single object of the
// system in a fixed order; then, each frame, it runs the held-touch repeat and the updates of the
// screen manager and the visible table stage, and it routes every touch, in top-left coordinates, to
// the screen manager first and to the table stages.
//
// Routing: only touch ids 0 and 1 count. A press the screen manager does not take goes to each visible
// stage; moves pass on only once a touch has travelled more than 15 pixels; moves and releases go to
// the screen manager and to all eleven stages, visible or not. Key 142 (the letter S) shows stage 3.

#include <cstdint>
#include <vector>

#include "app/CGlobal.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "ui/CImage.h"
#include "ui/CNode.h"

class CMavix : public CGlobal, public engine::Layer {
public:
    // Whole seconds for the held-touch repeat: e::GetTime, unless a test sets its own clock.
    static int64_t (*clock)();

    // The key that shows the Tien Len table.
    static constexpr engine::KeyCode KEY_SHOW_TABLE = engine::KeyCode::S;
    static constexpr int TABLE_STAGE = 3;

    // A scene holding one initialised root layer; the scene stays empty when the layer's start-up fails.
    static engine::RefPtr<engine::Scene> createScene();

    CMavix();
    // Builds the whole system; false only when the engine layer's own initialisation fails.
    bool init();
    // The per-frame step (dt in seconds).
    void update(float dt);
    void Update(float dt) override { update(dt); }

    void OnTouchBegin(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void OnTouchMove(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void OnTouchEnd(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void OnKeyDown(engine::KeyCode key, engine::Event* event);
    void OnKeyUp(engine::KeyCode key, engine::Event* event);

    CNode& GetRootNode() { return rootNode_; }
    CImage& GetBackground() { return background_; }

    // Keeps a button of size (w, h) centred at (x, y) inside the window: the four edges are tested in
    // the order right, left, bottom, top, each on the position the previous test left.
    static void KeepInsideWindow(int& x, int& y, int w, int h);

private:
    template <typename Route>
    void ForEachRoutedTouch(const std::vector<engine::Touch*>& touches, engine::Event* event, Route route);
    void RepeatHeldTouch(int id);
    void OfferPress(int id, float x, float y, bool repeat);
    void SendRelease(int id, float x, float y, bool repeat);
    void DragMiniGame(float x, float y);

    CNode rootNode_;
    CImage background_;
};
