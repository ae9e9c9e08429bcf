/*
 * Answers the game's questions about its content from a read-only database. Open has to succeed
 * first; after that each public lookup builds a list of column matches and goes through select,
 * the one place that composes a SELECT with conditions. Errors stop there: a failed statement
 * turns into an empty result, logged only for some lookups. Hints and answers also depend on the
 * saved stage, and screen texts on the saved language, so the same arguments can give different
 * results as the game goes on.
 */
#include "core/content.h"

#include <fmt/core.h>

#include "core/content_tables.h"
#include "core/global_data.h"
#include "core/log.h"
#include "core/text.h"
#include "platform/database.h"
#include "platform/prefs.h"
#include "platform/text.h"

namespace KQ_DB {
namespace {

using platform::Database;

// Cells from these columns of the item-change table go through AddPrefixIfNeeded; other columns
// come back as stored.
constexpr std::string_view kItemColumns[] = {"showingParts", "selectedParts", "result1", "result2", "setit"};

// Empty until Open has checked the file; until then select throws, which the lookups turn into an
// empty result.
std::optional<Database> database;

/// A column and the cell it must hold; no cell stands for NULL.
struct Match {
    std::string_view column;
    Cell cell;
};
using Matches = std::vector<Match>;

// Column names cannot be bound as parameters and enter the statement as text, so each must be one
// that the table lists. A language setting without a column of its own is caught here as well.
std::string_view checked(const ContentTable& table, std::string_view column) {
    if (!table.has(column)) throw platform::Error(fmt::format("no such column: {}", column));
    return column;
}

/// The column of every matching row, in stored order. Throws `platform::Error`.
std::vector<Cell> select(const ContentTable& table, const std::string& column, const Matches& matches) {
    if (!database) throw platform::Error("the content database is not open");
    std::string sql = fmt::format("SELECT {} FROM {}", checked(table, column), table.name);
    std::vector<Database::Parameter> values;
    for (const Match& match : matches) {
        // IS also matches NULL against NULL, which = never does. GetStringFromHint("flag", 3) at
        // stage 2 gives "WHERE stage IS ? AND num IS ?" with the values "2" and "3"; an empty
        // value list marks the first condition.
        sql += fmt::format(" {} {} IS ?", values.empty() ? "WHERE" : "AND", checked(table, match.column));
        values.push_back(match.cell ? Database::Parameter(*match.cell) : nullptr);
    }
    std::vector<Cell> cells;
    // The order matters to the callers that take only the first row: among several matches, the
    // one stored first wins.
    for (const Database::Row& row : database->query(sql + " ORDER BY rowid", values)) {
        cells.push_back(row.at(column));
    }
    return cells;
}

/// A failed statement gives no rows, and is logged only if the caller has a line for it.
std::vector<Cell> trySelect(const ContentTable& table, const std::string& column, const Matches& matches,
                            const std::string& failureLine = "") {
    try {
        return select(table, column, matches);
    } catch (const platform::Error& fault) {
        if (!failureLine.empty()) KQ_Debug::LogError(failureLine + fault.what());
        return {};
    }
}

Cell GetStringFromDB(const ContentTable& table, const std::string& column, const Matches& matches,
                     const std::string& failureLine = "") {
    const std::vector<Cell> cells = trySelect(table, column, matches, failureLine);
    // A failed statement, no matching row and a NULL in the first row all come out as an empty
    // cell. Later rows are not tried when the first holds NULL.
    return cells.empty() ? std::nullopt : cells.front();
}

/// The lookup of screen texts: a failed statement is logged, and a yen sign stands for a line break.
std::string GetStringFromDBwithPatam(const ContentTable& table, const std::string& column,
                                     const Matches& matches) {
    return KQD::ReplaceAll(GetStringFromDB(table, column, matches, "Queryで例外発生: ").value_or(""), "¥",
                           "\n");
}

Match number(std::string_view column, int value) {
    return {column, std::to_string(value)};
}

int savedStage() {
    return platform::prefs::getInt("STAGE");
}

}  // namespace

void Open(const std::string& path) {
    // The content ships with the game and never changes while it runs, so it is read without locks.
    const Database opened(path, Database::Access::Snapshot);
    // A failed statement passes for a missing row later on, and would leave a game without texts or items.
    try {
        opened.checkIntegrity();
        for (const ContentTable* table : kContentTables) {
            // Shows that the table can be read; one without rows passes too.
            opened.query(fmt::format("SELECT rowid FROM {} LIMIT 1", table->name));
        }
    } catch (const platform::Error& fault) {
        throw platform::Error(
            fmt::format("{} is damaged ({}). Delete it and build again.", path, fault.what()));
    }
    // Assigned only after every check, so a damaged file never becomes the database in use.
    database = opened;
}

Cell GetStringFromDetail(const std::string& selectName, const std::string& tagName) {
    return GetStringFromDB(DetailTable, selectName, {{"key", tagName}});
}

Cell GetStringFromGetItem(const std::string& selectName, const std::string& tagName) {
    return GetStringFromDB(GetItemTable, selectName, {{"key", tagName}});
}

Cell GetStringFromRevert(const std::string& selectName, const std::string& tagName) {
    return GetStringFromDB(RevertTable, selectName, {{"key", tagName}});
}

Cell GetStringFromRevertMain(const std::string& selectName, const std::string& tagName) {
    // Unlike its neighbours, this table is keyed by the room rather than by "key".
    return GetStringFromDB(RevertMainTable, selectName, {{"currentRoom", tagName}});
}

Cell GetStringFromItemChange(const std::string& selectName, const std::string& tagName,
                             const std::string& flag) {
    Matches matches{{"showingParts", tagName}};
    // "NoSelect" wants a row whose selectedParts is NULL, "YesSelect" one for the part selected
    // now. With any other flag the column is left open, and the first row for tagName wins.
    if (flag == "NoSelect") matches.push_back({"selectedParts", std::nullopt});
    if (flag == "YesSelect") matches.push_back({"selectedParts", KQGD::selectedParts});
    Cell cell = GetStringFromDB(ItemChangeTable, selectName, matches);
    const bool namesItem = std::ranges::find(kItemColumns, selectName) != std::end(kItemColumns);
    // An empty cell is returned as it is, so no prefix is put on a missing item.
    return cell && namesItem ? KQD::AddPrefixIfNeeded(*cell) : cell;
}

Cell GetStringFromHint(const std::string& selectName, int itNum) {
    return GetStringFromDB(HintTable, selectName, {number("stage", savedStage()), number("num", itNum)});
}

Cell GetStringFromHintFlag(const std::string& selectName, const std::string& stFlag) {
    return GetStringFromDB(HintTable, selectName, {number("stage", savedStage()), {"flag", stFlag}});
}

Cell GetStringFromAnswer(const std::string& selectName, int itNum, int subNumber) {
    // Read once, so that the logged query and the one that runs name the same stage.
    const int stage = savedStage();
    KQ_Debug::Log(fmt::format(
        "【GetStringFromAnswer query】= SELECT {} FROM answer WHERE stage={} AND num={} AND sub={}",
        selectName, stage, itNum, subNumber));
    return GetStringFromDB(AnswerTable, selectName,
                           {number("stage", stage), number("num", itNum), number("sub", subNumber)});
}

// Takes the stage from the caller, not from the saved game. Each matching row adds one cell that
// holds itFlag again, so it is the number of cells that tells something.
std::vector<Cell> GetAnswers(int STAGE, int itFlag) {
    return trySelect(AnswerTable, "num", {number("stage", STAGE), number("num", itFlag)},
                     "GetAnswers:Queryで例外発生: ");
}

// Rows without a flag stay in the list as empty cells. A failed statement gives an empty list and
// no log line.
std::vector<Cell> GetHintFlags(int STAGE) {
    return trySelect(HintTable, "flag", {number("stage", STAGE)});
}

Cell GetStringFromSpot(const std::string& selectName, const std::string& picture, const std::string& name) {
    return GetStringFromDB(SpotTable, selectName, {{"picture", picture}, {"name", name}});
}

Cell GetSolution(const std::string& pad) {
    return GetStringFromDB(SolutionTable, "text", {{"pad", pad}});
}

std::string GetLocalizedString(const std::string& column, const std::string& keyword) {
    // A reset deletes the setting, and the loading screen chooses again; an ad that shows in between speaks
    // the language that the screens are still in.
    const std::string loc = platform::prefs::getString("loc", platform::textLanguage());
    // The language is the column to read and `column` the one to search: localizeText finds the
    // row by its "ja" cell and returns the cell of the current language.
    std::string text = GetStringFromDBwithPatam(LocalizeTable, loc, {{column, keyword}});
    // Covers an unknown keyword, a missing translation and a failed statement alike; the caller
    // gets an empty text, not the keyword.
    if (text.empty()) {
        KQ_Debug::LogError(fmt::format("localizeText: '{}' ({}) の翻訳が '{}' で見つかりませんでした。",
                                       keyword, column, loc));
    }
    return text;
}

// The Japanese text itself is the key, so it has to equal the stored cell. Yen signs are replaced
// only in the result, so a keyword must carry the sign where the cell does, not a line break.
std::string localizeText(const std::string& japanese) {
    return GetLocalizedString("ja", japanese);
}

std::string localizeTextFrKey(const std::string& key) {
    return GetLocalizedString("key", key);
}

std::string locTextFrEn(const std::string& english) {
    return GetLocalizedString("en", english);
}

}  // namespace KQ_DB
