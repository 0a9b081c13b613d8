#pragma once
// A single-line text input over the engine's edit box. The box's own touch handling is off: the
// toolkit forwards the real touch of a press and a release to it by hand, and the engine box opens
// the keyboard for a touch that began and ended on it.

#include <string>

#include "platform/engine/EditBox.h"
#include "ui/CFrame.h"

class CEditbox : public CFrame {
public:
    static const char* const CLEAR_IMAGE;  // ui/UiAssets.def
    static constexpr int INPUT_PASSWORD = 2;
    static constexpr int INPUT_NUMERIC = 3;

    CEditbox() = default;
    ~CEditbox() override = default;

    // A w by h input on the background picture, in `fontFile` at `fontSize`, anchored top-left.
    void Create(int w, int h, const std::string& background, int fontSize, const char* fontFile);
    // The most characters the player may type.
    void SetLength(int length);
    // 2 hides the characters, 3 accepts digits only; other values change nothing.
    void SetInputType(int type);
    void SetPalaceHoder(const std::string& text, int fontSize, int color);
    void SetColor(int rgb);
    void SetText(const std::string& text);
    std::string GetText() const;
    void SetEnable(bool enable);
    void SetTextHorizontalAlignment(int code);
    // Reports OnEditboxReturn to the handler or the parent.
    void editBoxReturn();

    bool IsContaintPoint(int x, int y) const;
    bool OnTouchBegin(int id, float x, float y, bool repeat) override;
    void OnTouchEnd(int id, float x, float y, bool repeat) override;

    engine::EditBox* GetEditBox() const;
    bool IsPressed() const { return pressed_; }

private:
    engine::RefPtr<engine::NineSliceSprite> background_;
    bool pressed_ = false;
};
