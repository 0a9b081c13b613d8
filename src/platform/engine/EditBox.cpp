/*
 * Turns touches and typed characters into edits of one line of UTF-8 text, shown through a child
 * label. Changes to the text, its style or the box's size end in Refresh, which sets up and places
 * the label again. A press and release inside the box leads to OpenKeyboard, which moves a single
 * shared owner pointer from the previous box to this one. State is updated before the matching
 * callback runs, so a callback reads the new text or owner.
 */
#include "platform/engine/EditBox.h"

#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/Log.h"
#include "platform/engine/Utf8.h"

namespace engine {
namespace {

// Returns a reference, so callers also assign the owner through it. The pointer keeps no box
// alive; the destructor clears it.
EditBox*& KeyboardOwner() {
    static EditBox* owner = nullptr;
    return owner;
}

// Room between the box's left edge and its text.
constexpr float kTextPadding = 5;

}  // namespace

RefPtr<EditBox> EditBox::Create(const Size& size, const std::string& backgroundFile) {
    RefPtr<EditBox> box = Make<EditBox>(size);
    if (!backgroundFile.empty()) {
        box->background_ = NineSliceSprite::Create(backgroundFile);
        if (box->background_) {
            box->background_->SetAnchorPoint({0, 0});
            box->background_->SetPreferredSize(size);
            box->AddProtectedChild(box->background_.get(), -1);
        } else {
            Log("EditBox::Create - background %s not loaded; the box has none", backgroundFile.c_str());
        }
    }
    return box;
}

// The label must exist before Refresh, which uses it without a null check. Calling
// Node::SetContentSize directly leaves one layout pass, at the end, with the size known.
EditBox::EditBox(const Size& size) {
    SetAnchorPoint({0, 0});
    label_ = Label::CreateWithTTF("", fontFile_, fontSize_);
    label_->SetAnchorPoint({0, 0.5f});
    AddProtectedChild(label_.get(), 0);
    Node::SetContentSize(size);
    Refresh();
}

// Clears the owner without calling onEditingDidEnd. The listener's lambdas hold a raw pointer to
// this box, so the listener must leave the dispatcher before the box is gone.
EditBox::~EditBox() {
    if (KeyboardOwner() == this) {
        KeyboardOwner() = nullptr;
    }
    if (listener_ && Director::IsAlive()) {
        Director::Instance().GetEventDispatcher().RemoveEventListener(listener_.get());
    }
}

void EditBox::SetContentSize(const Size& size) {
    Node::SetContentSize(size);
    if (background_) {
        background_->SetPreferredSize(size);
    }
    Refresh();
}

void EditBox::SetText(const std::string& text) {
    text_ = text;
    Refresh();
}

// The empty test comes first, so a placeholder stays readable in password mode. "añb" is 4 bytes
// but 3 characters and shows as "***".
std::string EditBox::GetDisplayText() const {
    if (text_.empty()) {
        return placeholder_;
    }
    if (inputFlag_ == InputFlag::Password) {
        return std::string(CountUtf8(text_), '*');
    }
    return text_;
}

void EditBox::SetPlaceHolder(const std::string& text) {
    placeholder_ = text;
    Refresh();
}

void EditBox::SetPlaceholderFontSize(float size) {
    placeholderFontSize_ = size;
    Refresh();
}

void EditBox::SetPlaceholderFontColor(const Color4B& color) {
    placeholderColor_ = color;
    Refresh();
}

// Overwrites the placeholder size too, so a different one has to be set after this call.
void EditBox::SetFont(const std::string& fontFile, float size) {
    fontFile_ = fontFile;
    fontSize_ = size;
    placeholderFontSize_ = size;
    Refresh();
}

void EditBox::SetFontColor(const Color4B& color) {
    fontColor_ = color;
    Refresh();
}

void EditBox::SetInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    Refresh();
}

void EditBox::SetTextHorizontalAlignment(TextHAlignment alignment) {
    label_->SetHorizontalAlignment(alignment);
    Refresh();
}

void EditBox::Refresh() {
    const bool placeholder = text_.empty();
    label_->SetTTFConfig(fontFile_, placeholder ? placeholderFontSize_ : fontSize_);
    label_->SetTextColor(placeholder ? placeholderColor_ : fontColor_);
    label_->SetString(GetDisplayText());
    const Size& size = GetContentSize();
    const TextHAlignment h = label_->GetHorizontalAlignment();
    // The label is anchored at its left edge, so x is where the text starts; its width is read
    // after SetString because it depends on the text. In a box 200 wide with a 60-wide label, left
    // gives 5, right 200 - 5 - 60 = 135, centre (200 - 60) / 2 = 70.
    const float x = h == TextHAlignment::Left    ? kTextPadding
                    : h == TextHAlignment::Right ? size.width - kTextPadding - label_->GetContentSize().width
                                                 : (size.width - label_->GetContentSize().width) / 2;
    label_->SetPosition(x, size.height / 2);
}

