/*
 * Serves a running count of seconds and a calendar from one of two sources, the system's clocks or
 * the number in virtualNow. Whether virtualNow holds a value picks the source for each reading.
 * The calendar adds calendarOffset to its source, so it can be moved without disturbing now().
 */
#include "platform/clock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

namespace platform::clock {
namespace {

using Seconds = std::chrono::duration<double>;

const auto programStart = std::chrono::steady_clock::now();
std::optional<double> virtualNow;
double calendarOffset = 0;  // From the system's calendar, or from now() on the virtual clock.

double systemTime() {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

double now() {
    return virtualNow ? *virtualNow : Seconds(std::chrono::steady_clock::now() - programStart).count();
}

double unixTime() {
    return calendarOffset + (virtualNow ? *virtualNow : systemTime());
}

std::string localTime(const char* pattern) {
    constexpr std::size_t longestText = 128;
    const auto moment = static_cast<std::time_t>(unixTime());
    std::tm parts{};
    localtime_r(&moment, &parts);
    std::array<char, longestText> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

void sleepUntil(double moment) {
    if (virtualNow) {
        // A moment already past leaves the virtual clock where it is, so it does not run backwards
        // here.
        virtualNow = std::max(*virtualNow, moment);
    } else {
        std::this_thread::sleep_for(Seconds(moment - now()));
    }
}

void useVirtual() {
    // Must come before virtualNow is set, while unixTime() still reads the old source.
    calendarOffset = unixTime();
    virtualNow = 0;
}

bool isVirtual() {
    return virtualNow.has_value();
}

void advance(double seconds) {
    if (virtualNow) *virtualNow += seconds;
}

void setUnixTime(double seconds) {
    // With the calendar at 1000, a request for 1600 adds 600 to the offset.
    calendarOffset += seconds - unixTime();
}

}  // namespace platform::clock
