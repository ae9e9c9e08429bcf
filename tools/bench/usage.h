#pragma once

#include <chrono>

// What this process has cost so far.
namespace bench {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start);
// The most memory that the process has held, and what it holds now.
double peakMegabytes();
double residentMegabytes();
// Processor time, in the program and in the system for it.
double cpuSeconds();

}  // namespace bench
