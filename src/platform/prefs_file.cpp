#include "platform/prefs_file.h"

#include <charconv>

namespace platform::prefs {
namespace {

template <typename Number>
Number parsed(const std::string& text) {
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// SQLite remembers the type of each cell, which is the kind of the preference.
Value valueOf(const Database::Row& row) {
    const std::string text = row.at("value").value_or("");
    if (row.at("kind") == "integer") return parsed<std::int32_t>(text);
    if (row.at("kind") == "real") return parsed<float>(text);
    return text;
}

Database::Parameter cellOf(const Value& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::int64_t{*integer};
    if (const auto* real = std::get_if<float>(&value)) return double{*real};
    return std::get<std::string>(value);
}

Values valuesIn(const Database& database) {
    Values values;
    for (const auto& row : database.query("SELECT key, value, typeof(value) AS kind FROM prefs")) {
        values[row.at("key").value_or("")] = valueOf(row);
    }
    return values;
}

}  // namespace

File::File(const std::string& path) : database_(path, Database::Access::ReadWrite) {
    // The check comes before any write, so that a damaged file is left exactly as it was found.
    database_.checkIntegrity();
    // With a write-ahead log a commit is atomic without waiting for the disk, and so never costs a frame.
    database_.query("PRAGMA journal_mode = WAL");
    database_.query("PRAGMA synchronous = NORMAL");
    database_.query("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
}

Values File::read() const {
    return valuesIn(database_);
}

Values File::readWithoutWriting(const std::string& path) {
    return valuesIn(Database(path, Database::Access::Snapshot));
}

void File::write(const std::set<std::string>& keys, const Values& values) const {
    database_.query("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                database_.query("REPLACE INTO prefs VALUES (?, ?)", {key, cellOf(found->second)});
            } else {
                database_.query("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
        database_.query("COMMIT");
    } catch (const DatabaseError&) {
        // A full disk ends the transaction by itself, and a rollback's complaint would then hide the cause.
        if (database_.inTransaction()) database_.query("ROLLBACK");
        throw;
    }
}

}  // namespace platform::prefs
