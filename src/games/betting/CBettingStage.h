#pragma once
// What the three betting stages build alike: the top bar, the ready button, the title, waiting, effect
// and notice texts, the pot panel ("Tổng:" and "Theo:" with their amounts, Xi To and Lieng) and the
// list of the stage's parts the managers drive (CBettingView). Each stage declares its seats, its own
// buttons and its manager, and builds them after BuildCommon.
//
// ResetCommon puts the shared parts back to an empty table; the stages run it before every start and
// when the table is left, so nothing of an earlier visit shows again.

#include <vector>

#include "app/CGlobal.h"
#include "games/betting/BettingTables.h"
#include "games/betting/CBettingSeat.h"
#include "table/CButtonOnlineGift.h"
#include "table/CTableCore.h"
#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CFrame.h"
#include "ui/CImage.h"
#include "ui/CText.h"

// The parts of a betting stage the managers drive. Null for parts a table does not have.
struct CBettingView {
    CTableView table;
    std::vector<CBettingSeat*> seats;  // seat 0 is the local player
    CFrame* stage = nullptr;
    CButton* ready = nullptr;
    CText* title = nullptr;
    CText* waiting = nullptr;
    CText* effect = nullptr;
    CBox* potPanel = nullptr;  // Xi To and Lieng
    CText* potValue = nullptr;
    CText* followValue = nullptr;
    // The image where the deal starts (Xi To's deck); null: the window's centre.
    CImage* deck = nullptr;
};

class CBettingStage : public CGlobal, public CFrame {
public:
    static constexpr const char* TEXT_TOTAL = "Tổng:";
    static constexpr const char* TEXT_FOLLOW = "Theo:";

    // The pot panel's amounts (Xi To and Lieng): the friendly amount, the money icon after it.
    void SetTotalBet(double amount);
    void SetFollowBet(double amount);
    void ShowPotPanel(bool shown);

    const CBettingView& View() const { return view; }

    CButton btnBack, btnSetting, btnChat, btnBuy, btnReady;
    CButtonOnlineGift btnOnlineGift;
    CText textTitle, textWaiting, textEffect, textNotice;
    CBox boxNotice;
    CBox potPanel;
    CText textPotLabel, textFollowLabel, textPotValue, textFollowValue;
    CImage potIcon, followIcon;
    CBettingView view;

protected:
    // The stage's node, the top bar, the ready button, the texts, the seats at their places at 0.7 of
    // the layout scale and (with `potPanelShown`) the pot panel; the notice line comes last (on top).
    void BuildCommon(betting::Table table, const std::vector<CBettingSeat*>& seats, bool withPotPanel,
                     int titleY);
    // The notice line, above everything built before it.
    void BuildNotice();
    // A hidden game button centred at (x, y) with the caption.
    void BuildButton(CButton& button, const char* picture, int textSize, int x, int y, const char* caption);
    // Every seat emptied, the texts emptied, the ready button, the pot panel and the notice hidden.
    void ResetCommon();

private:
    void PlaceAmount(CText& label, CText& value, CImage& icon, int gap);
};
