/*
 * Answers questions about a pad from its table row and keeps what the player has entered. The rows
 * are constant; the entries live in two maps keyed by the pad's first button, made on first use
 * and emptied together. Button numbers are offsets from that first tag, so the tags of a pad must
 * be consecutive.
 */
#include "play/pad.h"

#include <fmt/format.h>

#include <map>

#include "core/content.h"
#include "core/log.h"
#include "core/text.h"

namespace {

// What the player has entered on each pad, by its first button.
std::map<KQTag::tagkey, std::vector<int>> enteredValues;
std::map<KQTag::tagkey, std::string> enteredTexts;

// The ending of the last tag's name is the sole sign of an enter button; the table row has no
// field for it.
bool hasEnter(const Pad& pad) {
    return KQTag::nameOf(pad.last).ends_with("_ent");
}

}  // namespace

std::string Pad::name() const {
    return KQD::WithoutSuffix(KQTag::nameOf(first), "_0");
}

int Pad::controls() const {
    // Seven tags with an enter button and two buttons per control give 6 / 2 = 3; four tags
    // without one give 4 / 1 = 4.
    return (last - first + (hasEnter(*this) ? 0 : 1)) / buttonsPerControl;
}

bool Pad::isEnter(int button) const {
    return first + button == last && hasEnter(*this);
}

std::string Pad::pictureOf(int control) const {
    return picture + std::to_string(firstPicture + control);
}

std::string Pad::answer() const {
    // A missing and an empty answer are treated alike: logged, then returned as empty text.
    std::string text = KQ_DB::GetSolution(name()).value_or("");
    if (text.empty()) KQ_Debug::LogError("the answer of pad " + name() + " is missing");
    return text;
}

std::vector<int>& Pad::values() const {
    // The starting values apply only when the pad has no entry yet; later calls return the stored
    // ones. The reference holds until forgetEveryEntry().
    return enteredValues.try_emplace(first, controls(), lowest).first->second;
}

std::string& Pad::entry() const {
    return enteredTexts[first];
}

void forgetEveryEntry() {
    enteredValues.clear();
    enteredTexts.clear();
}

std::string Pad::valuesAsText() const {
    // There is no separator, so 3, 0, 7 gives "307", and 1, 12 reads the same as 11, 2.
    return fmt::format("{}", fmt::join(values(), ""));
}

std::vector<const Pad*> allPads() {
    std::vector<const Pad*> pads;
    for (const PadTable room : {TryHandleRoom0, TryHandleRoom2, TryHandleRoom4, TryHandleRoom10,
                                TryHandleRoom12, TryHandleRoom14, TryHandleRoom16}) {
        for (const Pad& pad : room) pads.push_back(&pad);
    }
    return pads;
}

const Pad* findPad(KQTag::tagkey tag) {
    for (const Pad* pad : allPads()) {
        // Both ends count, so the enter button finds its pad too. Ranges must not overlap, or the
        // earlier row wins.
        if (pad->first <= tag && tag <= pad->last) return pad;
    }
    return nullptr;
}
