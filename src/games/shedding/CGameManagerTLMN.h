#pragma once
// The Tien Len Mien Nam table on the client: the snapshot, the deal, the plays and passes of every
// seat, the countdown with the automatic pass or play, the result, and the player's own plays checked
// with the rule core before they are sent. The server decides the game; this shows it.
//
// The stage holds the manager by value and replaces it on every showing; everything the table pattern
// and the shedding tables share lives in CShedManager and CTableManager. Its own part: the rule core,
// the snapshot and the deal ("GAME_START").

#include <string>

#include "games/shedding/CShedManager.h"
#include "games/shedding/rules/TienLenRules.h"

class CGameManagerTLMN : public CShedManager<CGameManagerTLMN> {
public:
    static constexpr shedding::Table TABLE = shedding::Table::TienLen;
    static constexpr int STATE_PLAYING = 3;
    static constexpr int STATE_FINISHED = 4;
    static constexpr bool ADOPTS_SORTED_HAND = true;
    static constexpr bool VIBRATES_ON_OWN_PLAY = true;
    // The rule core's suggestion is marked only when the play check would take it.
    static constexpr bool MARKS_ONLY_PLAYABLE = true;
    static constexpr bool VIBRATES_ON_TURN = false;
    static constexpr const char* TEXT_REFUSED = "Lá bài bạn chọn không hợp lí";

    CGameManagerTLMN();
    explicit CGameManagerTLMN(const CShedView* view);

    const CShedView& ShedView() const;
    bool CanThrowNow(const CardList& selection) const { return tienlen::CanThrow(selection, trickPlays_); }
    shedding::CPlaySuggestion Suggest() const { return tienlen::GuideCardToThrow(Hand(), trickPlays_); }
    bool DoOwnCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);

    void GameStart(const ObjectPtr& params);

private:
    void FillSnapshotSeats(const ObjectPtr& params);
    void SetTitle(const ObjectPtr& params);

    const CShedView* view_ = nullptr;
};
