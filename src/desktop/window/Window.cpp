/*
 * Opens a window with an OpenGL ES 3.0 context, on the desktop or offscreen, then measures it,
 * presents its frames and holds the cursor. Video system, window and context are members in that
 * order, since each needs the one before, and they are taken down in reverse. The constructor
 * throws when one of them cannot be had.
 */
#include "desktop/window/Window.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

namespace qh {
namespace {

constexpr const char* kTitle = "Quillhaven";
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;
constexpr int kColorBits = 8;
constexpr int kDepthBits = 24;
/// OpenGL ES cannot be asked, and every graphics chip that a desktop runs it on has at least this much.
constexpr int kAssumedGraphicsMegabytes = 1024;

bool IsSoftwareRasteriser() {
    constexpr std::array<std::string_view, 4> kNames{"llvmpipe", "softpipe", "swrast", "Software"};
    // Needs a current context, without which `glGetString` gives null.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(kNames,
                               [renderer](std::string_view name) { return renderer.find(name) != renderer.npos; });
}

bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

/// The graphics driver leaks its tables when it is unloaded, and is slow to load again for the next window.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, std::size_t /*size*/, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names) {
        // Loads nothing new: it finds what is already in memory and marks it to stay there. This
        // waits until the walk above is over, so the list of libraries is not touched during it.
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

SDL_Window* CreateWindow(const WindowSettings& settings) {
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

    // High DPI lets the window have more pixels than points, which is why `Measure` and
    // `SizeInPoints` ask SDL for different sizes.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                            flags);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        // Only this priority wins over a driver that is named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves Ctrl+C to end the process, where SDL would turn it into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The mouse is a finger of its own; SDL must not make one out of the other as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL holds the screen saver off by default; this leaves it on until `SetKeepAwake` asks
    // otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    // Left to itself SDL falls back on drawing offscreen, and the game would run unseen.
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // SDL has to be started before `HasDisplay` can ask for its driver. A driver that was chosen
    // by hint or environment is accepted even if it shows nothing.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !(driverWasChosen || HasDisplay())) {
        // The destructor does not run when the constructor throws.
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on. Start the game from a graphical session.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowSettings& settings)
    : video(settings.offscreen),
      handle(CreateWindow(settings), SDL_DestroyWindow),
      context(handle ? SDL_GL_CreateContext(handle.get()) : nullptr, SDL_GL_DeleteContext) {
    // Without a window the context is null too, so one test covers both failures.
    if (!context) {
        throw std::runtime_error(
            fmt::format("The game needs OpenGL ES 3.0, which the graphics driver does not offer: {}", SDL_GetError()));
    }
    KeepLibrariesLoaded();
    if (!settings.offscreen) {
        SDL_SetWindowMinimumSize(handle.get(), kMinWidth, kMinHeight);
        SDL_GL_SetSwapInterval(1);
        // SDL may start text input along with the video system, and an input method could then
        // keep keys from the game.
        SDL_StopTextInput();
    }
    graphicsMegabytes = IsSoftwareRasteriser() ? 0 : kAssumedGraphicsMegabytes;
}

Screen Window::Measure() const {
    Screen screen{.hasGraphics = true, .graphicsMegabytes = graphicsMegabytes};
    SDL_GL_GetDrawableSize(handle.get(), &screen.width, &screen.height);
    // Keeps the size from ever being zero.
    screen.width = std::max(screen.width, 1);
    screen.height = std::max(screen.height, 1);
    return screen;
}

Vec2 Window::SizeInPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle.get(), &width, &height);
    // `TranslateInput` divides mouse positions by this, so neither side may be zero.
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::Present() const {
    SDL_GL_SwapWindow(handle.get());
}

void Window::SetCursorLocked(bool locked) {
    // Asked for after each frame, but SDL is only called on a change.
    if (locked != cursorLocked) {
        cursorLocked = locked;
        SDL_SetWindowMouseGrab(handle.get(), locked ? SDL_TRUE : SDL_FALSE);
        SDL_ShowCursor(locked ? SDL_DISABLE : SDL_ENABLE);
    }
}

}  // namespace qh
