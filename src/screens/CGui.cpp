#include "screens/CGui.h"

#include <cstdarg>
#include <cstdio>

#include "net/CClient.h"
#include "net/StageType.h"
#include "platform/engine/CompositeActions.h"
#include "platform/engine/InstantActions.h"
#include "platform/engine/IntervalActions.h"
#include "screens/ScreenAssets.h"
#include "ui/UiAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

constexpr const char* kLogoutQuestion = "Bạn xác nhận muốn thoát đăng nhập?";
constexpr const char* kComingSoon = "Chức năng này sẽ phát hành trong phiên bản sau.";
constexpr size_t kLogLineBytes = 999;
constexpr float kMiniGameStep = 0.1f;

}  // namespace

// ---- building

void CGui::Init() {
    Create();
    miniGameHeld = false;
    miniGameOpen = false;

    imgBackground.Load(asset::IMG_BACKGROUND_1);
    imgBackground.SetAnchorPointCenter();
    imgBackground.Move(c::WINDOW_WIDTH / 2, c::WINDOW_HEIGHT / 2);
    const int pictureWidth = imgBackground.GetWidth();
    if (pictureWidth > 0) {
        imgBackground.SetScale(static_cast<float>(c::WINDOW_WIDTH) / static_cast<float>(pictureWidth));
    }
    AddChild(&imgBackground);

    frameLogin.Create();
    AddChild(&frameLogin);
    frameHeader.Create();
    AddChild(&frameHeader);
    frameMainMenu.Create();
    AddChild(&frameMainMenu);
    frameLobby.Create();
    AddChild(&frameLobby);

    CreateHeader();
    CreateMiniGame();
    CreateLog();
    CreatePopups();
    Function.SetBusyOverlay([this] { ShowLoading(); }, [this] { HideLoading(); });

    Reset();
    InitLang();
}

void CGui::CreateHeader() {
    CImage header;
    header.Load(asset::IMG_HEADER);
    header.SetAnchorPointCenter();
    header.SetScale(c::GUI_SCALE);
    header.Move(c::WINDOW_WIDTH / 2, header.GetHeight() / 2);
    frameHeader.AddChild(&header);

    btnBack.Load(asset::BTN_BACK, 30, c::GUI_SCALE);
    btnBack.Move(c::Scaled(80), c::Scaled(90));
    frameHeader.AddChild(&btnBack);
    btnSupport.Load(asset::BTN_SUPPORT, 35, c::GUI_SCALE);
    btnSupport.Move(btnBack.GetX() + c::Scaled(150), btnBack.GetY());
    frameHeader.AddChild(&btnSupport);
    btnSetting.Load(asset::BTN_SETTING, 30, c::GUI_SCALE);
    btnSetting.Move(c::WINDOW_WIDTH - c::Scaled(80), btnBack.GetY());
    frameHeader.AddChild(&btnSetting);
    btnEvent.Load(asset::BTN_EVENT, 35, c::GUI_SCALE);
    btnEvent.Move(btnSetting.GetX() - c::Scaled(150), btnSetting.GetY() - c::Scaled(5));
    btnEvent.SetVisible(false);
    frameHeader.AddChild(&btnEvent);

    btnAvatar.Load(asset::IMG_HEADER_AVATAR, 20, 0.5f * c::GUI_SCALE);
    btnAvatar.Move(c::Scaled(390), c::Scaled(70));
    frameHeader.AddChild(&btnAvatar);
    // The header's buttons report to the screen manager, not to the header bar.
    for (CButton* button :
         std::initializer_list<CButton*>{&btnBack, &btnSupport, &btnSetting, &btnEvent, &btnAvatar}) {
        button->HandleEventCallback(this);
    }
    const int avatarRight = btnAvatar.GetX() + btnAvatar.GetWidth() / 2;
    marqueeDisplayName.CreateRunner("", c::Scaled(310), c::Scaled(80), 50, c::GUI_SCALE);
    marqueeDisplayName.Move(avatarRight + c::Scaled(190), btnAvatar.GetY() - c::Scaled(5));
    frameHeader.AddChild(&marqueeDisplayName);
    const int rowY = marqueeDisplayName.GetY();

    CImage badge;
    badge.Load(asset::IMG_BADGE);
    badge.SetAnchorPointCenter();
    badge.SetScale(c::GUI_SCALE);
    badge.SetZOrder(1);
    badge.Move(avatarRight + c::Scaled(420), rowY);
    frameHeader.AddChild(&badge);
    CImage vipBox;
    vipBox.Load(asset::IMG_MONEY_BACKGROUND);
    vipBox.SetScale(c::GUI_SCALE);
    vipBox.Move(badge.GetX(), badge.GetY() - badge.GetHeight() / 2);
    frameHeader.AddChild(&vipBox);
    textVipName.Create(c::Scaled(40), 1, 0);
    textVipName.SetColor(0xefc700);
    textVipName.Move(vipBox.GetX() + c::Scaled(40), badge.GetY() - c::Scaled(5));
    frameHeader.AddChild(&textVipName);

    CImage coin;
    coin.Load(asset::IMG_HEADER_VESSA);
    coin.SetAnchorPointCenter();
    coin.SetScale(c::GUI_SCALE);
    coin.SetZOrder(1);
    coin.Move(vipBox.GetX() + vipBox.GetWidth() + c::Scaled(70), rowY);
    frameHeader.AddChild(&coin);
    CImage cashBox;
    cashBox.Load(asset::IMG_MONEY_BACKGROUND);
    cashBox.SetScale(c::GUI_SCALE);
    cashBox.Move(coin.GetX(), coin.GetY() - coin.GetHeight() / 2);
    frameHeader.AddChild(&cashBox);
    textCash.Create(c::Scaled(40), 1, 0, 0, 2, 0xffffff);
    textCash.Move(cashBox.GetX() + c::Scaled(40), rowY - c::Scaled(5));
    frameHeader.AddChild(&textCash);
}

