// The content check: it reports in one run everything that the rooms, hints and texts lack.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/explorer.h"
#include "core/content.h"
#include "core/content_tables.h"
#include "core/log.h"
#include "engine/assets.h"
#include "platform/files.h"
#include "platform/json.h"
#include "scene/detail_view.h"

namespace {

namespace files = platform::files;
using Problems = std::set<std::string>;

// The views that still look as they did before their lock opened. Each is a fault to mend in its pictures
// or rows; once it is mended, its line goes, and the check fails until it has.
const std::set<std::string> kStillUnchanged = {
    "room0: 00 looks the same once 00doorOpen is set",
    "room0: 00L looks the same once 00gateOpen is set",
    "room0: 00L looks the same once 00shelfOpen is set",
    "room0: 00door looks the same once 00doorOpen is set",
    "room0: 00gate looks the same once 00gateOpen is set",
    "room0: 00sBox looks the same once 00sBoxOpen is set",
    "room0: 00shelf looks the same once 00shelfOpen is set",
    "room0: 00shelfOpen looks the same once 00sBoxOpen is set",
    "room0: 00shelfOpenRe looks the same once 00sBoxOpen is set",
    "room0: 01 looks the same once 01doorOpen is set",
    "room0: 01 looks the same once 01eqOpen is set",
    "room0: 01 looks the same once 01shelfOpen is set",
    "room0: 01door looks the same once 01doorOpen is set",
    "room0: 01eq looks the same once 01eqOpen is set",
    "room0: 01sBox looks the same once 01sBoxOpen is set",
    "room0: 01sLid looks the same once 01sLidOpen is set",
    "room0: 01shelf looks the same once 01shelfOpen is set",
    "room0: 01shelfOpen looks the same once 01sBoxOpen is set",
    "room0: 01shelfOpen looks the same once 01sLidOpen is set",
    "room0: 01shelfOpenRe looks the same once 01sBoxOpen is set",
    "room0: 01shelfOpenRe looks the same once 01sLidOpen is set",
    "room0: 03bbq looks the same once 03bbqOpenBurn is set",
    "room0: 03bbqEq looks the same once 03bbqOpenBurn is set",
    "room0: 03box looks the same once 03boxOpen is set",
    "room0: 03lBox looks the same once 03lBoxOpen is set",
    "room0: 03lidOpen looks the same once 03lBoxOpen is set",
    "room0: 03lidOpenRe looks the same once 03lBoxOpen is set",
    "room0: 03table looks the same once 03boxOpen is set",
    "room10: 100 looks the same once 100doorOpen is set",
    "room10: 100 looks the same once 100shelfOpen is set",
    "room10: 100door looks the same once 100doorOpen is set",
    "room10: 100shBox looks the same once 100shBoxOpen is set",
    "room10: 100shelf looks the same once 100shelfOpen is set",
    "room10: 100shelfOpen looks the same once 100shBoxOpen is set",
    "room10: 100shelfOpenRe looks the same once 100shBoxOpen is set",
    "room10: 101 looks the same once 101doorOpen is set",
    "room10: 101 looks the same once 101lidOpen is set",
    "room10: 101box looks the same once 101boxOpen is set",
    "room10: 101door looks the same once 101doorOpen is set",
    "room10: 101fence looks the same once 101boxOpen is set",
    "room10: 101liEq looks the same once 101liEqOpen is set",
    "room10: 101lid looks the same once 101lidOpen is set",
    "room10: 101lidOpen looks the same once 101liEqOpen is set",
    "room10: 101lidOpenRe looks the same once 101liEqOpen is set",
    "room12: 120 looks the same once 120BoLOpen is set",
    "room12: 120 looks the same once 120boxOpen is set",
    "room12: 120 looks the same once 120drwOpen is set",
    "room12: 120BoL looks the same once 120BoLOpen is set",
    "room12: 120box looks the same once 120boxOpen is set",
    "room12: 120drw looks the same once 120drwOpen is set",
    "room12: 121 looks the same once 121boxOpen is set",
    "room12: 121 looks the same once 121doorOpen is set",
    "room12: 121 looks the same once 121drwOpen is set",
    "room12: 121 looks the same once 121shelfOpen is set",
    "room12: 121box looks the same once 121boxOpen is set",
    "room12: 121door looks the same once 121doorOpen is set",
    "room12: 121drw looks the same once 121drwOpen is set",
    "room12: 121shBox looks the same once 121shBoxOpen is set",
    "room12: 121shelf looks the same once 121shelfOpen is set",
    "room12: 121shelfOpen looks the same once 121shBoxOpen is set",
    "room12: 121shelfOpen1 looks the same once 121shBoxOpen is set",
    "room12: 121shelfOpenRe looks the same once 121shBoxOpen is set",
    "room14: 140 looks the same once 140caseOpen is set",
    "room14: 140 looks the same once 140drwOpen is set",
    "room14: 140case looks the same once 140caseOpen is set",
    "room14: 140drw looks the same once 140drwOpen is set",
    "room14: 141 looks the same once 141drLOpen is set",
    "room14: 141drL looks the same once 141drLOpen is set",
    "room16: 160 looks the same once 160boxOpen is set",
    "room16: 160 looks the same once 160drwOpen is set",
    "room16: 160box looks the same once 160boxOpen is set",
    "room16: 160drw looks the same once 160drwOpen is set",
    "room16: 161 looks the same once 161doorOpen is set",
    "room16: 161 looks the same once 161drwOpen is set",
    "room16: 161door looks the same once 161doorOpen is set",
    "room16: 161drw looks the same once 161drwOpen is set",
    "room2: 20 looks the same once 20boxOpen is set",
    "room2: 20 looks the same once 20shelfOpen is set",
    "room2: 20bar looks the same once 20refOpen is set",
    "room2: 20box looks the same once 20boxOpen is set",
    "room2: 20ref looks the same once 20refOpen is set",
    "room2: 20shelf looks the same once 20shelfOpen is set",
    "room2: 21 looks the same once 21LOpen is set",
    "room2: 21 looks the same once 21shelfROpen is set",
    "room2: 21L looks the same once 21LOpen is set",
    "room2: 21box looks the same once 21boxOpen is set",
    "room2: 21shelfR looks the same once 21shelfROpen is set",
    "room4: 40shBox looks the same once 40shBoxOpen is set",
    "room4: 40shBox2 looks the same once 40shBox2Open is set",
    "room4: 40shelf looks the same once 40shelfOpen is set",
    "room4: 40shelfOpen looks the same once 40shBox2Open is set",
    "room4: 40shelfOpen looks the same once 40shBoxOpen is set",
    "room4: 40shelfOpenRe looks the same once 40shBox2Open is set",
    "room4: 40shelfOpenRe looks the same once 40shBoxOpen is set",
    "room4: 41 looks the same once 41ROpen is set",
    "room4: 41R looks the same once 41ROpen is set",
    "room4: 41boxOpen looks the same once 41boxOpenOpen is set",
};

class ContentCheck : public testing::Test {
protected:
    const std::vector<content::Row>& rows(const ContentTable& table) { return sources.tables[table.name]; }

