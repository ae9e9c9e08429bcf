#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/database.h"
#include "platform/prefs.h"

namespace platform::prefs {

using Values = std::map<std::string, Value>;

// The preference store as it lies on disk. Every operation throws DatabaseError when it fails.
class File {
public:
    explicit File(const std::string& path);

    Values read() const;
    // For a file that the constructor cannot open, because its folder is read-only or its disk is full.
    static Values readWithoutWriting(const std::string& path);
    // In one transaction, gives each key the value it has in `values`, or removes it if it has none.
    void write(const std::set<std::string>& keys, const Values& values) const;

private:
    Database database_;
};

}  // namespace platform::prefs
