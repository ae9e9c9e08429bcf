/*
 * Gives the screen tests their start: it writes the configuration, switches the game on at a
 * chosen scene and lets the virtual time run until the screen can be used. What the game opens
 * outside itself is read back from the captured console.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/flags.h"
#include "core/global_data.h"
#include "platform/files.h"
#include "support/shipped_game.h"

// The whole game, started at one of its screens.
class ScreenTest : public ShippedGame {
protected:
    void boot(app::Options options = {}, const nlohmann::json& config = nlohmann::json::object()) {
        options.configFile = platform::files::dataPath("config.json");
        // The file must be in place before the game is switched on, or the test's settings would
        // come too late.
        ASSERT_TRUE(platform::files::replace(options.configFile, config.dump()));
        switchOn(options);
    }

    // Returns as the fade from the loading screen ends.
    void open(const std::string& name, const nlohmann::json& config = nlohmann::json::object()) {
        boot({.scene = name}, config);
        game().wait(2.2);
    }

    void goTo(const std::string& name) {
        // Jumps without a fade; the short wait lets the new scene start.
        engine::loadScene(name);
        game().wait(0.1);
    }

    void closeAd() { press({"AdClose"}); }

    std::vector<std::string> openedUrls() const {
        // Relies on each opened address being logged with this prefix; clearing the console
        // forgets them too.
        constexpr std::string_view prefix = "open: ";
        std::vector<std::string> urls;
        for (const auto& message : console.messages()) {
            if (message.text.starts_with(prefix)) urls.push_back(message.text.substr(prefix.size()));
        }
        return urls;
    }
};
