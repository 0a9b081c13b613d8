// One drop on the own hand of a Mau Binh table at 1280 x 720 (the exchange of two cards, the rows
// named again, the hand laid out) followed by one frame of the comparison with its 52 cards on show:
// the own hand, three whole hands revealed at the other seats with their labels, and the row labels
// of a compared row fading and rising. The update (the drop, the manager's tick, the scheduler and the
// actions) and the off-screen draw by the SDL software renderer are measured apart. The comparison is
// started again every second of frames, outside the timing, so every measured frame has its labels
// running.

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <memory>

#include "games/maubinh/CGameStageBinh.h"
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

// The thirteen codes of seat `seat`: 5 + 13 seat onward.
Codes HandOf(int seat) {
    Codes codes;
    for (int code = 5 + 13 * seat; code < 18 + 13 * seat; ++code) {
        codes.push_back(code);
    }
    return codes;
}

std::string NameOf(int seat) {
    return seat == 0 ? std::string("toi") : "player" + std::to_string(seat);
}

class ComparisonTable {
public:
    explicit ComparisonTable(bool drawing) : scene_(drawing) {
        scene_.Place(stage_);
        stage_.manager = CGameMannagerBinh(&stage_.view);
        stage_.seats[0].SetPlayerInfo("1", NameOf(0), "Tôi", 125000, "1", 1, 0, 0, true);
        stage_.manager.LoadCurrentGame(Snapshot());
        stage_.manager.DoCommand(GAME_PLAYING, NewObject());
        Restart();
    }

    // The first card of the hand dropped onto the last one.
    void Drop() {
        const std::vector<long>& hand = stage_.manager.GetHand();
        CCardBinh& dropped = stage_.cards[hand.front() - 5];
        CCardBinh& target = stage_.cards[hand.back() - 5];
        dropped.Move(target.GetX(), target.GetY());
        stage_.manager.DropCard(&dropped);
    }
    void Update() { scene_.Update(stage_); }
    void Draw() { scene_.Draw(); }
    // A compared row of every seat and the three whole hands.
    void Restart() {
        auto rows = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int seat = 1; seat < 4; ++seat) {
            ObjectPtr entry = NewObject();
            entry->PutUtfString(Params::USER_NAME, NameOf(seat));
            const Codes hand = HandOf(seat);
            entry->PutIntArray(Params::CARD_THROW, Codes(hand.begin(), hand.begin() + 5));
            entry->PutUtfString(Params::TEN_CHI, seat == 2 ? "Binh lủng" : "Thùng");
            entry->PutDouble(Params::USER_CASH_AFFECT, seat == 1 ? 24000 : -12000);
            rows->AddSFSObject(entry);
        }
        ObjectPtr compare = NewObject();
        compare->PutSFSArray(Params::PLAYER_IN_GAME, rows);
        stage_.manager.DoCommand(PLAYER_COMPARE, compare);
        for (int seat = 1; seat < 4; ++seat) {
            ObjectPtr whole = NewObject();
            whole->PutUtfString(Params::USER_NAME, NameOf(seat));
            whole->PutIntArray(Params::CARD_IN_HAND, HandOf(seat));
            whole->PutUtfString(Params::TEN_MAU_BINH, "Sảnh rồng");
            stage_.manager.DoCommand(seat == 2 ? PLAYER_BINH_LUNG : PLAYER_MAU_BINH, whole);
        }
    }

private:
    static ObjectPtr Snapshot() {
        ObjectPtr s = NewObject();
        s->PutInt(Params::GAME_STATE, 2);
        s->PutFloat(Params::TIME_REMAIN, 60);
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int seat = 1; seat < 4; ++seat) {
            ObjectPtr p = NewObject();
            p->PutUtfString(Params::USER_NAME, NameOf(seat));
            p->PutUtfString(Params::USER_DISPLAY_NAME, "Người chơi " + std::to_string(seat));
            p->PutDouble(Params::USER_CASH, 125000);
            p->PutUtfString(Params::USER_AVATAR, std::to_string(seat));
            p->PutBool(Params::IS_READY, true);
            p->PutBool(Params::IS_CONFIRM, true);
            players->AddSFSObject(p);
        }
        s->PutSFSArray(Params::PLAYER_IN_GAME, players);
        s->PutIntArray(Params::CARD_IN_HAND, HandOf(0));
        return s;
    }

    support::IsolatedStorage storage_;
    support::OffscreenScene scene_;
    CGameStageBinh& stage_ = CGlobal::GameStageBinh;
};

void BM_MauBinhDropAndComparisonFrameUpdate(benchmark::State& state) {
    ComparisonTable table(false);
    support::TimeFrames(
        state, kFramesPerRestart, [&table] { table.Restart(); },
        [&table] {
            table.Drop();
            table.Update();
        });
}
BENCHMARK(BM_MauBinhDropAndComparisonFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_MauBinhDropAndComparisonFrameDraw(benchmark::State& state) {
    ComparisonTable table(true);
    support::TimeDraws(state, table, kFramesPerRestart, [&table](bool restart) {
        if (restart) {
            table.Restart();
        }
        table.Drop();
    });
}
BENCHMARK(BM_MauBinhDropAndComparisonFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
