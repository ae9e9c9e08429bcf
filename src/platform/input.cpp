/*
 * Translates SDL's events into InputEvents. poll() first empties `pushed`, then reads SDL until an
 * event means something to the game. waitUntil() sleeps on SDL's queue and puts the event that
 * woke it into `pushed`, so that the next poll() can return it. Some events are dealt with during
 * translation and yield nothing, such as the reset of the render device.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

#include "platform/backend/window.h"
#include "platform/clock.h"

// SDL reports the first finger as the left mouse button, so reading only the mouse hears each touch once.
namespace platform::input {
namespace {

using Kind = InputEvent::Kind;

std::deque<InputEvent> pushed;
// The last state reported, so that only a change of it makes an event.
bool minimised = false;

// SDL's mouse positions are in window points, not pixels. The window must exist; poll() and
// waitUntil() check that before they translate.
Vec2 inPixels(int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * backend::window()->pixelsPerPoint();
}

// Takes over a text that SDL allocated.
std::string adopted(char* text) {
    // The text is freed on return, after it has been copied into the string.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

std::optional<InputEvent> fromKey(const SDL_Keysym& pressed) {
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_ESCAPE, Key::Escape},
    };
    // While no text is being entered, V gives nothing, as it is not in the table.
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) && SDL_IsTextInputActive()) {
        return InputEvent{.kind = Kind::Text, .text = adopted(SDL_GetClipboardText())};
    }
    const auto found = keys.find(pressed.sym);
    if (found == keys.end()) return std::nullopt;
    return InputEvent{.kind = Kind::KeyPress, .key = found->second};
}

std::optional<InputEvent> fromWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED) backend::repaint();
    // MINIMIZED gives Paused once, and the next RESTORED or MAXIMIZED gives Resumed. The test
    // below reaches its exchange only for these, so other window events leave `minimised` as it
    // was.
    const bool hides = event.event == SDL_WINDOWEVENT_MINIMIZED;
    const bool shows = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    // Leaving the maximised state is reported as "restored" too, and that is no return from the background.
    if ((!hides && !shows) || std::exchange(minimised, hides) == hides) return std::nullopt;
    return InputEvent{hides ? Kind::Paused : Kind::Resumed};
}

std::optional<InputEvent> translated(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                              inPixels(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return InputEvent{Kind::PointerMove, inPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return InputEvent{Kind::Wheel, inPixels(event.wheel.mouseX, event.wheel.mouseY),
                              event.wheel.preciseY};
        case SDL_TEXTINPUT:
            return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_TEXTEDITING:
            return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
        case SDL_TEXTEDITING_EXT:
            // Unlike the plain editing event, which holds its text in a fixed array, this one
            // carries an allocated string that the receiver must free.
            return InputEvent{.kind = Kind::Composition, .text = adopted(event.editExt.text)};
        case SDL_KEYDOWN:
            return fromKey(event.key.keysym);
        case SDL_WINDOWEVENT:
            return fromWindow(event.window);
        case SDL_RENDER_DEVICE_RESET:
            // A reset device has lost its textures, so they must be forgotten before anything is
            // painted again.
            backend::window()->forgetTextures();
            backend::repaint();
            return std::nullopt;
        case SDL_QUIT:
            return InputEvent{Kind::Quit};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> poll() {
    if (!pushed.empty()) {
        InputEvent event = std::move(pushed.front());
        pushed.pop_front();
        return event;
    }
    for (SDL_Event event; backend::window() && SDL_PollEvent(&event);) {
        if (auto ours = translated(event)) return ours;
    }
    return std::nullopt;
}

void push(InputEvent event) {
    pushed.push_back(std::move(event));
}

void waitUntil(double moment) {
    // An event already waiting must reach poll() without a sleep.
    if (!pushed.empty()) return;
    if (!backend::window() || clock::isVirtual()) {
        clock::sleepUntil(moment);
        return;
    }
    // Events that mean nothing to the game, such as the mouse passing over, go on waiting.
    for (;;) {
        // Worked out anew each time, as an ignored event has used up part of the wait.
        const double left = moment - clock::now();
        if (left <= 0) return;
        SDL_Event event;
        // Rounded up, so that the wait does not end early: 15.4 ms becomes 16, where 15 would wake
        // before `moment`.
        const int milliseconds = std::max(1, static_cast<int>(std::ceil(left * 1000)));
        if (!SDL_WaitEventTimeout(&event, milliseconds)) return;
        if (auto ours = translated(event)) {
            pushed.push_back(std::move(*ours));
            return;
        }
    }
}

void beginText(const Rect& caret) {
    if (!backend::window()) return;
    const auto points = [](float pixels) {
        return static_cast<int>(pixels / backend::window()->pixelsPerPoint());
    };
    const SDL_Rect area{points(caret.x), points(caret.y), points(caret.width), points(caret.height)};
    SDL_SetTextInputRect(&area);
    // Called again while text is being entered, this only moves the rectangle.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void endText() {
    if (backend::window()) SDL_StopTextInput();
}

}  // namespace platform::input
