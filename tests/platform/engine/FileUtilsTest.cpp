/*
 * Checks how resource names and the writable folder are resolved, and how files are written, read
 * and removed. The file utilities are one shared object, so the fixture points it at a temporary
 * folder before each test and resets it afterwards. A relative name is looked up below the own
 * resource root, then below the default one, while an absolute path is taken as it is. A resource
 * root or writable path set to an empty string falls back to environment variables, which
 * ScopedEnvironment saves and restores.
 */
#include "platform/engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::FileUtils;

// Saves environment variables and puts them back when the test ends.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::vector<std::string> names) : names_(std::move(names)) {
        for (const auto& name : names_) {
            const char* value = std::getenv(name.c_str());
            // A null pointer stands for a variable that was not set, which an empty string could
            // not tell apart from one set to nothing.
            saved_.push_back(value == nullptr ? nullptr : std::make_unique<std::string>(value));
        }
    }
    ~ScopedEnvironment() {
        for (size_t i = 0; i < names_.size(); ++i) {
            if (saved_[i]) {
                setenv(names_[i].c_str(), saved_[i]->c_str(), 1);
            } else {
                unsetenv(names_[i].c_str());
            }
        }
    }

private:
    std::vector<std::string> names_;
    std::vector<std::unique_ptr<std::string>> saved_;
};

// Points the file utilities at a temporary resource root and writable folder, and restores the
// settings afterwards so that no other test sees them.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.SetResourceRoot(folder.File("res"));
        // With no default root, a relative name can resolve below res alone; the tests that need a
        // second folder set it themselves.
        files.SetDefaultResourceRoot("");
        files.SetWritablePath(folder.File("data"));
        engine::SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::SetLogSink(nullptr);
        files.SetResourceRoot("");
        files.RestoreDefaultResourceRoot();
        files.SetWritablePath("");
    }

    support::TempFolder folder;
    FileUtils& files = FileUtils::Instance();
    std::vector<std::string> log;
};

TEST_F(FileUtilsTest, ResolvesResourceNamesBelowTheRootAndRefusesEscapes) {
    const std::string root = folder.File("res");
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"gui/avatar/avatar.png", root + "/gui/avatar/avatar.png"},
        {"font/font.fnt", root + "/font/font.fnt"},
        {"/already/absolute.png", "/already/absolute.png"},
        {"", ""},
        {"../outside.png", ""},
        {"gui/../../outside.png", ""},
        {"gui//double.png", ""},
        {"gui/./dot.png", ""},
        {"bad\nname.png", ""},
    };
    // Resolving does not need the file to exist: nothing has been created below res here, yet the
    // first rows give a full path. A refused name gives an empty string.
    for (const auto& c : cases) {
        EXPECT_EQ(files.FullPathForFilename(c.name), c.expected) << "name: " << c.name;
    }
}

TEST_F(FileUtilsTest, TheOwnFolderWinsFileByFileOverTheDefaultFolder) {
    const std::string own = folder.File("res");
    const std::string fallback = folder.File("generated");
    for (const std::string& file :
         {own + "/gui/both.png", fallback + "/gui/both.png", fallback + "/gui/only.png"}) {
        ASSERT_TRUE(files.CreateDirectory(file.substr(0, file.find_last_of('/'))));
        ASSERT_TRUE(files.WriteFile(file, std::string("x")));
    }
    // The trailing slash must not be doubled when paths are joined; the expected names have a
    // single one.
    files.SetDefaultResourceRoot(fallback + "/");
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"gui/both.png", own + "/gui/both.png"},
        {"gui/only.png", fallback + "/gui/only.png"},
        {"gui/neither.png", own + "/gui/neither.png"},  // reported missing below the own folder
        {"gui", own + "/gui"},                          // a folder is no file
        {"../generated/gui/only.png", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.FullPathForFilename(c.name), c.expected) << "name: " << c.name;
    }
    EXPECT_TRUE(files.IsFileExist("gui/only.png"));
    EXPECT_EQ(files.GetStringFromFile("gui/only.png"), "x");
    EXPECT_FALSE(files.IsFileExist("gui/neither.png"));
}

