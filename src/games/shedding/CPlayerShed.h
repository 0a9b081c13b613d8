#pragma once
// The seat of the shedding tables: CBasePlayer with the game's own marks. The pass label ("Bỏ lượt")
// shows while the player has passed in the current trick; at Sam the one-card label ("Báo 1") shows
// after the player declared a single card left. The seat keeps its server seat number (-1 when free),
// the confirm flag (the snapshot's "isConfirm"; at Sam: declared Sam or no Sam in this game) and its
// card list: the local hand at seat 0, a revealed hand at the others.
//
// Every mark follows its flag exactly, so a seat that empties, a new deal and a left table never leave
// a label over the wrong player.

#include <string>
#include <vector>

#include "table/CBasePlayer.h"
#include "ui/CText.h"

class CPlayerShed : public CBasePlayer {
public:
    static constexpr const char* TEXT_PASSED = "Bỏ lượt";
    static constexpr const char* TEXT_ONE_CARD = "Báo 1";
    static constexpr int PASS_COLOR = 0xB86AF0;

    // The seat's widgets and the pass label; `withOneCardLabel` adds Sam's one-card label.
    void CreatePlayer(float scale, bool withOneCardLabel);

    void SetBoLuot(bool passed);
    bool GetBoLuot() const { return passed_; }
    void SetBao1(bool oneCard);
    bool GetBao1() const { return oneCard_; }
    bool GetConfirm() const { return confirm_; }
    void SetConfirm(bool confirm) { confirm_ = confirm; }

    // The game values of the seat: its number, and for a ready seat the confirm, pass and one-card
    // flags; a seat that is not ready takes part in no trick, so its flags and labels are cleared.
    // The card list is emptied either way.
    void SetPlayerExtraInfo(int seatNumber, bool confirm, bool passed, bool oneCard = false);
    // The card list emptied, the turn ring empty, the pass and one-card marks cleared.
    void ClearGameInfo();
    // Empties the seat: number -1, every mark cleared, then the seat's own Leave.
    void Leave() override;

    std::vector<long>& Cards() { return cards_; }
    const std::vector<long>& Cards() const { return cards_; }
    CText& GetPassLabel() { return passLabel_; }
    CText& GetOneCardLabel() { return oneCardLabel_; }

private:
    CText passLabel_;
    CText oneCardLabel_;
    std::vector<long> cards_;
    bool confirm_ = false;
    bool passed_ = false;
    bool oneCard_ = false;
};

// The Tien Len seat.
class CPlayerTLMN : public CPlayerShed {
public:
    void CreatePlayer(float scale) { CPlayerShed::CreatePlayer(scale, false); }
};

// The Sam seat: the declaration effect besides the shared marks.
class CPlayerSam : public CPlayerShed {
public:
    static constexpr const char* TEXT_DECLARED = "Báo sâm";
    static constexpr const char* TEXT_DECLINED = "Không sâm";

    void CreatePlayer(float scale) { CPlayerShed::CreatePlayer(scale, true); }
    // The seat's effect picture and caption for a declaration (or a refusal) of Sam.
    void SetBaoSamEffect(bool declared, const std::string& text);
};
