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
    // In one transaction, gives each key the value it has in `values`, or removes it if it has none.
    void write(const std::set<std::string>& keys, const Values& values) const;

private:
    Database database_;
};

}  // namespace platform::prefs
