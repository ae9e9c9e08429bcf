/*
 * Gives tests an engine that runs without a window: they write content, open a scene, step frames,
 * send input and read pixels back. open() must come before anything that steps or draws, since it
 * creates the engine. Input goes in at world positions, which are turned into screen positions,
 * and is followed by a step that handles it.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "engine/inspect.h"
#include "engine/loop.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/screen.h"

// An engine over content that the test writes, on a screen with one pixel for each unit.
class Stage : public testing::Test {
protected:
    using Kind = platform::InputEvent::Kind;

    static void write(const std::string& name, std::string_view bytes) {
        const std::string path = platform::files::dataPath(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // A failed ASSERT leaves only this function; the test itself goes on.
        ASSERT_TRUE(platform::files::replace(path, bytes));
    }

    // Loads a scene whose canvas has these children.
    void open(const std::string& children = "") {
        write("content/scenes/main.json",
              R"([{"name": "Canvas", "Canvas": {}, "children": [)" + children + "]}]");
        engine_.reset();
        engine_.emplace(platform::files::dataPath("content"), platform::files::dataPath("assets"));
        engine::loadScene("main");
        // The load is only a request until a frame is stepped.
        frames(1);
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::step();
    }

    static void send(platform::InputEvent event) {
        platform::input::push(std::move(event));
        frames(1);
    }

    static void finger(Kind kind, engine::Vec2 world) { send({kind, engine::worldToScreen(world)}); }

    static void tap(engine::Vec2 world) {
        finger(Kind::PointerDown, world);
        finger(Kind::PointerUp, world);
    }

    static void drag(engine::Vec2 from, engine::Vec2 to) {
        finger(Kind::PointerDown, from);
        finger(Kind::PointerMove, to);
        // The finger rests for one frame, so the release does not follow straight on the move.
        frames(1);
        finger(Kind::PointerUp, to);
    }

    // 0xRRGGBB.
    static std::uint32_t colorAt(engine::Vec2 world) {
        // The position is cut down to a whole pixel, and the mask drops alpha. The point must lie
        // on the screen.
        const engine::Vec2 pixel = engine::worldToScreen(world);
        return platform::screen::capture(engine::buildFrame())
                   .at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) &
               0xFFFFFFU;
    }

private:
    // Empty until open(), so that a test can write its files first.
    std::optional<engine::Engine> engine_;
};
