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
// symbol to the function itself. The names are those of the two functions on this compiler's ABI.

int realItKey(const std::string& key) asm(
    "__real__ZN3KQD5itKeyERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
int heardItKey(const std::string& key) asm(
    "__wrap__ZN3KQD5itKeyERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");

int heardItKey(const std::string& key) {
    questions::hear(key);
    return realItKey(key);
}

bool realIsSelected(const std::string& item) asm(
    "__real__ZN10vocabulary10isSelectedERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
bool heardIsSelected(const std::string& item) asm(
    "__wrap__ZN10vocabulary10isSelectedERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");

bool heardIsSelected(const std::string& item) {
    if (!item.empty()) questions::hear(item);
    return realIsSelected(item);
}
