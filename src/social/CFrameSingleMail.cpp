#include "social/CFrameSingleMail.h"

#include <algorithm>

#include "social/SocialAssets.h"
#include "util/Helpers.h"
#include "util/Layout.h"

void CFrameSingleMail::Create(int w, int h, const std::string& picture, bool showDelete) {
    CFrame::Create();
    SetSize(w, h);
    cancelOnMove_ = true;
    picture_.Load(picture);
    picture_.SetAnchorPointCenter();
    picture_.SetScale(c::GUI_SCALE);
    picture_.Move(c::Scaled(20) + picture_.GetWidth() / 2, h / 2);
    AddChild(&picture_);
    status_.Load(asset::IMG_UNAVAILABLE);
    status_.SetAnchorPointCenter();
    status_.SetScale(c::GUI_SCALE * 0.7f);
    status_.Move(picture_.GetX() + c::Scaled(50), h / 2);
    status_.SetVisible(false);
    AddChild(&status_);
    const int textX = picture_.GetX() + picture_.GetWidth() / 2 + c::Scaled(60);
    titleText_.Create(c::Scaled(40), 1, 0, 0, 2, 0xffffff);
    titleText_.Move(textX, h / 2 - c::Scaled(25));
    AddChild(&titleText_);
    senderText_.Create(c::Scaled(35), 1, 0, 0, 2, 0xefc700);
    senderText_.Move(textX, h / 2 + c::Scaled(30));
    AddChild(&senderText_);
    delete_.Load(asset::BTN_DELETE_2, c::Scaled(20), c::GUI_SCALE * 1.2f);
    delete_.Move(w - c::Scaled(120), h / 2);
    delete_.SetVisible(showDelete);
    AddChild(&delete_);
    timeBox_.Create(c::Scaled(40), c::Scaled(40), asset::IMG_BOX_CONTENT, 120, 20, c::GUI_SCALE);
    timeBox_.SetVisible(false);
    AddChild(&timeBox_);
    timeText_.Create(c::Scaled(30), 0, 0, 0, 2, 0xffffff);
    timeText_.SetVisible(false);
    AddChild(&timeText_);
    line_.Load(asset::IMG_BORDER_LINE);
    line_.SetScale(static_cast<float>(w) / std::max(1, line_.GetWidth()),
                   2.0f / std::max(1, line_.GetHeight()));
    line_.Move(0, h - 2);
    AddChild(&line_);
}

void CFrameSingleMail::SetTitle(const std::string& text, int limit) {
    title = text;
    titleText_.SetText(e::GetPreview(text, limit));
    FitTitle();
}

// The title keeps left of the time (or of the delete button when there is no time).
void CFrameSingleMail::FitTitle() {
    const int right = timeText_.GetVisible() ? timeBox_.GetX() : delete_.GetX() - delete_.GetWidth() / 2;
    titleText_.ShrinkToWidth(right - c::Scaled(20) - titleText_.GetX());
}

void CFrameSingleMail::SetSender(const std::string& text) {
    sender = text;
    senderText_.SetText(text);
}

void CFrameSingleMail::SetTime(const std::string& text) {
    time = text;
    timeText_.SetText(text);
    const int w = timeText_.GetWidth() + c::Scaled(40);
    const int h = c::Scaled(40);
    timeBox_.ResizeBox(w, h);
    // The box's corner is its place; the time is centred on it, 100 left of the delete button.
    const int centreX = delete_.GetX() - delete_.GetWidth() / 2 - c::Scaled(100) - w / 2;
    timeBox_.Move(centreX - w / 2, GetHeight() / 2 - h / 2);
    timeText_.Move(centreX, GetHeight() / 2);
    timeBox_.SetVisible(true);
    timeText_.SetVisible(true);
    FitTitle();
}

void CFrameSingleMail::SetStatus(int state) {
    status_.SetTexture(state != 0 ? asset::IMG_AVAILABLE : asset::IMG_UNAVAILABLE);
    status_.SetScale(c::GUI_SCALE * 0.7f);
    status_.SetVisible(true);
}

bool CFrameSingleMail::OnTouchBegin(int id, float x, float y, bool repeat) {
    if ((repeat && !acceptRepeat_) || !IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        return false;
    }
    pressed_ = true;
    touchId_ = id;
    return true;
}

void CFrameSingleMail::OnTouchMove(int id, float /*x*/, float /*y*/) {
    if (pressed_ && id == touchId_ && cancelOnMove_) {
        pressed_ = false;
        touchId_ = -1;
    }
}

void CFrameSingleMail::OnTouchEnd(int id, float x, float y, bool /*repeat*/) {
    if (!pressed_ || id != touchId_) {
        return;
    }
    pressed_ = false;
    touchId_ = -1;
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    if (!IsContaintPoint(px, py)) {
        return;
    }
    IEventHandle* listener = Listener();
    if (listener == nullptr) {
        return;
    }
    if (delete_.GetVisible() && delete_.IsContaintPoint(px, py)) {
        listener->OnClickButton(&delete_);
    } else {
        listener->OnClickMail(this);
    }
}
