#pragma once
// One seat of the Ta La table: the shared seat widget (which keeps the server seat number) with the
// seat's card lists (hand, discards, eaten cards, laid melds and, at the own seat, the ranked
// arrangements of the hand). The lists follow the seat: a seat that empties or starts a new game holds
// none.

#include <vector>

#include "games/tala/rules/CardSort.h"
#include "games/tala/rules/ConstantTaLa.h"
#include "table/CBasePlayer.h"

class CPlayerTaLa : public CBasePlayer {
public:
    void CreatePlayer(float scale) { Create(scale); }
    // The server seat number, then every game list emptied.
    void SetPlayerExtraInfo(int number);
    // Every game list emptied and the turn ring empty.
    void ClearGameInfo();
    // Number -1, lists emptied, then the seat's own Leave.
    void Leave() override;

    ConstantTaLa::SeatCards& Cards() { return cards_; }
    const ConstantTaLa::SeatCards& Cards() const { return cards_; }
    std::vector<long>& Hand() { return cards_.hand; }
    std::vector<long>& Discards() { return cards_.discards; }
    std::vector<long>& Eaten() { return cards_.eaten; }
    ConstantTaLa::Melds& Laid() { return cards_.laid; }
    std::vector<ConstantTaLa::CardSort>& Arrangements() { return arrangements_; }
    const std::vector<ConstantTaLa::CardSort>& Arrangements() const { return arrangements_; }

private:
    ConstantTaLa::SeatCards cards_;
    std::vector<ConstantTaLa::CardSort> arrangements_;
};
