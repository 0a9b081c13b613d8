// The application against the development server, end to end: the `lumo24` program replays the run
// command's input script off-screen, the demo account logs in on the login screen and the main menu
// asks for and receives the game list.

#include <gtest/gtest.h>

#include <fstream>

#include "devserver/DevServer.h"
#include "devserver/WebAnswers.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

// The development server and its web answers, and the environment that points the program at them.
struct EndToEnd : ::testing::Test {
    void SetUp() override {
        if (!std::ifstream("lumo24").good()) {
            GTEST_SKIP() << "lumo24 is not in the working directory";
        }
    }
    static devserver::DevServerOptions Options(const std::string& folder) {
        devserver::DevServerOptions options;
        options.dataFolder = folder;
        options.gamePort = 0;
        options.demoName = "demo01";
        options.demoPassword = "demo2424";
        return options;
    }
    // The program off-screen for `frames` frames with a settings store of its own, and its output.
    support::ProgramResult Lumo24(int frames, const std::string& arguments) const {
        const std::string base = "http://127.0.0.1:" + std::to_string(web.Port());
        return support::RunProgram(
            "LUMO24_SERVER_HOST=127.0.0.1 LUMO24_SERVER_PORT=" + std::to_string(server.GamePort()) +
            " LUMO24_STATIC_URL=" + base + "/static/ LUMO24_SOCIAL_URL=" + base +
            "/api/ LUMO24_SERVER_PING_URL=" + base + "/ping LUMO24_DATA_DIR=" + client.File("data") +
            " LUMO24_CONFIG_DIR=" + client.File("config") + " ./lumo24 --headless --frames " +
            std::to_string(frames) + " " + arguments);
    }
    static bool ReachedTheMainMenu(const support::ProgramResult& run) {
        // The main menu logs the game list it received.
        return run.exitCode == 0 && run.output.find("SFS_CMD_GET_GAME_TYPE_DATA") != std::string::npos;
    }

    support::TempFolder folder;
    support::TempFolder client;
    devserver::DevServer server{Options(folder.Path())};
    devserver::WebAnswers web{0};
};

TEST_F(EndToEnd, TheDemoAccountLogsInAndTheMainMenuOpens) {
    const std::string picture = client.File("main-menu.png");
    const auto run = Lumo24(
        420, "--input " LUMO24_SOURCE_DIR "/scripts/input/login-demo.txt --screenshot-at 400:" + picture);
    EXPECT_NE(run.output.find("CGameLoginController::GetUserInfo"), std::string::npos) << run.output;
    EXPECT_TRUE(ReachedTheMainMenu(run)) << run.output;
    EXPECT_TRUE(std::ifstream(picture).good());
}

TEST_F(EndToEnd, ARegisteredAccountIsRememberedAndLogsInByItself) {
    const auto registration = Lumo24(400, "--input " LUMO24_SOURCE_DIR "/tests/devserver/input/register.txt");
    EXPECT_NE(registration.output.find("GameRegisterController-OnLogin"), std::string::npos)
        << registration.output;
    EXPECT_TRUE(ReachedTheMainMenu(registration)) << registration.output;
    // The next start logs in with the remembered account, without a touch.
    const auto next = Lumo24(300, "");
    EXPECT_NE(next.output.find("CGameLoginController::GetUserInfo"), std::string::npos) << next.output;
    EXPECT_TRUE(ReachedTheMainMenu(next)) << next.output;
    devserver::AccountStore store(server.StorePath());
    EXPECT_TRUE(store.Find("nguoimoi1"));
}

}  // namespace
