/*
 * Lists the players who can be invited and sends an invitation for the one whose button is
 * pressed. Becoming visible clears the rows and sends a request; the answer comes back later
 * through LoadInviteList, which keeps the server's array and builds a row for each entry. A press
 * is matched to a row, and the row's index picks the entry in that array, so the two must stay in
 * the same order. DoUserInvite then closes the gap in the list and sends the parameters made from
 * the entry, the own user and the current room.
 */
#include "screens/CWindowInvite.h"

#include <boost/make_shared.hpp>

#include <cmath>

#include "net/CClient.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "platform/engine/DrawNode.h"
#include "platform/sfs2x/Entities/Room.h"
#include "platform/sfs2x/Requests/Requests.h"
#include "screens/CGui.h"
#include "screens/ScreenAssets.h"
#include "screens/ServerTalk.h"
#include "util/CAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

using Sfs2X::Entities::Data::ISFSObject;
using Room = boost::shared_ptr<Sfs2X::Entities::Room>;

constexpr float kMaskRadius = 90.0f;
constexpr float kAvatarScale = 0.8f;

// A missing room, a missing variable or one without a string value all give an empty string, so
// callers need no null checks.
std::string RoomText(const Room& room, const std::string& name) {
    const auto variable = room ? room->GetVariable(name) : nullptr;
    const auto value = variable ? variable->GetStringValue() : nullptr;
    return value ? *value : std::string();
}

// Works like RoomText, with 0 standing for anything missing.
double RoomAmount(const Room& room, const std::string& name) {
    const auto variable = room ? room->GetVariable(name) : nullptr;
    const auto value = variable ? variable->GetDoubleValue() : nullptr;
    return value ? *value : 0.0;
}

// Requests go to the room joined last, which ties both the list request and the invitation to the
// table the user sits at.
void SendToTable(const std::string& command, const talk::Object& params) {
    CGlobal::Network.SendRequest(boost::make_shared<Sfs2X::Requests::ExtensionRequest>(
                                     command, params, CGlobal::Network.LastJoinedRoom()),
                                 true);
}

}  // namespace

void CWindowInvite::Create() {
    const int w = c::Scaled(1000);
    const int h = c::Scaled(850);
    CWindow::Create(w, h, nullptr, c::GUI_SCALE, true, true, true, false, false, false);
    list_.Create(w - c::Scaled(30), h - c::Scaled(135), false);
    list_.Move(c::Scaled(15), c::Scaled(115));
    AddChild(&list_);
}

void CWindowInvite::InitLang() {
    SetTitle("MỜI CHƠI");
}

void CWindowInvite::SetVisible(bool visible) {
    CWindow::SetVisible(visible);
    // Hiding stops here; only showing clears the list and sends a request, so each opening starts
    // empty until the answer arrives.
    if (!visible) {
        return;
    }
    ClearChildOfAllTab();
    talk::Object params = talk::NewObject();
    params->PutUtfStringArray("invitedList", {});
    SendToTable(GET_INVITE_LIST, params);
}

void CWindowInvite::ClearChildOfAllTab() {
    if (rows_.empty()) {
        return;
    }
    list_.RemoveAllChild();
    rows_.clear();
    rowCount_ = 0;
}

std::string CWindowInvite::AvatarPath(const std::string& reference) {
    // Addresses are sorted out first, because the empty result tells BuildRow to download. An
    // empty reference or one that fails the file name check gets face 1 and is never made into a
    // path.
    if (e::StringStartWith(reference, "http")) {
        return std::string();
    }
    if (reference.empty() || !CFunction::IsSafeFileName(reference)) {
        return assets::AvatarPicture(1);
    }
    return assets::AvatarReferencePicture(reference);
}

