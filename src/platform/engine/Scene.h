#pragma once
// The root of what the Director runs: a node the size of the window, anchored at its bottom-left.

#include "platform/engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static RefPtr<Scene> Create();
    Scene();
};

}  // namespace engine