void CGui::CreateMiniGame() {
    btnMiniGame.Load(asset::BTN_MINI_GAME, 22, 0.8f * c::GUI_SCALE);
    btnMiniGame.Move(c::WINDOW_WIDTH - c::Scaled(150), c::Scaled(230));
    btnMiniGame.cancelOnMove = true;
    btnMiniGame.SetVisible(false);
    btnMiniGame.SetZOrder(1);
    AddChild(&btnMiniGame);

    frameMiniGame.Create();
    frameMiniGame.SetSize(btnMiniGame.GetWidth() * 3, btnMiniGame.GetHeight() * 3);
    frameMiniGame.SetAnchorPointCenter();
    frameMiniGame.Move(btnMiniGame.GetX(), btnMiniGame.GetY());
    frameMiniGame.SetVisible(false);
    frameMiniGame.SetScale(0.5f);
    AddChild(&frameMiniGame);

    imgMiniGameBackground.Load(asset::IMG_BLACK_ROUNDED);
    imgMiniGameBackground.SetAnchorPointCenter();
    const int bw = imgMiniGameBackground.GetWidth();
    const int bh = imgMiniGameBackground.GetHeight();
    if (bw > 0 && bh > 0) {
        imgMiniGameBackground.SetScale(540.0f / static_cast<float>(bw), 540.0f / static_cast<float>(bh));
    }
    frameMiniGame.AddChild(&imgMiniGameBackground);
    struct Item {
        CButton* button;
        const char* picture;
        int x, y;
    };
    const Item items[] = {{&btnTaiXiu, asset::BTN_TAIXIU, 0, -200},
                          {&btnTheCao, asset::BTN_THECAO, 140, 50},
                          {&btnQuaySo, asset::BTN_QUAYSO, -140, 50}};
    for (const Item& item : items) {
        item.button->Load(item.picture, 27, c::GUI_SCALE);
        item.button->SetImage(asset::ICON_YELLOW, 0, c::Scaled(80), c::GUI_SCALE);
        item.button->Move(c::Scaled(item.x), c::Scaled(item.y));
        frameMiniGame.AddChild(item.button);
        item.button->HandleEventCallback(this);
    }
}

void CGui::CreateLog() {
    frameLog.Create();
    frameLog.Move(0, 20);
    AddChild(&frameLog);
    for (int i = 0; i < LOG_LINES; ++i) {
        textLog[i].Create(18, 1, 0);
        textLog[i].Move(10, 18 * i);
        frameLog.AddChild(&textLog[i]);
    }
}

