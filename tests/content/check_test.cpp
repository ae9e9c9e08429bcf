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
const std::set<std::string> kStillUnchanged = {};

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
