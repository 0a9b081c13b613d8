/*
 * Wraps one engine label behind integer codes for font, alignment and colour. Create or
 * CreateWithBMFont makes the label and hands it to the base node; the other methods fetch it again
 * through GetLabel. Before that, text, width and letter colour calls do nothing and GetText gives
 * an empty string. The pointer, number and formatted forms of SetText all end in the std::string
 * one, the only place where text reaches the label.
 */
#include "ui/CText.h"

#include "platform/engine/Label.h"
#include "ui/UiAssets.h"
#include "util/Helpers.h"

const char* const CText::FONT_NORMAL = asset::FONT_NORMAL;
const char* const CText::FONT_ALTERNATIVE = asset::FONT_ALTERNATIVE;
const char* const CText::BMFONT_NORMAL = asset::BMFONT_NORMAL;
const char* const CText::BMFONT_EFFECT = asset::BMFONT_EFFECT;

namespace {

engine::TextHAlignment HorizontalOf(int code) {
    switch (code) {
        case 1:
            return engine::TextHAlignment::Left;
        case 2:
            return engine::TextHAlignment::Right;
        default:
            return engine::TextHAlignment::Center;
    }
}

engine::TextVAlignment VerticalOf(int code) {
    switch (code) {
        case 1:
            return engine::TextVAlignment::Top;
        case 2:
            return engine::TextVAlignment::Bottom;
        default:
            return engine::TextVAlignment::Center;
    }
}

// The anchor fraction of an alignment code: the edge the position lies on.
float AnchorOf(int code) {
    switch (code) {
        case 1:
            return 0.0f;
        case 2:
            return 1.0f;
        default:
            return 0.5f;
    }
}

const char* BitmapFontOf(int kind) {
    return kind == 3 ? CText::BMFONT_EFFECT : CText::BMFONT_NORMAL;
}

}  // namespace

// The cast gives null when there is no node yet or the node is not a label, and the callers rely
// on that test instead of keeping a pointer of their own.
engine::Label* CText::GetLabel() const {
    return dynamic_cast<engine::Label*>(GetEngineNode());
}

void CText::Create(int size, int hAlign, int vAlign, int alternativeFont, int kind, int color) {
    const std::string font = alternativeFont != 0 ? FONT_ALTERNATIVE : FONT_NORMAL;
    fontKind_ = kind;
    fontSize_ = size;
    const float points = static_cast<float>(size);
    // Kind 3 makes a TrueType label here, just as 2 does; it selects a bitmap font only in
    // CreateWithBMFont and SetBMFFilePath.
    if (kind == 0 || kind == 1) {
        SetEngineNode(engine::Label::CreateWithSystemFont("", font, points));
    } else {
        SetEngineNode(engine::Label::CreateWithTTF("", font, points));
    }
    // Position, colour and alignment act on the node, so they follow SetEngineNode. Set earlier,
    // the alignment would be stored but not applied.
    Move(0, 0);
    SetColor(color);
    SetAlign(hAlign, vAlign);
}

// hAlign lines up the text inside the label but does not move its anchor, unlike in Create. Colour
// and vertical alignment are left as they are.
void CText::CreateWithBMFont(int size, int hAlign, int kind) {
    fontKind_ = kind;
    fontSize_ = size;
    hAlign_ = hAlign;
    engine::RefPtr<engine::Label> label =
        engine::Label::CreateWithBMFont(BitmapFontOf(kind), "", HorizontalOf(hAlign));
    if (!label) {
        // Without the font file the text still shows, in the normal font.
        label = engine::Label::CreateWithTTF("", FONT_NORMAL, static_cast<float>(size));
        label->SetHorizontalAlignment(HorizontalOf(hAlign));
        label->SetAnchorPoint(engine::Vec2(0.5f, 0.5f));
    } else {
        label->SetBMFontSize(static_cast<float>(size));
    }
    SetEngineNode(label);
}

void CText::SetBMFFilePath(int kind) {
    if (engine::Label* label = GetLabel()) {
        // The kind is tested here because BitmapFontOf turns every value except 3 into the normal
        // font, so kind 0 would otherwise select that font instead of an empty path.
        label->SetBMFontFilePath(kind == 2 || kind == 3 ? BitmapFontOf(kind) : "");
    }
}

void CText::SetText(const std::string& text) {
    if (engine::Label* label = GetLabel()) {
        label->SetString(text);
    }
}

void CText::SetText(const char* text) {
    // Building a std::string from a null pointer is undefined, so null becomes an empty text. The
    // explicit std::string also selects the other overload; passing the pointer on would call this
    // one again without end.
    SetText(text != nullptr ? std::string(text) : std::string());
}

void CText::SetFormattedText(const char* format, va_list args) {
    SetText(e::FormatArgs(TEXT_LIMIT, format, args));
}

// A literal 0 lands here and shows "0", because int is a closer match than a null pointer.
void CText::SetText(int number) {
    SetText(std::to_string(number));
}

std::string CText::GetText() const {
    engine::Label* label = GetLabel();
    return label != nullptr ? label->GetString() : std::string();
}

void CText::SetColor(int rgb) {
    // Splits 0xRRGGBB into bytes: 0xff8000 becomes 255, 128, 0. Bits above the lowest 24 are
    // ignored.
    CNode::SetColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

void CText::SetLetterColor(int index, int rgb) {
    if (engine::Label* label = GetLabel()) {
        label->SetLetterColor(index, engine::Color3B::FromRgb(rgb));
    }
}

void CText::SetAlign(int hAlign, int vAlign) {
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    engine::Label* label = GetLabel();
    if (label == nullptr) {
        return;
    }
    // Two separate effects are needed: the alignment arranges the lines inside the label, and the
    // anchor decides which edge of the label lies on its position.
    label->SetAlignment(HorizontalOf(hAlign), VerticalOf(vAlign));
    SetAnchorPointScale(AnchorOf(hAlign), AnchorOf(vAlign));
}

void CText::SetWidth(int w, bool wrapAtSpaces) {
    engine::Label* label = GetLabel();
    if (label == nullptr) {
        return;
    }
    // The engine's flag has the opposite sense, as true allows a break inside a word, hence the
    // negation.
    label->SetLineBreakWithoutSpace(!wrapAtSpaces);
    label->SetDimensions(static_cast<float>(w), wrapAtSpaces ? 0.0f : 1.0f);
}

// Measures the current text, so call it after SetText and again when the text changes. It replaces
// any scale set before; a maxWidth of 0 or less leaves the scale alone.
void CText::ShrinkToWidth(int maxWidth) {
    engine::Label* label = GetLabel();
    if (label == nullptr || maxWidth <= 0) {
        return;
    }
    const float width = label->GetContentSize().width;
    // The content size does not include the node's scale, so repeated calls do not add up. A text
    // 400 wide with a limit of 300 gets 0.75.
    SetScale(width > static_cast<float>(maxWidth) ? static_cast<float>(maxWidth) / width : 1.0f);
}

bool CText::IsContaintPoint(int x, int y) const {
    if (!IsCreated()) {
        return false;
    }
    // The label's own content rectangle, wherever its anchor puts it.
    const engine::Size& size = GetEngineNode()->GetContentSize();
    // The point is converted into the label's own space first, so a moved or scaled label is
    // tested correctly against a rectangle starting at 0, 0.
    return engine::Rect(0, 0, size.width, size.height).ContainsPoint(ToNodeSpace(x, y));
}
