// The development server's Co Tuong and Co Up tables (the chess game on the table runner): over random games against the computer player
// every announced move is legal on a board that follows the announcements, the game ends with a
// result whose money moves balance, and a person's illegal or untimely requests are refused to them
// alone; resignation, draws to the computer player, time and Co Up's random hidden kinds.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "devserver/ChessGame.h"
#include "games/chess/rules/CBanCoModel.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

using devserver::ChessGame;
using devserver::ObjectPtr;
using devserver::TablePerson;
using devserver::TableRunner;
using namespace ConStantCoTuong;

namespace {

struct Message {
    std::int32_t userId;
    std::string command;
    ObjectPtr params;
};

int Int(const ObjectPtr& params, const char* key) {
    const auto value = params->GetInt(key);
    return value ? *value : -1;
}

TablePerson Person(std::int32_t userId) {
    TablePerson person;
    person.userId = userId;
    person.accountId = 100 + userId;
    person.userName = "nguoi" + std::to_string(userId);
    person.displayName = person.userName;
    person.cash = 1000000;
    return person;
}

struct Fixture {
    explicit Fixture(eLuatCo luat, std::uint32_t seed = 7)
        : table(
              luat == LUAT_CO_UP ? devserver::MakeCoUp(Setup()) : devserver::MakeCoTuong(Setup()), Setup(), 5,
              seed,
              [this](std::int32_t user, const std::string& command, ObjectPtr params) {
                  messages.push_back({user, command, params});
              },
              [this](const std::vector<std::pair<std::int64_t, double>>& moves) {
                  for (const auto& move : moves) {
                      paid[move.first] += move.second;
                  }
                  return true;
              }),
          mirror(luat) {}

    static devserver::TableSetup Setup() {
        devserver::TableSetup setup;
        setup.stake = 100;
        setup.seats = 2;
        setup.timing.turnSeconds = 30;
        setup.timing.readySeconds = 1;
        setup.timing.resultSeconds = 1;
        setup.timing.botDelay = 0.5;
        setup.timing.grace = 1;
        return setup;
    }
    const ChessGame& Game() const { return static_cast<const ChessGame&>(table.Game()); }
    void Send(std::int32_t user, const std::string& command, ObjectPtr params = nullptr) {
        table.Command(user, command, params ? params : Sfs2X::Entities::Data::SFSObject::NewInstance(), now);
    }
    void Move(std::int32_t user, int kind, int column, int row, int toColumn, int toRow) {
        ObjectPtr params = Sfs2X::Entities::Data::SFSObject::NewInstance();
        params->PutInt("quanCo", kind);
        params->PutInt("cot", column);
        params->PutInt("hang", row);
        params->PutInt("toCot", toColumn);
        params->PutInt("toHang", toRow);
        Send(user, "PLAYER_MOVE", params);
    }
    std::vector<Message> Take() {
        std::vector<Message> taken;
        taken.swap(messages);
        return taken;
    }
    // Seats person 1 (red), makes both sides ready and returns the start's messages.
    std::vector<Message> SitAndStart() {
        table.Join(Person(1), now);
        table.Ready(1, true, now);
        EXPECT_TRUE(table.Playing());
        return Take();
    }
    // Follows the server's messages on the mirror board; false when an announced move is illegal on it.
    bool Follow(const std::vector<Message>& list) {
        for (const Message& m : list) {
            if (m.command == "GAME_START") {
                mirror.ResetBanCo();
                const auto board = m.params->GetSFSArray("banCo");
                for (size_t i = 0; board && i < board->Size(); ++i) {
                    const ObjectPtr p = board->GetSFSObject(i);
                    mirror.SetQuanCo(Int(p, "phe"), Int(p, "quanCo"), Int(p, "cot"), Int(p, "hang"),
                                     Int(p, "thuTu"), mirror.GetLuat() == LUAT_CO_UP && Int(p, "quanCo") != 7);
                }
                mirror.SetSideToMove(Int(m.params, "curPhe"));
            } else if (m.command == "PLAYER_MOVE" && m.userId == 0) {
                const int side = Int(m.params, "phe");
                if (side != mirror.GetSideToMove()) {
                    return false;
                }
                // The moving piece is the one the mirror has on the move's origin: find it by its slot.
                const int kind = Int(m.params, "quanCo");
                const int slot = mirror.GetLuat() == LUAT_CO_UP ? (kind == 7 ? 0 : Int(m.params, "thuTu") + 1)
                                                                : mirror.GetSlot(side, kind, Int(m.params, "thuTu"));
                const int col = Int(m.params, "toCot");
                const int row = Int(m.params, "toHang");
                if (!mirror.IsCanMove(side, slot, col, row) || !mirror.IsKingSafe(side, slot, col, row)) {
                    return false;
                }
                if (mirror.IsUp(side, slot)) {
                    mirror.Reveal(side, slot, kind);
                }
                mirror.MoveTo(side, slot, col, row);
                mirror.SetSideToMove(Opponent(side));
                ++moves;
            } else if (m.command == "GAME_FINISH") {
                winner = Int(m.params, "phe");
                finished = true;
            }
        }
        return true;
    }
    // A random legal move of red on the mirror, sent as the client sends it.
    void PlayRed(std::mt19937& random) {
        std::vector<std::pair<int, SPoint>> options;
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            for (const SPoint& to : mirror.GetCanMoveTargets(PHE_DO, slot)) {
                options.emplace_back(slot, to);
            }
        }
        ASSERT_FALSE(options.empty());
        const auto& [slot, to] = options[std::uniform_int_distribution<size_t>(0, options.size() - 1)(random)];
        const SQuanCo p = mirror.GetQuan(PHE_DO, slot);
        Move(1, p.kind, p.column, p.row, to.column, to.row);
    }