void CWindowInvite::LoadInviteList(boost::shared_ptr<ISFSObject> params) {
    // A null answer or one without the list counts as zero players: the old rows still go, and the
    // stored array becomes null with them.
    auto list = params ? params->GetSFSArray("inviteList") : nullptr;
    ClearChildOfAllTab();
    inviteList_ = list;
    const size_t count = list ? list->Size() : 0;
    for (size_t i = 0; i < count; ++i) {
        rows_.push_back(std::make_unique<Row>());
    }
    rowCount_ = static_cast<int>(count);
    for (size_t i = 0; i < count; ++i) {
        BuildRow(*rows_[i], i, list->GetSFSObject(i));
    }
}

void CWindowInvite::BuildRow(Row& row, size_t i, const boost::shared_ptr<ISFSObject>& player) {
    const int rowH = c::Scaled(ROW_HEIGHT);
    const int rowW = list_.GetWidth();
    row.frame.Create();
    row.frame.SetSize(rowW, rowH);
    // Rows are stacked by index: with a height of 200 units, row 0 starts at 0 and row 2 at 400.
    row.frame.Move(0, static_cast<int>(i) * rowH);
    list_.AddChild(&row.frame);
    row.shading.Create(rowW, rowH, asset::IMG_BOX_SHADOW, 120, 50, c::GUI_SCALE);
    row.shading.Move(0, 0);
    // Shades rows 0, 2, 4 and so on, which gives the list its stripes.
    row.shading.SetVisible(i % 2 == 0);
    row.frame.AddChild(&row.shading);

    // Face 1 is loaded up front, so the row has a picture, and a width to lay out by, while a
    // download is still under way.
    row.avatar.Load(assets::AvatarPicture(1));
    row.avatar.SetAnchorPointCenter();
    const std::string reference = talk::Text(player, "userAvatar");
    const std::string path = AvatarPath(reference);
    if (path.empty()) {
        Function.DownloadAvatar(reference, CFunction::TAG_GET_AVATAR, &row.avatar, &row.frame);
    } else {
        row.avatar.SetTexture(path);
    }
    engine::RefPtr<engine::DrawNode> stencil = engine::DrawNode::Create();
    stencil->DrawSolidCircle(engine::Vec2(0, 0), kMaskRadius, engine::Color4F(1, 1, 1, 1));
    row.clip = engine::ClippingNode::Create(stencil.get());
    row.clip->SetScale(kAvatarScale * c::GUI_SCALE);
    // An engine node can have only one parent, so the avatar is detached before its node goes
    // under the clipping node.
    row.avatar.RemoveFromParent();
    row.clip->AddChild(row.avatar.GetEngineNode());
    // Worked out by hand because the scale sits on the clipping node, not on the picture: a 200
    // wide picture counts as 160 before GUI_SCALE. The name's position depends on it too.
    const float avatarWidth = static_cast<float>(row.avatar.GetWidth()) * kAvatarScale * c::GUI_SCALE;
    // The clipping node is a bare engine node, where y grows upwards, so the middle of a 200 high
    // row is -100 here but +100 for the widgets placed with Move.
    row.clip->SetPosition(engine::Vec2(avatarWidth / 2 + c::Scaled(20), -static_cast<float>(rowH) / 2));
    row.frame.GetEngineNode()->AddChild(row.clip.get());

    row.name.Create(c::Scaled(30), 1, 0, 0, 2, 0xffffff);
    row.name.SetText(talk::Text(player, "displayName"));
    row.name.Move(static_cast<int>(avatarWidth) + c::Scaled(70), rowH / 2 - c::Scaled(20));
    row.frame.AddChild(&row.name);

    row.button.Load(asset::BTN_BLUE_SMALL, 30, c::GUI_SCALE);
    row.button.Move(rowW - c::Scaled(200), rowH / 2);
    row.button.SetImage(asset::ICON_ADD, c::Scaled(-60), 0, c::GUI_SCALE);
    row.button.SetText("Mời Chơi", c::Scaled(30), c::Scaled(-10));
    row.frame.AddChild(&row.button);
    // Sends the row button's presses to this window's OnClickButton, which finds the row by the
    // button's address.
    row.button.HandleEventCallback(this);
}

