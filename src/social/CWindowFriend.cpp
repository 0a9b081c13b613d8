/*
 * Fills three tabs with rows of people and turns clicks on their buttons into friend actions. The
 * three CreateFriend methods differ only in the tab index they give AddRow, which selects both the
 * tab's scroll list and the matching vector in rows_. Each row owns its widgets and remembers the
 * relation and user id it was built with. A click is matched to its row by button address, and
 * these two values go to the controller, which sends the action through GameUserFriend.
 */
#include "social/CWindowFriend.h"

#include "net/CGameUserData.h"
#include "net/CGameUserFriend.h"
#include "social/SocialAssets.h"
#include "social/SocialRules.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

// Row height before scaling; the stacking of the rows and the avatar size both derive from it.
constexpr int kRowHeight = 200;

}  // namespace

// Only a received request can be accepted. For any other relation the method returns before
// relation_ changes or anything is sent; otherwise the action value is 1.
void CGameFriendController::ButtonAcceptClick(int relation, const std::string& userId) {
    if (relation != CGameUserFriend::REQUEST_RECEIVED) {
        return;
    }
    relation_ = relation;
    GameUserFriend.FriendsAction(GameUserData.GetUserID(), userId, 1);
}

void CGameFriendController::ButtonRemoveClick(int relation, const std::string& userId) {
    relation_ = relation;
    // One button serves two cases: -1 ends an existing friendship, and 0 goes out for every other
    // relation, such as a pending request.
    GameUserFriend.FriendsAction(GameUserData.GetUserID(), userId,
                                 relation == CGameUserFriend::FRIEND ? -1 : 0);
}

void CWindowFriend::Create() {
    // A start-up after an earlier one (a relaunched engine) builds from nothing again.
    ClearChildOfAllTab();
    controller = CGameFriendController();
    // Replaced only after ClearChildOfAllTab has emptied the old tabs' lists, which had been given
    // pointers to the row frames.
    tabs_ = std::make_unique<CTab>();
    const int w = c::Scaled(1150);
    const int h = c::Scaled(850);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, false, true, true, false, false, false);
    tabs_->Create(w, h - c::Scaled(130), c::Scaled(35), false, false, false, asset::IMG_BOX_WINDOW,
                  asset::BTN_TAB_INACTIVE, asset::BTN_TAB_ACTIVE, c::Scaled(120), c::GUI_SCALE);
    tabs_->Move(0, c::Scaled(130));
    AddChild(tabs_.get());
    tabs_->HandleEventCallback(this);
    // The order of the titles fixes the tab indexes and has to agree with the TAB_ constants,
    // since AddRow passes those to GetTab.
    for (const char* title : {"Bạn bè", "Chờ phản hồi", "Lời mời kết bạn"}) {
        tabs_->AddTab(title, true, false);
    }
    tabs_->ActiveTab(TAB_FRIENDS, false);
}

void CWindowFriend::InitLang() {
    SetTitle("BẠN BÈ");
}

void CWindowFriend::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
    if (visible) {
        // Each showing starts again on the friends tab, whichever tab was open before; hiding
        // leaves the selection alone.
        tabs_->ActiveTab(TAB_FRIENDS, true);
    }
}

void CWindowFriend::OnActiveTab(int index) {
    controller.OnActiveTab(index);
}

void CWindowFriend::CreateFriendObj(const std::string& name, const std::string& avatar,
                                    const std::string& userId, int /*number*/, int relation, bool online) {
    AddRow(TAB_FRIENDS, name, avatar, userId, relation, online);
}

void CWindowFriend::CreateFriendRequestObj(const std::string& name, const std::string& avatar,
                                           const std::string& userId, int /*number*/, int relation,
                                           bool online) {
    AddRow(TAB_SENT, name, avatar, userId, relation, online);
}

void CWindowFriend::CreateFriendAcceptObj(const std::string& name, const std::string& avatar,
                                          const std::string& userId, int /*number*/, int relation,
                                          bool online) {
    AddRow(TAB_RECEIVED, name, avatar, userId, relation, online);
}