bool EditBox::HitTest(const Vec2& worldPoint) const {
    const Vec2 local = ConvertToNodeSpace(worldPoint);
    const Size& size = GetContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool EditBox::OnTouchBegan(Touch* touch) {
    if (touch == nullptr || !enabled_ || !HitTest(touch->GetLocation())) {
        return false;
    }
    pressedTouch_ = touch->GetId();
    return true;
}

// The start location is tested against where the box is now, so if the box has moved away from the
// pressed point, the keyboard stays closed.
void EditBox::OnTouchEnded(Touch* touch) {
    if (touch == nullptr) {
        return;
    }
    // Only a touch that began on the box opens the keyboard, and only when it also ends on it.
    const bool began = pressedTouch_ == touch->GetId() && HitTest(touch->GetStartLocation());
    pressedTouch_ = -1;
    if (began && enabled_ && HitTest(touch->GetLocation())) {
        OpenKeyboard();
    }
}

void EditBox::OnTouchCancelled(Touch* touch) {
    if (touch != nullptr && pressedTouch_ == touch->GetId()) {
        pressedTouch_ = -1;
    }
}

void EditBox::SetTouchEnabled(bool enabled) {
    EventDispatcher& dispatcher = Director::Instance().GetEventDispatcher();
    if (!enabled) {
        if (listener_) {
            dispatcher.RemoveEventListener(listener_.get());
            listener_.reset();
        }
        return;
    }
    if (listener_) {
        return;
    }
    listener_ = EventListenerTouchOneByOne::Create();
    listener_->SetSwallowTouches(true);
    // Visibility is tested when a touch begins and not again at its end, so hiding the box in
    // between does not lose the release.
    listener_->onTouchBegan = [this](Touch* t, Event*) { return IsVisibleInTree() && OnTouchBegan(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { OnTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { OnTouchCancelled(t); };
    dispatcher.AddEventListenerWithSceneGraphPriority(listener_, this);
}

void EditBox::OpenKeyboard() {
    EditBox* previous = KeyboardOwner();
    if (previous == this) {
        return;
    }
    // The old box closes first, so its onEditingDidEnd runs before this box's onEditingDidBegin
    // and finds no keyboard owner.
    if (previous != nullptr) {
        previous->CloseKeyboard();
    }
    KeyboardOwner() = this;
    if (onEditingDidBegin) {
        onEditingDidBegin(*this);
    }
}

void EditBox::CloseKeyboard() {
    if (KeyboardOwner() != this) {
        return;
    }
    KeyboardOwner() = nullptr;
    if (onEditingDidEnd) {
        onEditingDidEnd(*this);
    }
}

EditBox* EditBox::GetKeyboardOwner() {
    return KeyboardOwner();
}

// Judges one code point without its place in the text. EmailAddress, Url and the other modes
// without a case take anything past the control test.
bool EditBox::Accepts(char32_t cp) const {
    if (cp < 0x20 || cp == 0x7f) {
        return false;  // control characters, newlines included: the box holds one line
    }
    const bool digit = cp >= '0' && cp <= '9';
    switch (inputMode_) {
        case InputMode::Numeric:
            return digit;
        case InputMode::Decimal:
            return digit || cp == '.' || cp == '-';
        case InputMode::PhoneNumber:
            return digit || cp == '+' || cp == '*' || cp == '#';
        default:
            return true;
    }
}

// Appends at the end of the text; refused characters use up no length. In Numeric mode with limit
// 5 and text "12", typing "3a456" takes 3, skips a, takes 4 and 5, stops at 6 and returns "345".
// onTextChanged fires at most once per call.
std::string EditBox::InsertText(const std::string& utf8) {
    const std::vector<char32_t> typed = DecodeUtf8(utf8);
    size_t length = CountUtf8(text_);
    std::string accepted;
    for (char32_t cp : typed) {
        if (maxLength_ > 0 && length >= static_cast<size_t>(maxLength_)) {
            break;
        }
        if (!Accepts(cp)) {
            continue;
        }
        accepted += EncodeUtf8(cp);
        ++length;
    }
    if (!accepted.empty()) {
        text_ += accepted;
        Refresh();
        if (onTextChanged) {
            onTextChanged(*this);
        }
    }
    return accepted;
}

// Removes the last code point, not the last byte: "añ" becomes "a". Empty text causes no callback.
void EditBox::DeleteBackward() {
    std::vector<char32_t> cps = DecodeUtf8(text_);
    if (cps.empty()) {
        return;
    }
    cps.pop_back();
    text_ = EncodeUtf8(cps, 0, cps.size());
    Refresh();
    if (onTextChanged) {
        onTextChanged(*this);
    }
}

// Closing first puts onEditingDidEnd before onReturn, and lets onReturn open another box's
// keyboard without it being closed again.
void EditBox::SubmitReturn() {
    CloseKeyboard();
    if (onReturn) {
        onReturn(*this);
    }
}

}  // namespace engine
