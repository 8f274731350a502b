/*
 * Runs the game in a real window until it is closed. Each round of `Run` waits until a frame is
 * due, passes all pending events to `Handle`, then ticks the engine and presents the picture.
 * `Handle` feeds the input and sets the flags that steer the loop: one ends it, one pauses the
 * game and one asks for a single redraw during the pause.
 */
#include "desktop/window/WindowPlatform.h"

#include <random>
#include <utility>

#include <SDL_events.h>

#include "desktop/services/Notice.h"
#include "desktop/window/FramePacer.h"
#include "desktop/window/InputTranslation.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace qh {

WindowPlatform::WindowPlatform(std::string folder, const WindowSettings& settings)
    : LocalPlatform(std::move(folder), std::random_device()(), SoundOutput::Speakers), window(settings) {
    // Events are handled before the first frame measures the window, and touches are scaled by
    // this size.
    screen = window.Measure();
}

void WindowPlatform::Run(Engine& engine) {
    FramePacer pacer;
    while (!closeRequested) {
        const float seconds = pacer.WaitForFrame(device.FrameRate());
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Handle(event);
        }
        // Comes after the events, so a change of focus already counts for this round's frame.
        engine.SetPaused(inBackground);
        if (!inBackground) {
            RunFrame(engine, seconds);
        } else if (needsRedraw) {
            // Zero seconds: the picture is drawn afresh for a new size or an uncovered window, but
            // no time passes in the game.
            RunFrame(engine, 0);
        }
    }
    engine.Quit();
}

void WindowPlatform::RunFrame(Engine& engine, float seconds) {
    screen = window.Measure();
    screen.drawsThisFrame = true;
    engine.Tick(seconds);
    // After the frame, by which the game has read its texts: a notice from the launch then speaks her language.
    for (const PlayerNotice& notice : device.TakeNotices()) {
        ShowNotice(notice);
    }
    window.SetCursorLocked(Input::CursorLocked());
    window.Present();
    needsRedraw = false;
}

void WindowPlatform::Handle(const SDL_Event& event) {
    std::optional<InputEvent> input = gamepad.Handle(event);
    if (!input) {
        input = TranslateInput(event, window.SizeInPoints(), screen.Size());
    }
    // In the background nothing reads the queue, and a hovering mouse would fill it.
    if (input && !(inBackground && input->kind == InputEvent::Kind::FingerMove)) {
        // `inBackground` is still as it was before this event, since it changes only below. The
        // loss of focus and the click that brings the game back are no moves, so both get through.
        Input::Feed(*input);
    }

    if (event.type == SDL_QUIT) {
        // The current round is still finished, frame included, before the loop ends.
        closeRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                inBackground = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                inBackground = false;
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                needsRedraw = true;
                break;
            default:
                break;
        }
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
        // Without a window manager, nobody hands the focus back.
        inBackground = false;
    }
}

}  // namespace qh
