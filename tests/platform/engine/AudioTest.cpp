/*
 * Plays short effects through SDL's dummy driver and checks the returned ids, the volume and the
 * number of log lines. The fixture writes one valid WAV and one broken file below a temporary
 * resource root and sends the engine's log to a list. The playing tests pick the driver through
 * SDL_AUDIODRIVER before they make an Audio object, while the device probe runs on folders that
 * its test fills.
 */
#include "platform/engine/Audio.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::Audio;

// A tenth of a second of 16-bit mono silence as a WAV file.
std::string SilentWav() {
    const uint32_t rate = 22050;
    // A tenth of 22050 samples is 2205, which at 2 bytes each makes 4410 bytes.
    const uint32_t dataBytes = rate / 10 * 2;
    std::string wav;
    // WAV numbers are stored low byte first; shifting the bytes out gives that order on any host.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        }
    };
    auto put16 = [&](uint16_t v) {
        wav.push_back(static_cast<char>(v & 0xff));
        wav.push_back(static_cast<char>(v >> 8));
    };
    wav += "RIFF";
    // The RIFF size leaves out its own 8-byte head: 4 for WAVE, 24 for the format chunk and 8 for
    // the data head make 36, plus the samples.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::Instance().SetResourceRoot(folder.Path());
        ASSERT_TRUE(engine::FileUtils::Instance().CreateDirectory(folder.File("sound")));
        ASSERT_TRUE(engine::FileUtils::Instance().WriteFile(folder.File("sound/ha_bai.wav"), SilentWav()));
        ASSERT_TRUE(engine::FileUtils::Instance().WriteFile(folder.File("sound/broken.wav"),
                                                            std::string("RIFFjunk")));
        engine::SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures the fixture, so it has to go before the fixture is destroyed.
        engine::SetLogSink(nullptr);
        engine::FileUtils::Instance().SetResourceRoot("");
        unsetenv("SDL_AUDIODRIVER");
    }

    support::TempFolder folder;
    std::vector<std::string> log;
};

TEST_F(AudioTest, EffectsPlayWhenFileAndDeviceExistAndAreSilentOtherwise) {
    const struct {
        const char* driver;
        const char* file;
        bool plays;
        size_t logLines;  // after two plays of the same file
    } cases[] = {
        {"dummy", "sound/ha_bai.wav", true, 0},
        {"dummy", "sound/missing.wav", false, 1},
        {"dummy", "sound/broken.wav", false, 1},
        {"dummy", "../outside.wav", false, 2},  // the file utilities log the refused name too
        {"no-such-driver", "sound/ha_bai.wav", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + " " + c.file);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        log.clear();
        // Each row makes its own Audio after the driver is set, since SDL reads the variable when
        // its audio starts.
        Audio audio;
        const int first = audio.PlayEffect(c.file);
        const int second = audio.PlayEffect(c.file, true, 1.0f, -0.5f, 0.5f);
        EXPECT_EQ(first > 0, c.plays);
        EXPECT_EQ(second > 0, c.plays);
        EXPECT_EQ(log.size(), c.logLines) << "failures are logged once";
        audio.PauseAllEffects();
        audio.ResumeAllEffects();
        // In the failing rows first is not a positive id, and these calls must still return.
        audio.StopEffect(first);
        audio.StopAllEffects();
        audio.UnloadEffect(c.file);
    }
}

TEST_F(AudioTest, SoundOutputIsAServerSocketOrAPlaybackDevice) {
    support::TempFolder devices;
    support::TempFolder runtime;
    EXPECT_FALSE(Audio::HasSoundOutput(devices.Path(), runtime.Path())) << "nothing there";
    EXPECT_FALSE(Audio::HasSoundOutput(devices.Path() + "/missing", "")) << "no folder at all";
    const auto touch = [](const std::string& path) { std::FILE* f = std::fopen(path.c_str(), "w"); if (f) std::fclose(f); };
    touch(devices.Path() + "/controlC0");
    touch(devices.Path() + "/pcmC0D0c");  // a capture device plays nothing
    EXPECT_FALSE(Audio::HasSoundOutput(devices.Path(), runtime.Path()));
    touch(devices.Path() + "/pcmC0D0p");
    EXPECT_TRUE(Audio::HasSoundOutput(devices.Path(), runtime.Path()));
    support::TempFolder quiet;
    ::mkdir((runtime.Path() + "/pulse").c_str(), 0700);
    // An empty file at this path is enough for the probe, which needs no live server. The devices
    // folder quiet is empty, which leaves the runtime folder to decide.
    touch(runtime.Path() + "/pulse/native");
    EXPECT_TRUE(Audio::HasSoundOutput(quiet.Path(), runtime.Path())) << "a sound server";
}

TEST_F(AudioTest, VolumeIsClampedAndPreloadedEffectsPlay) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio;
    // Values outside 0 to 1 are pulled to the nearer end, so -1 reads back as 0 and 2 as 1.
    const struct {
        float set;
        float read;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        audio.SetEffectsVolume(c.set);
        EXPECT_EQ(audio.GetEffectsVolume(), c.read);
    }
    audio.PreloadEffect("sound/ha_bai.wav");
    EXPECT_TRUE(audio.IsAvailable());
    EXPECT_GT(audio.PlayEffect("sound/ha_bai.wav"), 0);
    // The second Shutdown must be harmless and add no log line.
    audio.Shutdown();
    audio.Shutdown();
    EXPECT_TRUE(log.empty());
}

}  // namespace
