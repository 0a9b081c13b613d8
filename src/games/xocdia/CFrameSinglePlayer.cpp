/*
 * Shows a single unseated player as a row and turns a clean tap on it into a click for the
 * listener. Create lays out the children, Show then fills them from a record, and the touch
 * methods share pressed_ and touchId_ to follow one finger from press to release.
 */
#include "games/xocdia/CFrameSinglePlayer.h"

#include "app/CGlobal.h"
#include "games/xocdia/XocDiaAssets.h"
#include "net/ConstantCommon.h"
#include "table/CBasePlayer.h"
#include "table/TableAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

void CFrameSinglePlayer::Create(int width, int height, const std::string& avatarPicture, bool shaded) {
    CFrame::Create();
    SetSize(width, height);
    // Any move of the pressing finger will cancel the tap, so dragging across the row does not
    // count as a click.
    cancelOnMove_ = true;
    const float g = c::GUI_SCALE;
    if (shaded) {
        shade_.Create(width, height, asset::XD_ROW_SHADE, 120, 50,
                      static_cast<float>(c::WINDOW_WIDTH / c::DESIGN_WIDTH));
        AddChild(&shade_);
    }
    avatar_.Load(avatarPicture, 30, 0.8f * g);
    // The avatar is a button itself; with its touch off, the row handles the tap.
    avatar_.SetEnableTouch(false);
    const int ay = height / 2;
    avatar_.Move(avatar_.GetWidth() / 2 + c::Scaled(20), ay);
    AddChild(&avatar_);
    nameText_.Create(c::Scaled(40), 1, 0, 0, 2, 0xFFFFFF);
    nameText_.Move(c::Scaled(200), ay - c::Scaled(5));
    AddChild(&nameText_);
    currencyIcon_.Load(asset::IMG_VESSA);
    currencyIcon_.SetScale(0.8f * g);
    currencyIcon_.SetAnchorPointCenter();
    currencyIcon_.Move(width - c::Scaled(220), ay);
    AddChild(&currencyIcon_);
    cashText_.Create(c::Scaled(30), 1, 0, 0, 2, 0xFFFFFF);
    // Placed relative to the icon, which therefore has to be moved first.
    cashText_.Move(currencyIcon_.GetX() + c::Scaled(50), currencyIcon_.GetY() - c::Scaled(4));
    AddChild(&cashText_);
}

void CFrameSinglePlayer::SetName(const std::string& name) {
    nameText_.SetText(name);
}

void CFrameSinglePlayer::SetCash(double cash) {
    cash_ = cash;
    cashText_.SetText(e::GetFrendlyNumber(cash));
}

void CFrameSinglePlayer::SetCurrency(const std::string& code) {
    currency_ = code;
    // Any code other than CURRENCY_QXV shows the IMG_PUREL icon.
    currencyIcon_.SetTexture(code == CURRENCY_QXV ? asset::IMG_VESSA : asset::IMG_PUREL);
}

void CFrameSinglePlayer::SetAvatar(const std::string& picture) {
    avatar_.SetAvatar(picture);
}

void CFrameSinglePlayer::Show(const CSeatlessPlayer& record, const std::string& currencyCode) {
    record_ = record;
    SetName(record.displayName);
    SetCurrency(currencyCode);
    SetCash(record.cash);
    // The seats' rule for avatar values: a link is downloaded, a plain name is a picture, anything else
    // the default face.
    const std::string picture = CBasePlayer::AvatarPicture(record.avatar);
    // An empty picture means that the avatar value is a link, so the path stays empty while the
    // download targets the avatar's image.
    avatarPath_ = picture;
    if (picture.empty()) {
        CGlobal::Function.DownloadAvatar(record.avatar, CFunction::TAG_GET_AVATAR, &avatar_.GetNormalImage(),
                                         this);
    } else {
        SetAvatar(picture);
    }
}

bool CFrameSinglePlayer::OnTouchBegin(int id, float x, float y, bool repeat) {
    if (repeat && !acceptRepeat_) {
        return false;
    }
    if (!GetVisible() || !IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        return false;
    }
    // A second touch that begins on the row replaces the first one, whose release is then ignored.
    pressed_ = 1;
    touchId_ = id;
    return true;
}

void CFrameSinglePlayer::OnTouchMove(int id, float /*x*/, float /*y*/) {
    if (pressed_ == 1 && id == touchId_ && cancelOnMove_) {
        pressed_ = 0;
        touchId_ = -1;
    }
}

void CFrameSinglePlayer::OnTouchEnd(int id, float x, float y, bool repeat) {
    if ((repeat && !acceptRepeat_) || pressed_ != 1 || id != touchId_) {
        return;
    }
    // The press is cleared before the listener runs, and a release outside the row clears it too
    // without reporting a click.
    pressed_ = 0;
    touchId_ = -1;
    IEventHandle* listener = Listener();
    if (listener != nullptr && IsContaintPoint(static_cast<int>(x), static_cast<int>(y))) {
        listener->OnClickPlayer(this);
    }
}
