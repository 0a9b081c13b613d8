#pragma once
// What the Director draws through. The engine core draws nothing itself: the desktop build attaches an
// SDL2 renderer; tests and the headless build attach none (or a recording one).
//
// A renderer walks the scene with SceneWalker (SceneWalker.h), which hands it every visible node in draw
// order with its world transform, displayed opacity and colour, and brackets clipping.

#include <string>

namespace engine {

class Scene;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws one frame of `scene`.
    virtual void DrawScene(Scene& scene) = 0;
    // Writes the last drawn frame to a PNG file at `path`; false when nothing was drawn or writing failed.
    virtual bool CaptureLastFrame(const std::string& path) = 0;
};

}  // namespace engine
