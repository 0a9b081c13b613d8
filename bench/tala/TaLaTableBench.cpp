// The frame of a Ta La table at 1280 x 720 in which the own draw lands on the worst legal hand: the
// fourth turn, ten cards of no meld all linked to each other (one group whose orderings keep
// 2 x 9! = 725,760 entries), melds laid at the other seats. The frame ranks the hand's arrangements,
// tests it for a full win (with the sending search over the table's melds), raises the hint and lays
// the hand out. The update (the command, the manager's tick, the scheduler and the actions) and the
// off-screen draw by the SDL software renderer are measured apart. Every iteration starts from the
// same table, set up outside the timing. Goal: the update under 2 ms.

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "games/tala/CGameStageTaLa.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "support/IsolatedStorage.h"
#include "support/OffscreenScene.h"

namespace {

using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
using Codes = std::vector<std::int32_t>;

constexpr float kFrame = support::OffscreenScene::kFrame;

// Nine of the worst hand; the tenth (the 2 of the second suit) is drawn.
const Codes kNine{1, 9, 17, 25, 33, 41, 49, 2, 14};
constexpr int kDrawn = 6;

ObjectPtr NewObject() {
    auto o = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    o->PutBool(Params::STATUS, true);
    return o;
}

ObjectPtr Melds(const std::vector<Codes>& melds) {
    ObjectPtr o = NewObject();
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    for (const Codes& meld : melds) {
        ObjectPtr m = NewObject();
        m->PutIntArray(Params::CARD_FLIP_PHOM, meld);
        list->AddSFSObject(m);
    }
    o->PutSFSArray(Params::CARD_FLIP, list);
    return o;
}

class DrawFrame {
public:
    explicit DrawFrame(bool drawing) : scene_(drawing) {
        stage_.Init();
        scene_.Add(stage_);
        Reset();
    }

    // The own fourth turn's draw phase, before the draw, with the cards at rest.
    void Reset() {
        stage_.manager = CGameManagerTaLa(&stage_.view);
        stage_.manager.LoadCurrentGame(Snapshot());
        for (int i = 0; i < 30; ++i) {
            Tick();
        }
    }
    // The frame of the draw: the server's command, the manager's tick and the engine's.
    void Draw() {
        ObjectPtr add = NewObject();
        add->PutInt(Params::CURRENT_NO_PLAYER, 1);
        add->PutInt(Params::CARD_IN_ACTION, kDrawn);
        add->PutInt(Params::PLAYER_STATE, 1);
        add->PutFloat(Params::TIME_REMAIN, 20);
        add->PutInt(Params::CARDS_REMAIN, 5);
        stage_.manager.DoCommand(PLAYER_ADD_CARD, add);
        Tick();
    }
    void Render() { scene_.Draw(); }
    size_t HandSize() const { return stage_.seats[0].Cards().hand.size(); }

private:
    void Tick() {
        stage_.OnUpdate(kFrame);
        scene_.Tick();
    }
    static ObjectPtr Snapshot() {
        ObjectPtr s = NewObject();
        s->PutInt(Params::GAME_STATE, 3);
        s->PutInt(Params::TIME_WAITING, 20);
        s->PutFloat(Params::TIME_REMAIN, 15);
        s->PutInt(Params::NO_PLAYER, 1);
        s->PutInt(Params::TOTAL_PLAYER, 4);
        s->PutInt(Params::CURRENT_NO_PLAYER, 1);
        s->PutInt(Params::PLAYER_STATE, 0);
        s->PutInt(Params::CARDS_REMAIN, 6);
        const std::vector<Codes> discards = {{35, 36, 40}, {3, 7, 11}, {44, 48, 52}, {4, 8, 12}};
        const std::vector<std::vector<Codes>> laid = {{}, {{15, 19, 23}}, {{26, 27, 28}}, {{29, 30, 31}}};
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int n = 1; n <= 4; ++n) {
            ObjectPtr p = Melds(laid[static_cast<size_t>(n - 1)]);
            p->PutInt(Params::NO_PLAYER, n);
            p->PutUtfString(Params::USER_NAME, "player" + std::to_string(n));
            p->PutUtfString(Params::USER_DISPLAY_NAME, "Người chơi " + std::to_string(n));
            p->PutDouble(Params::USER_CASH, 125000);
            p->PutUtfString(Params::USER_AVATAR, std::to_string(n));
            p->PutIntArray(Params::CARD_THROW, discards[static_cast<size_t>(n - 1)]);
            players->AddSFSObject(p);
        }
        s->PutSFSArray(Params::PLAYER_IN_GAME, players);
        s->PutIntArray(Params::CARD_IN_HAND, kNine);
        return s;
    }

    support::IsolatedStorage storage_;
    support::OffscreenScene scene_;
    CGameStageTaLa& stage_ = CGlobal::GameStageTaLa;
};

void BM_TaLaOwnDrawOnTheWorstHandUpdate(benchmark::State& state) {
    DrawFrame table(false);
    for (auto _ : state) {
        state.PauseTiming();
        table.Reset();
        state.ResumeTiming();
        table.Draw();
    }
    if (table.HandSize() != kNine.size() + 1) {
        state.SkipWithError("the draw did not land in the hand");
    }
}
BENCHMARK(BM_TaLaOwnDrawOnTheWorstHandUpdate)->Unit(benchmark::kMicrosecond);

void BM_TaLaOwnDrawOnTheWorstHandDraw(benchmark::State& state) {
    DrawFrame table(true);
    // The first frames load the pictures and render the texts, as early in a run.
    table.Render();
    table.Render();
    for (auto _ : state) {
        state.PauseTiming();
        table.Reset();
        table.Draw();
        state.ResumeTiming();
        table.Render();
    }
}
BENCHMARK(BM_TaLaOwnDrawOnTheWorstHandDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
