/*
 * Turns the gathered rows into an SQLite file. Each table of kContentTables gets its columns, an
 * index on the first of them and then its rows, all in one transaction. The work goes to a draft
 * file that takes the real name only once it is complete, so a failed check, which throws, leaves
 * the earlier database in place.
 */
#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "content/sources.h"
#include "core/content_tables.h"

namespace content {
namespace {

class Writer {
public:
    explicit Writer(const std::string& file) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(file.c_str(), &opened);
        // The handle is kept before the status is checked, since a failed open can still return
        // one that holds the message and must be closed.
        database_.reset(opened);
        check(status == SQLITE_OK);
    }

    /// Runs one statement. A null value is bound as NULL.
    void run(const std::string& sql, const std::vector<const char*>& values = {}) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &prepared, nullptr) == SQLITE_OK);
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared,
                                                                                   sqlite3_finalize);
        int index = 0;
        // SQLite counts parameters from 1 and makes no copy here, so the texts must live until the
        // step is done.
        for (const char* value : values) sqlite3_bind_text(prepared, ++index, value, -1, nullptr);
        check(sqlite3_step(prepared) == SQLITE_DONE);
    }

    /// Every column is TEXT, which keeps the leading zero of a view key such as "01".
    void create(const ContentTable& table) {
        run(fmt::format("CREATE TABLE {} ({} TEXT)", table.name, fmt::join(table.columns, " TEXT, ")));
        run(fmt::format("CREATE INDEX {0}_lookup ON {0} ({1})", table.name, table.columns.front()));
    }

    void insert(const ContentTable& table, const Row& row) {
        std::vector<const char*> values;
        for (const std::string_view column : table.columns) {
            const auto cell = row.find(std::string(column));
            values.push_back(cell == row.end() ? nullptr : cell->second.c_str());
        }
        const std::string marks(values.size(), '?');
        // Values go in by position, in the column order that create used; three columns give "?,
        // ?, ?".
        run(fmt::format("INSERT INTO {} VALUES ({})", table.name, fmt::join(marks, ", ")), values);
    }

private:
    void check(bool succeeded) const {
        if (!succeeded) throw std::runtime_error(sqlite3_errmsg(database_.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

void writeTables(const Sources& sources, const std::string& file) {
    Writer writer(file);
    writer.run("BEGIN");
    for (const ContentTable* table : kContentTables) {
        writer.create(*table);
        const auto rows = sources.tables.find(table->name);
        // A table without rows still exists in the database, only empty.
        if (rows == sources.tables.end()) continue;
        for (const Row& row : rows->second) writer.insert(*table, row);
    }
    writer.run("COMMIT");
}

}  // namespace

void writeDatabase(const Sources& sources, const std::string& file) {
    const std::string draft = file + ".new";
    std::filesystem::remove(draft);
    // The writer closes the draft when this returns, before the rename.
    writeTables(sources, draft);
    std::filesystem::rename(draft, file);
}

}  // namespace content
