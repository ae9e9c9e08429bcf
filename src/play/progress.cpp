/*
 * Progress is recounted from the saved flags of the current stage's hint rows, in the order the
 * rows arrive.
 */
#include "play/progress.h"

#include "core/content.h"
#include "core/global_data.h"
#include "core/log.h"
#include "platform/prefs.h"

void z_KQGa_Flag::SET_PROGRESS_FLAG() {
    using platform::prefs::getInt;
    const int stage = getInt("STAGE");
    const std::vector<KQ_DB::Cell> flags = KQ_DB::GetHintFlags(stage);
    KQ_Debug::Log("results = " + std::to_string(flags.size()));
    KQGD::itFlag = 0;
    for (const KQ_DB::Cell& flag : flags) {
        // Counting stops at the first unset flag: 1, 1, 0, 1 gives 2.
        if (getInt(flag.value_or("")) == 0) break;
        ++KQGD::itFlag;
    }
    KQ_Debug::Log("SetProgressFlag = " + std::to_string(stage) + "-" + std::to_string(KQGD::itFlag));
}
