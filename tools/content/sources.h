#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Column to cell. A column that is left out is NULL.
using Row = std::map<std::string, std::string>;

/// Everything the content database will hold, read from its hand-written and rendered sources.
struct Sources {
    std::map<std::string_view, std::vector<Row>> tables;  ///< By table name, in stored order.
    std::vector<std::string> errors;  ///< Malformed sources, each with its file and place.
    std::vector<std::string> gaps;    ///< Spots and translations that are asked for but not there.
};

/// Reads the formats of docs/formats.md. A file or folder that is absent gives no rows.
Sources readSources(const std::string& contentFolder, const std::string& assetFolder);

/// Replaces the database file in one step. Throws `std::runtime_error` when it cannot.
void writeDatabase(const Sources& sources, const std::string& file);

}  // namespace content
