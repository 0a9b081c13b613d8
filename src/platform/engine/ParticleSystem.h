#pragma once
// A particle emitter described by an effect file (an XML property list). The engine core keeps the
// effect's settings and its emitting state (start, stop, reset, duration); drawing the particles is the
// renderer's business.

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/PropertyList.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;

    // Null (with the reason logged) for a missing or malformed effect file. The system starts emitting.
    static RefPtr<ParticleSystem> Create(const std::string& plistFile);

    NodeKind GetKind() const override { return NodeKind::ParticleSystem; }

    void StartSystem();
    // Stops emitting; particles already out would finish their lives.
    void StopSystem();
    // Starts again from the beginning.
    void ResetSystem();
    bool IsActive() const { return active_; }
    // Seconds of emission; kDurationInfinity (-1) emits until stopped.
    void SetDuration(float duration) { duration_ = duration; }
    float GetDuration() const { return duration_; }
    float GetElapsed() const { return elapsed_; }
    int GetTotalParticles() const { return totalParticles_; }
    // The texture file named by the effect (resource path); may be empty when the effect embeds it.
    const std::string& GetTextureFile() const { return textureFile_; }
    const PropertyList& GetProperties() const { return properties_; }
    // How often each state change happened, for callers that check what an effect did.
    int GetStartCount() const { return starts_; }
    int GetStopCount() const { return stops_; }
    int GetResetCount() const { return resets_; }

    void Update(float dt) override;

    ParticleSystem() = default;

private:
    bool Load(const std::string& plistFile);

    PropertyList properties_;
    std::string textureFile_;
    int totalParticles_ = 0;
    float duration_ = kDurationInfinity;
    float elapsed_ = 0;
    bool active_ = false;
    int starts_ = 0;
    int stops_ = 0;
    int resets_ = 0;
};

}  // namespace engine
