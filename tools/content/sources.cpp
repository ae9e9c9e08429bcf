/*
 * Reads the JSON sources into rows of text cells, grouped by table. Reader walks the files in a
 * fixed order, and its read functions turn each JSON shape into rows that pass through add, which
 * refuses unknown columns. Faults are thrown as exceptions and caught by the nearest enclosing at,
 * which records them with their place and lets the rest be read, so one run reports many faults.
 * Missing spots and translations are only noted as gaps.
 */
#include "content/sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/content_tables.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The order matches the four numbers of a spot: left, bottom, right, top. With a rectangle's
// letter added, these name the columns of a detail, such as "x0a".
constexpr std::array<std::string_view, 4> kCorners = {"x0", "y0", "x1", "y1"};
constexpr std::array<std::string_view, 4> kWholeView = {"0", "0", "750", "750"};
constexpr int kStages = 2;

// The complaint is built even when the condition holds, so it must not depend on what the
// condition is there to prove.
void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// An absent folder gives an empty list, because the error goes to the code instead of being
// thrown. Sorting matters, as a folder is listed in no particular order and hint steps are
// numbered by it. Names compare as text: "10.json" comes before "2.json".
std::vector<fs::path> sortedEntries(const fs::path& folder) {
    std::error_code absent;
    std::vector<fs::path> entries(fs::directory_iterator(folder, absent), fs::directory_iterator{});
    std::ranges::sort(entries);
    return entries;
}

const Json& asObject(const Json& value) {
    require(value.is_object(), "expected an object, found " + value.dump());
    return value;
}

const Json& asList(const Json& value) {
    require(value.is_array(), "expected a list, found " + value.dump());
    return value;
}

