/*
 * Reads an effect's settings from a property list and tracks whether it is emitting. Create loads
 * the file, then schedules the per-frame Update and starts the system, so a returned effect is
 * already active with a start count of 1. From then on Update alone ends an effect of limited
 * duration, while the start, stop and reset calls set the state directly.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/ResourcePath.h"

namespace engine {
namespace {

// Effects are small; a file asking for more particles than this is broken.
constexpr double kMaxParticles = 100000;

}  // namespace

RefPtr<ParticleSystem> ParticleSystem::Create(const std::string& plistFile) {
    RefPtr<ParticleSystem> system = Make<ParticleSystem>();
    if (!system->Load(plistFile)) {
        return nullptr;
    }
    system->ScheduleUpdate();
    system->StartSystem();
    return system;
}

bool ParticleSystem::Load(const std::string& plistFile) {
    const std::string path = ResolveResourcePath(plistFile);
    std::string error;
    if (!PropertyList::LoadFile(path, properties_, error)) {
        Log("ParticleSystem::Create - %s: %s", path.c_str(), error.c_str());
        return false;
    }
    if (!properties_.IsDict() || properties_.Find("maxParticles") == nullptr) {
        Log("ParticleSystem::Create - %s: not a particle effect (no maxParticles)", path.c_str());
        return false;
    }
    // The fallback of -1 fails the range check, so it can never become a particle count. Zero and
    // 100000 both pass, and a fraction is cut off.
    const double count = properties_.GetNumber("maxParticles", -1);
    if (count < 0 || count > kMaxParticles) {
        Log("ParticleSystem::Create - %s: maxParticles %g out of range", path.c_str(), count);
        return false;
    }
    totalParticles_ = static_cast<int>(count);
    duration_ = static_cast<float>(properties_.GetNumber("duration", kDurationInfinity));
    const std::string texture = properties_.GetString("textureFileName");
    if (!texture.empty()) {
        // The texture is looked for beside the effect: "fx/fire.plist" naming "spark.png" gives
        // "fx/spark.png". Without a slash the name stays as it is.
        const size_t slash = plistFile.find_last_of('/');
        textureFile_ =
            (slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1)) + texture;
    }
    return true;
}

void ParticleSystem::StartSystem() {
    active_ = true;
    elapsed_ = 0;
    ++starts_;
}

void ParticleSystem::StopSystem() {
    active_ = false;
    elapsed_ = duration_;
    ++stops_;
}

// Differs from StartSystem only in the counter it raises.
void ParticleSystem::ResetSystem() {
    active_ = true;
    elapsed_ = 0;
    ++resets_;
}

void ParticleSystem::Update(float dt) {
    // A negative duration never runs out, and its elapsed time does not advance here.
    if (!active_ || duration_ < 0) {
        return;
    }
    // Capped at the duration: with 1 second and steps of 0.4 it reads 0.4, 0.8, 1, then emission
    // ends. Ending this way does not raise the stop count.
    elapsed_ = std::min(elapsed_ + dt, std::max(duration_, 0.0f));
    if (elapsed_ >= duration_) {
        active_ = false;
    }
}

}  // namespace engine
