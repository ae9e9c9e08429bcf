// The log, the wallet and the camera record.

#include <gmock/gmock.h>

#include <filesystem>

#include "core/log.h"
#include "core/records.h"
#include "core/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/console_capture.h"

namespace {

namespace files = platform::files;

std::optional<std::string> saved(const char* name) {
    return files::read(files::dataPath(name));
}

TEST(Log, EachLevelHasItsFormatInLocalTimeAndSimpleModeDropsOnlyLogLines) {
    // In TZ the sign runs the other way, so JST-9 is nine hours ahead of UTC. tzset has to follow
    // for the C library to take up the change.
    setenv("TZ", "JST-9", 1);
    tzset();
    // 1709622489 is 07:08:09 in UTC. Local clocks show that time nine hours earlier, hence the
    // subtraction.
    constexpr double fiveMarch2024At070809Local = 1709622489 - 9 * 3600;
    platform::clock::setUnixTime(fiveMarch2024At070809Local);
    const ConsoleCapture console;
    KQ_Debug::Log("abc");
    KQ_Debug::isSimpleLog = true;
    KQ_Debug::Log("dropped");
    KQ_Debug::LogWarning("abc");
    KQ_Debug::LogError("abc");
    ASSERT_EQ(console.messages().size(), 3U);
    EXPECT_EQ(console.messages()[0].text, "[KQ] 2024/03/05 07:08:09 [Log] abc");
    EXPECT_EQ(console.messages()[1].text, "2024/03/05 07:08:09 [Warning] abc");
    EXPECT_EQ(console.messages()[2].text, "2024/03/05 07:08:09 [Error] abc");
}

TEST(Log, TheFileIsWrittenPastAThousandCharactersNotBytes) {
    // What a line has around its text. The time has a fixed width, so the length, 32, holds
    // whatever the clock says.
    const std::size_t frame = std::string("[KQ] 2024/03/05 07:08:09 [Log] \n").size();
    // 968 characters and the frame make exactly 1000, which is not yet past the limit. At three
    // bytes for each 鍵 the line has 2936 bytes, so a count of bytes would have written the file
    // here.
    KQ_Debug::Log(KQD::ReplaceAll(std::string(1000 - frame, 'x'), "x", "鍵"));
    EXPECT_EQ(saved("GameLog.txt"), std::nullopt);
    // Even an empty line adds its frame, which takes the total to 1032 and brings both lines into
    // the file.
    KQ_Debug::Log("");
    EXPECT_EQ(KQD::CharCount(saved("GameLog.txt").value()), 1000 + frame);
    KQ_Debug::Init();
    EXPECT_EQ(saved("GameLog.txt"), std::nullopt);
}

TEST(Records, TheWalletStartsWithThreeCoinsAndIsNeverOverdrawn) {
    KQ_CoinManager& wallet = KQ_CoinManager::Instance();
    // The first use writes the record, before any coin has moved.
    EXPECT_EQ(saved("coinData.json"), R"({"coinAmount":3})");
    // A refused payment takes nothing: with one coin added, the next payment of four still
    // succeeds and leaves zero.
    EXPECT_FALSE(wallet.UseCoins(4));
    wallet.AddCoins(1);
    EXPECT_TRUE(wallet.UseCoins(4));
    EXPECT_EQ(saved("coinData.json"), R"({"coinAmount":0})");
}

TEST(Records, SavedRecordsAreReadWithMissingFieldsOff) {
    ASSERT_TRUE(files::replace(files::dataPath("coinData.json"), R"({"coinAmount":7,"other":1})"));
    ASSERT_TRUE(files::replace(files::dataPath("cameraData.json"), R"({"isCameraUnlocked":true})"));
    EXPECT_EQ(KQ_CoinManager::Instance().CoinAmount(), 7);
    // The number and the field differ by one: 2 sets cameraSlot1Unlocked. The two slots absent
    // from the file are read as false, and all three fields are written back.
    KQ_CameraSaveManager::UnlockCameraSlot(2);
    EXPECT_EQ(saved("cameraData.json"),
              R"({"isCameraUnlocked":true,"cameraSlot1Unlocked":true,"cameraSlot2Unlocked":false})");
}

class DamagedRecords : public testing::TestWithParam<const char*> {};

TEST_P(DamagedRecords, AreSetAsideAndPlayGoesOnAsOnFirstUse) {
    const ConsoleCapture console;
    for (const char* name : {"coinData.json", "cameraData.json"}) {
        // Both files get the same text, so each text below has to be damage to either record.
        ASSERT_TRUE(files::replace(files::dataPath(name), GetParam()));
    }
    EXPECT_EQ(KQ_CoinManager::Instance().CoinAmount(), 3);
    EXPECT_FALSE(KQ_CameraSaveManager::Load().isCameraUnlocked);
    EXPECT_EQ(console.errors().size(), 2U);
    const auto isKept = [](const std::string& path) { return files::read(path) == GetParam(); };
    // Looks for the copies by their content, so the names under which they are kept do not matter
    // here.
    EXPECT_EQ(std::ranges::count_if(files::list(files::dataPath()), isKept), 2);
}

// In turn: a text cut short, JSON of the wrong type, bytes that are not UTF-8, values of the wrong
// sign or type, and a number too large for a double.
INSTANTIATE_TEST_SUITE_P(, DamagedRecords,
                         testing::Values(R"({"coinAmo)", "[]", "\xFF\xFE{}",
                                         R"({"coinAmount":-5,"isCameraUnlocked":"yes"})",
                                         R"({"coinAmount":1e400,"isCameraUnlocked":1})"));

