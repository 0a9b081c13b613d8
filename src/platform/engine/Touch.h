#pragma once
// One finger on the screen, from its press to its release, in engine coordinates (origin bottom-left).

#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// What the host reports for one finger in a touch event.
struct TouchPoint {
    int id = 0;
    float x = 0;
    float y = 0;
};

class Touch : public Ref {
public:
    Touch(int id, const Vec2& location)
        : id_(id), start_(location), previous_(location), location_(location) {}

    int GetId() const { return id_; }
    const Vec2& GetLocation() const { return location_; }
    const Vec2& GetPreviousLocation() const { return previous_; }
    const Vec2& GetStartLocation() const { return start_; }
    Vec2 GetDelta() const { return location_ - previous_; }

    void MoveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

// The event that accompanies dispatched touches and keys; a listener may stop it from going further.
class Event {
public:
    void StopPropagation() { stopped_ = true; }
    bool IsStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

}  // namespace engine
