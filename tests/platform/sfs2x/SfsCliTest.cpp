// The operator's command-line check against the scripted server: JSON parameters go out with their
// SFS types, every event comes back as one JSON line, and the exit code tells whether the answer came.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "gameserver/ScriptedGameServer.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "support/ProgramRun.h"

using namespace Sfs2X::Entities::Data;
using sfstest::LoginAnswer;
using sfstest::LoginCall;
using sfstest::ScriptedGameServer;

namespace {

using CliResult = support::ProgramResult;

// Runs the tool from the build directory (the tests' working directory).
CliResult RunCli(const std::string& arguments) {
    return support::RunProgram("./sfs2x-cli " + arguments, false);
}

struct CliTest : ::testing::Test {
    void SetUp() override {
        if (!std::ifstream("sfs2x-cli").good()) {
            GTEST_SKIP() << "sfs2x-cli is not in the working directory";
        }
        server.SetLoginHandler("TestZone", [](const LoginCall& call) {
            LoginAnswer answer;
            answer.accept = call.PasswordIs("secret");
            answer.errorCode = 3;
            answer.errorParams = {call.userName};
            return answer;
        });
        server.OnExtension("ECHO", [](const sfstest::ExtensionCall& call) {
            auto answer = SFSObject::NewInstance();
            answer->PutBool("status", true);
            answer->PutSFSObject("got", call.params);
            call.Reply(answer);
        });
    }
    std::string Target() const { return "127.0.0.1 " + std::to_string(server.Port()) + " TestZone alice "; }

    ScriptedGameServer server;
};

}  // namespace

TEST_F(CliTest, SendsTypedParamsAndPrintsTheAnswerAsJson) {
    const auto result =
        RunCli(Target() +
               "secret ECHO "
               "'{\"n\":5,\"big\":5000000000,\"d\":1.5,\"s\":\"xin chào\",\"b\":true,\"ints\":[1,2],"
               "\"nums\":[1,2.5],\"names\":[\"a\",\"b\"],\"o\":{\"k\":-1}}'");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("{\"type\":\"CONNECTION\",\"success\":true}"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find(
                  "{\"type\":\"EXTENSION_RESPONSE\",\"cmd\":\"ECHO\",\"params\":{\"status\":{\"bool\":"
                  "true},"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("\"o\":{\"sfs_object\":{\"k\":{\"int\":-1}}}"), std::string::npos)
        << result.output;

    const auto sent = server.ExtensionRequests("ECHO");
    ASSERT_EQ(sent.size(), 1u);
    const auto params = sent[0].ExtensionParams();
    EXPECT_EQ(*params->GetInt("n"), 5);
    EXPECT_EQ(*params->GetLong("big"), 5000000000LL);
    EXPECT_EQ(*params->GetDouble("d"), 1.5);
    EXPECT_EQ(*params->GetUtfString("s"), "xin chào");
    EXPECT_TRUE(*params->GetBool("b"));
    EXPECT_EQ(*params->GetIntArray("ints"), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(*params->GetDoubleArray("nums"), (std::vector<double>{1, 2.5}));
    EXPECT_EQ(*params->GetUtfStringArray("names"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*params->GetSFSObject("o")->GetInt("k"), -1);
    EXPECT_EQ(sent[0].RoomId(), -1);
}

TEST_F(CliTest, ExitCodeTellsWhetherTheAnswerCame) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* printed;
    };
    const Case cases[] = {
        {"secret", 0, "\"type\":\"LOGIN\""},
        {"wrong", 1, "\"errorMessage\":\"Wrong password for user alice\""},
        {"secret ECHO 'not json'", 1, ""},
        {"secret ECHO '[1,2]'", 1, ""},
    };
    for (const Case& c : cases) {
        const auto result = RunCli(Target() + c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(result.output.find(c.printed), std::string::npos) << c.arguments << ": " << result.output;
    }
    EXPECT_EQ(RunCli("127.0.0.1 notaport Z u p").exitCode, 1);
}
