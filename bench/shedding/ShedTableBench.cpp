// One frame of a full Tien Len table at 1280 x 720: four seats, all 52 cards on show (the local hand
// and the three revealed hands of a finished game), with the money effects, the floating amounts,
// the money count-up, the big text effect and the cards' slides and flips running. The update (the
// manager's tick, the scheduler and the actions) and the off-screen draw by the SDL software renderer
// are measured apart. The effects are started again every second of frames, outside the timing (with
// the frame that writes the result's games-played count to the settings store), so every measured
// frame has them running.

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <memory>

#include "games/shedding/CGameStageTLMN.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "support/IsolatedStorage.h"
#include "support/OffscreenScene.h"

namespace {

using ObjectPtr = support::OffscreenScene::ObjectPtr;
using Codes = std::vector<std::int32_t>;

constexpr int kFramesPerRestart = 60;

ObjectPtr NewObject() {
    return support::OffscreenScene::Answer();
}

Codes Range(int first) {
    Codes codes;
    for (int code = first; code < first + 13; ++code) {
        codes.push_back(code);
    }
    return codes;
}

// The table in the middle of its result: the stage on a scene, the snapshot of a hand, then the end of
// the game revealing every other hand.
class FullTable {
public:
    explicit FullTable(bool drawing) : scene_(drawing) {
        scene_.Place(stage_);
        stage_.manager = CGameManagerTLMN(&stage_.view);
        stage_.manager.LoadCurrentGame(Snapshot());
        Finish();
    }

    void Update() { scene_.Update(stage_); }
    void Draw() { scene_.Draw(); }
    // The effects of a result and a level-up, and the hand laid out again (its slides).
    void Restart() {
        Finish();
        ObjectPtr exp = NewObject();
        exp->PutDouble(Params::EXP_EARN, 120);
        exp->PutBool(Params::IS_LEVEL_UP, true);
        stage_.manager.DoCommand(PLAYER_EARN_EXP, exp);
    }

private:
    static ObjectPtr Snapshot() {
        ObjectPtr s = NewObject();
        s->PutInt(Params::GAME_STATE, 3);
        s->PutInt(Params::TIME_WAITING, 20);
        s->PutFloat(Params::TIME_REMAIN, 15);
        s->PutInt(Params::NO_PLAYER, 1);
        s->PutInt(Params::TOTAL_PLAYER, 4);
        s->PutInt(Params::CURRENT_NO_PLAYER, 2);
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int n = 1; n <= 4; ++n) {
            ObjectPtr p = NewObject();
            p->PutInt(Params::NO_PLAYER, n);
            p->PutUtfString(Params::USER_NAME, "player" + std::to_string(n));
            p->PutUtfString(Params::USER_DISPLAY_NAME, "Người chơi " + std::to_string(n));
            p->PutDouble(Params::USER_CASH, 125000);
            p->PutUtfString(Params::USER_AVATAR, std::to_string(n));
            p->PutBool(Params::IS_READY, true);
            players->AddSFSObject(p);
        }
        s->PutSFSArray(Params::PLAYER_IN_GAME, players);
        s->PutIntArray(Params::CARD_IN_HAND, Range(9));
        return s;
    }
    void Finish() {
        ObjectPtr finish = NewObject();
        auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int n = 1; n <= 4; ++n) {
            ObjectPtr a = NewObject();
            a->PutInt(Params::NO_PLAYER, n);
            a->PutDouble(Params::USER_CASH, n == 1 ? 160000 : 113000);
            a->PutDouble(Params::USER_CASH_AFFECT, n == 1 ? 36000 : -12000);
            a->PutUtfString(Params::USER_MESSAGE_AFFECT, n == 1 ? "Nhất" : "Thua");
            a->PutIntArray(Params::CARD_IN_HAND, Range(9 + 13 * (n - 1)));
            affects->AddSFSObject(a);
        }
        finish->PutSFSArray(Params::USER_AFFECT, affects);
        stage_.manager.DoCommand(GAME_FINISH, finish);
    }

    support::IsolatedStorage storage_;
    support::OffscreenScene scene_;
    CGameStageTLMN& stage_ = CGlobal::GameStageTLMN;
};

void BM_TienLenFullTableUpdate(benchmark::State& state) {
    FullTable table(false);
    support::TimeFrames(
        state, kFramesPerRestart,
        [&table] {
            // The result's settings-store write (the games-played count) lands in the next frame;
            // that frame belongs to the restart.
            table.Restart();
            table.Update();
        },
        [&table] { table.Update(); });
}
BENCHMARK(BM_TienLenFullTableUpdate)->Unit(benchmark::kMicrosecond);

void BM_TienLenFullTableDraw(benchmark::State& state) {
    FullTable table(true);
    support::TimeDraws(state, table, kFramesPerRestart, [&table](bool restart) {
        if (restart) {
            table.Restart();
        }
    });
}
BENCHMARK(BM_TienLenFullTableDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
