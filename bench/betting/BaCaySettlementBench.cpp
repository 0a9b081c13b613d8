// One frame of a six-seat Ba Cay table at 1280 x 720 in its settlement: the pot to its winner, every
// bet against the dealer and two side bets flying as chip labels, the seats' money effects and count-
// ups running. The update (the manager's tick, the scheduler and the actions) and the off-screen draw
// by the SDL software renderer are measured apart. The settlement is started again every second of
// frames, outside the timing, so every measured frame has its flights under way.

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <memory>
#include <string>

#include "games/betting/CGameStageBaCay.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "support/IsolatedStorage.h"
#include "support/OffscreenScene.h"

namespace {

using ObjectPtr = support::OffscreenScene::ObjectPtr;

constexpr int kFramesPerRestart = 60;
constexpr int kSeats = 6;
constexpr int kDealer = 2;

ObjectPtr NewObject() {
    return support::OffscreenScene::Answer();
}

ObjectPtr Flow(int from, int to, double amount) {
    ObjectPtr entry = NewObject();
    entry->PutInt(Params::NO_FROM_PLAYER, from);
    entry->PutInt(Params::NO_TO_PLAYER, to);
    entry->PutDouble(Params::USER_CASH_AFFECT, amount);
    return entry;
}

// The table at its settlement: the stage on a scene, the snapshot of six revealed hands, then the
// settlement with its flights.
class SettlingTable {
public:
    explicit SettlingTable(bool drawing) : scene_(drawing) {
        scene_.Place(stage_);
        stage_.manager = CGameManagerBaCay(&stage_);
        stage_.manager.LoadCurrentGame(Snapshot());
        Settle();
    }

    void Update() { scene_.Update(stage_); }
    void Draw() { scene_.Draw(); }
    size_t Flights() const { return stage_.manager.GetFlightCount(); }
    void Settle() {
        ObjectPtr finish = NewObject();
        ObjectPtr pot = NewObject();
        pot->PutInt(Params::NO_PLAYER, 1);
        pot->PutDouble(Params::USER_CASH_AFFECT, 9000);
        finish->PutSFSObject(Params::GA_AFFECT, pot);
        auto dealer = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        auto sides = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        auto money = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int n = 1; n <= kSeats; ++n) {
            if (n != kDealer) {
                dealer->AddSFSObject(n % 2 == 0 ? Flow(kDealer, n, 2000) : Flow(n, kDealer, 2000));
            }
            ObjectPtr entry = NewObject();
            entry->PutInt(Params::NO_PLAYER, n);
            entry->PutDouble(Params::USER_CASH, 100000 + 1000 * n);
            money->AddSFSObject(entry);
        }
        sides->AddSFSObject(Flow(3, 4, 1000));
        sides->AddSFSObject(Flow(5, 6, 1000));
        finish->PutSFSArray(Params::CHUONG_AFFECT, dealer);
        finish->PutSFSArray(Params::BIEN_AFFECT, sides);
        finish->PutSFSArray(Params::USER_AFFECT, money);
        stage_.manager.DoCommand(GAME_FINISH, finish);
    }

private:
    static ObjectPtr Snapshot() {
        ObjectPtr s = NewObject();
        s->PutInt(Params::GAME_STATE, 4);
        s->PutInt(Params::TIME_WAITING, 15);
        s->PutFloat(Params::TIME_REMAIN, 10);
        s->PutDouble(Params::GAME_CASH, 1000);
        s->PutInt(Params::NO_PLAYER, 1);
        s->PutInt(Params::TOTAL_PLAYER, kSeats);
        s->PutInt(Params::NO_PLAYER_CHUONG, kDealer);
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int n = 1; n <= kSeats; ++n) {
            ObjectPtr p = NewObject();
            p->PutInt(Params::NO_PLAYER, n);
            p->PutUtfString(Params::USER_NAME, "player" + std::to_string(n));
            p->PutUtfString(Params::USER_DISPLAY_NAME, "Người chơi " + std::to_string(n));
            p->PutDouble(Params::USER_CASH, 100000);
            p->PutUtfString(Params::USER_AVATAR, std::to_string(n));
            p->PutBool(Params::IS_READY, true);
            p->PutBool(Params::IS_CHUONG, n == kDealer);
            p->PutBool(Params::IS_VAO_GA, true);
            p->PutDouble(Params::TOTAL_BET, n == kDealer ? 0 : 2000);
            p->PutIntArray(Params::CARD_IN_HAND, {n, n + 6, n + 12});
            players->AddSFSObject(p);
        }
        s->PutSFSArray(Params::PLAYER_IN_GAME, players);
        return s;
    }

    support::IsolatedStorage storage_;
    support::OffscreenScene scene_;
    CGameStageBaCay& stage_ = CGlobal::GameStageBaCay;
};

void BM_BaCaySettlementUpdate(benchmark::State& state) {
    SettlingTable table(false);
    support::TimeFrames(
        state, kFramesPerRestart, [&table] { table.Settle(); }, [&table] { table.Update(); });
    state.counters["flights"] = static_cast<double>(table.Flights());
}
BENCHMARK(BM_BaCaySettlementUpdate)->Unit(benchmark::kMicrosecond);

void BM_BaCaySettlementDraw(benchmark::State& state) {
    SettlingTable table(true);
    support::TimeDraws(state, table, kFramesPerRestart, [&table](bool restart) {
        if (restart) {
            table.Settle();
        }
    });
}
BENCHMARK(BM_BaCaySettlementDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
