#include "games/xocdia/CWindowOtherPlayer.h"

#include "net/ConstantCommon.h"
#include "table/TableValues.h"
#include "util/CAssets.h"
#include "util/Helpers.h"
#include "util/Layout.h"

#include <algorithm>

namespace {

using XocDiaRules::PlayerData;

}  // namespace

void CWindowOtherPlayer::Create() {
    CWindow::Create(c::Scaled(950), c::Scaled(850), nullptr, c::GUI_SCALE, true, true, true, false, false,
                    false);
    const int w = c::Scaled(950);
    const int h = c::Scaled(850);
    scroll_.Create(w - c::Scaled(30), h - c::Scaled(120), false);
    scroll_.Move(c::Scaled(15), c::Scaled(110));
    AddChild(&scroll_);
    for (int k = 0; k < ROWS; ++k) {
        rows_[k].Create(scroll_.GetWidth(), c::Scaled(ROW_HEIGHT), assets::AvatarPicture(1), k % 2 == 1);
        rows_[k].HandleEventCallback(this);
        rowShown_[k] = false;
    }
    rowCount_ = 0;
}

void CWindowOtherPlayer::InitLang() {
    SetTitle("NGƯỜI CHƠI");
}

void CWindowOtherPlayer::SetCountButton(CButton* button) {
    countButton_ = button;
    ShowCount();
}

void CWindowOtherPlayer::SetCurrencyCode(const std::string& code) {
    currencyCode_ = code;
    list_.SetCurrency(code);
    RefreshRows(0);
}

void CWindowOtherPlayer::ResetList() {
    list_.Clear();
    RefreshRows(0);
}

bool CWindowOtherPlayer::NewPlayer(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& player) {
    if (!player) {
        return false;
    }
    using e::GetValueOfSmartPointer;
    PlayerData record;
    record.userId = GetValueOfSmartPointer(player->GetUtfString(Params::USER_ID));
    record.userName = GetValueOfSmartPointer(player->GetUtfString(Params::USER_NAME));
    record.displayName = GetValueOfSmartPointer(player->GetUtfString(Params::USER_DISPLAY_NAME));
    record.cash = GetValueOfSmartPointer(player->GetDouble(Params::USER_CASH));
    record.avatar = GetValueOfSmartPointer(player->GetUtfString(Params::USER_AVATAR));
    record.sex = GetValueOfSmartPointer(player->GetInt(Params::USER_SEX));
    record.vip = GetValueOfSmartPointer(player->GetInt(Params::VIP_ID));
    record.ready = true;
    record.fromObject = true;
    return NewPlayer(std::move(record));
}

bool CWindowOtherPlayer::NewPlayer(const boost::shared_ptr<Sfs2X::Entities::User>& user) {
    if (!user) {
        return false;
    }
    PlayerData record;
    record.userId = table::StringVar(user, Vars::USER_ID);
    record.userName = user->Name();
    record.displayName = table::StringVar(user, Vars::USER_DISPLAY_NAME);
    record.cash = table::DoubleVar(user, currencyCode_ == CURRENCY_QXP ? Vars::USER_CASH_S : Vars::USER_CASH);
    record.avatar = table::StringVar(user, Vars::USER_AVATAR);
    record.sex = table::IntVar(user, Vars::USER_SEX);
    record.vip = table::IntVar(user, Vars::USER_VIP_ID);
    record.star = table::DoubleVar(user, Vars::USER_STAR);
    record.ready = true;
    return NewPlayer(std::move(record));
}

bool CWindowOtherPlayer::NewPlayer(PlayerData record) {
    record.currencyCode = currencyCode_;
    if (!list_.Add(std::move(record))) {
        return false;
    }
    RefreshRows(static_cast<int>(list_.Size()) - 1);
    return true;
}

void CWindowOtherPlayer::PlayerLeave(const std::string& userName) {
    const int index = list_.Remove(userName);
    if (index >= 0) {
        RefreshRows(index);
    }
}

void CWindowOtherPlayer::ReplacePlayer(const std::string& userName, PlayerData record) {
    record.currencyCode = currencyCode_;
    const int index = list_.Replace(userName, std::move(record));
    if (index >= 0) {
        RefreshRows(index);
    }
}

void CWindowOtherPlayer::RefreshRows(int first) {
    const std::vector<PlayerData>& records = list_.Records();
    for (int k = std::max(first, 0); k < ROWS && rows_[k].IsCreated(); ++k) {
        const bool has = static_cast<size_t>(k) < records.size();
        if (has) {
            rows_[k].Show(records[static_cast<size_t>(k)]);
            if (!rowShown_[k]) {
                rows_[k].Move(0, k * c::Scaled(ROW_HEIGHT));
                scroll_.AddChild(&rows_[k]);
                rowShown_[k] = true;
            }
        } else if (rowShown_[k]) {
            scroll_.RemoveChild(&rows_[k], 0);
            rowShown_[k] = false;
        }
    }
    rowCount_ = static_cast<int>(std::min(records.size(), static_cast<size_t>(ROWS)));
    ShowCount();
}

void CWindowOtherPlayer::ShowCount() {
    if (countButton_ != nullptr && countButton_->IsCreated()) {
        countButton_->SetText(std::to_string(list_.Size()));
    }
}
