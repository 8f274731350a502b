#pragma once

#include <memory>
#include <string>

#include "engine/services/Screen.h"

struct SDL_Window;

namespace qh {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  ///< Draws the same pixels without any display.
};

/// A window whose OpenGL ES 3.0 context is current for as long as it lives.
class Window {
public:
    /// Throws when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings);

    /// Its size now, in real pixels whatever the display's scale.
    Screen Measure() const;
    /// The size in the units that the mouse is reported in.
    Vec2 SizeInPoints() const;
    void Present() const;
    void SetCursorLocked(bool locked);

private:
    /// The window system, from start to shutdown.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle;
    std::unique_ptr<void, void (*)(void*)> context;
    int graphicsMegabytes = 0;
    bool cursorLocked = false;
};

}  // namespace qh
