// Encoding and decoding a table snapshot of about 10 KB: 200 seat and card entries, as a game's
// state answer carries them. Reports bytes per second of the binary form (goal: decode >= 200 MB/s).

#include <benchmark/benchmark.h>

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Protocol/PacketCodec.h"
#include "platform/sfs2x/Protocol/SFSDataSerializer.h"

using namespace Sfs2X::Entities::Data;

namespace {

// 8 seats and 192 cards: the shape of a snapshot, with the key names the tables use.
boost::shared_ptr<ISFSObject> TableSnapshot() {
    auto snapshot = SFSObject::NewInstance();
    snapshot->PutBool("status", true);
    snapshot->PutInt("gameState", 2);
    snapshot->PutUtfString("currencyCode", "QXV");
    auto seats = SFSArray::NewInstance();
    for (int i = 0; i < 8; ++i) {
        auto seat = SFSObject::NewInstance();
        seat->PutInt("index", i);
        seat->PutUtfString("userID", "u" + std::to_string(100000 + i));
        seat->PutUtfString("displayName", "Người chơi " + std::to_string(i));
        seat->PutDouble("UserCash", 1250000.5 + i);
        seat->PutBool("ready", i % 2 == 0);
        seat->PutIntArray("cardInHand", {3, 17, 22, 35, 48, 51});
        seats->AddSFSObject(seat);
    }
    snapshot->PutSFSArray("players", seats);
    auto cards = SFSArray::NewInstance();
    for (int i = 0; i < 192; ++i) {
        auto card = SFSObject::NewInstance();
        card->PutInt("cardId", i % 52);
        card->PutShort("owner", static_cast<std::int16_t>(i % 8));
        card->PutByte("suit", static_cast<std::uint8_t>(i % 4));
        card->PutBool("up", i % 3 == 0);
        card->PutUtfString("at", "pile");
        cards->AddSFSObject(card);
    }
    snapshot->PutSFSArray("cards", cards);
    return snapshot;
}

void BM_EncodeSnapshot(benchmark::State& state) {
    const auto snapshot = TableSnapshot();
    std::size_t size = 0;
    for (auto _ : state) {
        const auto bytes = snapshot->ToBinary();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["snapshot_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeSnapshot);

void BM_DecodeSnapshot(benchmark::State& state) {
    const auto bytes = TableSnapshot()->ToBinary();
    for (auto _ : state) {
        auto decoded = SFSObject::NewFromBinaryData(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(decoded.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["snapshot_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeSnapshot);

// The whole receive path of one packet: framing and decoding (no compression below the threshold).
void BM_ReadSnapshotPacket(benchmark::State& state) {
    const auto packet = Sfs2X::Protocol::EncodePacket(*TableSnapshot(), 1 << 20, 1 << 20);
    for (auto _ : state) {
        Sfs2X::Protocol::PacketReader reader;
        reader.SetMaxMessageSize(1 << 20);
        reader.Append(packet.data(), packet.size());
        boost::shared_ptr<ISFSObject> decoded;
        std::string error;
        benchmark::DoNotOptimize(reader.Next(decoded, error));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * packet.size()));
}
BENCHMARK(BM_ReadSnapshotPacket);

}  // namespace

BENCHMARK_MAIN();