    std::vector<Message> messages;
    std::map<std::int64_t, double> paid;
    TableRunner table;
    CBanCoModel mirror;
    double now = 0;
    int moves = 0;
    int winner = -1;
    bool finished = false;
};

TEST(ChessGame, RandomGamesAgainstTheComputerPlayerStayLegalToTheirEnd) {
    for (eLuatCo luat : {LUAT_CO_TUONG, LUAT_CO_UP}) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(luat) + " seed " + std::to_string(seed));
            Fixture f(luat, seed);
            std::mt19937 random(seed);
            ASSERT_TRUE(f.Follow(f.SitAndStart()));
            while (!f.finished && f.moves < 600) {
                if (f.mirror.GetSideToMove() == PHE_DO) {
                    f.PlayRed(random);
                } else {
                    f.now += 0.6;
                    f.table.Tick(f.now);
                }
                const auto list = f.Take();
                for (const Message& m : list) {
                    ASSERT_FALSE(m.command == "PLAYER_MOVE" && !*m.params->GetBool("status")) << "a refused move";
                }
                ASSERT_TRUE(f.Follow(list)) << "after " << f.moves << " moves";
            }
            if (!f.finished) {
                f.Send(1, "PLAYER_XIN_THUA");
                ASSERT_TRUE(f.Follow(f.Take()));
                EXPECT_EQ(f.winner, PHE_DEN);
            }
            ASSERT_TRUE(f.finished);
            // The person's money moved by the stake, or not at all at a draw.
            const double moved = f.paid[101];
            EXPECT_TRUE(moved == 100 || moved == -100 || (moved == 0 && f.winner == 0)) << moved;
        }
    }
}

