#pragma once
// A node that plays a particle effect from an effect file. Adding it to a parent is the caller's.

#include <string>

#include "ui/CNode.h"

class CParticle : public CNode {
public:
    // The effect of `file`, stopped, with its emitter running `duration` seconds once started.
    void Create(const std::string& file, float duration, float scale);
    void StartEffect();
    // Stops emitting; particles already out finish their lives.
    void StopEffect();
    // Restarts the system from the beginning.
    void Reset();
    // Starts emitting, like StartEffect; the value is not used.
    void SetDuration(float duration);
};
