/*
 * Checks a string-based settings store that keeps changes in memory and writes them to a file on
 * `Flush`. The fixture opens `store` on a file in a temporary folder, and `Reloaded` reads the
 * same file into a second store, which separates what is in memory from what is on disk. Further
 * tests cover damaged files, file permissions and the default location. The kill test forks
 * writers, kills them at varying moments and checks that the file is still whole.
 */
#include "platform/engine/KeyValueStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "support/IsolatedStorage.h"
#include "support/TempFolder.h"

namespace {

using engine::KeyValueStore;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogSink([this](const std::string& line) { log.push_back(line); });
        // The file does not exist yet. That counts as an empty store and not as corruption: a test
        // that saves good values expects the log to be empty to the end. The sink is set first so
        // that a line logged by this call would be caught.
        store.Open(path);
    }
    void TearDown() override { engine::SetLogSink(nullptr); }

    // A second store on the same file sees only what was flushed.
    KeyValueStore& Reloaded() {
        // Opening again drops what the object held and reads the file anew. It is the same object
        // each time, so a reference from an earlier call shows the newer content too.
        reloaded.Open(path);
        return reloaded;
    }

    support::TempFolder folder;
    // Computed from `folder`, which therefore has to be declared before it.
    std::string path = folder.File(KeyValueStore::kFileName);
    KeyValueStore store;
    KeyValueStore reloaded;
    std::vector<std::string> log;
};

// One typed value: how to set it and how to check it through a store.
struct TypedCase {
    const char* name;
    std::function<void(KeyValueStore&)> set;
    // Takes the store as an argument so that the same check runs on the live store and on the
    // reloaded one. The checks that pass a default use one that differs from the stored value, so
    // a lost key cannot look like success.
    std::function<void(KeyValueStore&)> check;
};

