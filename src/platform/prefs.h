#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The preference store. Changes are kept in memory and written in one transaction at a moment of rest, so
// the file never holds half of an event. Until open() there is no file, only the memory.
namespace platform::prefs {

using Value = std::variant<std::int32_t, float, std::string>;

// Reads the data folder's store in place of whatever is in memory. A damaged file is set aside, and one
// that cannot be written is reported; play goes on in both cases.
void open();
// Saves if at rest, then forgets everything.
void close();

// An absent key, or one of another kind, reads as the fallback.
int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = "");
std::optional<Value> find(const std::string& key);
bool has(const std::string& key);

void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);
void remove(const std::string& key);
void removeAll();

// Writes every change, unless a Hold exists. The frame loop calls this at the end of each frame.
void saveIfAtRest();
// Writes just these keys, whatever is under way.
void saveNow(const std::vector<std::string>& keys);

// While one exists, the game is not at rest. It is copyable, so that the delayed steps of a timeline can
// each capture one; the changes are saved when the last has run.
class Hold {
public:
    Hold();
    Hold(const Hold&);
    Hold& operator=(const Hold&) = default;
    ~Hold();
};

}  // namespace platform::prefs
