/*
 * Builds a mailto address from the player's stored words, a list of device facts and the end of
 * the log, and hands it to the platform to open. The log passes through two steps: lines of noise
 * are dropped, then the rest is cut to its last characters. The country among the facts comes from
 * the "Country" preference, so a caller of GetCountryAsync must have stored the result there
 * before the mail is opened.
 */
#include "screens/report/mail.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/configuration.h"
#include "core/log.h"
#include "engine/fetch.h"
#include "engine/utf8.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/url.h"
#include "screens/parsing.h"
#include "screens/toolkit.h"

namespace KQD {
namespace {

// Counted in characters; in UTF-8 the text kept can take up to four times as many bytes.
constexpr std::size_t mostLogCharacters = 9000;
constexpr const char* rule = "\n===============================\n";

/// Lines with one of these say nothing that helps with a report.
constexpr std::string_view noise[] = {
    "Tween:",
    "canvas ",
    "Safe sHeaderHeight",
    "Safe sFooterHeight",
    "Showing banner",
    "results = ",
    "SetProgressFlag",
    "getPrefix called with",
    "first3:",
    "first2:",
    "first3 not all digits",
    "first2 is digits",
    "TouchDownEventDetail",
    "TouchUpEventDetail",
};

/// What the game needs of the lookup's reply.
struct IPInfo {
    std::string country;
};

/// The name is saved and goes into every later mail, where a server has no business adding lines.
bool isCountryName(const std::string& text) {
    constexpr std::size_t mostBytes = 200;
    // The parameter must be unsigned: where char is signed, the bytes of an accented letter are
    // negative and would pass for control characters, and "Côte d'Ivoire" would be refused.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return !text.empty() && text.size() <= mostBytes && std::ranges::none_of(text, isControl);
}

std::string facts() {
    namespace device = platform::device;
    const std::pair<const char*, std::string> lines[] = {
        {"OS", KQGD::PLATFORM},
        {"OS ver.", device::operatingSystem()},
        {"Device", device::name()},
        {"Model", device::model()},
        {" Resolution", fmt::format("{} x {}", KQGD::width, KQGD::height)},
        {"CPU", device::processor()},
        {"Memory", std::to_string(device::memoryMegabytes())},
        {"App Name", KQGD::THIS_APP_NAME()},
        {"App ver.", device::appVersion()},
        {"App num.", std::to_string(device::appVersionCode())},
        {"Position", fmt::format("{}_{}", itKey("STAGE"), KQGD::itFlag)},
        {"User Country", device::regionName()},
        {"Country", strKey("Country")},
    };
    std::string text;
    for (const auto& [name, value] : lines) text += fmt::format("\n{} : {}", name, value);
    return text;
}

std::string withoutNoise(std::string_view log) {
    std::string kept;
    // The <= gives the text after the last line break a turn as well, even when it is empty. "a\n"
    // therefore yields "a" and an empty line.
    for (std::size_t start = 0; start <= log.size();) {
        // On the last line find gives npos; the difference is still larger than what remains, and
        // substr stops at the end.
        const std::string_view line = log.substr(start, log.find('\n', start) - start);
        const auto isInLine = [line](std::string_view text) {
            return line.find(text) != std::string_view::npos;
        };
        if (std::ranges::none_of(noise, isInLine)) kept.append(line).append("\n");
        start += line.size() + 1;
    }
    return kept;
}

std::string tailOf(const std::string& log) {
    std::size_t start = log.size();
    for (std::size_t characters = 0; start > 0 && characters < mostLogCharacters;) {
        // Steps back bytewise but counts a character at its first byte, so start comes to rest on
        // a character's beginning: a three-byte kana takes three steps and counts once.
        if (!engine::continuesCharacter(log[--start])) ++characters;
    }
    // Reaching the beginning means that everything fitted, and the note about omitted lines is
    // left out.
    return start == 0 ? log : "[...省略された古いログ...]\n" + log.substr(start);
}

std::string logSection() {
    // Lines still held in memory would otherwise be absent from the file read next.
    KQ_Debug::Flush();
    const auto log = platform::files::read(KQ_Debug::logPath());
    if (!log) return "\n(Log File Not Found)\n";
    // Noise goes before the cut, so that it uses up none of the characters allowed.
    return "\n\n===== Log(一部抜粋) =====\n" + tailOf(withoutNoise(*log)) + "\n=======================\n";
}

}  // namespace

void OpenMail(const std::string& tagName) {
    // Any tag other than problemReport gets the subject of the questionnaire.
    const std::string subject = "【" + KQGD::THIS_APP_NAME() + "】" +
                                (tagName == problemReport ? "Bug Report 不具合" : "Questionnaire アンケート");
    const std::string body = platform::prefs::getString(userDescriptionKey, "(ユーザー入力なし)") + "\n" +
                             rule + KQ_DB::localizeText("枠内は削除せず送信お願いします。") + facts() + rule +
                             logSection();
    // An unescaped "&" in the player's words would begin a new field of the address and end the
    // body there.
    platform::url::open(fmt::format("mailto:{}?bcc={}&subject={}&body={}", KQGD::MailRecipient(),
                                    KQGD::MailBlindCopy(), platform::url::escape(subject),
                                    platform::url::escape(body)));
}

engine::Routine GetCountryAsync(std::string* country) {
    const engine::Fetch request(platform::config::text("Services.GeolocationUrl").value_or("") + "json");
    co_await request.answered();
    const platform::http::Reply& reply = request.reply();
    if (!reply.ok()) KQ_Debug::LogError(reply.error);
    // A failed request becomes an empty name, which isCountryName refuses, so it ends as "Unknown"
    // in the same way as an unfit reply.
    const IPInfo info{reply.ok() ? screens::textMemberOf(reply.body, "country") : ""};
    *country = isCountryName(info.country) ? info.country : "Unknown";
}

}  // namespace KQD
