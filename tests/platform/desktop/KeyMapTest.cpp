/*
 * Checks MapSdlKey against a table of SDL keys and the engine codes expected for them, one test
 * run per row.
 */
#include "platform/desktop/KeyMap.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;

struct KeyCase {
    SDL_Keycode sdl;
    // A plain number instead of a KeyCode, so the test also notices when the values of the enum
    // shift.
    int engine;
};

class KeyMap : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, GivesTheEngineCode) {
    EXPECT_EQ(static_cast<int>(desktop::MapSdlKey(GetParam().sdl)), GetParam().engine);
}

// Letters and digits are numbered in sequence: a is 124, so s, 18 letters on, is 142. Keypad
// digits and Enter share the codes of the main keys, the back key shares that of Escape, and F1
// and left Shift give 0.
INSTANTIATE_TEST_SUITE_P(Cases, KeyMap,
                         testing::Values(KeyCase{SDLK_s, 142}, KeyCase{SDLK_a, 124}, KeyCase{SDLK_z, 149},
                                         KeyCase{SDLK_0, 76}, KeyCase{SDLK_9, 85}, KeyCase{SDLK_KP_0, 76},
                                         KeyCase{SDLK_KP_7, 83}, KeyCase{SDLK_ESCAPE, 6},
                                         KeyCase{SDLK_AC_BACK, 6}, KeyCase{SDLK_BACKSPACE, 7},
                                         KeyCase{SDLK_TAB, 8}, KeyCase{SDLK_MENU, 15}, KeyCase{SDLK_LEFT, 26},
                                         KeyCase{SDLK_DOWN, 29}, KeyCase{SDLK_RETURN, 35},
                                         KeyCase{SDLK_KP_ENTER, 35}, KeyCase{SDLK_SPACE, 59},
                                         KeyCase{SDLK_F1, 0}, KeyCase{SDLK_LSHIFT, 0}));

}  // namespace
