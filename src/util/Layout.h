#pragma once
// Layout globals: the real window size and the layout scale. Every size and position of the interface
// is a design value for a screen 1920 pixels wide, multiplied by c::GUI_SCALE at the call site.
// The root layer sets them once at start-up; everything else only reads them.

namespace c {

// Width of the design screen every layout value is written for.
constexpr double DESIGN_WIDTH = 1920.0;

extern int WINDOW_WIDTH;   // window width in pixels, truncated
extern int WINDOW_HEIGHT;  // window height in pixels, truncated
extern float GUI_SCALE;    // WINDOW_WIDTH / 1920, computed in double precision

// Sets the three globals from the engine's window size.
void SetWindowSize(float width, float height);

// A design value in pixels: v times the layout scale, truncated.
inline int Scaled(double v) {
    return static_cast<int>(v * GUI_SCALE);
}

}  // namespace c
