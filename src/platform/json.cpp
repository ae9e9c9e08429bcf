#include "platform/json.h"

#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/files.h"

namespace platform {

nlohmann::json readJson(const std::string& path) {
    const auto text = files::read(path);
    if (!text) throw Error(path + ": cannot be read");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& fault) {
        // The library's message begins with its own error number in brackets.
        const std::string message = fault.what();
        throw Error(path + ":" + message.substr(message.find(']') + 1));
    }
}

}  // namespace platform
