#pragma once
// The engine's audio engine: sound effects by file on SDL2_mixer (the program plays no music).
//
// The audio device opens with the first effect played or preloaded. Without a device (a headless
// machine, SDL_AUDIODRIVER naming a driver that is not there) every call is silent and the missing
// device is logged once; a missing or undecodable file is silent too and logged once per file.
// Nothing here fails or blocks the caller on a missing sound. Main thread only.

#include <map>
#include <memory>
#include <set>
#include <string>

struct Mix_Chunk;

namespace engine {

class Audio {
public:
    // How many effects can sound at once; a further one is dropped.
    static constexpr int kChannels = 32;

    static Audio& Instance();

    Audio() = default;
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Plays a sound-effect file (a resource name or a full path). `pan` runs from -1 (left) to 1
    // (right) and `gain` from 0 to 1; SDL2_mixer has no pitch control, so `pitch` is accepted and
    // ignored. Returns the effect's id (> 0), or 0 when nothing plays.
    int PlayEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void StopEffect(int effectId);
    void PauseAllEffects();
    void ResumeAllEffects();
    void StopAllEffects();

    // Loads a file ahead of its first play; unloading stops it where it plays.
    void PreloadEffect(const std::string& file);
    void UnloadEffect(const std::string& file);

    // The volume of every effect, from 0 to 1 (values outside are clamped).
    void SetEffectsVolume(float volume);
    float GetEffectsVolume() const { return volume_; }

    // Opens the device when it is not open yet; false when there is none.
    bool IsAvailable();
    // Whether sound can come out anywhere: a sound server's socket in `runtimeDir` (PulseAudio or
    // PipeWire) or a playback device in `soundDevices` (/dev/snd). Without either, the audio is not
    // opened at all, so the sound libraries print nothing of their own; a driver the user chose
    // (SDL_AUDIODRIVER) is always tried.
    static bool HasSoundOutput(const std::string& soundDevices, const std::string& runtimeDir);

    // Stops everything, frees the loaded effects and closes the device (before SDL_Quit at exit).
    void Shutdown();

private:
    enum class DeviceState { kClosed, kOpen, kUnavailable };
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    Mix_Chunk* Load(const std::string& file);
    static int ToMixerVolume(float volume);

    DeviceState device_ = DeviceState::kClosed;
    float volume_ = 1.0f;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::set<std::string> failedFiles_;  // files that failed to load, logged once
};

}  // namespace engine
