#pragma once
// The desktop keyboard in the engine's key codes (letters from A = 124, so S is 142; Escape is the
// device's back key).

#include <SDL_keycode.h>

#include "platform/engine/KeyCode.h"

namespace desktop {

// The engine code of SDL key `key`; KeyCode::None for keys the engine has no code for.
engine::KeyCode MapSdlKey(SDL_Keycode key);

}  // namespace desktop