void CGui::CreatePopups() {
    framePopup.Create();
    framePopup.SetZOrder(10);
    AddChild(&framePopup);
    windowChat.Create();
    framePopup.AddChild(&windowChat);
    windowGift.Create();
    framePopup.AddChild(&windowGift);
    windowHighScore.Create();
    framePopup.AddChild(&windowHighScore);
    windowMail.Create();
    framePopup.AddChild(&windowMail);
    windowShop.Create();
    framePopup.AddChild(&windowShop);
    windowSetting.Create();
    framePopup.AddChild(&windowSetting);
    windowUserInfo.Create();
    framePopup.AddChild(&windowUserInfo);
    windowCreateGame.Create();
    framePopup.AddChild(&windowCreateGame);
    windowInvite.Create();
    framePopup.AddChild(&windowInvite);
    windowChatInGame.Create();
    framePopup.AddChild(&windowChatInGame);
    windowSelectAvatar.Create();
    framePopup.AddChild(&windowSelectAvatar);
    windowPlayerInfo.Create();
    framePopup.AddChild(&windowPlayerInfo);
    windowSelectBet.Create();
    framePopup.AddChild(&windowSelectBet);
    windowXiToSelectCard.Create();
    framePopup.AddChild(&windowXiToSelectCard);
    windowChanXuongU.Create();
    framePopup.AddChild(&windowChanXuongU);
    windowChanResult.Create();
    framePopup.AddChild(&windowChanResult);
    windowOtherPlayer.Create();
    framePopup.AddChild(&windowOtherPlayer);
    windowGameResult.Create();
    framePopup.AddChild(&windowGameResult);
    windowPolicy.Create();
    framePopup.AddChild(&windowPolicy);
    windowJoinTable.Create();
    framePopup.AddChild(&windowJoinTable);
    windowChangeGift.Create();
    framePopup.AddChild(&windowChangeGift);
    windowChangeGiftSuccess.Create();
    framePopup.AddChild(&windowChangeGiftSuccess);
    windowNapThe.Create();
    framePopup.AddChild(&windowNapThe);
    windowLostPassword.Create();
    framePopup.AddChild(&windowLostPassword);
    windowNotification.Create();
    framePopup.AddChild(&windowNotification);
    windowConfirm.Create();
    framePopup.AddChild(&windowConfirm);
    windowLoading.Create();
    framePopup.AddChild(&windowLoading);
    windowMessage.Create();
    framePopup.AddChild(&windowMessage);
}

void CGui::InitLang() {
    frameLogin.InitLang();
    frameMainMenu.InitLang();
    frameLobby.InitLang();
    windowConfirm.InitLang();
    windowChat.InitLang();
    windowGift.InitLang();
    windowHighScore.InitLang();
    windowMail.InitLang();
    windowShop.InitLang();
    windowMessage.InitLang();
    windowSetting.InitLang();
    windowUserInfo.InitLang();
    windowCreateGame.InitLang();
    windowInvite.InitLang();
    windowSelectAvatar.InitLang();
    windowPlayerInfo.InitLang();
    windowSelectBet.InitLang();
    windowXiToSelectCard.InitLang();
    windowChanXuongU.InitLang();
    windowChanResult.InitLang();
    windowOtherPlayer.InitLang();
    windowGameResult.InitLang();
    windowJoinTable.InitLang();
    windowChatInGame.InitLang();
    windowChangeGift.InitLang();
    windowNapThe.InitLang();
    windowLostPassword.InitLang();
    windowPolicy.InitLang();
    windowNotification.InitLang();
    btnTaiXiu.SetText("Tài Xỉu", 0, c::Scaled(75));
    btnTheCao.SetText("Thẻ Cào", 0, c::Scaled(75));
    btnQuaySo.SetText("Quay Số", 0, c::Scaled(75));
    btnTaiXiu.SetTextZOrder(1);
    btnTheCao.SetTextZOrder(1);
    btnQuaySo.SetTextZOrder(1);
}

// ---- per frame

namespace {

template <typename Window>
void StepIfVisible(Window& window, float dt) {
    if (window.GetVisible()) {
        window.OnUpdate(dt);
    }
}

}  // namespace

void CGui::OnUpdate(float dt) {
    StepIfVisible(windowConfirm, dt);
    StepIfVisible(windowGift, dt);
    StepIfVisible(windowHighScore, dt);
    StepIfVisible(windowMail, dt);
    StepIfVisible(windowShop, dt);
    StepIfVisible(windowMessage, dt);
    StepIfVisible(windowSetting, dt);
    StepIfVisible(windowUserInfo, dt);
    StepIfVisible(windowCreateGame, dt);
    StepIfVisible(windowLoading, dt);
    StepIfVisible(windowInvite, dt);
    StepIfVisible(windowSelectAvatar, dt);
    StepIfVisible(windowPlayerInfo, dt);
    StepIfVisible(windowSelectBet, dt);
    StepIfVisible(windowXiToSelectCard, dt);
    StepIfVisible(windowChanXuongU, dt);
    StepIfVisible(windowChanResult, dt);
    StepIfVisible(windowOtherPlayer, dt);
    StepIfVisible(windowGameResult, dt);
    StepIfVisible(windowJoinTable, dt);
    StepIfVisible(windowChatInGame, dt);
    StepIfVisible(windowChangeGift, dt);
    StepIfVisible(windowNapThe, dt);
    StepIfVisible(windowLostPassword, dt);
    StepIfVisible(windowPolicy, dt);
    StepIfVisible(windowChangeGiftSuccess, dt);
    StepIfVisible(windowNotification, dt);
    StepIfVisible(windowChat, dt);
    StepIfVisible(frameLogin, dt);
    StepIfVisible(frameMainMenu, dt);
    StepIfVisible(frameLobby, dt);
}

