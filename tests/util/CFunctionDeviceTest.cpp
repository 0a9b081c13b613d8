#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/bridge/DesktopActivity.h"
#include "platform/engine/KeyValueStore.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "support/IsolatedStorage.h"
#include "util/CFunction.h"

namespace {

class CFunctionDeviceTest : public ::testing::Test {
protected:
    support::IsolatedStorage storage;
    test_support::LogCapture log;
    CFunction function;
};

TEST_F(CFunctionDeviceTest, SwitchesComeFromTheSettingsStore) {
    engine::KeyValueStore::Instance().SetInt("mavix_sound", 1);
    engine::KeyValueStore::Instance().SetInt("mavix_vibrate", 0);
    // Invitations are blocked while the store review is not finished.
    engine::KeyValueStore::Instance().SetInt("mavix_appreviewfinished", 1);
    function.Init();
    EXPECT_TRUE(function.soundOn);
    EXPECT_FALSE(function.vibrateOn);
    EXPECT_FALSE(function.blockInvite);
}

TEST_F(CFunctionDeviceTest, SoundAndVibrationDoNothingWhileSwitchedOff) {
    function.soundOn = false;
    function.vibrateOn = false;
    function.PlaySound("sound/missing.ogg");
    function.StopSound();
    function.Vibrate();
    EXPECT_TRUE(log.Lines().empty());
    function.vibrateOn = true;
    function.Vibrate();
    EXPECT_TRUE(log.Contains("0.1"));
}

TEST_F(CFunctionDeviceTest, OnlyWebAddressesAreOpened) {
    setenv("LUMO24_URL_OPENER", "/bin/true", 1);
    function.OpenURL("file:///etc/passwd");
    EXPECT_TRUE(log.Contains("refused"));
    log.Clear();
    function.OpenURL("javascript:alert(1)");
    EXPECT_TRUE(log.Contains("refused"));
    log.Clear();
    function.OpenURL("https://example.com/help");
    EXPECT_FALSE(log.Contains("refused"));
    unsetenv("LUMO24_URL_OPENER");
}

TEST_F(CFunctionDeviceTest, SettingsReadNoneValueAsMissing) {
    std::string value = "old";
    EXPECT_FALSE(function.GetSetting("k", value));
    EXPECT_EQ(value, "");
    function.SetSetting("k", "none_value");
    EXPECT_FALSE(function.GetSetting("k", value));
    function.SetSetting("k", "v");
    EXPECT_TRUE(function.GetSetting("k", value));
    EXPECT_EQ(value, "v");
}

TEST_F(CFunctionDeviceTest, JavaSideAnswers) {
    JavaGetDeviceInfoSuccess("Android 9", "SM-A505", "abc-123", "ignored", "Viettel");
    EXPECT_EQ(CGlobal::Function.os, "Android 9");
    EXPECT_EQ(CGlobal::Function.deviceModel, "SM-A505");
    EXPECT_EQ(CGlobal::Function.deviceId, "abc-123");
    EXPECT_EQ(CGlobal::Function.carrier, "Viettel");

    JavaCheckNetworkConnectionSuccess(1);
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), "");
    JavaCheckNetworkConnectionSuccess(0);
    EXPECT_EQ(CGlobal::Gui.GetLastMessage(), "Không có kết nối mạng");
}

TEST_F(CFunctionDeviceTest, SmsAndDialGoToTheJavaSide) {
    function.SendSMS("9029", "MW 10000 TP6 NAP 7/QXV");
    function.MakeCall("19001234");
    EXPECT_TRUE(log.Contains("9029"));
    EXPECT_TRUE(log.Contains("MW 10000 TP6 NAP 7/QXV"));
    EXPECT_TRUE(log.Contains("19001234"));
    // The device information request is answered later, through the entry points.
    function.Init();
    function.GetDeviceInfo();
    EXPECT_EQ(bridge::DesktopActivity::Instance().PendingCount(), 1u);
    bridge::DesktopActivity::Instance().DeliverPending();
    EXPECT_FALSE(CGlobal::Function.deviceId.empty());
}

}  // namespace
