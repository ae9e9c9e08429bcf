#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/error.h"

struct sqlite3;

namespace platform {

class DatabaseError : public Error {
public:
    DatabaseError(const std::string& message, bool damaged) : Error(message), damaged_(damaged) {}
    // The file's contents are at fault, rather than its permissions, a lock or a full disk.
    bool damaged() const { return damaged_; }

private:
    bool damaged_;
};

// An SQLite file. Every operation throws DatabaseError when it fails.
class Database {
public:
    // Snapshot reads the file as it lies, without the locks and side files that need a writable folder.
    enum class Access { ReadOnly, ReadWrite, Snapshot };
    using Parameter = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
    // Column name to the cell as text; NULL is nothing.
    using Row = std::map<std::string, std::optional<std::string>, std::less<>>;

    // ReadWrite creates a missing file.
    Database(const std::string& path, Access access);

    // Runs one statement, with the parameters bound to its question marks.
    std::vector<Row> query(const std::string& sql, const std::vector<Parameter>& parameters = {}) const;

    bool inTransaction() const;
    // Reads every page, and throws if one is damaged.
    void checkIntegrity() const;

private:
    std::shared_ptr<sqlite3> connection_;
};

}  // namespace platform