void CWindowFriend::AddRow(int tab, const std::string& name, const std::string& avatar,
                           const std::string& userId, int relation, bool online) {
    std::vector<Row>& rows = rows_[tab];
    // Once a tab holds MAX_ROWS rows, further people are dropped without a message.
    if (rows.size() >= static_cast<size_t>(MAX_ROWS)) {
        return;
    }
    CScrollView& list = tabs_->GetTab(tab)->scroll;
    const int w = list.GetWidth();
    const int h = c::Scaled(kRowHeight);
    Row row;
    row.data = FriendData{userId, relation};
    row.frame = std::make_unique<CFrame>();
    row.frame->Create();
    row.frame->SetSize(w, h);
    // Rows are stacked by the number already present, so the third one starts at 2 * h.
    row.frame->Move(0, static_cast<int>(rows.size()) * h);
    // Every second row gets a shaded background: indexes 1, 3, 5 and so on. In the others
    // row.shadow stays null.
    if (rows.size() % 2 == 1) {
        row.shadow = std::make_unique<CImage>();
        row.shadow->Load(asset::IMG_BOX_SHADOW);
        row.shadow->SetSize(w, h);
        row.frame->AddChild(row.shadow.get());
    }
    row.avatar = std::make_unique<CImage>();
    row.avatar->Load(asset::IMG_ROW_AVATAR);
    row.avatar->SetAnchorPointCenter();
    // Fits a picture of AVATAR_SIZE into the row height less 40 units, which leaves 160 of the
    // 200.
    row.avatar->SetScale(static_cast<float>(h - c::Scaled(40)) / CFunction::AVATAR_SIZE);
    row.avatar->Move(c::Scaled(120), h / 2);
    // A web address is downloaded, and another name is looked up among the known pictures. If
    // neither applies, the row picture loaded above stays.
    if (e::StringStartWith(avatar, "http")) {
        Function.DownloadAvatar(avatar, CFunction::TAG_GET_AVATAR, row.avatar.get(), row.frame.get());
    } else if (!social::AvatarPicture(avatar).empty()) {
        row.avatar->SetTexture(social::AvatarPicture(avatar));
    }
    row.frame->AddChild(row.avatar.get());
    row.online = std::make_unique<CImage>();
    row.online->Load(online ? asset::IMG_AVAILABLE : asset::IMG_UNAVAILABLE);
    row.online->SetAnchorPointCenter();
    row.online->Move(c::Scaled(210), h / 2 - c::Scaled(50));
    row.frame->AddChild(row.online.get());
    row.name = std::make_unique<CText>();
    row.name->Create(c::Scaled(40), 1, 0, 0, 2, 0xffffff);
    row.name->SetText(name);
    row.name->Move(c::Scaled(250), h / 2);
    row.frame->AddChild(row.name.get());
    row.remove = std::make_unique<CButton>();
    row.remove->Load(asset::BTN_RED_SMALL, c::Scaled(35), c::GUI_SCALE);
    row.remove->SetText(tab == TAB_FRIENDS ? "Xoá bạn" : "Từ chối");
    row.remove->Move(w - c::Scaled(180), h / 2);
    row.frame->AddChild(row.remove.get());
    row.remove->HandleEventCallback(this);
    // Only received requests get an accept button; in the other tabs row.accept stays null.
    if (tab == TAB_RECEIVED) {
        row.accept = std::make_unique<CButton>();
        row.accept->Load(asset::BTN_BLUE_SMALL, c::Scaled(35), c::GUI_SCALE);
        row.accept->SetText("Thêm bạn");
        row.accept->SetImage(asset::ICON_ADD, -c::Scaled(100), 0, c::GUI_SCALE);
        row.accept->Move(w - c::Scaled(500), h / 2);
        row.frame->AddChild(row.accept.get());
        row.accept->HandleEventCallback(this);
    } else if (tab == TAB_FRIENDS) {
        row.remove->SetImage(asset::BTN_FRIEND_DELETE, -c::Scaled(100), 0, c::GUI_SCALE);
    }
    list.AddChild(row.frame.get());
    list.InitSizeAndPosition();
    // The widgets live behind unique_ptrs, so moving the row, or a later growth of the vector,
    // does not change the addresses given to the list and compared in OnClickButton.
    rows.push_back(std::move(row));
}

void CWindowFriend::ClearChildOfAllTab() {
    for (int tab = 0; tab < 3; ++tab) {
        // The tab can be absent, as when Create runs for the first time. Where it exists, its list
        // is emptied before the rows are destroyed, so it keeps no pointer to a freed frame.
        if (CTabItem* item = tabs_->GetTab(tab)) {
            item->scroll.RemoveAllChild();
        }
        rows_[tab].clear();
    }
}

void CWindowFriend::OnClickButton(CButton* button) {
    for (const auto& rows : rows_) {
        for (const Row& row : rows) {
            if (button == row.remove.get()) {
                controller.ButtonRemoveClick(row.data.relation, row.data.userId);
                return;
            }
            // For rows without an accept button this compares with null, which no real button
            // equals.
            if (button == row.accept.get()) {
                controller.ButtonAcceptClick(row.data.relation, row.data.userId);
                return;
            }
        }
    }
    // Buttons that belong to no row are left to the base window.
    CWindow::OnClickButton(button);
}
