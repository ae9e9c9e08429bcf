/*
 * Fixes at compile time which tables and columns of the content database may be named. Each
 * table's column names form a constant array, a ContentTable pairs the table's name with a view of
 * that array, and kContentTables gathers pointers to the pairs so that code can walk over them. A
 * table or column name can't be bound as a statement parameter the way a value can, so it has to
 * be checked with `has` before it becomes part of the SQL text.
 */
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

/// A table of the content database. The tool that builds the database and the gateway that reads it both
/// go by these lists, so no other column name can get into a statement.
struct ContentTable {
    // The spelling the database uses. It doesn't follow from the constant's name: GetItemTable is
    // "get_item", but ItemChangeTable is "itemChange".
    std::string_view name;
    // A view, not a copy, so the array behind it must live as long as the table does. Those in
    // content_columns have static storage.
    std::span<const std::string_view> columns;

    // Compares whole names, and case counts: "se" is a column of DetailTable but not of
    // ItemChangeTable, which has "SE".
    constexpr bool has(std::string_view column) const {
        return std::ranges::find(columns, column) != columns.end();
    }
};

// Each code is also a column of `localize` and, behind a prefix, of `hint` and `answer`: "zh_cn"
// gives hint1_zh_cn, hint2_zh_cn and text_zh_cn. A further language needs its columns in those
// three lists too.
inline constexpr auto kLanguages =
    std::to_array<std::string_view>({"ja", "en", "it", "es", "de", "fr", "ru", "ko", "zh_cn", "zh_tw"});

// clang-format off
namespace content_columns {
inline constexpr auto detail = std::to_array<std::string_view>({
    "key", "flag", "x0a", "y0a", "x1a", "y1a", "x0b", "y0b", "x1b", "y1b", "x0c", "y0c", "x1c", "y1c",
    "key_a", "key_b", "key_c", "se", "condition", "item", "events", "set_it", "text",
    "select_parts_a", "select_parts_b", "delete_parts", "add_parts"});
inline constexpr auto getItem = std::to_array<std::string_view>({
    "key", "camera", "special", "makeDetailView"});
inline constexpr auto itemChange = std::to_array<std::string_view>({
    "showingParts", "selectedParts", "result1", "result2", "SE", "setit", "setitNum", "itKey"});
inline constexpr auto revert = std::to_array<std::string_view>({"key", "detailView"});
inline constexpr auto revertMain = std::to_array<std::string_view>({"currentRoom", "backRoom"});
inline constexpr auto hint = std::to_array<std::string_view>({
    "stage", "num", "flag",
    "hint1", "hint1_p1", "hint1_p2", "hint1_p3", "hint1_ja", "hint1_en", "hint1_it", "hint1_es",
    "hint1_de", "hint1_fr", "hint1_ru", "hint1_zh_cn", "hint1_zh_tw", "hint1_ko",
    "hint2", "hint2_p1", "hint2_p2", "hint2_p3", "hint2_ja", "hint2_en", "hint2_it", "hint2_es",
    "hint2_de", "hint2_fr", "hint2_ru", "hint2_zh_cn", "hint2_zh_tw", "hint2_ko"});
inline constexpr auto answer = std::to_array<std::string_view>({
    "stage", "num", "sub", "text_ja", "pic", "pic_p1", "pic_p2", "pic_p3", "pic_p4", "pic_p5", "pic_p6",
    "text_en", "text_it", "text_es", "text_de", "text_fr", "text_ru", "text_zh_cn", "text_zh_tw", "text_ko"});
inline constexpr auto localize = std::to_array<std::string_view>({
    "num", "key", "ja", "en", "it", "es", "de", "fr", "ru", "ko", "zh_cn", "zh_tw"});
inline constexpr auto spot = std::to_array<std::string_view>({"picture", "name", "x0", "y0", "x1", "y1"});
inline constexpr auto solution = std::to_array<std::string_view>({"pad", "text"});
}  // namespace content_columns
// clang-format on

inline constexpr ContentTable DetailTable{"detail", content_columns::detail};
inline constexpr ContentTable GetItemTable{"get_item", content_columns::getItem};
inline constexpr ContentTable ItemChangeTable{"itemChange", content_columns::itemChange};
inline constexpr ContentTable RevertTable{"revert", content_columns::revert};
inline constexpr ContentTable RevertMainTable{"revertMain", content_columns::revertMain};
inline constexpr ContentTable HintTable{"hint", content_columns::hint};
inline constexpr ContentTable AnswerTable{"answer", content_columns::answer};
inline constexpr ContentTable LocalizeTable{"localize", content_columns::localize};
/// The hot-spot rectangles that come with the pictures.
inline constexpr ContentTable SpotTable{"spot", content_columns::spot};
/// What each pad's judge compares the player's entry with.
inline constexpr ContentTable SolutionTable{"solution", content_columns::solution};

// A table declared above isn't picked up by itself; it must be entered here to be seen by code
// that walks over the tables.
inline constexpr std::array kContentTables = {
    &DetailTable, &GetItemTable, &ItemChangeTable, &RevertTable, &RevertMainTable,
    &HintTable,   &AnswerTable,  &LocalizeTable,   &SpotTable,   &SolutionTable};