    // The rows are read afresh, so that the check needs no build after a change to them.
    void openSources() {
        problems.insert(sources.errors.begin(), sources.errors.end());
        for (const std::string& gap : sources.gaps) problems.insert(roomOf(gap) + gap);
        content::writeDatabase(sources, files::dataPath("content.db"));
        KQ_DB::Open(files::dataPath("content.db"));
    }

    // The room of the first view key in the text.
    static std::string roomOf(const std::string& text) {
        const std::string_view key = KQ_4Ga_Detail::getPrefix(
            std::string_view(text).substr(text.starts_with("spot ") ? text.find(' ') + 1 : 0));
        if (!KQ_4Ga_Detail::IsDigits(key) || key.size() < 2) return "texts: ";
        return fmt::format("room{}: ", std::stoi(std::string(key)) / 10);
    }

    void checkWayBack(const Explorer& explorer, const std::string& tag, std::vector<std::string> trail) {
        if (std::ranges::count(trail, tag) > 0) {
            problems.insert(roomOf(tag) + fmt::format("Back loops: {} > {}", fmt::join(trail, " > "), tag));
            return;
        }
        trail.push_back(tag);
        const std::string target = KQ_DB::GetStringFromRevert("detailView", tag).value_or("");
        for (const char* column : {"events", "text"}) {
            if (KQ_DB::GetStringFromDetail(column, target)) {
                problems.insert(roomOf(target) + target +
                                " is a back target, which is built twice, but has " + column);
            }
        }
        if (!explorer.landings.contains(target)) return;
        for (const std::string& landing : explorer.landings.at(target))
            checkWayBack(explorer, landing, trail);
    }

