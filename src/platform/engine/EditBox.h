#pragma once
// A single-line text input. Its background (a nine-slice picture) and its shown text (a label) are
// engine-owned children, so a renderer draws them like any other node; the box clips them to its size.
//
// Input reaches it in two ways:
// - Touches, forwarded by the owner (its own touch handling is off by default): a touch that begins and
//   ends inside the box gives it the keyboard.
// - Text, from whoever holds the keyboard: the desktop routes typed text to GetKeyboardOwner(); tests
//   inject it with InsertText. Password mode shows one '*' per character; numeric mode accepts digits only;
//   the maximum length counts characters.
// The node's anchor defaults to (0, 0); its hit area is its content rectangle.

#include <functional>
#include <string>

#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Node.h"
#include "platform/engine/Touch.h"

namespace engine {

class EventListenerTouchOneByOne;

class EditBox : public Node {
public:
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag {
        None,
        Password,
        Sensitive,
        InitialCapsWord,
        InitialCapsSentence,
        InitialCapsAllCharacters
    };
    enum class ReturnType { Default, Done, Send, Search, Go, Next };

    // `backgroundFile` may be empty (no background); a missing picture is logged and leaves none.
    static RefPtr<EditBox> Create(const Size& size, const std::string& backgroundFile);

    NodeKind GetKind() const override { return NodeKind::EditBox; }
    bool ClipsChildrenToBounds() const override { return true; }

    // --- text
    // Sets the text as given (no filtering or length limit: the program sets what it means).
    void SetText(const std::string& text);
    const std::string& GetText() const { return text_; }
    // What the box shows: the placeholder when empty, '*' per character in password mode, else the text.
    std::string GetDisplayText() const;
    bool IsShowingPlaceholder() const { return text_.empty(); }
    void SetPlaceHolder(const std::string& text);
    const std::string& GetPlaceHolder() const { return placeholder_; }
    void SetPlaceholderFontSize(float size);
    void SetPlaceholderFontColor(const Color4B& color);
    void SetFont(const std::string& fontFile, float size);
    void SetFontColor(const Color4B& color);
    // Characters at most; 0 or less: no limit.
    void SetMaxLength(int length) { maxLength_ = length; }
    int GetMaxLength() const { return maxLength_; }
    void SetInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode GetInputMode() const { return inputMode_; }
    void SetInputFlag(InputFlag flag);
    InputFlag GetInputFlag() const { return inputFlag_; }
    void SetReturnType(ReturnType type) { returnType_ = type; }
    ReturnType GetReturnType() const { return returnType_; }
    void SetTextHorizontalAlignment(TextHAlignment alignment);
    Label* GetTextLabel() const { return label_.get(); }
    NineSliceSprite* GetBackground() const { return background_.get(); }
    // Resizes the box and its background.
    void SetContentSize(const Size& size) override;

    // --- touches (forwarded by the owner, or from its own listener when touch is enabled)
    // True when the touch lies in the box; a box that is not enabled ignores touches.
    bool OnTouchBegan(Touch* touch);
    void OnTouchEnded(Touch* touch);
    void OnTouchCancelled(Touch* touch);
    bool HitTest(const Vec2& worldPoint) const;
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    // Registers (or removes) a listener that feeds the box's own touches; off by default.
    void SetTouchEnabled(bool enabled);

    // --- keyboard
    void OpenKeyboard();
    void CloseKeyboard();
    bool HasKeyboard() const { return GetKeyboardOwner() == this; }
    // The box that receives typed text, or null.
    static EditBox* GetKeyboardOwner();
    // Typed text: filtered by the input mode and cut at the maximum length. Returns what was accepted.
    std::string InsertText(const std::string& utf8);
    void DeleteBackward();
    // The return key: closes the keyboard and reports onReturn.
    void SubmitReturn();

    std::function<void(EditBox&)> onEditingDidBegin;
    std::function<void(EditBox&)> onTextChanged;
    std::function<void(EditBox&)> onEditingDidEnd;
    std::function<void(EditBox&)> onReturn;

    explicit EditBox(const Size& size);
    ~EditBox() override;

private:
    bool Accepts(char32_t codePoint) const;
    void Refresh();

    RefPtr<NineSliceSprite> background_;
    RefPtr<Label> label_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    std::string text_;
    std::string placeholder_;
    std::string fontFile_;
    float fontSize_ = 20;
    Color4B fontColor_;
    float placeholderFontSize_ = 20;
    Color4B placeholderColor_{128, 128, 128, 255};
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::SingleLine;
    InputFlag inputFlag_ = InputFlag::None;
    ReturnType returnType_ = ReturnType::Default;
    bool enabled_ = true;
    int pressedTouch_ = -1;
};

}  // namespace engine
