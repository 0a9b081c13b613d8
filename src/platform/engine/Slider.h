#pragma once
// A horizontal slider: a bar picture with a thumb picture on it at the current percentage. It listens
// for its own touches (swallowing those it takes): a press on the bar or thumb, and the drag after it,
// set the percentage from the finger's x and report onPercentChanged. Bar and thumb are engine-owned
// children. The default anchor is the centre; the content size is the bar's size.

#include <functional>
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"

namespace engine {

class EventListenerTouchOneByOne;

class Slider : public Node {
public:
    // Null (logged) when either picture cannot be loaded.
    static RefPtr<Slider> Create(const std::string& barFile, const std::string& thumbFile);

    NodeKind GetKind() const override { return NodeKind::Slider; }

    // Clamped to 0..max; moves the thumb without reporting.
    void SetPercent(int percent);
    int GetPercent() const { return percent_; }
    void SetMaxPercent(int maxPercent);
    int GetMaxPercent() const { return maxPercent_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    Sprite* GetBar() const { return bar_.get(); }
    Sprite* GetThumb() const { return thumb_.get(); }

    // Touch handling (called by its own listener; public so owners and tests can drive it directly).
    bool OnTouchBegan(Touch* touch);
    void OnTouchMoved(Touch* touch);
    void OnTouchEnded(Touch* touch);
    bool HitTest(const Vec2& worldPoint) const;

    std::function<void(Slider&)> onPercentChanged;

    Slider(const RefPtr<Sprite>& bar, const RefPtr<Sprite>& thumb);
    ~Slider() override;

private:
    void SetPercentFromTouch(const Vec2& worldPoint);
    void PlaceThumb();

    RefPtr<Sprite> bar_;
    RefPtr<Sprite> thumb_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    int percent_ = 0;
    int maxPercent_ = 100;
    bool enabled_ = true;
    int touchId_ = -1;
};

}  // namespace engine
