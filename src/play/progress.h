#pragma once

namespace z_KQGa_Flag {

/// Recounts `KQGD::itFlag`: the length of the unbroken run of the stage's hint rows whose flag is set.
void SET_PROGRESS_FLAG();

}  // namespace z_KQGa_Flag
