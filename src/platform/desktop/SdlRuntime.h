#pragma once
// SDL and its picture and font libraries, started once for the run and stopped in reverse order.
//
// The off-screen mode needs no video driver at all: frames are drawn by SDL's software renderer into a
// plain surface, so only the event queue is started. A window needs the video subsystem; when no
// display can be opened, Start reports it and the host falls back to off-screen drawing.

namespace desktop {

class SdlRuntime {
public:
    enum class Video { Wanted, NotWanted };

    SdlRuntime() = default;
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // Starts SDL's events (and video when wanted and a display answers), SDL_image and SDL_ttf. False,
    // with the reason logged, when the libraries cannot start; a missing display is not a failure:
    // HasVideo() then says false.
    bool Start(Video video);
    // True when a window can be opened: the video subsystem runs on a real (not dummy) driver.
    bool HasVideo() const { return video_; }

private:
    bool StartVideo();

    bool sdl_ = false;
    bool image_ = false;
    bool ttf_ = false;
    bool video_ = false;
};

}  // namespace desktop