    void checkAllIsReached(const Explorer& explorer) {
        for (const ContentTable* table : {&DetailTable, &GetItemTable}) {
            for (const content::Row& row : rows(*table)) {
                const std::string& key = row.at("key");
                if (!explorer.landings.contains(key)) problems.insert("rows: nothing leads to " + key);
            }
        }
        for (const Pad* pad : allPads()) {
            if (!explorer.pads.contains(pad)) problems.insert("rows: nothing leads to pad " + pad->name());
        }
        for (const content::Row& row : rows(HintTable)) {
            const std::string& flag = row.at("flag");
            if (!explorer.hintFlagsSet.contains(flag))
                problems.insert("hints: nothing sets the flag " + flag);
        }
    }

    void checkHints() {
        for (const int stage : {1, 2}) {
            if (KQ_DB::GetHintFlags(stage).empty())
                problems.insert(fmt::format("hints: stage {} has none", stage));
        }
        for (const content::Row& row : rows(HintTable)) {
            if (KQ_DB::GetAnswers(std::stoi(row.at("stage")), std::stoi(row.at("num"))).empty()) {
                problems.insert("hints: " + row.at("flag") + " has no answer");
            }
        }
        for (const ContentTable* table : {&HintTable, &AnswerTable}) {
            for (const content::Row& row : rows(*table)) {
                for (const auto& [column, key] : row) {
                    const bool isPicture = column == "hint1" || column == "hint2" || column == "pic" ||
                                           column.find("_p") != std::string::npos;
                    if (isPicture && !engine::findPicture(key))
                        problems.insert("hints: picture " + key + " is missing");
                }
            }
        }
    }

    // The views that show a lock, and draw the same before and after it opens. A view may be excused in
    // content/unchanged_views.json, with the reason why nothing there can show it.
    Problems unchangedViews(const Explorer& explorer) {
        const nlohmann::json reasons = platform::readJson(files::contentPath("unchanged_views.json"));
        Problems unchanged;
        std::set<std::string> checked;
        for (const auto& [flag, views] : explorer.lockViews) {
            for (const std::string& view : views) {
                const auto sights = explorer.sights.find(view);
                if (sights == explorer.sights.end()) continue;
                checked.insert(view);
                if (!Explorer::looksTheSame(sights->second, flag) || reasons.contains(view)) continue;
                unchanged.insert(fmt::format("{}{} looks the same once {} is set", roomOf(view), view, flag));
            }
        }
        for (const auto& [view, reason] : reasons.items()) {
            if (!checked.contains(view)) problems.insert("unchanged_views.json: " + view + " shows no lock");
            if (!reason.is_string() || reason.get<std::string>().empty())
                problems.insert("unchanged_views.json: " + view + " needs a reason in words");
        }
        return unchanged;
    }

    content::Sources sources = content::readSources(files::contentPath(), files::assetPath());
    Problems problems;
};

TEST_F(ContentCheck, NothingIsMissingHiddenOrOutOfReach) {
    platform::console::setPrintedLevel(platform::console::Level::Error);
    drive::Driver game({.size = platform::Vec2{750, 1334}, .scene = "4_Game"});
    game.settle();
    KQ_Debug::isSimpleLog = false;
    openSources();

    Explorer explorer(game, sources);
    explorer.explore();
    problems.merge(explorer.problems);
    for (const auto& [tag, landings] : explorer.landings) checkWayBack(explorer, tag, {});
    checkAllIsReached(explorer);
    checkHints();

    // Every view that looks unchanged is listed, but only a new one fails, or a known one that changes now.
    const Problems unchanged = unchangedViews(explorer);
    for (const std::string& line : unchanged) fmt::print("{}\n", line);
    for (const std::string& line : unchanged) {
        if (!kStillUnchanged.contains(line)) problems.insert(line);
    }
    for (const std::string& line : kStillUnchanged) {
        if (!unchanged.contains(line))
            problems.insert("no longer found (mended?), so take it off the known list: " + line);
    }

    EXPECT_TRUE(problems.empty()) << fmt::format("{} problems:\n{}", problems.size(),
                                                 fmt::join(problems, "\n"));
}

}  // namespace
