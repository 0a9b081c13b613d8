/*
 * Checks where the credential key lives and that it is made once, with access for its owner alone.
 * The store is one shared object, so each test sets its folder, and the folder test also swaps
 * environment variables, which ScopedEnv puts back at the end of each block. An empty folder name
 * hands the choice back to the environment.
 */
#include "platform/engine/CredentialStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <string>

#include "platform/engine/FileUtils.h"
#include "support/TempFolder.h"

namespace {

using engine::CredentialStore;

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        // An unset variable and an empty one differ, so the destructor needs this flag to know
        // which to restore.
        hadOld_ = old != nullptr;
        old_ = hadOld_ ? old : "";
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (hadOld_) {
            ::setenv(name_, old_.c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Keeps the caller's pointer, not a copy, so the name must outlive the object; the tests pass
    // literals.
    const char* name_;
    bool hadOld_ = false;
    std::string old_;
};

TEST(CredentialStore, FolderComesFromTheSettings) {
    CredentialStore& store = CredentialStore::Instance();
    store.SetFolder("");
    {
        ScopedEnv config("LUMO24_CONFIG_DIR", "/tmp/lumo-config/");
        EXPECT_EQ(store.GetFolder(), "/tmp/lumo-config");
        EXPECT_EQ(store.GetKeyFilePath(), "/tmp/lumo-config/credential.key");
    }
    {
        ScopedEnv config("LUMO24_CONFIG_DIR", nullptr);
        ScopedEnv xdg("XDG_CONFIG_HOME", "/home/x/.cfg");
        EXPECT_EQ(store.GetFolder(), "/home/x/.cfg/lumo24");
    }
    {
        ScopedEnv config("LUMO24_CONFIG_DIR", nullptr);
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative");  // not absolute: ignored
        // The order is LUMO24_CONFIG_DIR, then XDG_CONFIG_HOME, then HOME, so the first two must
        // be out of the way to reach this one.
        ScopedEnv home("HOME", "/home/y");
        EXPECT_EQ(store.GetFolder(), "/home/y/.config/lumo24");
    }
}

TEST(CredentialStore, MakesOneKeyReadableOnlyByTheUser) {
    support::TempFolder folder;
    CredentialStore& store = CredentialStore::Instance();
    store.SetFolder(folder.File("a/b/lumo24"));
    std::string key;
    EXPECT_FALSE(store.GetKey(key)) << "no key until one is needed";
    ASSERT_TRUE(store.GetOrCreateKey(key));
    EXPECT_EQ(key.size(), CredentialStore::kKeyBytes);
    std::string again;
    ASSERT_TRUE(store.GetOrCreateKey(again));
    EXPECT_EQ(again, key) << "the key is made once";
    struct stat info {};
    ASSERT_EQ(::stat(store.GetKeyFilePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(store.GetFolder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // A key file of another size is no key; a new one replaces it.
    engine::WriteFileAtomically(store.GetKeyFilePath(), "short", 5, 0600);
    EXPECT_FALSE(store.GetKey(again));
    ASSERT_TRUE(store.GetOrCreateKey(again));
    EXPECT_NE(again, key);
    // The store outlives this test while the temporary folder does not, so the setting is cleared.
    store.SetFolder("");
}

}  // namespace
