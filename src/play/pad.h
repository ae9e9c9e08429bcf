#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/global_data.h"
#include "play/pieces.h"
#include "play/tags.h"

/// What a pad with an enter button needs: its picture, and how it answers a press. The effect plays the
/// sound and animates the overlay of that picture.
struct PadEnter {
    const char* picture = "";
    void (*effect)(const std::string& picture, const std::string& sound) = nullptr;
};

/// What a slot pad needs: the keys under which its slots are saved, and the pieces that fit them.
struct PadSlots {
    /// How the keys of its slots begin, the slot's index following. A key names both the preference that
    /// holds the slot's piece and the picture of the piece laid there.
    const char* key = "";
    const Stack* stack = nullptr;  ///< Its pieces, if they are all alike;
    const char* piece = "";        ///< else how their item ids begin,
    const char* kinds = "";        ///< and the last letter of each, in the order of their values.
};

/// A puzzle pad: one row of a room's table. Its view lays it out; everything else about it is here.
struct Pad {
    KQTag::tagkey first;  ///< The first button, after which the pad is named.
    KQTag::tagkey last;   ///< The last button, which is the enter button if there is one.
    void (*react)(const Pad& pad, int button);  ///< Its family: what a tap does, and when it is judged.

    int symbols = 10;  ///< A wheel shows `lowest` to `symbols` - 1; a dial has this many positions.
    int lowest = 0;
    int buttonsPerControl = 1;  ///< Two where each column has an upper and a lower button.
    const char* sound = KQGD::TOUCH_BUTTON;

    const char* picture = "";  ///< How its controls' picture keys begin.
    int firstPicture = 0;      ///< The number in the first control's picture key.
    void (*press)(int button, const std::string& sound) = nullptr;  ///< How a pressed button answers.
    PadEnter enter = {};

    const char* savedEntry = "";  ///< A pad that saves what was pressed: the preference that holds it.
    PadSlots slots = {};          ///< A pad that holds pieces in slots: what they need.

    const char* condition = nullptr;  ///< The flag without which even the right answer does not open it.
    const char* opens = nullptr;      ///< The closed view. With "Open" added, the open view and its flag.
    const char* event = nullptr;      ///< Or the event that opens it, and the flag of the same name.

    std::string name() const;
    /// The number of its wheels, dials, slots or buttons, without the enter button.
    int controls() const;
    bool isEnter(int button) const;
    bool hasSlots() const { return *slots.key != '\0'; }
    std::string pictureOf(int control) const;
    /// From content/answers.json. A pad without one is logged, and never opens.
    std::string answer() const;

    // What the player has entered. It outlives the scene, but not the process or a data reset.
    std::vector<int>& values() const;
    std::string& entry() const;
    /// The values in decimal, one after another.
    std::string valuesAsText() const;
};

/// The pads of one room.
using PadTable = std::initializer_list<Pad>;

extern const PadTable TryHandleRoom0, TryHandleRoom2, TryHandleRoom4;
extern const PadTable TryHandleRoom10, TryHandleRoom12, TryHandleRoom14, TryHandleRoom16;

/// Every pad of the game, room by room.
std::vector<const Pad*> allPads();

/// Every pad as it was at the start of the game, as a data reset needs it.
void forgetEveryEntry();

/// The pad that has this button; null for a tag that no view uses.
const Pad* findPad(KQTag::tagkey tag);
