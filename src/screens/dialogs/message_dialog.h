#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

/// A message with an OK button, laid over the current scene.
class KQModalOneBtn : public engine::Component {
public:
    /// Ends as soon as the dialog shows; `onClosed` runs when the player presses OK. The texts are shown as
    /// they are given.
    static engine::Routine ShowModal(std::string title, std::vector<std::string> messages,
                                     std::function<void()> onClosed);

private:
    void configure(engine::Fields& fields) override;
    void start() override;

    // These carry the content from the caller to the dialog's scene.
    static inline std::string modalTitle;
    static inline std::vector<std::string> modalMessages;
    static inline std::function<void()> modalAction;

    engine::Object titleText;
    engine::Object messageText;
};
