/*
 * Initialises the game's shared objects, then updates them each frame and feeds them input. Touch
 * batches from the engine's listeners pass through one routing template that filters ids, flips y
 * and publishes the current touch in IEventHandle. A press also fills a slot in the static
 * CNode::TouchList, which update steps each frame to make synthetic presses and releases for a
 * finger that stays down. Real and synthetic touches share OfferPress and SendRelease and differ
 * there only in the repeat flag.
 */
#include "app/CMavix.h"

#include "app/AppAssets.h"
#include "games/betting/CGameStageBaCay.h"
#include "games/betting/CGameStageLieng.h"
#include "games/betting/CGameStageXiTo.h"
#include "games/chan/CGameStageChan.h"
#include "games/chess/CGameStageCoTuong.h"
#include "games/chess/CGameStageCoUp.h"
#include "games/maubinh/CGameStageBinh.h"
#include "games/shedding/CGameStageSam.h"
#include "games/shedding/CGameStageTLMN.h"
#include "games/tala/CGameStageTaLa.h"
#include "games/xocdia/CGameStageXocDia.h"
#include "net/CClient.h"
#include "net/CNetwork.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/SpriteFrameCache.h"
#include "screens/CGui.h"
#include "util/CAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

// Limits both the ids that routing lets through and the slots that update steps, so an id used as
// an index into CNode::TouchList is 0 or 1.
constexpr int kTouchSlots = 2;

// Calls `visit` on the eleven table stages in the fixed stage order.
template <typename Visit>
void ForEachStage(Visit visit) {
    visit(CGlobal::GameStageTLMN);
    visit(CGlobal::GameStageXiTo);
    visit(CGlobal::GameStageCoTuong);
    visit(CGlobal::GameStageCoUp);
    visit(CGlobal::GameStageChan);
    visit(CGlobal::GameStageXocDia);
    visit(CGlobal::GameStageBinh);
    visit(CGlobal::GameStageSam);
    visit(CGlobal::GameStageLieng);
    visit(CGlobal::GameStageTaLa);
    visit(CGlobal::GameStageBaCay);
}

// The toolkit's top-left position of an engine touch.
void ToolkitPosition(const engine::Touch* touch, float& x, float& y) {
    x = touch->GetLocation().x;
    // The engine measures y upwards from the bottom, the widgets downwards from the top: in a
    // window 1080 high, an engine y of 100 becomes 980.
    y = static_cast<float>(c::WINDOW_HEIGHT) - touch->GetLocation().y;
}

}  // namespace

int64_t (*CMavix::clock)() = &e::GetTime;

engine::RefPtr<engine::Scene> CMavix::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::Create();
    engine::RefPtr<CMavix> layer = engine::Make<CMavix>();
    if (layer->init()) {
        scene->AddChild(layer.get());
    }
    return scene;
}

CMavix::CMavix() {
    rootNode_.Create();
    AddChild(rootNode_.GetEngineNode());

    auto touches = engine::EventListenerTouchAllAtOnce::Create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        OnTouchBegin(t, e);
    };
    touches->onTouchesMoved = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        OnTouchMove(t, e);
    };
    touches->onTouchesEnded = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        OnTouchEnd(t, e);
    };
    auto keys = engine::EventListenerKeyboard::Create();
    keys->onKeyPressed = [this](engine::KeyCode key, engine::Event* e) { OnKeyDown(key, e); };
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* e) { OnKeyUp(key, e); };
    engine::EventDispatcher& dispatcher = engine::Director::Instance().GetEventDispatcher();
    dispatcher.AddEventListenerWithSceneGraphPriority(touches, this);
    dispatcher.AddEventListenerWithSceneGraphPriority(keys, this);

    // The slots are static and outlive a layer, so a new layer clears them; otherwise a touch left
    // held earlier could repeat on its first frame.
    for (CTouchSlot& slot : CNode::TouchList) {
        slot = CTouchSlot();
    }
}

