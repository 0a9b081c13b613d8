/*
 * Wraps the engine's particle system in a toolkit node. Create loads the effect and holds it
 * stopped; the other methods find it again by casting the engine node, so they do nothing on an
 * empty node.
 */
#include "ui/CParticle.h"

#include "platform/engine/ParticleSystem.h"

namespace {

engine::ParticleSystem* SystemOf(engine::Node* node) {
    return dynamic_cast<engine::ParticleSystem*>(node);
}

}  // namespace

void CParticle::Create(const std::string& file, float duration, float scale) {
    engine::RefPtr<engine::ParticleSystem> system = engine::ParticleSystem::Create(file);
    if (!system) {
        // A file that gives no system leaves a plain node, without the scale.
        CNode::Create();
        return;
    }
    system->StopSystem();
    system->SetDuration(duration);
    SetEngineNode(system);
    SetScale(scale);
}

void CParticle::StartEffect() {
    if (engine::ParticleSystem* system = SystemOf(GetEngineNode())) {
        system->StartSystem();
    }
}

void CParticle::StopEffect() {
    if (engine::ParticleSystem* system = SystemOf(GetEngineNode())) {
        system->StopSystem();
    }
}

void CParticle::Reset() {
    if (engine::ParticleSystem* system = SystemOf(GetEngineNode())) {
        system->ResetSystem();
    }
}

void CParticle::SetDuration(float /*duration*/) {
    StartEffect();
}
