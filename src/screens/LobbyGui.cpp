/*
 * Passes the lobby's requests to the windows and frames held by the one global CGui. The functions
 * keep no state of their own: what they show or read back lives in those windows. Creating a table
 * takes two calls: ShowCreateGame fills the window and gives it the OK callback, and
 * ReadCreateGame then collects the entries from the same widgets. Avatar values go through a name
 * check before they become a picture path, and a host is compared with the default one and the
 * stored one.
 */
#include "screens/LobbyGui.h"

#include <cstdlib>
#include "net/CGameUserData.h"
#include "net/ConstantCommon.h"
#include "screens/CFrameLobby.h"
#include "screens/CGameMenuController.h"
#include "screens/CGui.h"
#include "screens/LobbyAssets.h"

#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/CAssets.h"

namespace lobbygui {
namespace {

CGui& Gui() {
    return CGlobal::Gui;
}

// An avatar value names a picture of the avatar folder only when it is a plain name: anything else
// (a folder, "..") shows the default face.
bool IsPlainName(const std::string& value) {
    // The loop below would let an empty value through, so it is refused here and gets the default
    // face.
    if (value.empty()) {
        return false;
    }
    for (const char ch : value) {
        // The ranges are plain ASCII, so a dot, a slash, a space or a byte of an accented letter
        // fails: "cat_01" passes, "a/b" does not.
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                           ch == '_' || ch == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

}  // namespace

CFrameLobby& Lobby() {
    return Gui().frameLobby;
}

void ShowMessage(const std::string& text) {
    Gui().ShowMessage(text, 0, "");
}

void ShowBusy() {
    Gui().ShowLoading();
}

void HideBusy() {
    Gui().HideLoading();
}

bool IsBusyShown() {
    return Gui().IsLoading();
}

std::string ShownMessage() {
    // The visibility test comes first so that the text of a box already closed is not reported as
    // shown.
    return Gui().windowMessage.GetVisible() ? Gui().GetLastMessage() : std::string();
}

void AskConfirm(const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
    Gui().windowConfirm.SetMessage(text, std::move(ok), std::move(cancel));
}

void ConfirmShop(const std::string& text) {
    Gui().windowConfirm.SetMessage(text, CWindowConfirm::SHOP);
}

void SetHeaderCash(const std::string& text) {
    Gui().textCash.SetText(text);
}

void ShowMail() {
    Gui().windowMail.Show();
}

void ShowMenuMailButton(bool show) {
    Gui().frameMainMenu.btnMail.SetVisible(show);
}

void ShowShop() {
    Gui().windowShop.Show();
}

void ShowLoginForm() {
    Gui().frameLogin.ShowLoginForm(true);
}

void ShowJoinTable() {
    Gui().windowJoinTable.Show();
}

void ShowGameRule() {
    Gui().windowPolicy.ShowGameRule();
}

std::string JoinTableText() {
    return Gui().windowJoinTable.GetFieldText();
}

void AskTablePassword(std::function<void()> confirm) {
    // The callback is stored before the window changes to its password prompt, so it is in place
    // by the time the player can confirm.
    Gui().windowJoinTable.SetPendingConfirm(std::move(confirm));
    Gui().windowJoinTable.EnterPassword();
}

void HideJoinTable() {
    Gui().windowJoinTable.Hide();
}

void ShowCreateGame(int maxUser, const std::vector<std::string>& names, const std::vector<std::string>& keys,
                    const std::vector<double>& stakes, std::function<void()> ok) {
    Gui().windowCreateGame.SetData(maxUser, names, keys, stakes, std::move(ok));
}

CreateGameForm ReadCreateGame() {
    CWindowCreateGame& window = Gui().windowCreateGame;
    CreateGameForm form;
    form.password = e::Trim(window.GetPassword());
    CSlider& stakes = window.GetStakeSlider();
    const std::vector<double>& levels = stakes.GetLevels();
    // The level is an index into the stake list. A negative or too large one, or an empty list,
    // leaves the stake at 0; the sign is tested before the cast because -1 as size_t would be
    // huge.
    if (stakes.level >= 0 && static_cast<size_t>(stakes.level) < levels.size()) {
        form.stake = levels[static_cast<size_t>(stakes.level)];
    }
    // The player count is taken from the slider's label, not from its level. strtod reads the
    // leading number, so "4" gives 4 and a label that starts with no number gives 0.
    form.maxUser =
        static_cast<int>(std::strtod(window.GetPlayerSlider().GetValueLabel().GetText().c_str(), nullptr));
    // Off toggles are stored too, so position i in the form is option i of the window.
    for (int i = 0; i < window.GetOptionCount(); ++i) {
        form.toggles.push_back(window.GetOption(i).GetEnable());
    }
    return form;
}

bool IsTrustedHost(const std::string& host) {
    if (host == ConstantCommon::DefaultServerHost()) {
        return true;
    }
    const std::string named = CGlobal::GameUserData.GetSfsHost();
    // While no host is stored, this comparison matches nothing, not even an empty `host`.
    return !named.empty() && host == named;
}

std::string UntrustedHostText() {
    return CGameMenuController::UNKNOWN_HOST_TEXT;
}

std::string ConnectFailedText() {
    return CGameMenuController::GAME_ERROR_TEXT;
}

std::string AvatarPicture(const std::string& value) {
    if (!IsPlainName(value)) {
        return CFunction::DEFAULT_AVATAR;
    }
    return assets::AvatarReferencePicture(value);
}

void ShowAvatar(CButtonAvatar& avatar, const std::string& value) {
    // Addresses are picked out before the name check, since their ':' and '/' would fail it and
    // give the default face. The download is handed both the picture to fill and the button that
    // owns it.
    if (e::StringStartWith(value, "http")) {
        CGlobal::Function.DownloadAvatar(value, "GET_AVATAR", &avatar.GetNormalImage(), &avatar);
        return;
    }
    avatar.SetAvatar(AvatarPicture(value));
}

void ForwardToWindows(const std::string& cmd, const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& p) {
    CWindowPolicy& terms = Gui().windowPolicy;
    // While the policy window is hidden, the answer is dropped and not kept for a later opening.
    if (terms.GetVisible()) {
        if (cmd == GET_GAME_TYPES) {
            terms.BindGameType(p);
        } else if (cmd == GET_CONFIG) {
            terms.BindConfig(p);
        }
    }
}

}  // namespace lobbygui
