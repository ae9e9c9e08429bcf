#include "content/questions.h"

#include <utility>

namespace questions {
namespace {

std::function<void(const std::string& key)> current;

void hear(const std::string& key) {
    if (current) current(key);
}

}  // namespace

void listen(std::function<void(const std::string& key)> listener) {
    current = std::move(listener);
}

}  // namespace questions

// The linker's --wrap sends the game's calls of each function to its "__wrap_" symbol, and the "__real_"
// symbol to the function itself. The build names the two functions' symbols, HEARD_IT_KEY and
// HEARD_IS_SELECTED, as it names them to the linker.

int realItKey(const std::string& key) asm("__real_" HEARD_IT_KEY);
int heardItKey(const std::string& key) asm("__wrap_" HEARD_IT_KEY);

int heardItKey(const std::string& key) {
    questions::hear(key);
    return realItKey(key);
}

bool realIsSelected(const std::string& item) asm("__real_" HEARD_IS_SELECTED);
bool heardIsSelected(const std::string& item) asm("__wrap_" HEARD_IS_SELECTED);

bool heardIsSelected(const std::string& item) {
    if (!item.empty()) questions::hear(item);
    return realIsSelected(item);
}
