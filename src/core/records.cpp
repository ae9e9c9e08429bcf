/*
 * Keeps the coins and the camera unlocks in memory and writes them to a JSON file each on every
 * change. `readRecord` yields a record or nothing, and the callers fill in the first-use values.
 * It also notes the files that `writeRecord` must leave alone, so a record has to be read before
 * it is changed; the coin constructor and the unlock functions do so.
 */
#include "core/records.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "core/log.h"
#include "platform/error.h"
#include "platform/files.h"

namespace {

namespace files = platform::files;
// Reading copies no value, since a copy of a deeply nested one overflows the stack. The ordered kind would.
using Json = nlohmann::json;

constexpr const char* kCoinFile = "coinData.json";
constexpr const char* kCameraFile = "cameraData.json";
constexpr int kFirstCoins = 3;
constexpr std::int64_t kMostCoins = std::numeric_limits<int>::max();

/// The records whose file is there but could not be read. Their values may still be good, once the folder is
/// mended, so this run keeps its changes to memory rather than write over them.
std::set<std::string>& heldBack() {
    static std::set<std::string> names;
    return names;
}

template <class Record>
std::optional<Record> readRecord(const char* name, Record (*parse)(const Json&)) {
    const std::string filePath = files::dataPath(name);
    // A file that does not exist is no error and is not held back, so the first write can create
    // it.
    if (!files::exists(filePath)) return std::nullopt;
    const std::optional<std::string> bytes = files::read(filePath);
    if (!bytes) {
        heldBack().insert(name);
        KQ_Debug::LogError(filePath +
                           " cannot be read; it is left as it is, and this run does not write it.");
        return std::nullopt;
    }
    try {
        // Malformed JSON and values of the wrong type both throw, and so end in the same handler.
        return parse(Json::parse(*bytes));
    } catch (const std::exception&) {
        setAsideDamaged(filePath);
        return std::nullopt;
    }
}

/// Whether the record is now on disk.
bool writeRecord(const char* name, const nlohmann::ordered_json& record) {
    if (heldBack().contains(name)) return false;
    const std::string filePath = files::dataPath(name);
    if (files::replace(filePath, record.dump())) return true;
    KQ_Debug::LogError(filePath + " cannot be written.");
    return false;
}

KQ_CoinData parseCoins(const Json& record) {
    // An object without the amount means zero coins, not the three of a first use. Anything but an
    // object goes on to `at`, which throws.
    if (record.is_object() && !record.contains("coinAmount")) return {};
    const Json& coins = record.at("coinAmount");
    // Negative numbers, fractions and texts are not unsigned, so they are refused. 2147483647 is
    // accepted and 2147483648 is not, which keeps the conversion to `int` exact.
    if (!coins.is_number_unsigned() || coins.get<std::uint64_t>() > kMostCoins) {
        throw platform::Error("not a number of coins");
    }
    return {coins.get<int>()};
}

KQ_CameraSaveData parseCamera(const Json& record) {
    // An absent member counts as locked, while one that is not a boolean throws.
    return {record.value("isCameraUnlocked", false), record.value("cameraSlot1Unlocked", false),
            record.value("cameraSlot2Unlocked", false)};
}

std::optional<KQ_CameraSaveData> cachedData;

}  // namespace

void setAsideDamaged(const std::string& path) {
    const auto spare = files::setAside(path);
    KQ_Debug::LogError(path + " is damaged" + (spare ? "; it is kept as " + *spare : "") + '.');
}

KQ_CoinManager& KQ_CoinManager::Instance() {
    static KQ_CoinManager instance;
    return instance;
}

KQ_CoinManager::KQ_CoinManager() {
    if (const auto record = readRecord(kCoinFile, parseCoins)) {
        coinData = *record;
    } else {
        // Also reached when the file could not be read; `writeRecord` then refuses, and the three
        // coins exist in memory only.
        store(kFirstCoins);
    }
}

void KQ_CoinManager::AddCoins(int amount) {
    // The sum is made in 64 bits, so it cannot overflow before the clamp: 2147483640 + 100 gives
    // 2147483647, and 3 - 5 gives 0.
    store(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{CoinAmount()} + amount, 0, kMostCoins)));
}

bool KQ_CoinManager::UseCoins(int amount) {
    if (CoinAmount() < amount) return false;
    store(CoinAmount() - amount);
    return true;
}

void KQ_CoinManager::store(int coins) {
    coinData.coinAmount = coins;
    writeRecord(kCoinFile, {{"coinAmount", coins}});
}

namespace KQ_CameraSaveManager {

KQ_CameraSaveData Load() {
    // The defaults are cached as well, so the file is read at most once in a run.
    if (!cachedData) cachedData = readRecord(kCameraFile, parseCamera).value_or(KQ_CameraSaveData{});
    return *cachedData;
}

bool Save(const KQ_CameraSaveData& data) {
    const bool kept = writeRecord(kCameraFile, {{"isCameraUnlocked", data.isCameraUnlocked},
                                                {"cameraSlot1Unlocked", data.cameraSlot1Unlocked},
                                                {"cameraSlot2Unlocked", data.cameraSlot2Unlocked}});
    // Done whether or not the write succeeded, so that the change holds for this run.
    cachedData = data;
    return kept;
}

bool UnlockCamera() {
    KQ_CameraSaveData data = Load();
    data.isCameraUnlocked = true;
    return Save(data);
}

bool UnlockCameraSlot(int slotNumber) {
    KQ_CameraSaveData data = Load();
    if (slotNumber == 2) data.cameraSlot1Unlocked = true;
    if (slotNumber == 3) data.cameraSlot2Unlocked = true;
    // Any other slot number changes no lock, but the record is still written.
    return Save(data);
}

}  // namespace KQ_CameraSaveManager
