/*
 * Drives DesktopActivity with JSON requests made by MessageBridge and checks the answers it gives
 * through two callbacks. Requests are queued by Receive and answered when DeliverPending runs. The
 * fixture gives each test its own machine id file and gathers log lines and answers in vectors for
 * the checks. Wire has to come before DeliverPending if a test wants to see answers.
 */
#include "platform/bridge/DesktopActivity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bridge/MessageBridge.h"
#include "platform/engine/Log.h"

namespace {

// One device answer, its strings in the order of the entry point's arguments; the tests expect the
// last two to be empty.
struct DeviceInfo {
    std::string os, model, id, unused, carrier;
};

// The log sink and the entry points both capture this. Each activity that is wired is a local of a
// test body, so its callbacks go before the fixture does, while the sink has to be cleared by hand
// in TearDown.
class DesktopActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One file per test process: the tests of this suite run side by side.
        machineId_ = ::testing::TempDir() + "lumo24-machine-id-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
        WriteMachineId("0123456789abcdef0123456789abcdef\n");
        engine::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // A line logged after the fixture is gone would otherwise be written to a destroyed
        // vector.
        engine::SetLogSink(nullptr);
        std::remove(machineId_.c_str());
    }
    // The temporary stream is closed at the end of the statement, so the text is on file before
    // the caller goes on. Opening it also truncates, so a second call replaces the old id.
    void WriteMachineId(const std::string& text) { std::ofstream(machineId_) << text; }
    void Wire(bridge::DesktopActivity& activity) {
        activity.SetEntryPoints(
            [this](const std::string& os, const std::string& model, const std::string& id,
                   const std::string& unused, const std::string& carrier) {
                infos_.push_back({os, model, id, unused, carrier});
            },
            [this](int connected) { network_.push_back(connected); });
    }

    std::string machineId_;
    std::vector<std::string> log_;
    std::vector<DeviceInfo> infos_;
    std::vector<int> network_;
};

TEST_F(DesktopActivityTest, AnswersLaterThroughTheEntryPoints) {
    bridge::DesktopActivity activity(machineId_);
    Wire(activity);
    activity.Receive(bridge::MessageBridge::BuildMessage("JavaGetDeviceInfo", {}));
    activity.Receive(bridge::MessageBridge::BuildMessage("JavaCheckNetworkConnection", {}));
    // Nothing is answered inside the request, as on the phone.
    EXPECT_TRUE(infos_.empty());
    EXPECT_TRUE(network_.empty());
    EXPECT_EQ(activity.PendingCount(), 2u);

    activity.DeliverPending();
    ASSERT_EQ(infos_.size(), 1u);
    EXPECT_FALSE(infos_[0].os.empty());
    EXPECT_FALSE(infos_[0].model.empty());
    EXPECT_EQ(infos_[0].id, activity.DeviceId());
    EXPECT_EQ(infos_[0].unused, "");
    EXPECT_EQ(infos_[0].carrier, "");
    EXPECT_EQ(network_, std::vector<int>{1});
    EXPECT_EQ(activity.PendingCount(), 0u);
}

TEST_F(DesktopActivityTest, DeviceIdIsAStableDigestNeverTheRawMachineId) {
    bridge::DesktopActivity activity(machineId_);
    const std::string id = activity.DeviceId();
    EXPECT_EQ(id.size(), 36u);
    // The raw id is these 16 digits written twice, so this rules out either half showing up
    // unbroken in the result.
    EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);
    // A second object agrees, so the id comes from the machine id file and not from anything made
    // up per object.
    EXPECT_EQ(bridge::DesktopActivity(machineId_).DeviceId(), id);

    WriteMachineId("fedcba9876543210fedcba9876543210\n");
    // The same object gives a new id once the file has changed, so a result from an earlier call
    // must not be kept.
    EXPECT_NE(activity.DeviceId(), id);

    // Without a machine id the host name still gives an id.
    EXPECT_FALSE(bridge::DesktopActivity(machineId_ + ".missing").DeviceId().empty());
}

TEST_F(DesktopActivityTest, PhoneRequestsAreLoggedAndBadTextIgnored) {
    bridge::DesktopActivity activity(machineId_);
    Wire(activity);
    activity.Receive(
        bridge::MessageBridge::BuildMessage("JavaOpenSms", {{"Number", "9029"}, {"Message", "MW NAP"}}));
    activity.Receive(bridge::MessageBridge::BuildMessage("JavaOpenDial", {{"Number", "1900"}}));
    // Three kinds of bad text: broken JSON, valid JSON that is not an object, and a method name
    // that is a number. They account for three of the five log lines expected below; the other two
    // come from the SMS and dial requests.
    activity.Receive("{not json");
    activity.Receive("[1,2]");
    activity.Receive(R"({"calling_method_name":7})");
    activity.DeliverPending();
    EXPECT_TRUE(infos_.empty());
    EXPECT_TRUE(network_.empty());
    ASSERT_EQ(log_.size(), 5u);
    EXPECT_NE(log_[0].find("9029"), std::string::npos);
    EXPECT_NE(log_[0].find("MW NAP"), std::string::npos);
    EXPECT_NE(log_[1].find("1900"), std::string::npos);
}

TEST_F(DesktopActivityTest, AnswerWithoutEntryPointsIsDropped) {
    bridge::DesktopActivity activity(machineId_);
    activity.Receive(bridge::MessageBridge::BuildMessage("JavaGetDeviceInfo", {}));
    activity.DeliverPending();
    // The request leaves the queue although nobody took the answer, so callbacks set later would
    // not receive it.
    EXPECT_EQ(activity.PendingCount(), 0u);
}

}  // namespace
