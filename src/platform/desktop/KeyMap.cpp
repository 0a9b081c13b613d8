/*
 * Turns an SDL keycode into an engine key code without keeping any state. Letters, digits and
 * keypad digits are found by their distance from the first key of their run; other keys go through
 * a switch that ends in KeyCode::None.
 */
#include "platform/desktop/KeyMap.h"

namespace desktop {
namespace {

// Relies on the engine's codes being consecutive from `first`. The cast checks nothing, so callers
// test the range before they call.
engine::KeyCode Offset(engine::KeyCode first, int index) {
    return static_cast<engine::KeyCode>(static_cast<int>(first) + index);
}

}  // namespace

engine::KeyCode MapSdlKey(SDL_Keycode key) {
    using engine::KeyCode;
    // SDL's letter and digit keys are their lower-case ASCII characters, whatever the layout's shift.
    if (key >= SDLK_a && key <= SDLK_z) {
        return Offset(KeyCode::A, key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return Offset(KeyCode::Digit0, key - SDLK_0);
    }
    // SDL orders the keypad 1 to 9 and then 0, so 0 has its own case below. Keypad 3 gives 1 + 2,
    // hence Digit0 + 3.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return Offset(KeyCode::Digit0, 1 + key - SDLK_KP_1);
    }
    switch (key) {
        case SDLK_KP_0:
            return KeyCode::Digit0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        default:
            return KeyCode::None;
    }
}

}  // namespace desktop
