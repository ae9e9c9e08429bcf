/*
 * Shows a localized text in a dialog made from a template, then destroys it at `time` and gives
 * touch back.
 */
#include "scene/message_box.h"

#include "core/content.h"
#include "core/flags.h"
#include "core/objects.h"
#include "scene/timeline.h"

void KQ_4Ga::showText(const std::string& text, double time) {
    constexpr double kBeat = 0.1;
    // Has to come before the lock: past this return, nothing here would unlock touch again.
    if (!timeline::onStage()) return;
    KQD::DisableTouch();
    const engine::Object dialog = KQD::GetFromTemplate("DialogBack");
    timeline::at(kBeat, [dialog, text] {
        if (!dialog) return;
        KQD::SetChildAndParent(dialog, "AllDialogBase");
        dialog.descendant("DialogText").setText(KQ_DB::localizeText(text));
    });
    timeline::at(time, [dialog] { dialog.destroy(); });
    KQD::delayEnableTouch(time + kBeat);
}
