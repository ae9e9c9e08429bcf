/*
 * Listens to the console and keeps each message in order, so that a test can count, filter or
 * clear them afterwards.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/console.h"

// Keeps what is written to the console while it lives.
class ConsoleCapture {
public:
    const std::vector<platform::console::Message>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

    // How many messages contain the text.
    int count(const std::string& part) const {
        // A message that contains the text twice still counts once.
        return static_cast<int>(std::ranges::count_if(
            messages_, [&](const auto& message) { return message.text.find(part) != std::string::npos; }));
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> texts;
        for (const auto& message : messages_) {
            if (message.level == platform::console::Level::Error) texts.push_back(message.text);
        }
        return texts;
    }

private:
    std::vector<platform::console::Message> messages_;
    // Declared after the list it fills, so it is created later and destroyed first; no message can
    // reach a list that is gone. It holds this, so the object has to stay where it is.
    platform::console::Listener listener_{[this](const auto& message) { messages_.push_back(message); }};
};
