#pragma once
// The Sam table on the client: the snapshot, the deal and the declaration phase ("SÂM" or "KHÔNG
// SÂM" within the declaration's countdown), the plays and passes with their countdown and automatic
// pass or play, the single-card call, the result with its money effects, and the player's own plays
// checked with the Sam rule core before they are sent. The server decides the game; this shows it.
//
// The stage holds the manager by value and replaces it on every showing; what the shedding tables
// share lives in CShedManager, the table pattern in CTableManager. Its own part: the rule core, the
// snapshot, the deal, the declaration and "GAME_PLAYING", "PLAYER_BAO_1".

#include <string>

#include "games/shedding/CShedManager.h"
#include "games/shedding/rules/SamRules.h"

class CGameManagerSam : public CShedManager<CGameManagerSam> {
public:
    static constexpr shedding::Table TABLE = shedding::Table::Sam;
    static constexpr int STATE_DECLARING = 3;
    static constexpr int STATE_PLAYING = 4;
    static constexpr int STATE_FINISHED = 5;
    static constexpr bool ADOPTS_SORTED_HAND = false;
    static constexpr bool VIBRATES_ON_OWN_PLAY = false;
    // The rule core's suggestion is marked as it is: a lone four of a kind against a pair of twos
    // shows the player what the hand holds, though the play check would refuse it alone.
    static constexpr bool MARKS_ONLY_PLAYABLE = false;
    static constexpr bool VIBRATES_ON_TURN = true;
    static constexpr const char* TEXT_REFUSED = "Lá bài bạn chọn không hợp lệ";
    static constexpr const char* TEXT_ONE_CARD_CALL = "Báo 1 lá";

    CGameManagerSam();
    explicit CGameManagerSam(const CShedView* view);

    const CShedView& ShedView() const;
    bool IsGameRunning() const { return state_ == STATE_DECLARING || state_ == STATE_PLAYING; }
    bool CanThrowNow(const CardList& selection) const {
        return sam::CanThrow(selection, trickPlays_, Hand());
    }
    shedding::CPlaySuggestion Suggest() const { return sam::GuideCardToThrow(Hand(), trickPlays_); }
    bool DoOwnCommand(const std::string& command, const ObjectPtr& params);
    void LoadTableSnapshot(const ObjectPtr& params);
    bool OnOwnButton(CButton* button);
    void HideOwnButtons();
    void UpdateOtherRings(float percent);
    // The declaration ran out: a player who has not declared declines.
    void OnCountdownFired();

    void Sam_OnClick();
    void KhongSam_OnClick();
    void PlayerAutoKhongSam() { SendOwnRequest(PLAYER_KHONG_SAM, NewParams()); }

private:
    void GameStart(const ObjectPtr& params);
    void GamePlaying(const ObjectPtr& params);
    void PlayerDeclared(const ObjectPtr& params, bool declared);
    void PlayerBao1(const ObjectPtr& params);
    void StartDeclaration(const ObjectPtr& params);
    void ShowDeclarationButtons();
    CPlayerSam* SamSeat(int index) const;

    const CShedView* view_ = nullptr;
};
