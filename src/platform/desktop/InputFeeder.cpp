/*
 * Translates SDL events, one at a time, into touches, keys and edits for the engine. Handle picks
 * the method by event type; mouse and finger events then find or take an entry in slots_, whose
 * index is the touch id, and leave through Queue. Keys go to the edit box that owns the keyboard,
 * or to the Director's queue when there is none. The window size given at construction scales
 * finger positions and turns y over.
 */
#include "platform/desktop/InputFeeder.h"

#include "platform/desktop/KeyMap.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"

namespace desktop {

void InputFeeder::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            MouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(event.key);
            break;
        case SDL_TEXTINPUT:
            if (engine::EditBox* owner = engine::EditBox::GetKeyboardOwner()) {
                // Keeps the box alive until InsertText returns, even if the call leads to its
                // release elsewhere.
                const engine::RefPtr<engine::EditBox> keep(owner);
                owner->InsertText(event.text.text);
            }
            break;
        case SDL_WINDOWEVENT:
            Window(event.window);
            break;
        default:
            break;
    }
}

void InputFeeder::SyncTextInput() {
    const bool wanted = engine::EditBox::GetKeyboardOwner() != nullptr;
    // Compares with SDL's own state and calls it only on a change, so this can run before every
    // frame.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wanted) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

size_t InputFeeder::GetActiveTouchCount() const {
    size_t count = 0;
    for (const Slot& slot : slots_) {
        count += slot.used ? 1 : 0;
    }
    return count;
}

// The slot a pointer holds while it is down, or -1. The mouse matches without its finger id, since
// there is just one mouse.
int InputFeeder::FindSlot(bool mouse, SDL_FingerID finger) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.used && s.mouse == mouse && (mouse || s.finger == finger)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Takes the lowest free index: with touches 0 and 1 down, lifting 0 makes the next press 0 again.
// slots_ grows when all are used and never shrinks, so an id stays a valid index.
int InputFeeder::TakeSlot(bool mouse, SDL_FingerID finger) {
    size_t i = 0;
    while (i < slots_.size() && slots_[i].used) {
        ++i;
    }
    if (i == slots_.size()) {
        slots_.emplace_back();
    }
    slots_[i].used = true;
    slots_[i].mouse = mouse;
    slots_[i].finger = finger;
    return static_cast<int>(i);
}

// Touches of mouse and fingers pass through here, with y counted from the top; at height 720, y
// 100 becomes 620. `id` must come from FindSlot or TakeSlot, as it indexes slots_. The slot is
// freed after an Ended or Cancelled touch is queued, which lets the next press reuse the id.
void InputFeeder::Queue(engine::TouchPhase phase, int id, float x, float y) {
    engine::TouchPoint point;
    point.id = id;
    point.x = x;
    point.y = static_cast<float>(height_) - y;
    slots_[static_cast<size_t>(id)].last = point;
    engine::Director::Instance().QueueTouches(phase, {point});
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled) {
        slots_[static_cast<size_t>(id)].used = false;
    }
}

void InputFeeder::MouseButton(const SDL_MouseButtonEvent& event) {
    // SDL can report a finger a second time as a mouse with this id. Finger already handles it, so
    // taking it here would make two touches of one.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const float x = static_cast<float>(event.x);
    const float y = static_cast<float>(event.y);
    int id = FindSlot(true, 0);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (id >= 0) {
            Queue(engine::TouchPhase::Cancelled, id, x, y);  // a press we never saw released
        }
        Queue(engine::TouchPhase::Began, TakeSlot(true, 0), x, y);
    } else if (id >= 0) {
        Queue(engine::TouchPhase::Ended, id, x, y);
    }
}

void InputFeeder::MouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const int id = FindSlot(true, 0);
    // Movement without a held button has no slot and is dropped.
    if (id >= 0) {
        Queue(engine::TouchPhase::Moved, id, static_cast<float>(event.x), static_cast<float>(event.y));
    }
}

void InputFeeder::Finger(const SDL_TouchFingerEvent& event) {
    // Fingers come as fractions of the window: 0.5 of a width of 1280 is 640.
    const float x = event.x * static_cast<float>(width_);
    const float y = event.y * static_cast<float>(height_);
    const int id = FindSlot(false, event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (id >= 0) {
            Queue(engine::TouchPhase::Cancelled, id, x, y);
        }
        Queue(engine::TouchPhase::Began, TakeSlot(false, event.fingerId), x, y);
        return;
    }
    // A finger cancelled by CancelAll may still move or lift; without a slot it is ignored until
    // it goes down again.
    if (id < 0) {
        return;
    }
    Queue(event.type == SDL_FINGERUP ? engine::TouchPhase::Ended : engine::TouchPhase::Moved, id, x, y);
}

void InputFeeder::Key(const SDL_KeyboardEvent& event) {
    const bool pressed = event.type == SDL_KEYDOWN;
    if (engine::EditBox::GetKeyboardOwner() != nullptr) {
        // Repeats are passed on here, so holding backspace keeps deleting.
        if (pressed) {
            EditKey(event.keysym.sym);
        }
        return;
    }
    if (event.repeat != 0) {
        return;  // a held key is one press, as on the device
    }
    engine::Director::Instance().QueueKey(MapSdlKey(event.keysym.sym), pressed);
}

void InputFeeder::EditKey(SDL_Keycode key) {
    // Not null, because Key calls this only while a box owns the keyboard.
    engine::EditBox* owner = engine::EditBox::GetKeyboardOwner();
    const engine::RefPtr<engine::EditBox> keep(owner);
    switch (key) {
        case SDLK_BACKSPACE:
            owner->DeleteBackward();
            break;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            owner->SubmitReturn();
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            owner->CloseKeyboard();
            break;
        default:
            break;  // characters arrive as text input
    }
}

void InputFeeder::Window(const SDL_WindowEvent& event) {
    engine::Director& director = engine::Director::Instance();
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the two callbacks: a SHOWN when the window first opens does nothing,
            // and when RESTORED and SHOWN both follow a minimise, the first alone calls
            // EnterForeground.
            if (!background_) {
                background_ = true;
                CancelAll();
                director.EnterBackground();
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (background_) {
                background_ = false;
                director.EnterForeground();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a press held while another window took the focus never comes.
            CancelAll();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        default:
            break;
    }
}

void InputFeeder::CancelAll() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].used) {
            // `last` holds the y already turned over, and Queue turns it again, so it is turned
            // back first: at height 720, 620 becomes 100 and is queued as 620.
            const engine::TouchPoint last = slots_[i].last;
            Queue(engine::TouchPhase::Cancelled, static_cast<int>(i), last.x,
                  static_cast<float>(height_) - last.y);
        }
    }
}

}  // namespace desktop
