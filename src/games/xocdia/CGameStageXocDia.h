#pragma once
// The Xoc Dia table stage (stage 8): the single object CGlobal::GameStageXocDia, a frame shown and hidden
// by the stage switch. It lays out the plate and the bowl, the six doors, the five chips, the seven seats
// (seat 0 the local player) and a hidden proxy seat, the action and banker-choice buttons and the texts,
// runs the table's animations (the shaking, the opened bowl, the flying chips, the lit doors, the gain
// effect of a player without a seat) and routes every button to the manager, which it holds by value.
//
// Index: building · showing and the frame · effects · the history and the result.
//
// Everything is built once by Init; only the flying chips, the gain effects and the history coins are
// made during play. The flying chips and history coins are engine nodes the stage holds through copies
// of their wrappers (not in its touch list), so removing them never leaves a dangling link. The shaking
// runs on the stage's own node under SHAKE_KEY and goes with it.

#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "games/xocdia/CButtonDatCuoc.h"
#include "games/xocdia/CGameManagerXocDia.h"
#include "games/xocdia/CPlayerXocDia.h"
#include "table/CButtonOnlineGift.h"
#include "table/CTableCore.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CGameStageXocDia : public CGlobal, public CFrame {
public:
    static constexpr int SEAT_COUNT = ConstantXocDia::SEAT_COUNT;
    static constexpr int CHIP_COUNT = ConstantXocDia::CHIP_COUNT;
    static constexpr int DOOR_COUNT = ConstantXocDia::CUA_COUNT;
    static constexpr int COIN_COUNT = ConstantXocDia::COIN_COUNT;
    static constexpr const char* SHAKE_KEY = "xocdia";
    static constexpr float SHAKE_SECONDS = 4.0f;
    static constexpr float SHAKE_STEP = 0.03f;
    static constexpr float GLOW_SECONDS = 2.0f;

    // Creates the stage's engine node and builds the table, hidden; called once by the root layer.
    void Init();
    void InitStage();
    void InitLang();
    // Shows or hides; showing starts a fresh manager and empties the list of players without a seat.
    void SetVisible(bool visible);
    // The per-frame step of the visible stage: the manager's tick, then the server's events.
    void OnUpdate(float dt);
    void OnClickButton(CButton* button) override;

    // ---- effects
    // Shakes plate and bowl for SHAKE_SECONDS, then puts both back exactly; hides the plate coins. (The
    // round start vibrates the phone once, when vibration is on.)
    void EffectXocDia();
    bool IsShaking() const;
    // Lifts the bowl off the plate.
    void EffectMoBat();
    // Puts the bowl back on the plate and shows it.
    void CoverPlate();
    // A chip of picture `chip` flies from (fromX, fromY) to near (toX, toY).
    void EffectDatCuoc(int fromX, int fromY, int toX, int toY, int chip);
    // Removes every flying chip.
    void ClearFlyingChips();
    // Lights a door: the parity glow for doors 0 and 1, the pattern glow for the others.
    void ShowResultEffect(int door);
    void SelectPhinh(CButton* chip);
    // The floating gain of a player without a seat, with the name and avatar given.
    void ShowGainEffect(const std::string& displayName, const std::string& avatar, double amount);
    // Gain effects on the table now.
    int GetGainEffectCount() const;

    // ---- the history and the result
    // The counts and one coin per entry, at most 32.
    void LoadHistory(const std::vector<int>& history, int evenRounds, int oddRounds);
    // The four plate coins of a result, as far as it goes, scattered on the plate.
    void ShowPlateCoins(const std::vector<int>& faces);
    void HidePlateCoins();
    // The door texts emptied.
    void ClearDoorTexts();
    // Everything of a round off the table and the badges taken off (on showing and on leaving).
    void ResetView();

    // The position of a door's centre on the stage.
    int DoorX(int door) { return doors[door].GetX(); }
    int DoorY(int door) { return doors[door].GetY(); }

    // ---- widgets (public for the manager and the tests)
    CButton btnBack, btnSetting, btnChat, btnBuy;
    CButton btnLamCai, btnMoiChoi, btnNguoiChoi, btnHuyLamCai, btnDatLai, btnDatX2, btnMoBat, btnCanCua;
    CButton btnBanChan, btnMuaChan, btnThuaChan, btnThemChan, btnBanLe, btnMuaLe, btnThuaLe, btnThemLe;
    CText textTitle, textToast, textCountdown, textChan, textLe;
    CBox boxToast;
    CImage imgPlate, imgBowl, imgHistory, imgChipMarker, imgBackground;
    CPlayerXocDia seats[SEAT_COUNT];
    CPlayerXocDia proxy;
    CButton chips[CHIP_COUNT];
    CButtonDatCuoc doors[DOOR_COUNT];
    CImage plateCoins[COIN_COUNT];
    CImage glowParity, glowPattern;
    CButtonOnlineGift btnOnlineGift;
    CButton* selectedChip = nullptr;
    CGameManagerXocDia manager;
    CTableView tableView;  // what the shared table code drives

    const std::vector<CImage>& GetFlyingChips() const { return flyingChips_; }
    const std::vector<CImage>& GetHistoryCoins() const { return historyCoins_; }
    int GetPlateX() const { return plateX_; }
    int GetPlateY() const { return plateY_; }
    int GetBowlHomeX() const { return bowlX_; }
    int GetBowlHomeY() const { return bowlY_; }

private:
    void BuildTable();
    void BuildButtons();
    void BuildDoorsAndChips();
    void BuildSeats();
    void BuildTopBarAndToast();
    void FillTableView();
    void ShakeStep(float dt);

    std::vector<CImage> flyingChips_;
    std::vector<CImage> historyCoins_;
    float shakeTimeLeft_ = 0;
    int plateX_ = 0, plateY_ = 0;
    int bowlX_ = 0, bowlY_ = 0;
};