// ---- windows

void CGui::ShowMessage(const std::string& text, int type, const std::string& url) {
    lastMessage_ = text;
    windowMessage.SetMessage(text, type, url);
    const bool notice = type == CWindowMessage::NOTICE;
    windowMessage.GetCloseButton().SetVisible(notice);
    windowMessage.hideOnTapOutside = notice;
}

void CGui::ShowConfirm(const std::string& text, int type) {
    HideAllPopup();
    windowConfirm.SetMessage(text, type);
}

void CGui::HideAllPopup() {
    windowConfirm.SetVisible(false);
    windowGift.SetVisible(false);
    windowHighScore.SetVisible(false);
    windowChat.SetVisible(false);
    windowMail.SetVisible(false);
    windowShop.SetVisible(false);
    windowMessage.SetVisible(false);
    windowSetting.SetVisible(false);
    windowUserInfo.SetVisible(false);
    windowCreateGame.SetVisible(false);
    windowLoading.SetVisible(false);
    windowInvite.SetVisible(false);
    windowSelectAvatar.SetVisible(false);
    windowPlayerInfo.SetVisible(false);
    windowSelectBet.SetVisible(false);
    windowXiToSelectCard.SetVisible(false);
    windowChanXuongU.SetVisible(false);
    windowChanResult.SetVisible(false);
    windowOtherPlayer.SetVisible(false);
    windowGameResult.SetVisible(false);
    windowJoinTable.SetVisible(false);
    windowChatInGame.SetVisible(false);
    windowChangeGift.SetVisible(false);
    windowNapThe.SetVisible(false);
    windowLostPassword.SetVisible(false);
    windowPolicy.SetVisible(false);
    windowChangeGiftSuccess.SetVisible(false);
    windowNotification.SetVisible(false);
}

void CGui::Reset() {
    frameMainMenu.SetVisible(false);
    HideAllPopup();
}

// ---- mini-game panel

void CGui::ShowMiniGame() {
    miniGameOpen = true;
    frameMiniGame.SetVisible(true);
    frameMiniGame.StopAllAction();
    frameMiniGame.RunAction(engine::ScaleTo::Create(kMiniGameStep, 1.0f));
}

void CGui::HideMiniGame() {
    miniGameOpen = false;
    frameMiniGame.StopAllAction();
    CFrame* panel = &frameMiniGame;
    frameMiniGame.RunAction(
        engine::Sequence::Create({engine::ScaleTo::Create(kMiniGameStep, 0.5f),
                                  engine::CallFunc::Create([panel] { panel->SetVisible(false); })}));
}

// ---- log

void CGui::Log(const char* format, ...) {
    if (!textLog[0].IsCreated()) {
        return;
    }
    char text[kLogLineBytes + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ++logCounter;
    const std::string line = e::CutUtf8(std::to_string(logCounter) + ". " + text, kLogLineBytes);
    if (logLinesInUse < LOG_LINES) {
        textLog[logLinesInUse++].SetText(line);
        return;
    }
    for (int i = 0; i + 1 < LOG_LINES; ++i) {
        textLog[i].SetText(textLog[i + 1].GetText());
    }
    textLog[LOG_LINES - 1].SetText(line);
}

void CGui::LogReset() {
    logCounter = 0;
    logLinesInUse = 0;
    for (CText& line : textLog) {
        if (line.IsCreated()) {
            line.SetText(std::string());
        }
    }
}

// ---- buttons

void CGui::OnClickButton(CButton* button) {
    const int stage = Client.GetStage();
    if (button == &btnBack) {
        if (stage == StageType::MainMenu) {
            ShowConfirm(kLogoutQuestion, CWindowConfirm::LOGOUT);
        } else if (stage == StageType::Lobby) {
            frameLobby.BackGameList();
        }
    } else if (button == &btnSupport) {
        Function.MakeCall(frameMainMenu.GetSupportNumber());
    } else if (button == &btnEvent) {
        windowGift.Show();
    } else if (button == &btnAvatar) {
        if (stage == StageType::MainMenu) {
            windowUserInfo.ShowUserInfo();
        }
    } else if (button == &btnSetting) {
        windowSetting.ShowSetting();
    } else if (button == &btnMiniGame) {
        if (miniGameOpen) {
            HideMiniGame();
        } else {
            ShowMiniGame();
        }
    } else if (button == &btnQuaySo || button == &btnTheCao || button == &btnTaiXiu) {
        ShowMessage(kComingSoon, 0, "");
    }
}