// A number becomes its JSON text, 7 turning into "7". Booleans, nulls, lists and objects are
// refused.
std::string asCell(const Json& value) {
    require(value.is_string() || value.is_number(), "expected a text or a number, found " + value.dump());
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A null is dropped here, since a column that is left out is stored as NULL.
Row asRow(const Json& object) {
    Row row;
    for (const auto& [column, value] : asObject(object).items()) {
        if (!value.is_null()) row[column] = asCell(value);
    }
    return row;
}

class Reader {
public:
    Sources read(const fs::path& content, const fs::path& assets) {
        // Spots come first because readDetail looks them up while the rooms are read.
        for (const fs::path& group : sortedEntries(assets)) {
            inFile(group / "spots.json", [&](const Json& json) { readSpots(json); });
        }
        inFile(content / "answers.json", [&](const Json& json) { readSolutions(json); });
        inFolder(content / "rooms", [&](const Json& json) { readRoom(json); });
        inFolder(content / "localize", [&](const Json& json) { readScreenTexts(json); });
        for (int stage = 1; stage <= kStages; ++stage) {
            int step = 0;
            // The callback is copied for each file, but the counter is held by reference, so the
            // files of a stage are numbered 0, 1, 2 in name order.
            inFolder(content / "hints" / ("stage" + std::to_string(stage)),
                     [&](const Json& json) { readStep(json, stage, step++); });
        }
        // A member is not moved on return by itself. The reader is spent after this.
        return std::move(sources_);
    }

private:
    /// A fault inside is reported with the place, and reading goes on with the next place.
    template <class Read>
    void at(const std::string& place, Read read) {
        // Places nest: a bad corner list may be reported under "hall/spots.json: 01: door: ". The
        // outer place is put back after a fault too, so the next one is not reported under a stale
        // place.
        const std::string outer = place_;
        place_ += place + ": ";
        try {
            read();
        } catch (const std::exception& fault) {
            sources_.errors.push_back(place_ + fault.what());
        }
        place_ = outer;
    }

    template <class Read>
    void inFile(const fs::path& file, Read read) {
        // Parsing happens inside at, so broken JSON is reported against its file and the callback
        // is not run.
        if (fs::exists(file)) at(file.string(), [&] { read(Json::parse(std::ifstream(file))); });
    }

    template <class Read>
    void inFolder(const fs::path& folder, Read read) {
        for (const fs::path& file : sortedEntries(folder)) {
            if (file.extension() == ".json") inFile(file, read);
        }
    }

    template <class Read>
    void eachMember(const Json& object, Read read) {
        for (const auto& member : asObject(object).items()) {
            at(member.key(), [&] { read(member.key(), member.value()); });
        }
    }

    template <class Read>
    void eachRow(const Json& list, Read read) {
        int number = 0;
        for (const Json& row : asList(list)) at("row " + std::to_string(++number), [&] { read(row); });
    }

    void add(const ContentTable& table, Row row) {
        // A misspelt column is caught here, with the place of its row, before any SQL is made.
        for (const auto& [column, cell] : row) require(table.has(column), "no column \"" + column + '"');
        sources_.tables[table.name].push_back(std::move(row));
    }

    /// The game reads only the first row of a key, so a second one can only be a slip.
    void addUnique(const ContentTable& table, Row row) {
        const std::string column(table.columns.front());
        // This must come before the search and the next complaint, which both read the cell.
        require(row.contains(column), '"' + column + "\" is missing");
        const auto same = [&](const Row& other) { return other.at(column) == row.at(column); };
        require(std::ranges::none_of(sources_.tables[table.name], same),
                '"' + row.at(column) + "\" has a row already");
        add(table, std::move(row));
    }

    void readSpots(const Json& pictures) {
        eachMember(pictures, [&](const std::string& picture, const Json& spots) {
            eachMember(spots, [&](const std::string& name, const Json& corners) {
                // Both the count and the kind are checked before corners are read by index below.
                require(asList(corners).size() == kCorners.size() &&
                            std::ranges::all_of(corners, &Json::is_number),
                        "expected the four numbers left, bottom, right and top");
                Row row{{"picture", picture}, {"name", name}};
                for (std::size_t i = 0; i < kCorners.size(); ++i) {
                    row[std::string(kCorners[i])] = asCell(corners[i]);
                }
                add(SpotTable, row);
            });
        });
    }

    void readSolutions(const Json& answers) {
        eachMember(answers, [&](const std::string& pad, const Json& text) {
            // asCell alone would let a number through.
            require(text.is_string(), "an answer is a text");
            add(SolutionTable, {{"pad", pad}, {"text", asCell(text)}});
        });
    }

    void readRoom(const Json& tables) {
        eachMember(tables, [&](const std::string& table, const Json& rows) {
            // The member's name picks the reader. Rows with a key of their own go through
            // addUnique; item changes may repeat.
            if (table == RevertTable.name) return readBackTargets(RevertTable, rows);
            if (table == RevertMainTable.name) return readBackTargets(RevertMainTable, rows);
            if (table == DetailTable.name) return eachRow(rows, [&](const Json& row) { readDetail(row); });
            if (table == GetItemTable.name) {
                return eachRow(rows, [&](const Json& row) { addUnique(GetItemTable, asRow(row)); });
            }
            require(table == ItemChangeTable.name, "no such table");
            eachRow(rows, [&](const Json& row) { add(ItemChangeTable, asRow(row)); });
        });
    }

    // The source lists views under their target, while the table is keyed by view. {"5": ["1",
    // "2"]} gives the rows 1 to 5 and 2 to 5, and a view listed under two targets is an error.
    void readBackTargets(const ContentTable& table, const Json& targets) {
        eachMember(targets, [&](const std::string& target, const Json& views) {
            eachRow(views, [&](const Json& view) {
                addUnique(table, {{std::string(table.columns[0]), asCell(view)},
                                  {std::string(table.columns[1]), target}});
            });
        });
    }

    void readDetail(const Json& json) {
        Row row = asRow(json);
        require(row.contains("key"), "\"key\" is missing");
        for (const char* rectangle : {"a", "b", "c"}) {
            // The spot's name is taken out of the row and replaced by four corner cells: "a":
            // "door" becomes x0a, y0a, x1a and y1a. The extracted node owns the name, so it stays
            // valid while the row changes.
            if (const auto spot = row.extract(rectangle)) placeRectangle(row, rectangle, spot.mapped());
        }
        addUnique(DetailTable, row);
    }

    // Needs the row's "key", which names the picture to search. When the spot is not found the
    // corner cells stay out of the row, and so become NULL.
    void placeRectangle(Row& row, const std::string& rectangle, const std::string& spot) {
        const auto cell = [&](std::size_t i) -> std::string& {
            return row[std::string(kCorners[i]) + rectangle];
        };
        if (spot == "whole") {
            for (std::size_t i = 0; i < kCorners.size(); ++i) cell(i) = kWholeView[i];
        } else if (const Row* found = findSpot(row.at("key"), spot)) {
            for (std::size_t i = 0; i < kCorners.size(); ++i) cell(i) = found->at(std::string(kCorners[i]));
        }
    }

    const Row* findSpot(std::string picture, std::string name) {
        // A trailing "Re" is cut, so "12Re" uses the spots of "12". A name with a slash then
        // overrides the picture: "hall/door" means the spot "door" of "hall", whatever the key
        // was.
        if (picture.ends_with("Re")) picture.resize(picture.size() - 2);
        if (const std::size_t slash = name.find('/'); slash != std::string::npos) {
            picture = name.substr(0, slash);
            name.erase(0, slash + 1);
        }
        for (const Row& spot : sources_.tables[SpotTable.name]) {
            // The pointer is good only until another spot is added, which does not happen once the
            // rooms are being read.
            if (spot.at("picture") == picture && spot.at("name") == name) return &spot;
        }
        sources_.gaps.push_back("spot " + picture + '/' + name + " is missing");
        return nullptr;
    }

    // An empty text counts as missing. Either way it is a gap, which does not stop the build.
    void noteMissingLanguages(const Row& texts) {
        for (const std::string_view language : kLanguages) {
            const auto text = texts.find(std::string(language));
            if (text == texts.end() || text->second.empty()) {
                sources_.gaps.push_back(place_ + "no text in \"" + std::string(language) + '"');
            }
        }
    }

    void readScreenTexts(const Json& rows) {
        eachRow(rows, [&](const Json& json) {
            Row row = asRow(json);
            noteMissingLanguages(row);
            // Numbers run from 0 across all the files. A row that is refused takes no number, so
            // the sequence has no holes.
            row["num"] = std::to_string(sources_.tables[LocalizeTable.name].size());
            add(LocalizeTable, row);
        });
    }

    /// One hint or one sub-answer: a main picture, pictures over it, and a text in each language.
    void readPage(const Json& page, const std::string& picture, const std::string& text, Row& row) {
        int layer = 0;
        for (const Json& key : asList(page.at("pictures"))) {
            // The first picture takes the plain column and the others a layer number: three
            // pictures under "hint1" fill hint1, hint1_p1 and hint1_p2. One layer more than the
            // table has columns for is refused by add.
            row[layer == 0 ? picture : picture + "_p" + std::to_string(layer)] = asCell(key);
            ++layer;
        }
        const Row texts = asRow(page.at("text"));
        noteMissingLanguages(texts);
        for (const auto& [language, cell] : texts) row[fmt::format("{}_{}", text, language)] = cell;
    }

    // The hint and its answers share stage and num, which ties them together. A missing flag
    // abandons the whole step.
    void readStep(const Json& json, int stage, int number) {
        const Row step{{"stage", std::to_string(stage)}, {"num", std::to_string(number)}};
        Row hint = step;
        hint["flag"] = asCell(json.at("flag"));
        for (const char* name : {"hint1", "hint2"}) {
            // Each hint has its own place, so a fault in the first does not hide one in the
            // second.
            at(name, [&] { readPage(json.at(name), name, name, hint); });
        }
        add(HintTable, hint);

        int sub = 0;
        at("answer", [&] {
            eachRow(json.at("answer"), [&](const Json& page) {
                Row answer = step;
                // The number is taken before the page is read, so a faulty page still uses up its
                // own.
                answer["sub"] = std::to_string(sub++);
                readPage(page, "pic", "text", answer);
                add(AnswerTable, answer);
            });
        });
    }

    Sources sources_;
    std::string place_;
};

}  // namespace

Sources readSources(const std::string& contentFolder, const std::string& assetFolder) {
    return Reader().read(contentFolder, assetFolder);
}

}  // namespace content