TEST(Records, AFileThatIsThereButCannotBeReadIsLeftAsItIsAndNotWritten) {
    // A folder in the file's place is there, and cannot be read as a file even by the superuser.
    constexpr const char* kNames[] = {"coinData.json", "cameraData.json"};
    for (const char* name : kNames) ASSERT_TRUE(std::filesystem::create_directory(files::dataPath(name)));
    const ConsoleCapture console;
    KQ_CoinManager& wallet = KQ_CoinManager::Instance();
    EXPECT_EQ(wallet.CoinAmount(), 3);
    // Play goes on in memory: the coins reach 4 and the camera opens, though neither can be
    // stored.
    wallet.AddCoins(1);
    EXPECT_EQ(wallet.CoinAmount(), 4);
    EXPECT_FALSE(KQ_CameraSaveManager::Load().isCameraUnlocked);
    KQ_CameraSaveManager::UnlockCamera();
    EXPECT_TRUE(KQ_CameraSaveManager::Load().isCameraUnlocked);

    for (const char* name : kNames) {
        EXPECT_TRUE(std::filesystem::is_directory(files::dataPath(name))) << name;
        // Being unreadable is not damage, so nothing is moved aside under another name either.
        EXPECT_FALSE(files::exists(files::dataPath(name) + ".damaged")) << name;
    }
    // One line for each, and no attempt to write.
    EXPECT_EQ(console.count("cannot be read; it is left as it is"), 2);
    EXPECT_EQ(console.errors().size(), 2U);
}

TEST(Records, NestingTooDeepForTheStackIsOnlyDamage) {
    // The brackets match, so only their depth is out of the ordinary. A parser that calls itself
    // for each level would run out of stack on 200,000 of them.
    const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
    ASSERT_TRUE(files::replace(files::dataPath("coinData.json"), R"({"coinAmount":)" + nest + R"(,"a":1})"));
    EXPECT_EQ(KQ_CoinManager::Instance().CoinAmount(), 3);
}

TEST(Records, FilesThatCannotBeWrittenAreReportedAndStopNothing) {
    // Fetched before the folder is removed, so that the wallet has its three coins and only the
    // later write fails.
    KQ_CoinManager& wallet = KQ_CoinManager::Instance();
    std::filesystem::remove_all(files::dataPath());
    const ConsoleCapture console;
    wallet.AddCoins(1);
    // Each line alone is past the thousand characters, so both call for a write, but the failure
    // may be reported only once.
    for (int i = 0; i < 2; ++i) KQ_Debug::Log(std::string(1001, 'x'));
    EXPECT_EQ(wallet.CoinAmount(), 4);
    EXPECT_EQ(console.count("coinData.json cannot be written"), 1);
    EXPECT_EQ(console.count("The log file cannot be written"), 1);
}

}  // namespace