TEST_F(FileUtilsTest, TheDefaultFolderLiesBesideTheProgram) {
    files.RestoreDefaultResourceRoot();
    // Cuts the path at its last slash: the last part must be /resources, and the folder before it
    // must exist. The resources folder itself need not.
    const std::string beside = files.GetDefaultResourceRoot();
    EXPECT_EQ(beside.substr(beside.find_last_of('/')), "/resources");
    EXPECT_TRUE(files.IsDirectoryExist(beside.substr(0, beside.find_last_of('/'))));
}

TEST_F(FileUtilsTest, SafeRelativePathsCannotLeaveTheirFolder) {
    // Two dots matter as a whole path part: c..d passes while a/.. does not. A trailing slash
    // would leave an empty last part, and the byte 0x7f is a control character.
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"item_3.jpg", true},   {"avatar/12345.png", true},
        {"a.b/c..d", true},     {"", false},
        {"/etc/passwd", false}, {"..", false},
        {"a/..", false},        {"a/", false},
        {"tab\tname", false},   {"del\x7fname", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtils::IsSafeRelativePath(c.name), c.safe) << "name: " << c.name;
    }
}

TEST_F(FileUtilsTest, WritablePathComesFromTheSettingsWithATrailingSlash) {
    // The order is LUMO24_DATA_DIR, then XDG_DATA_HOME, then HOME, with an empty value passed
    // over. The first is used as given; the others get a subfolder.
    const struct {
        const char* dataDir;
        const char* xdg;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/d", "/x", "/h", "/d/"},
        {"/d/", "/x", "/h", "/d/"},
        {"", "/x", "/h", "/x/lumo24/"},
        {"", "", "/h", "/h/.local/share/lumo24/"},
        {"", "relative", "/h", "/h/.local/share/lumo24/"},  // XDG paths must be absolute
    };
    ScopedEnvironment environment({"LUMO24_DATA_DIR", "XDG_DATA_HOME", "HOME"});
    for (const auto& c : cases) {
        // The folders live below the temporary folder so that creating them is harmless.
        auto under = [&](const char* value) {
            // Prefixes absolute values alone: /d becomes a folder below the temporary one, while
            // an empty or relative value must reach the code unchanged to be skipped.
            return *value == '/' ? folder.Path() + value : std::string(value);
        };
        setenv("LUMO24_DATA_DIR", under(c.dataDir).c_str(), 1);
        setenv("XDG_DATA_HOME", under(c.xdg).c_str(), 1);
        setenv("HOME", under(c.home).c_str(), 1);
        // Clears the path that SetUp or the row before left in place, so that GetWritablePath
        // works it out anew and creates the folder.
        files.SetWritablePath("");
        const std::string path = files.GetWritablePath();
        EXPECT_EQ(path, folder.Path() + c.expected) << "case " << c.expected;
        EXPECT_TRUE(files.IsDirectoryExist(path)) << path;
    }
}

TEST_F(FileUtilsTest, ResourceRootComesFromTheSetting) {
    ScopedEnvironment environment({"LUMO24_RESOURCES"});
    setenv("LUMO24_RESOURCES", "/opt/lumo24/resources/", 1);
    // Set again after each change of the variable, so that the root follows its present value.
    // Without the variable it is ./resources, relative to the working directory.
    files.SetResourceRoot("");
    EXPECT_EQ(files.FullPathForFilename("gui/bg.png"), "/opt/lumo24/resources/gui/bg.png");
    unsetenv("LUMO24_RESOURCES");
    files.SetResourceRoot("");
    EXPECT_EQ(files.FullPathForFilename("gui/bg.png"), "./resources/gui/bg.png");
}

TEST_F(FileUtilsTest, WrittenBytesReadBackExactlyAndReplaceTheOldFile) {
    const std::string path = files.GetWritablePath() + "item_1.jpg";
    // The length 15 is needed because the text holds a zero byte: 5 letters, 3 control bytes, 6
    // letters and 0xff. Without it the string would end after the first 5.
    const std::string first("first\0\r\nbinary\xff", 15);
    const std::vector<char> second = {'\x89', 'P', 'N', 'G', '\0', '\n'};

    ASSERT_TRUE(files.WriteFile(path, first));
    EXPECT_EQ(files.GetStringFromFile(path), first);
    ASSERT_TRUE(files.WriteFile(path, second));
    EXPECT_EQ(files.GetDataFromFile(path), second);
    EXPECT_FALSE(files.IsFileExist(path + ".tmp")) << "the temporary file must be renamed away";

    // An empty file is a successful read: the result is true and the old contents of the output
    // string are cleared.
    ASSERT_TRUE(files.WriteFile(path, std::string()));
    std::string empty = "stale";
    EXPECT_TRUE(files.ReadFile(path, empty));
    EXPECT_EQ(empty, "");
}

