/*
 * Shows a message by loading a dialog scene over the current one. The caller has no access to the
 * component in that scene, so ShowModal leaves the content in static members and start() picks it
 * up from there. They hold one message at a time.
 */
#include "screens/dialogs/message_dialog.h"

#include <fmt/format.h>

#include "platform/console.h"
#include "screens/toolkit.h"

namespace {
constexpr const char* dialogScene = "8_ModalOneBtn";
}  // namespace

engine::Routine KQModalOneBtn::ShowModal(std::string title, std::vector<std::string> messages,
                                         std::function<void()> onClosed) {
    platform::console::log(fmt::format("Modal表示: {}\n{}\n呼び出し元:{}", title, fmt::join(messages, "\n"),
                                       platform::console::stackTrace()));
    // Stored before the scene is loaded, because start() reads these members.
    modalTitle = std::move(title);
    modalMessages = std::move(messages);
    modalAction = std::move(onClosed);
    engine::loadSceneAdditive(dialogScene);
    co_await engine::endOfFrame();
}

void KQModalOneBtn::configure(engine::Fields& fields) {
    titleText = fields.object("titleText");
    messageText = fields.object("messageText");
}

void KQModalOneBtn::start() {
    KQD::SetBackgroundImages();
    titleText.setText(modalTitle);
    // A blank line separates the messages.
    messageText.setText(fmt::format("{}", fmt::join(modalMessages, "\n\n")));
    KQD::SetupButton("btnOk", [] {
        // The action is taken out before it runs, so a second press finds nothing to call. An
        // empty one is skipped.
        if (const auto action = std::exchange(modalAction, {})) action();
        engine::unloadScene(dialogScene);
    });
}