TEST_F(KeyValueStoreTest, TypedValuesSurviveAFlushAndReload) {
    const std::string vietnamese = "Không có kết nối mạng";
    const char awkwardBytes[] = "quote\" back\\slash\nnew line\0nul\x01";
    // `sizeof` counts the whole array, including the zero byte in the middle; taking off 1 drops
    // only the terminator.
    const std::string awkward(awkwardBytes, sizeof awkwardBytes - 1);
    // The numbers sit at the edges of their types. -9007199254740993 is -(2^53 + 1), which a
    // double cannot hold, so a detour through floating point would change it. 4.9e-324 is the
    // smallest positive double. The float and double checks compare exactly, so the stored text
    // needs enough digits to give back the same bits.
    const std::vector<TypedCase> cases = {
        {"bool true", [](KeyValueStore& s) { s.SetBool("b1", true); },
         [](KeyValueStore& s) { EXPECT_TRUE(s.GetBool("b1", false)); }},
        {"bool false", [](KeyValueStore& s) { s.SetBool("b0", false); },
         [](KeyValueStore& s) { EXPECT_FALSE(s.GetBool("b0", true)); }},
        {"int min", [](KeyValueStore& s) { s.SetInt("imin", std::numeric_limits<int>::min()); },
         [](KeyValueStore& s) { EXPECT_EQ(s.GetInt("imin", 5), std::numeric_limits<int>::min()); }},
        {"int max", [](KeyValueStore& s) { s.SetInt("imax", std::numeric_limits<int>::max()); },
         [](KeyValueStore& s) { EXPECT_EQ(s.GetInt("imax", 5), std::numeric_limits<int>::max()); }},
        {"int zero", [](KeyValueStore& s) { s.SetInt("izero", 0); },
         [](KeyValueStore& s) { EXPECT_EQ(s.GetInt("izero", 5), 0); }},
        {"int64", [](KeyValueStore& s) { s.SetInt64("i64", -9007199254740993LL); },
         [](KeyValueStore& s) { EXPECT_EQ(s.GetInt64("i64", 5), -9007199254740993LL); }},
        {"float", [](KeyValueStore& s) { s.SetFloat("f", 0.1f); },
         [](KeyValueStore& s) { EXPECT_EQ(s.GetFloat("f", 5.0f), 0.1f); }},
        {"double", [](KeyValueStore& s) { s.SetDouble("d", 3.141592653589793); },
         [](KeyValueStore& s) { EXPECT_EQ(s.GetDouble("d", 5.0), 3.141592653589793); }},
        {"tiny double", [](KeyValueStore& s) { s.SetDouble("dt", 4.9e-324); },
         [](KeyValueStore& s) { EXPECT_EQ(s.GetDouble("dt", 5.0), 4.9e-324); }},
        {"Vietnamese text", [&](KeyValueStore& s) { s.SetString("mavix_registerlimitmessage", vietnamese); },
         [&](KeyValueStore& s) { EXPECT_EQ(s.GetString("mavix_registerlimitmessage", "x"), vietnamese); }},
        {"empty text", [](KeyValueStore& s) { s.SetString("empty", ""); },
         [](KeyValueStore& s) {
             EXPECT_EQ(s.GetString("empty", "x"), "");
             // An empty text is a value of its own: it is not replaced by the default "x", and the
             // key counts as present.
             EXPECT_TRUE(s.HasKey("empty"));
         }},
        {"awkward bytes", [&](KeyValueStore& s) { s.SetString("awkward", awkward); },
         [&](KeyValueStore& s) { EXPECT_EQ(s.GetString("awkward"), awkward); }},
        {"odd key", [](KeyValueStore& s) { s.SetString("key with \"quotes\" and ü", "v"); },
         [](KeyValueStore& s) { EXPECT_EQ(s.GetString("key with \"quotes\" and ü"), "v"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(store);
        c.check(store);
    }
    ASSERT_TRUE(store.Flush());
    KeyValueStore& again = Reloaded();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("reloaded ") + c.name);
        c.check(again);
    }
    // The text behind `<<` is evaluated only when the check fails, so `front()` is not called on
    // an empty vector.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(KeyValueStoreTest, GettersAnswerTheirDefaultForMissingOrUnfittingText) {
    store.SetString("word", "abc");
    // One more than the largest 32-bit int: `GetInt` gives its default, while `GetInt64` returns
    // the number.
    store.SetString("big", "2147483648");
    store.SetString("half", "1.5");
    // The leading blank makes the whole text unfit for the numeric getters; it is not skipped as
    // `strtol` would do.
    store.SetString("spaced", " 5");
    store.SetString("one", "1");
    store.SetString("zero", "0");
    // A stored bool reads as 1 through the integer getters but not through `GetDouble`, which
    // gives its default.
    store.SetBool("flag", true);
    store.SetInt("seven", 7);

    const struct {
        const char* key;
        int asInt;
        int64_t asInt64;
        bool asBool;
        double asDouble;
    } cases[] = {
        // key       GetInt(.., -1)  GetInt64(.., -1)  GetBool(.., false)  GetDouble(.., -1)
        {"missing", -1, -1, false, -1.0},
        {"word", -1, -1, false, -1.0},
        {"big", -1, 2147483648LL, false, 2147483648.0},
        {"half", -1, -1, false, 1.5},
        {"spaced", -1, -1, false, -1.0},
        {"one", 1, 1, true, 1.0},
        {"zero", 0, 0, false, 0.0},
        {"flag", 1, 1, true, -1.0},
        {"seven", 7, 7, false, 7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.GetInt64(c.key, -1), c.asInt64);
        EXPECT_EQ(store.GetBool(c.key, false), c.asBool);
        EXPECT_EQ(store.GetDouble(c.key, -1.0), c.asDouble);
    }
    EXPECT_TRUE(store.GetBool("word", true)) << "unfitting text gives the default, whatever it is";
    EXPECT_EQ(store.GetString("missing", "none_value"), "none_value");
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
}

TEST_F(KeyValueStoreTest, OnlyFlushedChangesReachTheFile) {
    store.SetInt("kept", 1);
    store.SetInt("dropped", 2);
    ASSERT_TRUE(store.Flush());
    // This removal and the new key below exist in memory only, so the file still has "dropped" and
    // lacks "unflushed" until the next flush.
    store.Remove("dropped");
    store.SetInt("unflushed", 3);
    EXPECT_FALSE(Reloaded().HasKey("unflushed"));
    EXPECT_TRUE(Reloaded().HasKey("dropped"));

    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reloaded().GetInt("kept"), 1);
    EXPECT_FALSE(Reloaded().HasKey("dropped"));
    EXPECT_EQ(Reloaded().GetInt("unflushed"), 3);

    // Reopening drops what was not flushed.
    store.SetInt("kept", 100);
    store.Open(path);
    EXPECT_EQ(store.GetInt("kept"), 1);
}

TEST_F(KeyValueStoreTest, FlushWritesOnlyWhenSomethingChanged) {
    store.SetString("a", "1");
    ASSERT_TRUE(store.Flush());
    // With the file deleted, a write shows itself: if `Flush` wrote anything, the file would be
    // back.
    ASSERT_TRUE(engine::FileUtils::Instance().RemoveFile(path));
    // Having nothing to write counts as success, so the result is true although no file is
    // created.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(engine::FileUtils::Instance().IsFileExist(path)) << "a clean store writes nothing";
    store.SetString("a", "1");
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(engine::FileUtils::Instance().IsFileExist(path)) << "setting the same value changes nothing";
    store.SetString("a", "2");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Reloaded().GetString("a"), "2");
}

TEST_F(KeyValueStoreTest, TheFileIsReadableByItsOwnerOnly) {
    store.SetString("mavix_usertoken", "secret-token");
    ASSERT_TRUE(store.Flush());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask removes the file type bits from `st_mode`. What is left must be exactly 0600, read
    // and write for the owner and nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(KeyValueStoreTest, ACorruptFileIsLoggedAndReadAsEmpty) {
    // Some entries are valid JSON of the wrong shape: an array, a number or an object as value, a
    // bare string. A file is taken or refused as a whole, so even `{"a":"1"} trailing` must not
    // yield "a". An existing file without content counts as corrupt, unlike a missing one.
    const std::string cases[] = {
        "",
        "{",
        "{\"a\":\"1\",",
        "[\"a\",\"b\"]",
        "{\"a\":1}",
        "{\"a\":{\"nested\":\"x\"}}",
        "\"just a string\"",
        std::string("\xff\xfe\0garbage", 10),
        "{\"a\":\"1\"} trailing",
        // Nested a million levels deep: the parser must not run out of stack.
        std::string(1 << 20, '['),
    };
    for (const auto& content : cases) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(engine::FileUtils::Instance().WriteFile(path, content));
        log.clear();
        store.Open(path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("a", 42), 42);
        // The log was cleared just before `Open`, so each bad file must produce exactly one line.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("corrupt"), std::string::npos) << log[0];
    }
    // The next flush replaces the broken file with a good one.
    store.SetString("a", "fixed");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reloaded().GetString("a"), "fixed");
}

