/*
 * Opens an SDL window and shows frames in it. With a renderer that accepts the premultiplied blend
 * mode, each prepared sprite is drawn as two triangles, and its texture is uploaded once and kept
 * until the image is gone. Otherwise the whole frame is painted in software and uploaded as a
 * single picture. The window is sized in points but drawn in pixels, and the two differ on dense
 * displays.
 */
#include "platform/backend/window.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/backend/software_painter.h"
#include "platform/error.h"

namespace platform::backend {
namespace {

constexpr float tallPhone = 750.0F / 1622;
constexpr float shortPhone = 750.0F / 1334;
constexpr float comfortableWidth = 520;
constexpr float shareOfDisplay = 0.92F;  // Leaves room for the title bar.
constexpr Vec2 smallestWindow{180, 320};
constexpr int bytesPerPixel = 4;

// A low display gets the shape of a short phone, so that the pictures stay as large as they can.
Vec2 sizeFittingDisplay() {
    // These bounds stand if SDL cannot tell the real ones.
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float height =
        std::min(static_cast<float>(usable.h) * shareOfDisplay, static_cast<float>(usable.w) / tallPhone);
    // A usable area of 1280 by 720 gives a height of about 662. The width may then be 306 to 372,
    // so the preferred 520 is cut to 372.
    return {std::clamp(comfortableWidth, height * tallPhone, height * shortPhone), height};
}

SDL_BlendMode blendMode(bool additive) {
    // Colours arrive already multiplied by alpha, so the source factor is one in both modes.
    // Adding keeps all of what lies beneath, while normal drawing keeps the share that the alpha
    // leaves.
    const SDL_BlendFactor kept = additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      kept, SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(Color color) {
    // Channels must lie within 0 to 1, as prepared() leaves them. Red at half alpha becomes 128,
    // 0, 0, 128.
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(value * SDL_ALPHA_OPAQUE)); };
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

SDL_Vertex vertexOf(const Sprite& sprite, Vec2 corner) {
    const Vec2 position = sprite.placement.apply(corner);
    const Vec2 texel = placementOf(sprite.source).apply(corner);
    const Vec2 size = sprite.texture ? sprite.texture->size() : Vec2{1, 1};
    // The same corner of the unit square is placed on the screen and in the source. SDL wants
    // texture coordinates as fractions: texel 96 of a 256 wide texture is 0.375.
    return {{position.x, position.y}, premultiplied(sprite.tint), {texel.x / size.x, texel.y / size.y}};
}

[[noreturn]] void failToOpen(const char* reason) {
    throw Error(fmt::format("cannot open a window: {}", reason));
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    // SDL reads this when a texture is created, so it must be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen(SDL_GetError());
    // Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // A constructor that throws gets no destructor call, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        failToOpen("there is no display (latchkey-drive plays without one)");
    }
}

Window::Window(const std::string& title, std::optional<Vec2> size) {
    const Vec2 points = size.value_or(sizeFittingDisplay());
    // Stays hidden until the renderer is ready, so a failure on the way shows no empty window.
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(points.x), static_cast<int>(points.y),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) failToOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), smallestWindow.x, smallestWindow.y);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) failToOpen(SDL_GetError());
    // SDL's own software renderer has neither this blend mode nor smooth rotation.
    accelerated_ = SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(false)) == 0;
    SDL_ShowWindow(window_.get());
    SDL_StopTextInput();
}

Vec2 Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // At least one pixel each way, so that later divisions and images never meet a zero size.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Window::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // A window 800 points wide with 1600 pixels gives 2.
    return pixelSize().x / static_cast<float>(std::max(width, 1));
}

void Window::setIcon(const Image& icon) {
    // The surface only borrows its pixels and needs them writable, so this copy must outlive it.
    // SDL keeps its own copy of the icon.
    std::vector<std::uint32_t> pixels = icon.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width, icon.height, 32, icon.width * bytesPerPixel, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::draw(const Frame& frame) {
    SDL_Renderer* renderer = renderer_.get();
    uploads_.sweep();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    if (accelerated_) {
        // The sprites must come from prepared(): the drawing relies on its clips, clamped tints
        // and explicit sources.
        for (const Sprite& sprite : prepared(frame, pixelSize())) drawAccelerated(sprite);
    } else {
        // The texture lasts until the end of this statement, just long enough to be copied.
        SDL_RenderCopy(renderer, upload(paintInSoftware(frame, pixelSize())).get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
}

Window::Upload Window::upload(const Image& image) const {
    Upload texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height),
                   SDL_DestroyTexture);
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * bytesPerPixel);
    return texture;
}

void Window::drawAccelerated(const Sprite& sprite) {
    SDL_Texture* texture = nullptr;
    if (sprite.texture) {
        texture = uploads_.get(sprite.texture, [&] { return upload(*sprite.texture); }).get();
        // A failed upload stays in the cache as null, so the sprite is skipped.
        if (!texture) return;
        // Set for every sprite, since one texture may be drawn in both modes. Plain colours take
        // their mode from the renderer instead.
        SDL_SetTextureBlendMode(texture, blendMode(sprite.additive));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(sprite.additive));
    }
    const Rect area = sprite.clip.value_or(Rect{});
    // The clip already lies on whole pixels, so the casts lose nothing.
    const SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                        static_cast<int>(area.height)};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    const std::array corners{vertexOf(sprite, {0, 0}), vertexOf(sprite, {1, 0}), vertexOf(sprite, {1, 1}),
                             vertexOf(sprite, {0, 1})};
    // The corners run round the square, and the two triangles share the diagonal from corner 0 to
    // corner 2.
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), triangles.data(),
                       triangles.size());
}

}  // namespace platform::backend
