#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend/preparation.h"

namespace platform::backend {

// The desktop window and its renderer.
class Window {
public:
    Window(const std::string& title, std::optional<Vec2> size);

    Vec2 pixelSize() const;
    // Above 1 on a high-density display, whose pointer positions are coarser than its pixels.
    float pixelsPerPoint() const;
    void setIcon(const Image& icon);
    void draw(const Frame& frame);
    // The graphics device lost what was uploaded to it.
    void forgetTextures() { uploads_ = {}; }

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };
    using Upload = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    Upload upload(const Image& image) const;
    void drawAccelerated(const Sprite& sprite);

    VideoSystem videoSystem_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr, SDL_DestroyRenderer};
    PerTexture<Upload> uploads_;
    bool accelerated_ = false;
};

// The open window, or null.
Window* window();
// Draws the last frame again, because the window has lost its contents.
void repaint();

}  // namespace platform::backend
