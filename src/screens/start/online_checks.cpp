/*
 * Sends two requests in turn, one to see whether there is a connection and one for the latest
 * version, and lets the game start only through onReady. Each problem is shown as a modal notice,
 * and the callback given to that notice decides what follows: going on to the version check,
 * quitting, or opening the store page. A player who has been told of being offline may still start
 * if the version request cannot connect either.
 */
#include "screens/start/online_checks.h"

#include <fmt/core.h>

#include "core/configuration.h"
#include "engine/fetch.h"
#include "engine/loop.h"
#include "platform/config.h"
#include "platform/console.h"
#include "platform/device.h"
#include "platform/url.h"
#include "screens/dialogs/message_dialog.h"
#include "screens/parsing.h"
#include "screens/start/version.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

using platform::http::Outcome;

constexpr double connectivityTimeout = 5;
constexpr int statusNoContent = 204;
// Indexed by the numeric value of Outcome, so the order has to match that enum.
constexpr const char* outcomeNames[] = {"Success", "ConnectionError", "ProtocolError", "DataError"};

/// What the game needs of the version file.
struct VersionInfo {
    std::string latestVersionAndroid;
};

// The texts are looked up through localizeText() each time the notice is shown, so they serve as
// keys as well as Japanese wording.
struct Notice {
    const char* title;
    const char* first;
    const char* second;
};

constexpr Notice offlineNotice{"ネット未接続", "プレイはできますが、コインは取得できません",
                               "事前にネット環境がある時にコインの取得をお勧めいたします。"};
constexpr Notice errorNotice{"通信エラー", "サーバーとの通信に失敗しました。",
                             "しばらくしてからもう一度お試しください。"};
constexpr Notice updateNotice{"バージョンアップのお知らせ", "新しいバージョンがリリースされています。",
                              "最新バージョンにアップデートしてから起動してください。"};

// Not a coroutine itself: the notice is read before this returns, and the caller awaits the
// routine of ShowModal.
engine::Routine show(const Notice& notice, std::function<void()> onClosed) {
    using KQ_DB::localizeText;
    return KQModalOneBtn::ShowModal(localizeText(notice.title),
                                    {localizeText(notice.first), localizeText(notice.second)},
                                    std::move(onClosed));
}

void openStorePage() {
    platform::url::open(KQGD::ThisAppUrl);
}

// Empty both for a failed request and for a version text that does not parse, so the caller
// answers both with the same error notice.
std::optional<Version> latestVersionIn(const platform::http::Reply& reply) {
    if (!reply.ok()) {
        platform::console::warning("The version request failed: " + reply.error);
        return {};
    }
    KQ_Debug::Log("受信したJSON: " + excerptOf(reply.body));
    const VersionInfo info{textMemberOf(reply.body, "latestVersionAndroid")};
    KQ_Debug::Log("現在のバージョン: " + platform::device::appVersion() +
                  ", 最新バージョン: " + excerptOf(info.latestVersionAndroid));
    return parseVersion(info.latestVersionAndroid);
}

// The parameters are taken by value because the routine outlives the call that made it.
engine::Routine CheckServerResponse(bool toldOffline, std::function<void()> onReady) {
    KQ_Debug::Log("サーバーへのリクエストを送信中...");
    const engine::Fetch request(KQGD::versionCheckUrl());
    platform::console::log("Request URL: " + KQGD::versionCheckUrl());
    co_await request.answered();

    // The offline notice has promised that the game can be played.
    if (toldOffline && request.reply().outcome == Outcome::ConnectionError) co_return onReady();
    const auto latest = latestVersionIn(request.reply());
    if (!latest) {
        co_await show(errorNotice, engine::quit);
    } else if (parseVersion(platform::device::appVersion()) < latest) {
        co_await show(updateNotice, openStorePage);
    } else {
        KQ_Debug::Log("アプリは最新バージョンです。");
        onReady();
    }
}

}  // namespace

engine::Routine CheckInternetConnection(engine::Object owner, std::function<void()> onReady) {
    KQ_Debug::Log("ネット環境を確認中...");
    const engine::Fetch request(platform::config::text("Services.ConnectivityUrl").value_or(""),
                                connectivityTimeout);
    co_await request.answered();
    const platform::http::Reply& reply = request.reply();
    platform::console::log(fmt::format("WebRequest result: {}, responseCode: {}",
                                       outcomeNames[static_cast<int>(reply.outcome)], reply.status));

    // A captive portal answers too, but with a page.
    if (reply.ok() && reply.status == statusNoContent) {
        KQ_Debug::Log("インターネット接続あり。");
        co_await CheckServerResponse(false, onReady);
    } else {
        KQ_Debug::LogWarning("インターネット接続なし。");
        KQD::Obj("TextTitle").setText(KQ_DB::localizeText("設定"));
        // Runs later, from the closing of the notice, so it holds copies of owner and onReady. The
        // version check is started on owner and so ends with it.
        const auto goOn = [owner, onReady] { engine::run(owner, CheckServerResponse(true, onReady)); };
        co_await show(offlineNotice, goOn);
    }
}

}  // namespace screens
