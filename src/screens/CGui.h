#pragma once
// The screen manager (CGlobal::Gui): one frame above the table stages that owns, as permanent members,
// everything of the interface that is not a table: the screen background, the header bar, the login,
// main-menu and lobby screens, every window (those the tables open included), the busy overlay, an
// on-screen log and the mini-game panel. The constructor only constructs the members; Init creates
// them once, and afterwards they are only shown and hidden.
//
// Children in the order they are added (z-order): background (0), login (0), header bar (0), main
// menu (0), lobby (0), mini-game button (1), mini-game panel (0), log layer (0), popup layer (10).
// The popup layer holds the windows; a window added later draws above and takes a press first, so the
// message box is topmost, then the busy overlay, then the confirm box.
//
// Index: own fields · members in construction order · operations.

#include <string>

#include "app/CGlobal.h"
#include "games/betting/CWindowXiToSelectCard.h"
#include "games/chan/CWindowChanResult.h"
#include "games/chan/CWindowChanXuongU.h"
#include "games/maubinh/CWindowGameResult.h"
#include "games/xocdia/CWindowOtherPlayer.h"
#include "screens/CButtonAvatar.h"
#include "screens/CFrameLobby.h"
#include "screens/CFrameLogin.h"
#include "screens/CFrameMainMenu.h"
#include "screens/CWindowConfirm.h"
#include "screens/CWindowCreateGame.h"
#include "screens/CWindowInvite.h"
#include "screens/CWindowJoinTable.h"
#include "screens/CWindowLoading.h"
#include "screens/CWindowLostPassword.h"
#include "screens/CWindowMessage.h"
#include "screens/CWindowNotification.h"
#include "screens/CWindowPolicy.h"
#include "screens/CWindowSelectAvatar.h"
#include "screens/CWindowSelectBet.h"
#include "screens/CWindowSetting.h"
#include "screens/CWindowUserInfo.h"
#include "social/CWindowChangeGift.h"
#include "social/CWindowChangeGiftSuccess.h"
#include "social/CWindowChat.h"
#include "social/CWindowGift.h"
#include "social/CWindowHighScore.h"
#include "social/CWindowMail.h"
#include "social/CWindowNapThe.h"
#include "social/CWindowShop.h"
#include "table/CChatInGameManager.h"
#include "table/CWindowChatInGame.h"
#include "table/CWindowPlayerInfo.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CMarquee.h"
#include "ui/CText.h"

class CGui : public CGlobal, public CFrame {
public:
    // Lines of the on-screen log.
    static constexpr int LOG_LINES = 15;

    // ---- own fields
    int logCounter = 0;     // lines ever written to the log; numbers them
    int logLinesInUse = 0;  // log lines holding text, 0 to 15
    // Set by the root layer while a press that began on the mini-game button is held.
    bool miniGameHeld = false;
    bool miniGameOpen = false;
    // The game chosen on the main menu: its tile picture and display name (the rules window's title).
    std::string currentGameIcon;
    std::string currentGameName;

    // ---- members, in construction order (destruction runs in reverse)
    CText textLog[LOG_LINES];
    CText textVipName;            // header: the VIP-level name, gold
    CText textCash;               // header: the cash amount
    CMarquee marqueeDisplayName;  // header: the player's display name
    CButtonAvatar btnAvatar;      // header: the player's avatar
    CButton btnMiniGame;          // the floating mini-game button
    CButton btnTaiXiu;            // mini-game panel
    CButton btnTheCao;
    CButton btnQuaySo;
    CButton btnEvent;    // header: opens the gift-code window (main menu only)
    CButton btnSetting;  // header
    CButton btnSupport;  // header: dials customer service
    CButton btnBack;     // header
    CFrame frameHeader;  // the header bar: main menu and lobby
    CFrame framePopup;   // the popup layer that holds every window
    CFrame frameLog;     // the log layer
    CFrame frameMiniGame;
    CImage imgMiniGameBackground;
    CImage imgBackground;          // the screen background: login, main menu and lobby
    CFrameLogin frameLogin;        // stage 0
    CFrameMainMenu frameMainMenu;  // stage 1
    CFrameLobby frameLobby;        // stage 2
    CWindowConfirm windowConfirm;
    CWindowGift windowGift;
    CWindowHighScore windowHighScore;
    CWindowMail windowMail;
    CWindowShop windowShop;
    CWindowMessage windowMessage;
    CWindowSetting windowSetting;
    CWindowUserInfo windowUserInfo;
    CWindowCreateGame windowCreateGame;
    CWindowLoading windowLoading;  // the busy overlay
    CWindowInvite windowInvite;
    CWindowSelectAvatar windowSelectAvatar;
    CWindowPlayerInfo windowPlayerInfo;
    CWindowSelectBet windowSelectBet;
    CWindowXiToSelectCard windowXiToSelectCard;
    CWindowChanXuongU windowChanXuongU;
    CWindowChanResult windowChanResult;
    CWindowOtherPlayer windowOtherPlayer;
    CWindowGameResult windowGameResult;
    CWindowJoinTable windowJoinTable;
    CWindowChatInGame windowChatInGame;
    CChatInGameManager chatInGameManager;
    CWindowChangeGift windowChangeGift;
    CWindowNapThe windowNapThe;
    CWindowLostPassword windowLostPassword;
    CWindowPolicy windowPolicy;
    CWindowChangeGiftSuccess windowChangeGiftSuccess;
    CWindowNotification windowNotification;
    CWindowChat windowChat;

    // ---- operations
    // Builds the whole interface once, every window hidden, then sets the captions.
    void Init();
    void InitLang();
    // The per-frame step: the visible windows, then the visible screens.
    void OnUpdate(float dt);
    // Shows `text` (plain text) in the message box; `type` as CWindowMessage::Type; a non-empty `url`
    // is opened on OK. Other windows stay as they are; the box draws above them all.
    void ShowMessage(const std::string& text, int type = 0, const std::string& url = std::string());
    // Hides every window (the busy overlay and the message box included), then asks `text` with a
    // CWindowConfirm::Type.
    void ShowConfirm(const std::string& text, int type);
    // The busy overlay.
    void ShowLoading() { windowLoading.Show(); }
    void HideLoading() { windowLoading.Hide(); }
    bool IsLoading() const { return windowLoading.GetVisible(); }
    // Hides every window at once, without closing animations or actions. Screens and header stay.
    void HideAllPopup();
    // Hides the main menu and every window.
    void Reset();
    void ShowMiniGame();
    void HideMiniGame();
    // Appends a printf-style line to the on-screen log, numbered; nothing before Init.
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void LogReset();
    void SetStatusText(const std::string& /*text*/) {}
    void MessageBar(const std::string& /*text*/) {}
    void OnClickButton(CButton* button) override;

    // The text last shown in the message box, for the flows that check what the player was told.
    const std::string& GetLastMessage() const { return lastMessage_; }

private:
    void CreateHeader();
    void CreateMiniGame();
    void CreateLog();
    void CreatePopups();

    std::string lastMessage_;
};
