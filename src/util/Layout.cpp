/*
 * Cuts the window size to whole pixels, then scales from the cut width: 1280 gives about 0.667.
 */
#include "util/Layout.h"

namespace c {

int WINDOW_WIDTH = 0;
int WINDOW_HEIGHT = 0;
float GUI_SCALE = 0.0f;

void SetWindowSize(float width, float height) {
    WINDOW_WIDTH = static_cast<int>(width);
    WINDOW_HEIGHT = static_cast<int>(height);
    GUI_SCALE = static_cast<float>(WINDOW_WIDTH / DESIGN_WIDTH);
}

}  // namespace c
