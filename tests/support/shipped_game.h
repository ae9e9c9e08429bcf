#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/scenes.h"
#include "support/console_capture.h"

// A test of the whole game, with its real content, played by touch.
class ShippedGame : public testing::Test {
protected:
    // Returns with the loading screen up.
    void switchOn(const app::Options& options) {
        platform::console::setPrintedLevel(platform::console::Level::Warning);
        driver_.emplace(options);
    }
    void launch(const app::Options& options) {
        switchOn(options);
        game().settle();
    }
    void launchInto(const std::string& scene) { launch({.scene = scene}); }
    drive::Driver& game() { return driver_.value(); }

    // Taps each in turn, and lets what it starts come to an end.
    void press(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            game().tap(name);
            game().settle();
        }
    }

    static std::string scene() { return engine::activeScene(); }

    ConsoleCapture console;

private:
    std::optional<drive::Driver> driver_;
};
