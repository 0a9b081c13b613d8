#pragma once
// What the table core asks of the screen manager's windows, in one place: the confirm box, the
// invitation window, the other-player popup, the in-table chat and the settings window. The seat, the
// shared table code and the stages call these instead of reaching into the screen manager themselves.

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"

class CImage;

namespace table {

using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

// The confirm box with OK and cancel callbacks; other windows stay as they are.
void AskConfirm(const std::string& text, std::function<void()> onOk, std::function<void()> onCancel);
// The invitation window (a tap on a free seat) and its list answer.
void ShowInvite();
void LoadInviteList(const ObjectPtr& params);
// The other-player popup: the table's zone, a tap on an occupied seat, and the two answers.
void SetPopupGame(const std::string& zone);
void ShowPlayerPopup(const std::string& userName, bool isOwner, const std::string& userId,
                     const CImage& avatar);
void LoadPlayerInfo(const ObjectPtr& params);
void KickAnswer(const ObjectPtr& params);
// The in-table chat: the snapshot's quick phrases and the chat button.
void SetQuickChatList(const std::vector<std::string>& phrases);
void ShowChat();
void ShowSettings();

}  // namespace table
