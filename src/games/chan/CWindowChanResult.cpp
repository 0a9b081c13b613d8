#include "games/chan/CWindowChanResult.h"

#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "platform/engine/Node.h"
#include "table/TableAssets.h"
#include "util/Layout.h"

namespace {

// The verdict's colour (red F9, green A6, blue 31).
constexpr int kTextColor = 16361009;
// The tag of the hiding action: a new Show replaces it.
constexpr int kHideTag = 41;

int Px(float v) {
    return static_cast<int>(v);
}

}  // namespace

void CWindowChanResult::Create() {
    const float s = c::GUI_SCALE;
    const int w = Px(650 * s);
    CWindow::Create(w, Px(450 * s), nullptr, s, true, true, true, false, false, false);
    box_.Create(w - Px(40 * s), Px(140 * s), asset::BOX_USER, 120, 40, s);
    box_.Move(Px(20 * s), Px(270 * s) - box_.GetHeight() / 2);
    AddChild(&box_);
    text_.Create(Px(50 * s), 0, 0, 0, 2, kTextColor);
    text_.SetWidth(box_.GetWidth() - Px(70 * s), true);
    text_.Move(box_.GetWidth() / 2, box_.GetHeight() / 2);
    box_.AddChild(&text_);
    CWindow::SetVisible(false);
}

void CWindowChanResult::InitLang() {
    SetTitle("CƯỚC XƯỚNG");
}

void CWindowChanResult::SetMessage(const std::string& text) {
    text_.SetText(text);
}

void CWindowChanResult::Show() {
    CWindow::Show();
    engine::Node* node = GetEngineNode();
    if (node == nullptr) {
        return;
    }
    node->StopActionByTag(kHideTag);
    // The window is a permanent member of the screen manager, so the callback outlives nothing.
    auto hide = engine::Sequence::Create(
        {engine::DelayTime::Create(SHOW_SECONDS), engine::CallFunc::Create([this] { CWindow::SetVisible(false); })});
    hide->SetTag(kHideTag);
    node->RunAction(hide);
}
