/*
 * Keeps the preferences in memory and writes changed ones to a database file. Reading and setting
 * touch only `store`; a set also notes its key in `unsaved`, which saveIfAtRest() writes later,
 * while saveNow() writes just the keys it is given. open() must come first, as it replaces the
 * whole store. When the file cannot be loaded, `file` stays empty and the program goes on without
 * saving.
 */
#include "platform/prefs.h"

#include <fmt/core.h>

#include <utility>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/prefs_file.h"

namespace platform::prefs {
namespace {

struct Store {
    Values values;
    std::set<std::string> unsaved;
    std::optional<File> file;
    bool changed = false;  // Since the last attempt to save, so that a full disk is not tried every frame.
    bool failing = false;  // The last attempt failed, and has been reported.
};

Store store;
int holds = 0;

void load(const std::string& path) {
    const File file(path);
    store.values = file.read();
    // Set only once reading has worked, because save() does nothing while it is empty.
    store.file = file;
}

void loadOrStartAfresh(const std::string& path) {
    try {
        load(path);
    } catch (const DatabaseError& fault) {
        // Only a damaged file is moved away; any other fault goes on to open().
        const auto kept = fault.damaged() ? files::setAside(path) : std::nullopt;
        if (!kept) throw;
        // The write-ahead log belongs to the old database and must not be left beside the new one.
        files::rename(path + "-wal", *kept + "-wal");
        console::warning(fmt::format("{} is damaged ({}). It is kept as {}, and the game starts afresh.",
                                     path, fault.what(), *kept));
        load(path);
    }
}

void continueUnsaved(const std::string& path) {
    if (!files::exists(path)) return;
    try {
        store.values = File::readWithoutWriting(path);
    } catch (const DatabaseError& fault) {
        console::warning(fmt::format("The saved progress cannot be read either: {}", fault.what()));
    }
}

void save(const std::set<std::string>& keys) {
    if (!store.file || keys.empty()) return;
    try {
        store.file->write(keys, store.values);
        // Reached only when the write worked, so failed keys stay for a later attempt.
        for (const std::string& key : keys) store.unsaved.erase(key);
        store.failing = false;
    } catch (const DatabaseError& fault) {
        // Warns at the first failure in a row only; a save that works arms the warning again.
        if (!std::exchange(store.failing, true)) {
            console::warning(fmt::format("Progress could not be saved: {}", fault.what()));
        }
    }
}

void markChanged(const std::string& key) {
    store.unsaved.insert(key);
    store.changed = true;
}

template <typename Kind>
Kind get(const std::string& key, const Kind& fallback) {
    const auto found = store.values.find(key);
    // A value stored as another type gives the fallback.
    const Kind* value = found == store.values.end() ? nullptr : std::get_if<Kind>(&found->second);
    return value ? *value : fallback;
}

void set(const std::string& key, const Value& value) {
    if (find(key) == value) return;
    store.values[key] = value;
    markChanged(key);
}

}  // namespace

void open() {
    store = {};
    const std::string path = files::dataPath("prefs.db");
    if (files::exists(path) && files::size(path) == 0) console::warning(path + " holds no progress.");
    try {
        loadOrStartAfresh(path);
    } catch (const DatabaseError& fault) {
        console::warning(
            fmt::format("Progress will not be saved in {}: {}", files::dataPath(), fault.what()));
        continueUnsaved(path);
    }
}

void close() {
    // A failed save has cleared this flag, so it is set again for a last try.
    store.changed = true;
    saveIfAtRest();
    store = {};
}

int getInt(const std::string& key, int fallback) {
    return get(key, fallback);
}

float getFloat(const std::string& key, float fallback) {
    return get(key, fallback);
}

std::string getString(const std::string& key, const std::string& fallback) {
    return get(key, fallback);
}

std::optional<Value> find(const std::string& key) {
    const auto found = store.values.find(key);
    return found == store.values.end() ? std::nullopt : std::optional(found->second);
}

bool has(const std::string& key) {
    return store.values.contains(key);
}

void setInt(const std::string& key, int value) {
    set(key, value);
}

void setFloat(const std::string& key, float value) {
    set(key, value);
}

void setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void remove(const std::string& key) {
    // Noted before erasing, as `key` may refer to the erased entry itself.
    markChanged(key);
    store.values.erase(key);
}

void removeAll() {
    for (const auto& entry : store.values) markChanged(entry.first);
    store.values.clear();
}

void saveIfAtRest() {
    // The copy matters, as save() erases from `unsaved` while it walks the keys. `holds` is tested
    // first, so that `changed` survives until the last Hold is gone.
    if (holds == 0 && std::exchange(store.changed, false)) save(std::set(store.unsaved));
}

void saveNow(const std::vector<std::string>& keys) {
    // Goes ahead even during a Hold.
    save({keys.begin(), keys.end()});
}

Hold::Hold() {
    ++holds;
}

// A copy must count too, since its destructor will count down.
Hold::Hold(const Hold&) : Hold() {}

Hold::~Hold() {
    --holds;
}

}  // namespace platform::prefs
