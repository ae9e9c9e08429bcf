#pragma once

namespace platform::memory {

// Large blocks, decoded pictures above all, go back to the system as soon as they are freed, so that the
// program does not grow over a long game as its free space breaks up. Call it before anything large is made.
void returnLargeBlocksAtOnce();

}  // namespace platform::memory
