#pragma once
// Turns SDL's input events into the engine's: the left mouse button is touch 0, real fingers take the
// lowest free touch ids (0 and 1 for the first two), keys become engine key codes, and typed text goes
// to the edit box that holds the keyboard. Window events drive the application's background and
// foreground callbacks.
//
// Positions: SDL gives window pixels from the top-left (fingers as fractions of the window); the engine
// wants pixels from the bottom-left.
//
// While an edit box holds the keyboard, keys edit it (backspace deletes, return submits, escape closes
// the keyboard) and reach no key listener: typing the letter S into a name must not open a table.

#include <SDL.h>

#include <vector>

#include "platform/engine/Touch.h"

namespace desktop {

class InputFeeder {
public:
    InputFeeder(int width, int height) : width_(width), height_(height) {}

    // Hands one SDL event to the engine (queued for the next frame; text straight to the edit box).
    void Handle(const SDL_Event& event);
    // Called before each frame: SDL's text input is on exactly while an edit box holds the keyboard.
    void SyncTextInput();
    // True once the window was closed or the program was asked to stop (Ctrl+C).
    bool IsQuitRequested() const { return quit_; }
    // Touches currently down, by engine id.
    size_t GetActiveTouchCount() const;

private:
    // Who holds a touch id: the mouse or a finger.
    struct Slot {
        bool used = false;
        bool mouse = false;
        SDL_FingerID finger = 0;
        engine::TouchPoint last;
    };

    void MouseButton(const SDL_MouseButtonEvent& event);
    void MouseMotion(const SDL_MouseMotionEvent& event);
    void Finger(const SDL_TouchFingerEvent& event);
    void Key(const SDL_KeyboardEvent& event);
    void Window(const SDL_WindowEvent& event);
    void EditKey(SDL_Keycode key);
    void CancelAll();
    int FindSlot(bool mouse, SDL_FingerID finger) const;
    int TakeSlot(bool mouse, SDL_FingerID finger);
    void Queue(engine::TouchPhase phase, int id, float x, float y);

    int width_;
    int height_;
    bool quit_ = false;
    bool background_ = false;
    std::vector<Slot> slots_;
};

}  // namespace desktop
