#pragma once
// The root interface of the widget toolkit: widgets report what happened (a click, a tab change, a
// finished progress bar) through these handlers, and touches are offered to them through the last
// three. Every handler does nothing by default. Touch coordinates are top-left window pixels.

namespace engine {
class Event;
class Touch;
}  // namespace engine

class CButton;
class CFrameSingleMail;
class CFrameSinglePlayer;
class CBuilding;
class CProgress;
class CMenu;
class CEditbox;

class IEventHandle {
public:
    // The engine event and touch of the real touch being dispatched; the root layer sets them before
    // it dispatches a real press, move or release, so that the edit box and the scroll view can pass
    // that touch on to the engine's own controls, and clears them when that dispatch returns (the
    // engine may free the touch then). Synthetic repeats find them null.
    static engine::Event* pEvent;
    static engine::Touch* pTouch;

    IEventHandle() = default;
    virtual ~IEventHandle() = default;

    virtual void HandleEventCallback(IEventHandle* handler) { handler_ = handler; }
    virtual void OnActiveTab(int /*index*/) {}
    virtual void OnClickButton(CButton* /*button*/) {}
    virtual void OnClickMail(CFrameSingleMail* /*row*/) {}
    virtual void OnClickPlayer(CFrameSinglePlayer* /*row*/) {}
    virtual void OnUpgradeDone(CBuilding* /*building*/) {}
    virtual void OnProgressDone(CProgress* /*progress*/) {}
    virtual void OnMenu(CMenu* /*menu*/, int /*id*/) {}
    virtual void OnEditboxReturn(CEditbox* /*box*/) {}
    // True when the receiver takes the press. `repeat` marks the synthetic presses of a held touch.
    virtual bool OnTouchBegin(int /*id*/, float /*x*/, float /*y*/, bool /*repeat*/) { return false; }
    virtual void OnTouchEnd(int /*id*/, float /*x*/, float /*y*/, bool /*repeat*/) {}
    virtual void OnTouchMove(int /*id*/, float /*x*/, float /*y*/) {}

    // The object that receives this widget's reports; null means the widget's parent node.
    IEventHandle* GetHandler() const { return handler_; }

protected:
    IEventHandle* handler_ = nullptr;
};
