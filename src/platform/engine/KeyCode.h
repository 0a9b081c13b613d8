#pragma once
// The engine's key codes. The numbering is the engine's own and fixed, since the application acts on
// the number 142 (the letter S):
//   letters A..Z      124..149   (A = 124, S = 142, Z = 149)
//   digits 0..9        76..85
//   arrows             Left 26, Right 27, Up 28, Down 29
//   Escape / Back      6  (the desktop's Escape is the device's back key)
//   Backspace 7, Tab 8, Menu 15, Enter 35, Space 59
// The desktop host maps its keyboard onto these; keys without a code arrive as None.

namespace engine {

enum class KeyCode : int {
    None = 0,
    Escape = 6,
    Back = 6,
    Backspace = 7,
    Tab = 8,
    Menu = 15,
    LeftArrow = 26,
    RightArrow = 27,
    UpArrow = 28,
    DownArrow = 29,
    Enter = 35,
    Space = 59,
    Digit0 = 76,
    Digit9 = 85,
    A = 124,
    S = 142,
    Z = 149,
};

// The code of an ASCII letter (either case) or digit; None for any other character.
constexpr KeyCode KeyCodeForCharacter(char c) {
    if (c >= 'a' && c <= 'z') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    }
    if (c >= '0' && c <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (c - '0'));
    }
    return KeyCode::None;
}

static_assert(KeyCodeForCharacter('s') == KeyCode::S && static_cast<int>(KeyCode::S) == 142,
              "the application's stage-3 shortcut is key code 142");
static_assert(KeyCodeForCharacter('z') == KeyCode::Z && KeyCodeForCharacter('9') == KeyCode::Digit9,
              "letters and digits are contiguous");

}  // namespace engine