TEST(ChessGame, RefusalsResignationDrawsAndTime) {
    Fixture f(LUAT_CO_TUONG);
    f.SitAndStart();
    struct Case {
        int kind, column, row, toColumn, toRow;
        const char* why;
    };
    const Case refused[] = {
        {4, 0, 0, 0, 4, "a chariot through its own soldier"},
        {2, 1, 0, 1, 2, "a horse straight ahead"},
        {3, 1, 2, 1, 2, "no move at all"},
        {4, 4, 4, 4, 5, "no piece there"},
        {4, 1, 0, 2, 2, "the point of another kind than named"},
    };
    for (const Case& c : refused) {
        f.Move(1, c.kind, c.column, c.row, c.toColumn, c.toRow);
        const auto list = f.Take();
        ASSERT_EQ(list.size(), 1u) << c.why;
        EXPECT_EQ(list[0].userId, 1) << "refused to the sender alone: " << c.why;
        EXPECT_FALSE(*list[0].params->GetBool("status")) << c.why;
    }
    // A legal move goes to the whole room; then it is black's turn and a second one is refused.
    f.Move(1, 3, 1, 2, 4, 2);
    auto list = f.Take();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].userId, 0);
    EXPECT_EQ(list[0].command, "PLAYER_MOVE");
    EXPECT_EQ(Int(list[0].params, "thuTu"), 0);
    f.Move(1, 4, 0, 0, 0, 1);
    list = f.Take();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(*list[0].params->GetBool("status"));
    // The computer player declines a draw and plays on.
    f.Send(1, "PLAYER_XIN_HOA");
    list = f.Take();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].command, "PLAYER_TU_CHOI_HOA");
    EXPECT_EQ(list[0].userId, 1);
    // Red's clock runs out: black wins on time.
    f.now += 1;
    f.table.Tick(f.now);
    f.Take();
    ASSERT_TRUE(f.table.Playing());
    f.now += 40;
    f.table.Tick(f.now);
    list = f.Take();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().command, "GAME_FINISH");
    EXPECT_EQ(Int(list.back().params, "phe"), PHE_DEN);
    EXPECT_EQ(f.paid[101], -100);
    // After the result the next ready phase; a resignation of the next game ends it at once.
    f.now += 2;
    f.table.Tick(f.now);
    f.table.Ready(1, true, f.now);
    f.now += 2;
    f.table.Tick(f.now);
    ASSERT_TRUE(f.table.Playing());
    f.Take();
    f.Send(1, "PLAYER_XIN_THUA");
    list = f.Take();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].command, "GAME_FINISH");
    EXPECT_EQ(Int(list[0].params, "phe"), PHE_DEN);
}

TEST(ChessGame, TwoPeopleAgreeADraw) {
    Fixture f(LUAT_CO_TUONG);
    f.table.Join(Person(1), f.now);
    f.table.Join(Person(2), f.now);  // takes the computer player's seat before the game
    f.table.Ready(1, true, f.now);
    f.table.Ready(2, true, f.now);
    ASSERT_TRUE(f.table.Playing());
    f.Take();
    f.Send(1, "PLAYER_XIN_HOA");
    auto list = f.Take();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].userId, 2);
    EXPECT_EQ(list[0].command, "PLAYER_XIN_HOA");
    f.Send(2, "PLAYER_TU_CHOI_HOA");
    list = f.Take();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].userId, 1);
    EXPECT_EQ(list[0].command, "PLAYER_TU_CHOI_HOA");
    f.Send(2, "PLAYER_XIN_HOA");
    f.Take();
    f.Send(1, "PLAYER_DONG_Y_HOA");
    list = f.Take();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].command, "GAME_FINISH");
    EXPECT_EQ(Int(list[0].params, "phe"), 0);
    EXPECT_EQ(f.paid.size(), 0u) << "a draw moves no money";
}

TEST(ChessGame, CoUpDealsTheHiddenKindsAtRandom) {
    std::set<std::vector<int>> deals;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        Fixture f(LUAT_CO_UP, seed);
        const auto start = f.SitAndStart();
        // Every piece but the generals starts face down; the first move of each reveals its kind.
        std::vector<int> revealed;
        std::mt19937 random(seed);
        f.Follow(start);
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            EXPECT_EQ(f.mirror.IsUp(PHE_DO, slot), slot != 0);
        }
        f.PlayRed(random);
        const auto list = f.Take();
        ASSERT_EQ(list.size(), 1u);
        revealed.push_back(Int(list[0].params, "quanCo"));
        revealed.push_back(Int(list[0].params, "thuTu"));
        deals.insert(revealed);
    }
    EXPECT_GT(deals.size(), 1u) << "the hidden kinds differ between games";
}

}  // namespace
