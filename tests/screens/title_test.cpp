/*
 * Follows the start of the game from the loading screen to the first room. The checks at the title
 * run from a table: each row sets how two addresses answer, and one test taps away the notices in
 * order and looks at how it ends. The other tests cover the comparison of versions, the choice of
 * language, the how-to pages and a start without ads. They depend on the time that has passed,
 * since many steps are looked at halfway through a fade.
 */
#include <cstdlib>

#include "engine/loop.h"
#include "engine/tween.h"
#include "screen_test.h"
#include "screens/start/version.h"
#include "support/loopback_server.h"

namespace {

constexpr const char* newGame = "btn_はじめから";
constexpr const char* current = R"({"latestVersionAndroid": "1.0"})";
// Not an HTTP status but a mark: the address is then one where nobody listens.
constexpr int refused = 0;

enum class End { Plays, Quits, OpensStore };

// One row of the table: what the two addresses answer, the titles of the notices in the order they
// must appear, and what is left to the player after the last one.
struct Network {
    const char* name;
    int connectivityStatus;
    int versionStatus;
    const char* versionFile;
    std::vector<std::string> notices;
    End end;
};

// Only a 204 counts as being online, so the 200 of a captive portal does not. Offline, a failed
// version check is forgiven and the game can be played; online, the same failure ends it. The last
// row shows that the version is checked even after the offline notice, and that an old one still
// stops the player.
const Network networks[] = {
    {"Current", 204, 200, current, {}, End::Plays},
    {"Outdated", 204, 200, R"({"latestVersionAndroid": "999.0"})", {"Update Available"}, End::OpensStore},
    {"CaptivePortal", 200, refused, "", {"You're Offline"}, End::Plays},
    {"ErrorStatus", 204, 500, current, {"Connection Error"}, End::Quits},
    {"ServerDown", 204, refused, "", {"Connection Error"}, End::Quits},
    {"Garbage", 204, 200, "<html>", {"Connection Error"}, End::Quits},
    {"NoVersion", 204, 200, R"({"latestVersionAndroid": 2})", {"Connection Error"}, End::Quits},
    {"Offline", refused, refused, "", {"You're Offline"}, End::Plays},
    {"OutdatedAfterAll",
     refused,
     200,
     R"({"latestVersionAndroid": "999.0"})",
     {"You're Offline", "Update Available"},
     End::OpensStore},
};

class TitleChecks : public ScreenTest, public testing::WithParamInterface<Network> {};
using Start = ScreenTest;

}  // namespace

TEST_P(TitleChecks, EndAsThePlayerWasTold) {
    const Network& network = GetParam();
    LoopbackServer server;
    const auto address = [&](int status) {
        return status == refused ? LoopbackServer::refusingUrl() : server.url("/");
    };
    server.answer("/", network.connectivityStatus);
    server.answer("/latchkey/version.json", network.versionStatus, network.versionFile);
    std::string base = address(network.versionStatus);
    if (!base.ends_with('/')) base += '/';
    open("1_Title", {{"Services", {{"ConnectivityUrl", address(network.connectivityStatus)}}},
                     {"KQ_AppConfig", {{"SERVER_BASE_URL", base}}}});
    // Both lookups have to be over before the first notice is read.
    game().settle();

    for (const std::string& notice : network.notices) {
        EXPECT_EQ(game().text("titleText"), notice);
        press({"btnOk"});
    }
    EXPECT_EQ(engine::wantsToQuit(), network.end == End::Quits);
    EXPECT_EQ(game().canTap(newGame), network.end == End::Plays);
    // One copy of the store's address or an empty list, so a stray opening fails in the other
    // cases too.
    EXPECT_EQ(openedUrls(),
              std::vector<std::string>(network.end == End::OpensStore ? 1 : 0, KQGD::ThisAppUrl));
}

// Names each case after its row, so a failure shows as, say, EndAsThePlayerWasTold/Offline.
INSTANTIATE_TEST_SUITE_P(, TitleChecks, testing::ValuesIn(networks),
                         [](const auto& info) { return info.param.name; });