TEST_F(KeyValueStoreTest, AnUnopenedStoreUsesTheWritableFolder) {
    engine::FileUtils::Instance().SetWritablePath(folder.File("data"));
    // `Open` is not called here, so the path has to come from the writable folder set above.
    KeyValueStore fresh;
    EXPECT_EQ(fresh.FilePath(), folder.File("data/") + KeyValueStore::kFileName);
    fresh.SetInt("x", 1);
    EXPECT_TRUE(fresh.Flush());
    EXPECT_TRUE(engine::FileUtils::Instance().IsFileExist(fresh.FilePath()));
    // `FileUtils` is shared by the whole process, so the path into this test's temporary folder is
    // taken back before the folder goes away.
    engine::FileUtils::Instance().SetWritablePath("");
}

// Keys written together by the child on every round; a consistent file has them all equal.
constexpr int kKeysPerRound = 3;

// Runs in the forked child and has two ways out: the parent's SIGKILL, or exit status 3 when a
// flush fails.
[[noreturn]] void WriteForever(const std::string& path) {
    KeyValueStore store;
    store.Open(path);
    // Continues from the round on disk, so the number keeps growing from one child to the next and
    // an older file would show as a step back.
    int64_t round = store.GetInt64("round", 0);
    // A large value makes each write take long enough for the kill to land inside it.
    const std::string padding(256 * 1024, 'p');
    for (;;) {
        ++round;
        for (int k = 0; k < kKeysPerRound; ++k) {
            // The value is the round number followed by the padding, such as "12ppp…" in round 12.
            // The parent gets the number back by cutting at the first 'p'.
            store.SetString("key" + std::to_string(k), std::to_string(round) + padding);
        }
        store.SetInt64("round", round);
        if (!store.Flush()) {
            // `_exit` skips the exit handlers and stream flushing that the child inherited from
            // the test program.
            _exit(3);
        }
    }
}

TEST_F(KeyValueStoreTest, AProcessKilledWhileWritingLeavesTheOldOrTheNewFile) {
    // The fixed seed gives the same series of delays on each run with the same library; they range
    // from 0 to 40 milliseconds.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMicros(0, 40000);
    int64_t lastRound = 0;
    for (int kill = 0; kill < 12; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Does not return, so the child never goes on into the parent's part of the loop.
            WriteForever(path);
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Besides collecting the status, this makes sure the child is gone before the file is
        // read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that left through `_exit(3)` was not ended by a signal, so a failed flush is
        // reported here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;

        log.clear();
        KeyValueStore& after = Reloaded();
        EXPECT_TRUE(log.empty()) << log.front();
        const int64_t round = after.GetInt64("round", 0);
        // Equality is allowed, because the kill may land before the child has finished its first
        // new write.
        EXPECT_GE(round, lastRound) << "a kill must never bring back an older file";
        for (int k = 0; k < kKeysPerRound; ++k) {
            const std::string value = after.GetString("key" + std::to_string(k));
            // Round 0 means that no write has been completed yet, so there is no file and the keys
            // must be missing as well.
            if (round == 0) {
                EXPECT_EQ(value, "");
            } else {
                EXPECT_EQ(value.substr(0, value.find('p')), std::to_string(round)) << "key" << k;
            }
        }
        lastRound = round;
    }
    // Without this, the test would also pass if each child were killed before its first finished
    // write.
    EXPECT_GT(lastRound, 0) << "the writers never completed a single write";
}

}  // namespace

namespace {

TEST(IsolatedStorageTest, TheProgramsStoreLivesInTheTestsOwnFolder) {
    std::string file;
    {
        support::IsolatedStorage storage;
        // Copied out because the path is needed after `storage` has been destroyed.
        file = storage.StoreFile();
        KeyValueStore::Instance().SetString("mavix_username", "tester");
        EXPECT_EQ(engine::FileUtils::Instance().GetWritablePath(), storage.WritablePath());
        ASSERT_TRUE(KeyValueStore::Instance().Flush());
        KeyValueStore check;
        check.Open(file);
        EXPECT_EQ(check.GetString("mavix_username"), "tester");
    }
    EXPECT_FALSE(engine::FileUtils::Instance().IsFileExist(file));
    // The end of the block must clear the shared instance as well as the file, or the name would
    // leak into later tests in the same process.
    EXPECT_FALSE(KeyValueStore::Instance().HasKey("mavix_username"));
}

}  // namespace
