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

TEST(EndToEnd, TheDemoAccountLogsInAndTheMainMenuOpens) {
    if (!std::ifstream("lumo24").good()) {
        GTEST_SKIP() << "lumo24 is not in the working directory";
    }
    support::TempFolder folder;
    devserver::DevServerOptions options;
    options.dataFolder = folder.Path();
    options.gamePort = 0;
    options.demoName = "demo01";
    options.demoPassword = "demo2424";
    devserver::DevServer server(options);
    devserver::WebAnswers web(0);
    const std::string base = "http://127.0.0.1:" + std::to_string(web.Port());
    const std::string picture = folder.File("main-menu.png");
    const std::string command =
        "LUMO24_SERVER_HOST=127.0.0.1 LUMO24_SERVER_PORT=" + std::to_string(server.GamePort()) +
        " LUMO24_STATIC_URL=" + base + "/static/ LUMO24_SOCIAL_URL=" + base +
        "/api/ LUMO24_SERVER_PING_URL=" + base + "/ping LUMO24_DATA_DIR=" + folder.File("data") +
        " LUMO24_CONFIG_DIR=" + folder.File("config") +
        " ./lumo24 --headless --frames 420 --input " LUMO24_SOURCE_DIR "/scripts/input/login-demo.txt" +
        " --screenshot-at 400:" + picture;
    const support::ProgramResult run = support::RunProgram(command);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The login controller asks for the user information after the login, and the main menu logs the
    // game list it received.
    EXPECT_NE(run.output.find("CGameLoginController::GetUserInfo"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("SFS_CMD_GET_GAME_TYPE_DATA"), std::string::npos) << run.output;
    EXPECT_TRUE(std::ifstream(picture).good());
}

}  // namespace