TEST_F(FileUtilsTest, ReadingFailsCleanlyForMissingOversizedAndNonRegularFiles) {
    const std::string path = files.GetWritablePath() + "big.bin";
    ASSERT_TRUE(files.WriteFile(path, std::string(1000, 'x')));
    std::string out = "stale";

    // The limit is inclusive: 1000 bytes pass at 1000 and fail at 999. A failed read also clears
    // out, so stale bytes cannot be taken for contents.
    EXPECT_TRUE(files.ReadFile(path, out, 1000));
    EXPECT_EQ(out.size(), 1000u);
    EXPECT_FALSE(files.ReadFile(path, out, 999));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(files.ReadFile(files.GetWritablePath() + "missing.bin", out));
    EXPECT_FALSE(files.ReadFile(files.GetWritablePath(), out)) << "a folder is not a file";
    EXPECT_FALSE(files.ReadFile("../escape.txt", out));
    EXPECT_TRUE(files.GetDataFromFile("gui/missing.png").empty());
    // Five reads fail above: too big, missing, a folder, an escape and a missing resource.
    EXPECT_GE(log.size(), 5u) << "every failure is logged";
}

TEST_F(FileUtilsTest, ResourcesAreReadByRelativeName) {
    ASSERT_TRUE(files.CreateDirectory(folder.File("res/config")));
    ASSERT_TRUE(files.WriteFile(folder.File("res/config/lines.txt"), std::string("12\r\n3.5\r\nabc")));
    EXPECT_TRUE(files.IsFileExist("config/lines.txt"));
    EXPECT_FALSE(files.IsFileExist("config/other.txt"));
    EXPECT_FALSE(files.IsFileExist("config")) << "a folder is not a file";
    // Line ends come back as written, with no translation.
    EXPECT_EQ(files.GetStringFromFile("config/lines.txt"), "12\r\n3.5\r\nabc");
}

TEST_F(FileUtilsTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const std::string path = files.GetWritablePath() + "keep.txt";
    ASSERT_TRUE(files.WriteFile(path, std::string("old")));
    // A folder squatting on the temporary name makes the write fail before the rename.
    ASSERT_TRUE(files.CreateDirectory(path + ".tmp"));
    EXPECT_FALSE(files.WriteFile(path, std::string("new")));
    EXPECT_EQ(files.GetStringFromFile(path), "old");

    // Parent folders are not created by a write, so it fails and leaves no file behind.
    EXPECT_FALSE(files.WriteFile(files.GetWritablePath() + "no/such/folder/x.txt", std::string("x")));
    EXPECT_FALSE(files.IsFileExist(files.GetWritablePath() + "no/such/folder/x.txt"));
}

TEST_F(FileUtilsTest, CreatesNestedFoldersAndRemovesFiles) {
    const std::string nested = files.GetWritablePath() + "avatar/a/b/";
    EXPECT_FALSE(files.IsDirectoryExist(nested));
    EXPECT_TRUE(files.CreateDirectory(nested));
    EXPECT_TRUE(files.IsDirectoryExist(nested));
    EXPECT_TRUE(files.CreateDirectory(nested)) << "creating an existing folder succeeds";

    const std::string file = nested + "pic.png";
    ASSERT_TRUE(files.WriteFile(file, std::string("png")));
    EXPECT_TRUE(files.IsFileExist(file));
    EXPECT_TRUE(files.RemoveFile(file));
    EXPECT_FALSE(files.IsFileExist(file));
    EXPECT_TRUE(files.RemoveFile(file)) << "removing a missing file succeeds";

    // A plain file where a folder is needed blocks the path, and CreateDirectory must report
    // failure.
    ASSERT_TRUE(files.WriteFile(files.GetWritablePath() + "blocker", std::string("x")));
    EXPECT_FALSE(files.CreateDirectory(files.GetWritablePath() + "blocker/sub"));
}

}  // namespace
