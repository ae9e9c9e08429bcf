#pragma once

#include <string>

// Time is real until useVirtual(); from then on it moves only when told to.
namespace platform::clock {

// Seconds since the program started.
double now();
// Seconds since 1970, UTC.
double unixTime();
// The local date and time, in a strftime pattern such as "%Y/%m/%d %H:%M:%S".
std::string localTime(const char* pattern);

// Sleeps until now() is `moment`. The virtual clock jumps there.
void sleepUntil(double moment);

// now() starts again from 0; the calendar goes on from the real date.
void useVirtual();
bool isVirtual();
void advance(double seconds);
// Moves the calendar alone, as a player who sets the device's clock does.
void setUnixTime(double seconds);

}  // namespace platform::clock
