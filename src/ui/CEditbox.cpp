/*
 * Builds the engine's edit box as this widget's own node and passes settings, text and touches
 * through to it. GetEditBox looks the box up from the node on every use, so the setters do nothing
 * and GetText returns an empty string until Create has run. A press goes to the child widgets
 * first and then to the box; its release is passed on while pressed_ is still set.
 */
#include "ui/CEditbox.h"

#include "platform/engine/NineSliceSprite.h"
#include "ui/UiAssets.h"
#include "util/Layout.h"

const char* const CEditbox::CLEAR_IMAGE = asset::ICON_EDITBOX_CLEAR;

engine::EditBox* CEditbox::GetEditBox() const {
    return dynamic_cast<engine::EditBox*>(GetEngineNode());
}

void CEditbox::Create(int w, int h, const std::string& background, int fontSize, const char* fontFile) {
    // The box is narrower than the widget, while the picture keeps the full width and is centred
    // on the box, so it sticks out equally on both sides. With w = 300 and a GUI_SCALE of 2 the
    // box is 240 wide and the picture runs from -30 to 270 in the box's coordinates.
    const float boxWidth = w - c::GUI_SCALE * 30;
    engine::RefPtr<engine::EditBox> box =
        engine::EditBox::Create(engine::Size(boxWidth, static_cast<float>(h)), CLEAR_IMAGE);
    box->SetCascadeOpacityEnabled(true);
    SetEngineNode(box);
    SetSize(w, h);
    box->SetFont(fontFile != nullptr ? fontFile : "", static_cast<float>(fontSize));
    box->SetFontColor(engine::Color4B(255, 255, 255, 255));
    box->SetInputMode(engine::EditBox::InputMode::SingleLine);
    box->SetInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
    box->SetReturnType(engine::EditBox::ReturnType::Done);
    box->SetTouchEnabled(false);
    SetAnchorPointScale(0.0f, 0.0f);

    background_ = engine::NineSliceSprite::Create(background);
    if (background_) {
        background_->SetContentSize(engine::Size(static_cast<float>(w), static_cast<float>(h)));
        background_->SetAnchorPoint(engine::Vec2(0.5f, 0.5f));
        background_->SetPosition(boxWidth / 2, h / 2.0f);
        box->AddChild(background_.get(), -1);
    }
}

void CEditbox::SetLength(int length) {
    if (engine::EditBox* box = GetEditBox()) {
        box->SetMaxLength(length);
    }
}

void CEditbox::SetInputType(int type) {
    engine::EditBox* box = GetEditBox();
    if (box == nullptr) {
        return;
    }
    // The password type replaces the flag and the numeric type replaces the mode, so neither
    // undoes the other: 2 followed by 3 leaves a hidden, numeric input.
    if (type == INPUT_PASSWORD) {
        box->SetInputFlag(engine::EditBox::InputFlag::Password);
    } else if (type == INPUT_NUMERIC) {
        box->SetInputMode(engine::EditBox::InputMode::Numeric);
    }
}

void CEditbox::SetPalaceHoder(const std::string& text, int fontSize, int color) {
    if (engine::EditBox* box = GetEditBox()) {
        box->SetPlaceHolder(text);
        box->SetPlaceholderFontSize(static_cast<float>(fontSize));
        box->SetPlaceholderFontColor(engine::Color4B(engine::Color3B::FromRgb(color), 255));
    }
}

void CEditbox::SetColor(int rgb) {
    if (engine::EditBox* box = GetEditBox()) {
        box->SetFontColor(engine::Color4B(engine::Color3B::FromRgb(rgb), 255));
    }
}

void CEditbox::SetText(const std::string& text) {
    if (engine::EditBox* box = GetEditBox()) {
        box->SetText(text);
    }
}

std::string CEditbox::GetText() const {
    engine::EditBox* box = GetEditBox();
    return box != nullptr ? box->GetText() : std::string();
}

void CEditbox::SetEnable(bool enable) {
    if (engine::EditBox* box = GetEditBox()) {
        box->SetEnabled(enable);
    }
}

void CEditbox::SetTextHorizontalAlignment(int code) {
    engine::EditBox* box = GetEditBox();
    if (box == nullptr) {
        return;
    }
    // Codes other than 1 and 2, zero included, centre the text.
    const engine::TextHAlignment alignment = code == 1   ? engine::TextHAlignment::Left
                                             : code == 2 ? engine::TextHAlignment::Right
                                                         : engine::TextHAlignment::Center;
    box->SetTextHorizontalAlignment(alignment);
}

void CEditbox::editBoxReturn() {
    if (IEventHandle* listener = Listener()) {
        listener->OnEditboxReturn(this);
    }
}

bool CEditbox::IsContaintPoint(int x, int y) const {
    if (!IsCreated()) {
        return false;
    }
    return engine::Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_))
        .ContainsPoint(ToNodeSpace(x, y));
}

bool CEditbox::OnTouchBegin(int id, float x, float y, bool repeat) {
    // The result comes from the children alone. When none of them takes the press this returns
    // false even for a hit on the box, so a parent frame goes on offering it to the widgets listed
    // before this one.
    const bool taken = CFrame::OnTouchBegin(id, x, y, repeat);
    pressed_ = true;
    engine::EditBox* box = GetEditBox();
    if (box != nullptr && pTouch != nullptr && IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        box->OnTouchBegan(pTouch);
    }
    return taken;
}

void CEditbox::OnTouchEnd(int id, float x, float y, bool repeat) {
    CFrame::OnTouchEnd(id, x, y, repeat);
    // A repeat leaves pressed_ as it is, so the real release still gets through later. A second
    // release finds it cleared and stops here.
    if (repeat || !pressed_) {
        return;
    }
    pressed_ = false;
    engine::EditBox* box = GetEditBox();
    if (box != nullptr && pTouch != nullptr) {
        box->OnTouchEnded(pTouch);
    }
}
