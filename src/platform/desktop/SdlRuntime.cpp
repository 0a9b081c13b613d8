#include "platform/desktop/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

#include "platform/engine/Log.h"

namespace desktop {

SdlRuntime::~SdlRuntime() {
    if (ttf_) {
        TTF_Quit();
    }
    if (image_) {
        IMG_Quit();
    }
    if (sdl_) {
        SDL_Quit();
    }
}

bool SdlRuntime::Start(Video video) {
    // The application reads touches itself: SDL must not turn them into mouse clicks or back, or a
    // finger would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Frames are finished pictures in memory: the window shows them by a plain copy, without SDL
    // setting up a GPU context behind the window for that copy.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        engine::Log("SdlRuntime::Start - SDL cannot start: %s", SDL_GetError());
        return false;
    }
    sdl_ = true;
    if (video == Video::Wanted) {
        video_ = StartVideo();
    }
    // PNG and JPEG are the formats of the resources; IMG_Load finds the format itself.
    const int formats = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(formats) & formats) != formats) {
        engine::Log("SdlRuntime::Start - SDL_image lacks PNG or JPEG support: %s", IMG_GetError());
    }
    image_ = true;
    if (TTF_Init() != 0) {
        engine::Log("SdlRuntime::Start - SDL_ttf cannot start: %s", TTF_GetError());
        return false;
    }
    ttf_ = true;
    return true;
}

bool SdlRuntime::StartVideo() {
    // Without a display named, SDL would probe Wayland and KMS and print their complaints before giving
    // up; an explicit SDL_VIDEODRIVER is still honoured.
    auto unset = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value == nullptr || value[0] == '\0';
    };
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
        engine::Log("SdlRuntime::Start - no display; drawing off-screen");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log("SdlRuntime::Start - no display (%s); drawing off-screen", SDL_GetError());
        return false;
    }
    // SDL_VIDEODRIVER=dummy or offscreen opens "windows" nobody can see: treat them as no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) {
        engine::Log("SdlRuntime::Start - video driver %s shows nothing; drawing off-screen",
                    driver ? driver : "(none)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace desktop