TEST(Version, ComparesNumberByNumber) {
    using screens::parseVersion;
    // As text "10" would sort before "9"; as numbers 9 < 10.
    EXPECT_LT(parseVersion("1.0.9").value(), parseVersion("1.0.10").value());
    // A missing part counts as less than a zero.
    EXPECT_LT(parseVersion("1.2").value(), parseVersion("1.2.0").value());
    // Too few or too many parts, empty ones, signs, letters and a number beyond 32 bits give no
    // value instead of a wrong one.
    for (const char* bad : {"", "1", "1.", "1..2", "1.-2", "1.2a", "1.2.3.4.5", "1.99999999999"}) {
        EXPECT_FALSE(parseVersion(bad)) << bad;
    }
}

TEST_F(Start, AFirstLaunchLeadsThroughTheOpeningAndTheHowToIntoTheGame) {
    setenv("LANG", "de_DE.UTF-8", 1);
    boot();
    game().wait(1.2);
    EXPECT_EQ(scene(), "0_VideoOpening");
    EXPECT_EQ(KQD::strKey("loc"), "de");
    EXPECT_EQ(console.count("Glideを初期化しました。(SafeMode有効)"), 1);
    game().tap("BtnSkip");
    game().wait(4);
    EXPECT_FALSE(game().canTap(newGame)) << "it cannot be seen yet";
    game().settle();
    // Nothing has been saved yet, so there is no game to continue.
    EXPECT_FALSE(game().canTap("btn_つづきから"));

    // The five taps on btnNext stay within the how-to; the sixth, below, leaves it for the game.
    press({newGame, "btnNext", "btnNext", "btnNext", "btnNext", "btnNext"});
    EXPECT_EQ(scene(), "2_HowToAndTrack");
    press({"btnNext"});
    EXPECT_EQ(scene(), "4_Game");
}

TEST_F(Start, TheSystemLanguageChoosesTheTextsOfAFirstLaunch) {
    // Chinese without a region is not enough to pick a script, and a language without texts gets
    // English.
    const struct {
        const char *locale, *loc;
    } cases[] = {{"zh.UTF-8", "en"}, {"zh_CN.UTF-8", "zh_cn"}, {"zh_TW", "zh_tw"}, {"pt_BR", "en"}};
    for (const auto& [locale, loc] : cases) {
        setenv("LANG", locale, 1);
        // The later cases pass only if a language picked this way does not stick for the next
        // start.
        boot();
        EXPECT_EQ(KQD::strKey("loc"), loc) << locale;
    }
}

// Start-up may be slow, and a player who is stuck there wants to say so: even as the screen goes.
TEST_F(Start, TheLoadingScreenTakesAReportUntilItGoes) {
    // The first moment and one shortly before the screen goes.
    for (const double moment : {0.0, 0.9}) {
        boot();
        game().wait(moment);
        ASSERT_EQ(scene(), "0_Load");
        game().tap("ButtonReport");
        game().wait(0.2);
        ASSERT_EQ(openedUrls().size(), 1) << moment;
        EXPECT_THAT(openedUrls().back(), testing::HasSubstr("Bug%20Report%20"));
        // Forgets the address of this round, so that the next one again counts exactly one.
        console.clear();
    }
}

TEST_F(Start, TurningAHowToPageLeavesOtherTimelinesAlone) {
    open("2_HowToAndTrack");
    bool rewarded = false;
    // A timeline that has nothing to do with the pages; the quick second tap interrupts the page
    // turn and must not stop this one with it.
    engine::pause(1).then([&] { rewarded = true; }).play();
    game().tap("btnNext");
    game().tap("btnNext");

    const auto shownAfter = [&](double seconds) {
        game().wait(seconds);
        // The sum tells how many pictures show: 0 for none, 1 for one, 2 for both.
        return engine::find("ImageNext").opacity() + engine::find("ImageNext2").opacity();
    };
    // The waits add up, so the looks fall at 1, 1.4, 2.6 and 3 seconds after the taps.
    EXPECT_EQ(shownAfter(1), 0);
    EXPECT_EQ(shownAfter(0.4), 1);
    EXPECT_EQ(shownAfter(1.2), 2);
    EXPECT_EQ(shownAfter(0.4), 0);
    EXPECT_TRUE(rewarded);
}

TEST_F(Start, WithoutAdsTheTitleGoesStraightIntoTheGame) {
    // Not open, whose 2.2 seconds would pass before the flag below could be changed.
    boot({.scene = "1_Title"});
    game().wait(0.2);
    KQD::setIt("AdFixed", 0);
    game().settle();
    EXPECT_EQ(scene(), "4_Game");
}