bool CMavix::init() {
    if (!Layer::Init()) {
        return false;
    }
    const engine::Size window = engine::Director::Instance().GetWindowSize();
    c::SetWindowSize(window.width, window.height);
    rootNode_.Move(0, -c::WINDOW_HEIGHT);

    engine::SpriteFrameCache::Instance().AddSpriteFramesWithFile(asset::SHEET_CARDS,
                                                                 assets::SheetPicture(asset::SHEET_CARDS));
    engine::SpriteFrameCache::Instance().AddSpriteFramesWithFile(asset::SHEET_CHESS,
                                                                 assets::SheetPicture(asset::SHEET_CHESS));

    background_.Load(asset::IMG_BACKGROUND_2);
    const float pictureWidth = background_.GetEngineNode()->GetContentSize().width;
    // Fits the width only: a picture 960 wide in a window 1920 wide is scaled by 2. A picture that
    // reports no width keeps its scale, which avoids a division by zero.
    if (pictureWidth > 0) {
        background_.SetScale(static_cast<float>(static_cast<double>(c::WINDOW_WIDTH) / pictureWidth));
    }
    background_.Move(0, c::WINDOW_HEIGHT - background_.GetHeight());

    ForEachStage([](auto& stage) { stage.Init(); });
    Function.Init();
    Gui.Init();
    Client.Init();
    Network.Init();
    // The connection shows the busy overlay and asks the Java side for the network through the
    // device services.
    Network.SetDeviceHooks([] { Function.ShowBusy(); }, [] { Function.CheckNetworkConnection(); });

    // Children are added from back to front, so Gui, which is offered each press first, also lies
    // over the stages.
    rootNode_.AddChild(&background_);
    ForEachStage([this](auto& stage) { rootNode_.AddChild(&stage); });
    rootNode_.AddChild(&Gui);

    Function.GetDeviceInfo();
    Client.SetStage(0);
    // Frame updates are requested last, once everything that update visits has been initialised.
    ScheduleUpdate();
    return true;
}

void CMavix::update(float dt) {
    // Repeats go out before the updates, so whatever a synthetic press changes is already in place
    // for this frame's OnUpdate calls.
    for (int id = 0; id < kTouchSlots; ++id) {
        RepeatHeldTouch(id);
    }
    Gui.OnUpdate(dt);
    ForEachStage([dt](auto& stage) {
        if (stage.GetVisible()) {
            stage.OnUpdate(dt);
        }
    });
}

void CMavix::RepeatHeldTouch(int id) {
    CTouchSlot& slot = CNode::TouchList[id];
    // The slot decides from the clock what is due and supplies the stored position. No engine
    // touch is being dispatched here, so the pointers in IEventHandle are null. Unlike OnTouchEnd,
    // a synthetic release leaves miniGameHeld set and does not call the slot's Release.
    switch (slot.Step(clock())) {
        case CTouchSlot::Repeat::Press:
            OfferPress(id, slot.x, slot.y, true);
            break;
        case CTouchSlot::Repeat::Release:
            SendRelease(id, slot.x, slot.y, true);
            break;
        case CTouchSlot::Repeat::None:
            break;
    }
}

void CMavix::OfferPress(int id, float x, float y, bool repeat) {
    if (Gui.OnTouchBegin(id, x, y, repeat)) {
        return;
    }
    // Only one stage is visible at a time; each visible one hears the press whatever the others say.
    ForEachStage([&](auto& stage) {
        if (stage.GetVisible()) {
            stage.OnTouchBegin(id, x, y, repeat);
        }
    });
}

void CMavix::SendRelease(int id, float x, float y, bool repeat) {
    Gui.OnTouchEnd(id, x, y, repeat);
    // Visibility is not checked, so a stage hidden between press and release still hears the
    // release and can drop its pressed state.
    ForEachStage([&](auto& stage) { stage.OnTouchEnd(id, x, y, repeat); });
}

