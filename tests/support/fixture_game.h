#pragma once

#include <gmock/gmock.h>

#include "core/content_tables.h"
#include "core/flags.h"
#include "core/global_data.h"
#include "engine/inspect.h"
#include "play/inventory.h"
#include "play/item_bar.h"
#include "scene/detail_layer.h"
#include "support/fixture_content.h"
#include "support/shipped_game.h"

// The game scene, played by touch on rows that the test gives. The first main view has the spot "00door".
class FixtureGame : public ShippedGame {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override {
        launchInto("4_Game");
        // The fixture's views have no pictures, and most of the real ones no spots here.
        platform::console::setPrintedLevel(platform::console::Level::Error);
    }

    // `detail` lists rows of that table; `others` lists more members of a room's file.
    void useRows(const std::string& detail, const std::string& others = R"("get_item": [])") {
        content::Sources rows = readFixture({
            {"content/rooms/fixture.json", R"({"detail": [)" + detail + "], " + others + "}"},
            {"assets/fixture/spots.json", R"({
                "00": {"00door": [0, 300, 300, 600], "00L": [400, 300, 700, 600]},
                "third": {"a": [0, 200, 250, 750], "b": [250, 200, 500, 750], "c": [500, 200, 750, 750]},
                "140lamp": {"140lampSet1": [0, 0, 200, 200], "140lampSet2": [200, 0, 400, 200],
                            "140lampSwitch": [400, 0, 600, 200]}})"},
        });
        for (const ContentTable* table : {&LocalizeTable, &SolutionTable, &HintTable}) {
            rows.tables[table->name] = shipped_.tables[table->name];
        }
        openFixture(rows);
        reenter();
    }

    // Opens a scripted view, by way of a door that leads to it.
    void visit(const std::string& tag, const std::string& moreRows = R"({"key": "unused"})") {
        useRows(R"({"key": "00door", "a": "whole", "key_a": ")" + tag + R"("}, )" + moreRows);
        press({"00door", "btnDetail_" + tag});
    }

    void reenter() {
        engine::loadScene("4_Game");
        game().wait(0.1);
    }

    // The last one ends up first in the bar.
    static void give(const Names& items) {
        for (const std::string& item : items) KQ_GaData::AddItemToItemList(item);
        KQ_4Ga_Item::updatePartsIcons();
    }

    static Names items() { return KQ_GaData::LoadItemList(); }
    static std::string picture() {
        return KQ_4Ga_Detail::currentLayer() ? KQ_4Ga_Detail::currentPicture() : "";
    }

    // The close-up's hot spots that a finger can reach, by tag.
    static Names spots() {
        constexpr std::string_view kPrefix = "btnDetail_";
        Names tags;
        for (const auto& target : engine::reachableTargets()) {
            if (target.name.starts_with(kPrefix)) tags.push_back(target.name.substr(kPrefix.size()));
        }
        return tags;
    }

    // What the message box says a moment after the tap; empty when it does not show.
    std::string messageAfter(const std::string& target, double delay = 0.2) {
        game().tap(target);
        game().wait(delay);
        std::string text = game().text("DialogText").value_or("");
        game().settle();
        return text;
    }

private:
    content::Sources shipped_ =
        content::readSources(platform::files::contentPath(), platform::files::assetPath());
};