void CWindowInvite::OnClickButton(CButton* button) {
    CWindow::OnClickButton(button);
    for (size_t i = 0; i < rows_.size(); ++i) {
        // Invited rows are hidden but stay in rows_, so index i keeps pointing at the same player
        // after earlier invitations. The size check covers an array that is null or shorter than
        // the rows.
        if (button == &rows_[i]->button && inviteList_ && i < inviteList_->Size()) {
            DoUserInvite(inviteList_->GetSFSObject(i), static_cast<int>(i));
            return;
        }
    }
}

boost::shared_ptr<ISFSObject> CWindowInvite::InvitationParams(const boost::shared_ptr<ISFSObject>& player) {
    const talk::User me = Network.MySelf();
    const Room room = Network.LastJoinedRoom();
    const std::string gameName = Client.GetGameName(Network.CurrentZone());
    // Any code other than CURRENCY_QXV, including the empty one of a missing room, gets the QXP
    // name.
    const std::string currency =
        RoomText(room, "currencyCode") == CURRENCY_QXV ? CURRENCY_QXV_NAME : CURRENCY_QXP_NAME;
    const long long roomId = room ? room->Id() : 0;
    // The stake stays whole in 64 bits.
    const long long cash = std::llround(RoomAmount(room, "cash"));
    talk::Object invite = talk::NewObject();
    invite->PutUtfString(
        "msg", e::Format("%s mời bạn chơi %s tại phòng %lld: \"%s\", cược %lld %s",
                         talk::UserText(me, "DisplayName").c_str(), RoomText(room, "roomname").c_str(),
                         roomId, gameName.c_str(), cash, currency.c_str()));
    // The host and port in the user's own variables win; each falls back to its default separately
    // when its variable is absent.
    const bool ownHost = talk::UserHas(me, "UserGameHost");
    invite->PutUtfString("host",
                         ownHost ? talk::UserText(me, "UserGameHost") : ConstantCommon::DefaultServerHost());
    const auto portVariable = me ? me->GetVariable("UserGamePort") : nullptr;
    const auto port = portVariable ? portVariable->GetIntValue() : nullptr;
    invite->PutInt("port", port ? *port : ConstantCommon::DefaultServerPort());
    invite->PutInt("roomID", static_cast<std::int32_t>(roomId));
    invite->PutUtfString("password", RoomText(room, "password"));
    invite->PutUtfString("gameName", gameName);
    // The outer object names the player to invite, while the nested inviteParam describes the
    // table that player is called to.
    talk::Object params = talk::NewObject();
    params->PutUtfString("zone_name", talk::Text(player, "zone_name"));
    params->PutUtfString("userName", talk::Text(player, "userName"));
    params->PutSFSObject("inviteParam", invite);
    return params;
}

void CWindowInvite::DoUserInvite(boost::shared_ptr<ISFSObject> player, int index) {
    const int rowH = c::Scaled(ROW_HEIGHT);
    // Counts the rows still shown, which gives each its new slot. Inviting row 1 of four leaves
    // row 0 at 0 and moves row 2 to 200 and row 3 to 400. Rows hidden by earlier invitations fail
    // the visibility test, so they take no slot and stay hidden.
    int k = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = *rows_[i];
        if (static_cast<int>(i) == index) {
            row.frame.SetVisible(false);
        }
        if (static_cast<int>(i) != index && row.frame.GetVisible()) {
            list_.MoveChild(&row.frame, 0, k * rowH);
            ++k;
        } else {
            row.frame.SetVisible(false);
            list_.MoveChild(&row.frame, 0, rowH);
        }
    }
    // The row is already gone at this point: its removal does not wait for the server to reply.
    SendToTable(SEND_INVITE_REQUEST, InvitationParams(player));
    Gui.HideLoading();
}
