#pragma once
// What the lobby controller asks of the screen manager's windows and of the lobby screen, in one
// place: notices, questions and the busy overlay, the header's cash, the go-to-table and
// table-creation windows, the login form, and the answers meant for windows open over the lobby.

#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"

class CButtonAvatar;
class CFrameLobby;

namespace lobbygui {

CFrameLobby& Lobby();

void ShowMessage(const std::string& text);
void ShowBusy();
void HideBusy();
bool IsBusyShown();
// The text of the message box while it is shown, else "".
std::string ShownMessage();
// A question whose OK and Cancel run the callbacks.
void AskConfirm(const std::string& text, std::function<void()> ok, std::function<void()> cancel);
// A question whose OK opens the shop.
void ConfirmShop(const std::string& text);
void SetHeaderCash(const std::string& text);
void ShowMail();
void ShowShop();
// Shows or hides the main menu's mail button (the menu itself is hidden while the lobby shows).
void ShowMenuMailButton(bool show);
// The picture of an avatar value: up to three characters a numbered face ("gui/avatar/avatar%s.png"),
// a longer plain name a named face ("gui/avatar/%s.png"); anything else the default face.
std::string AvatarPicture(const std::string& value);
// Shows an avatar value: an http address is downloaded, any other value is its picture.
void ShowAvatar(CButtonAvatar& avatar, const std::string& value);
void ShowLoginForm();
// The go-to-table window in its table-number mode, and the game rules of the zone.
void ShowJoinTable();
void ShowGameRule();

// The go-to-table window: its field, the password prompt, hiding it.
std::string JoinTableText();
void AskTablePassword(std::function<void()> confirm);
void HideJoinTable();

// The table-creation window: filled and shown, then read on its OK.
void ShowCreateGame(int maxUser, const std::vector<std::string>& names, const std::vector<std::string>& keys,
                    const std::vector<double>& stakes, std::function<void()> ok);
struct CreateGameForm {
    std::string password;  // trimmed
    double stake = 0;
    int maxUser = 0;
    std::vector<bool> toggles;  // the option toggles' on states, in order
};
CreateGameForm ReadCreateGame();

// Whether an invitation's host may receive this player's account.
bool IsTrustedHost(const std::string& host);
std::string UntrustedHostText();
std::string ConnectFailedText();

// Hands an answer none of the lobby's own handlers took to the windows open over the lobby.
void ForwardToWindows(const std::string& cmd, const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& p);

}  // namespace lobbygui
