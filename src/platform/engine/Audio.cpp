/*
 * Opens the mixer on demand, turns file names into cached chunks and plays them on numbered
 * channels. Playing and preloading both go through Load, which asks the cache, then the device,
 * then the list of failed files. The calls that control channels test device_ themselves, so they
 * never reach SDL2_mixer while it is closed. The device state leaves kClosed once, for kOpen or
 * kUnavailable, and only Shutdown sets it back.
 */
#include "platform/engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"

namespace engine {

void Audio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

Audio& Audio::Instance() {
    static Audio instance;
    return instance;
}

Audio::~Audio() {
    Shutdown();
}

bool Audio::HasSoundOutput(const std::string& soundDevices, const std::string& runtimeDir) {
    struct stat info {};
    // An empty runtime folder must skip this test, or the socket names would be looked up from the
    // root directory.
    if (!runtimeDir.empty()) {
        for (const char* socket : {"/pulse/native", "/pipewire-0"}) {
            if (::stat((runtimeDir + socket).c_str(), &info) == 0) {
                return true;
            }
        }
    }
    DIR* dir = ::opendir(soundDevices.c_str());
    if (dir == nullptr) {
        return false;
    }
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        // Playback devices are named pcmC<card>D<device>p.
        const size_t length = std::strlen(entry->d_name);
        // "pcmC0D0p" matches, while the capture device "pcmC0D0c" does not.
        if (std::strncmp(entry->d_name, "pcm", 3) == 0 && length > 3 && entry->d_name[length - 1] == 'p') {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

bool Audio::IsAvailable() {
    // Both outcomes are remembered, so a failed attempt is neither repeated nor logged again until
    // Shutdown.
    if (device_ != DeviceState::kClosed) {
        return device_ == DeviceState::kOpen;
    }
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty SDL_AUDIODRIVER counts as unset.
    if ((chosen == nullptr || *chosen == '\0') &&
        !HasSoundOutput("/dev/snd", runtime != nullptr ? runtime : "")) {
        Log("audio: no sound device or sound server on this machine; sound effects are silent");
        device_ = DeviceState::kUnavailable;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log("audio: no audio device (%s); sound effects are silent", SDL_GetError());
        device_ = DeviceState::kUnavailable;
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log("audio: cannot open the audio device (%s); sound effects are silent", Mix_GetError());
        // Balances the SDL_InitSubSystem above, because Shutdown releases the subsystem only in
        // the kOpen state.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = DeviceState::kUnavailable;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    device_ = DeviceState::kOpen;
    return true;
}

// The returned chunk stays owned by chunks_, so it is valid until UnloadEffect or Shutdown.
Mix_Chunk* Audio::Load(const std::string& file) {
    const auto found = chunks_.find(file);
    if (found != chunks_.end()) {
        return found->second.get();
    }
    // A file that failed once is not tried again: sounds are resources and do not appear later.
    if (!IsAvailable() || failedFiles_.count(file) > 0) {
        return nullptr;
    }
    const std::string path = FileUtils::Instance().FullPathForFilename(file);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        failedFiles_.insert(file);
        Log("audio: cannot load the effect %s (%s); it stays silent", file.c_str(),
            path.empty() ? "refused name" : Mix_GetError());
        return nullptr;
    }
    chunks_[file].reset(chunk);
    return chunk;
}

int Audio::ToMixerVolume(float volume) {
    // NaN has to be caught first, since clamp would pass it through and rounding it to an integer
    // has no defined result.
    if (!std::isfinite(volume)) {
        return 0;
    }
    // Half volume gives 64 of the mixer's 128 steps.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int Audio::PlayEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
    Mix_Chunk* chunk = Load(file);
    if (chunk == nullptr) {
        return 0;
    }
    // Channel -1 asks for the first free channel; a loop count of -1 repeats without end and 0
    // plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        return 0;  // every channel is busy: this effect is dropped
    }
    // A channel keeps its volume from the effect before, so it is set for each play.
    Mix_Volume(channel, ToMixerVolume(volume_ * (std::isfinite(gain) ? gain : 0.0f)));
    const float side = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // Maps -1..1 to 0..255: pan -1 gives right 0 and left 255, and the centre gives 127.5, rounded
    // to right 128 and left 127.
    const int right = static_cast<int>(std::lround((side + 1.0f) * 127.5f));
    Mix_SetPanning(channel, static_cast<Uint8>(255 - right), static_cast<Uint8>(right));
    // Channel 0 becomes id 1, which keeps 0 free to mean that nothing plays.
    return channel + 1;
}

void Audio::StopEffect(int effectId) {
    // The lower bound matters: id 0 would become channel -1, which halts every channel.
    if (device_ == DeviceState::kOpen && effectId > 0 && effectId <= kChannels) {
        Mix_HaltChannel(effectId - 1);
    }
}

void Audio::PauseAllEffects() {
    if (device_ == DeviceState::kOpen) {
        Mix_Pause(-1);
    }
}

void Audio::ResumeAllEffects() {
    if (device_ == DeviceState::kOpen) {
        Mix_Resume(-1);
    }
}

void Audio::StopAllEffects() {
    if (device_ == DeviceState::kOpen) {
        Mix_HaltChannel(-1);
    }
}

void Audio::PreloadEffect(const std::string& file) {
    Load(file);
}

void Audio::UnloadEffect(const std::string& file) {
    // Erasing the entry runs ChunkDeleter, and Mix_FreeChunk halts the channels still playing the
    // chunk.
    chunks_.erase(file);
}

void Audio::SetEffectsVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (device_ == DeviceState::kOpen) {
        Mix_Volume(-1, ToMixerVolume(volume_));
    }
}

void Audio::Shutdown() {
    if (device_ == DeviceState::kOpen) {
        Mix_HaltChannel(-1);
        // Chunks are freed while the mixer is still open, hence before Mix_CloseAudio.
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    chunks_.clear();
    device_ = DeviceState::kClosed;
}

}  // namespace engine
