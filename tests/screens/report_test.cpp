/*
 * Fills in the report forms, sends them and reads the result back out of the mailto address that
 * the game opens. The fixture undoes the percent encoding, so the tests compare the mail as its
 * reader would see it. A loopback server plays the lookup of the country, and the log is either
 * replaced by the test or left as the game wrote it.
 */
#include "core/content_tables.h"
#include "core/log.h"
#include "engine/utf8.h"
#include "engine/widgets/text.h"
#include "screen_test.h"
#include "support/loopback_server.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class Report : public ScreenTest {
protected:
    // A field of the last mail, as a mail app would read it.
    std::string mail(const std::string& field) const {
        // At least one address must have been opened, and the field must follow an ampersand. For
        // "body" the value starts 4 + 2 characters after the match, past "&" and "=". The last
        // field has no ampersand behind it; substr then stops at the end of the address.
        const std::string url = openedUrls().back();
        const std::size_t start = url.find("&" + field + "=") + field.size() + 2;
        const std::string encoded = url.substr(start, url.find('&', start) - start);
        std::string decoded;
        // The step looks at the character just decoded: "%E9" gives one byte and moves on by
        // three. A plus sign stays a plus sign, so one that stood for a blank would show up in the
        // comparison.
        for (std::size_t i = 0; i < encoded.size(); i += encoded[i] == '%' ? 3 : 1) {
            decoded += encoded[i] == '%' ? static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16))
                                         : encoded[i];
        }
        return decoded;
    }

    // The file as the test writes it, with no line of the game's held back to be added to it.
    std::string bodyWithLog(const std::string& log) {
        game().tap("ButtonReport");
        // The order matters: the tap may log lines of its own, so they are flushed first and then
        // overwritten. The report reads the file only while the game settles.
        KQ_Debug::Flush();
        EXPECT_TRUE(platform::files::replace(KQ_Debug::logPath(), log));
        game().settle();
        return mail("body");
    }
};

}  // namespace

TEST_F(Report, TheMailCarriesExactlyWhatThePlayerTyped) {
    LoopbackServer server;
    server.answer("/json", 200, R"({"country": "Iceland"})");
    open("7_Report_0", {{"Services", {{"GeolocationUrl", server.url("/")}}}});
    press({"bugDescriptionField"});
    // An ASCII blank and an ideographic one do not count as a description, yet they stay in the
    // field and head the text in the mail.
    game().type(" \u3000");
    EXPECT_FALSE(game().canTap("nextButton"));
    // Unescaped, the percent sign, the line break or the ampersand would break the address, and
    // "&bcc=x" would become a field of its own.
    game().type("扉が開かない & 100%\n&bcc=x");
    press({"bugSituationField"});
    game().type("a+b");
    press({"nextButton"});

    EXPECT_THAT(openedUrls().back(),
                StartsWith("mailto:support@example.com?bcc=archive@example.com&subject="));
    EXPECT_EQ(mail("subject"), "【Latchkey】Bug Report 不具合");
    EXPECT_THAT(
        mail("body"),
        AllOf(StartsWith("【不具合の内容】\n \u3000扉が開かない & 100%\n&bcc=x\n\n【発生した状況】\na+b"
                         "\n\n===============================\nPlease keep"),
              HasSubstr("\n Resolution : 750 x 1622\n"),
              HasSubstr("\nCountry : Iceland\n===============================\n")));
}

TEST_F(Report, TheFormWorksWhenTheLookupFails) {
    open("7_Report_0", {{"Services", {{"GeolocationUrl", LoopbackServer::refusingUrl() + "/"}}}});
    EXPECT_EQ(KQD::strKey("Country"), "Unknown");
    press({"BtnBack"});
    EXPECT_EQ(scene(), "4_Game");
}

TEST_F(Report, TheLogIsFilteredAndCutBetweenCharacters) {
    open("7_Report_3Bug");
    // Nothing was typed, hence the placeholder at the start; the line with SetProgressFlag is
    // dropped and its neighbours close up.
    EXPECT_THAT(bodyWithLog("kept\nx SetProgressFlag y\nalso"),
                AllOf(StartsWith("(ユーザー入力なし)"), HasSubstr("(一部抜粋) =====\nkept\nalso\n\n====")));

    std::string fitting;
    // 8999 characters still fit and one more does not. Each takes three bytes in UTF-8, so a limit
    // counted in bytes would cut far earlier or split a character. Only the oldest character, the
    // door in front, may go.
    for (int i = 0; i < 8999; ++i) fitting += "鍵";
    EXPECT_THAT(bodyWithLog(fitting), Not(HasSubstr("省略")));
    EXPECT_THAT(bodyWithLog("扉" + fitting), HasSubstr("[...省略された古いログ...]\n" + fitting + "\n"));
}

TEST_F(Report, TheMailEndsWithTheNewestLineOfTheLog) {
    open("7_Report_3Bug");
    KQ_Debug::LogWarning("just before the report");
    // No flush here: the report itself has to see to it that the newest line reaches the file
    // before it is read.
    game().tap("ButtonReport");
    game().settle();
    EXPECT_THAT(mail("body"),
                testing::EndsWith("[Warning] just before the report\n\n\n=======================\n"));
}

TEST_F(Report, AdviceAfterTheEndingOpensTheQuestionnaire) {
    open("9_1AskReview");
    press({"btnNo", "btnYes"});
    EXPECT_EQ(mail("subject"), "【Latchkey】Questionnaire アンケート");
}

// Each card of the menu shows the start of its advice on one line, paragraphs run together.
TEST_F(Report, TheMenuCardsShowTheAdviceCutToFortyCharacters) {
    const auto card = [](const char* name) { return engine::find(name).get<engine::Text>()->text(); };
    open("7_Report_1Top");
    for (const std::string_view language : kLanguages) {
        KQD::setStr("loc", std::string(language));
        // The scene is loaded again because the cards take their texts when it starts.
        goTo("7_Report_1Top");
        for (const char* name : {"a_noHint", "a_wrongAnswer", "a_bug"}) {
            const std::string excerpt = card(name);
            SCOPED_TRACE(std::string(language) + " " + name + ": " + excerpt);
            EXPECT_THAT(excerpt, Not(HasSubstr("\n")));
            EXPECT_THAT(excerpt, Not(testing::EndsWith(" ...")));
            // Forty characters of advice and three dots, counted as characters and not as bytes.
            EXPECT_LE(engine::charactersOf(excerpt).size(), 43U);
        }
    }
    KQD::setStr("loc", "ja");
    goTo("7_Report_1Top");
    // The sentence has 39 characters and the fortieth is the blank between paragraphs; it is
    // trimmed, which leaves 42 with the dots.
    EXPECT_EQ(card("a_noHint"),
              "ヒント1はいつでも無料です。ヒント2と答えは、見るたびにコインが1枚必要です。...")
        << "the blank that ran the paragraphs together is not left before the dots";
    KQD::setStr("loc", "zh_cn");
    // This advice has 32 characters, so it gets no dots.
    goTo("7_Report_1Top");
    EXPECT_EQ(card("a_bug"), "很抱歉给你带来不便！请先关闭游戏再重新打开。游戏进度会自动保存。")
        << "it fits whole";
}