void CMavix::OnTouchBegin(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    ForEachRoutedTouch(touches, event, [this](int id, float x, float y) {
        // The slot is filled before the press is offered, so a handler that looks at TouchList
        // finds the current touch.
        CNode::TouchList[id].Press(x, y, clock());
        OfferPress(id, x, y, false);
        // The floating button is dragged even while hidden: the test looks at its area only.
        if (Gui.btnMiniGame.IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
            Gui.miniGameHeld = true;
        }
    });
}

void CMavix::OnTouchMove(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    ForEachRoutedTouch(touches, event, [this](int id, float x, float y) {
        // Until the slot reports real travel, a slight shake of the finger is not passed on. The
        // return leaves only this touch; the rest of the batch is still routed.
        if (!CNode::TouchList[id].Move(x, y)) {
            return;
        }
        Gui.OnTouchMove(id, x, y);
        ForEachStage([&](auto& stage) { stage.OnTouchMove(id, x, y); });
        if (Gui.miniGameHeld) {
            DragMiniGame(x, y);
        }
    });
}

void CMavix::DragMiniGame(float x, float y) {
    CButton& button = Gui.btnMiniGame;
    button.Move(static_cast<int>(x), static_cast<int>(y));
    // The panel follows the finger itself; only the button is kept inside the window.
    Gui.frameMiniGame.Move(button.GetX(), button.GetY());
    int bx = button.GetX();
    int by = button.GetY();
    KeepInsideWindow(bx, by, button.GetWidth(), button.GetHeight());
    button.Move(bx, by);
}

void CMavix::KeepInsideWindow(int& x, int& y, int w, int h) {
    // The position is the centre, so each test uses half the size. With a button 100 wide in a
    // window 1920 wide, x 1900 reaches 1950 and becomes 1870, while x -10 becomes 50. For a button
    // larger than the window the later left and top tests win, and it overhangs on the right or
    // bottom.
    if (x + w / 2 > c::WINDOW_WIDTH) {
        x = c::WINDOW_WIDTH - w / 2;
    }
    if (x - w / 2 < 0) {
        x = w / 2;
    }
    if (y + h / 2 > c::WINDOW_HEIGHT) {
        y = c::WINDOW_HEIGHT - h / 2;
    }
    if (y - h / 2 < 0) {
        y = h / 2;
    }
}

void CMavix::OnTouchEnd(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    ForEachRoutedTouch(touches, event, [this](int id, float x, float y) {
        // Handlers get the release while the slot still holds the touch. miniGameHeld is one flag
        // for both ids, so the first release of either ends the drag.
        SendRelease(id, x, y, false);
        Gui.miniGameHeld = false;
        CNode::TouchList[id].Release();
    });
}

// Only touch ids 0 and 1 are routed. Each one is turned into top-left coordinates, and the widgets
// that pass touches on to the engine's own controls find the real touch and its event in
// IEventHandle while `route` runs. They are cleared afterwards: the engine frees a touch once its
// release has been dispatched, and a later synthetic repeat must not hand that freed touch on.
template <typename Route>
void CMavix::ForEachRoutedTouch(const std::vector<engine::Touch*>& touches, engine::Event* event,
                                Route route) {
    for (engine::Touch* touch : touches) {
        const int id = touch->GetId();
        if (id < 0 || id >= kTouchSlots) {
            continue;
        }
        float x = 0;
        float y = 0;
        ToolkitPosition(touch, x, y);
        IEventHandle::pEvent = event;
        IEventHandle::pTouch = touch;
        route(id, x, y);
        IEventHandle::pEvent = nullptr;
        IEventHandle::pTouch = nullptr;
    }
}

void CMavix::OnKeyDown(engine::KeyCode key, engine::Event* /*event*/) {
    if (key == KEY_SHOW_TABLE) {
        Client.SetStage(TABLE_STAGE);
    }
}

void CMavix::OnKeyUp(engine::KeyCode /*key*/, engine::Event* /*event*/) {}
