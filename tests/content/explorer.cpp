/*
 * Walks the game's content from a queue of visits that starts with the main views and grows by the
 * spots, pads, items and views that the visits turn up. Views and items are tried under different
 * yes and no answers to the save keys they ask for, pads with different items and buttons. Each
 * run begins from the view in origin_, rebuilt on an emptied save, and ends with notes of what was
 * drawn, gained and put in reach. Console messages heard during a run become problems or further
 * visits. Once the queue is empty, the notes are turned into the table of which views show which
 * lock.
 */
#include "content/explorer.h"

#include <cmath>

#include "content/questions.h"
#include "core/content.h"
#include "core/content_tables.h"
#include "core/global_data.h"
#include "core/layout.h"
#include "core/objects.h"
#include "core/text.h"
#include "engine/fader.h"
#include "engine/inspect.h"
#include "engine/scenes.h"
#include "engine/timers.h"
#include "engine/widgets/image.h"
#include "platform/prefs.h"
#include "play/inventory.h"
#include "play/item_bar.h"
#include "play/item_use.h"
#include "play/item_zoom.h"
#include "play/pad_input.h"
#include "scene/detail_touch.h"
#include "scene/navigation.h"
#include "scene/vocabulary.h"

namespace {

using namespace KQ_4Ga_Detail;
namespace prefs = platform::prefs;

constexpr const char* kGameScene = "4_Game";

// Takes what follows the first `before`, up to the next `after`. With an empty `after`, or one
// that does not occur, the whole rest is returned; only a missing `before` gives nullopt. From
// "spot a/b is missing", "spot " and " is" cut out "a/b".
std::optional<std::string> between(const std::string& text, std::string_view before, std::string_view after) {
    const std::size_t start = text.find(before);
    if (start == std::string::npos) return std::nullopt;
    const std::string rest = text.substr(start + before.size());
    return after.empty() ? rest : rest.substr(0, rest.find(after));
}

bool isPickup(const std::string& tag) {
    return KQ_DB::GetStringFromGetItem("key", tag) || KQD::IsPieceTag(tag);
}

// A close-up can come from a script in the view group of its prefix or from a row of the detail
// table; either one is enough.
bool isBuilt(const std::string& tag) {
    const ViewGroup* group = findViewGroup(getPrefix(tag));
    const bool scripted = group != nullptr && std::ranges::count(group->closeUps, tag, &Script::name) > 0;
    return scripted || KQ_DB::GetStringFromDetail("key", tag);
}

// Empty when there is no revert row, which visitTag reads as Back leading out to the room.
std::string backTarget(const std::string& tag) {
    return KQ_DB::GetStringFromRevert("detailView", tag).value_or("");
}

// With piece "x", kinds "ab" and a stack whose full is 2, the result is "xa", "xb", item(1) and
// item(2). Stack items count from 1, and a pad without a stack adds none.
std::vector<std::string> piecesOf(const Pad& pad) {
    std::vector<std::string> pieces;
    for (const char kind : std::string(pad.slots.kinds))
        pieces.push_back(pad.slots.piece + std::string(1, kind));
    for (int n = 1; pad.slots.stack != nullptr && n <= pad.slots.stack->full; ++n)
        pieces.push_back(pad.slots.stack->item(n));
    return pieces;
}

// Only the pad's first button is matched, so a pad with many buttons is found once among a layer's
// children.
const Pad* padWithButton(const std::string& objectName) {
    for (const Pad* pad : allPads()) {
        if (objectName == "btnPass_" + KQTag::nameOf(pad->first)) return pad;
    }
    return nullptr;
}

}  // namespace

void Explorer::explore() {
    for (const Room* room : routeMap) {
        for (const ViewGroup& view : *room) {
            const std::string key(view.key);
            later("main " + key, {.mainView = key}, [this, key] { visitMainView(key); });
        }
    }
    // The entry is popped after its visit, since the action runs from inside the queue. Visits may
    // append meanwhile: adding to the end of a deque leaves references to its elements valid.
    // origin_ must be set first, as startOver rebuilds the view from it before each run.
    for (; !queue_.empty(); queue_.pop_front()) {
        origin_ = queue_.front().first;
        queue_.front().second();
    }
    for (const auto& [line, reachable] : reachable_) {
        if (!reachable) problems.insert(line);
    }
    // A row that answers "locked" until the thing is open makes the same kind of lock as a pad, whether it
    // shows one picture for both states or switches on the open flag.
    std::set<std::string> lockedRows;
    for (const content::Row& row : sources_.tables.at(DetailTable.name)) {
        const auto flag = row.find("flag");
        const auto condition = row.find("condition");
        const bool switchesOnOpen = flag != row.end() && flag->second == "ifNo" && condition != row.end() &&
                                    condition->second == row.at("key") + "Open";
        // For a key "100x", the row counts as a lock if it has "ifNo" with the condition
        // "100xOpen", or has "ifDont" or "ifDontUp" with whatever condition. In each case the
        // lock's flag is taken to be "100xOpen".
        if (switchesOnOpen ||
            (flag != row.end() && (flag->second == "ifDontUp" || flag->second == "ifDont"))) {
            lockViews[row.at("key") + "Open"].insert(row.at("key"));
            lockedRows.insert(row.at("key"));
        }
    }
    // A pad that plays an event is seen in its own view, unless that lies inside such a row's close-up: once
    // the row's thing is open, its spot leads past the pad, which is not seen again.
    for (const auto& [flag, view] : eventPadViews_) {
        const auto inside = [&](const std::string& key) { return view.starts_with(key); };
        // This needs the complete lockedRows, so it cannot move into the loop above. A pad seen in
        // "100xIn" is left out when "100x" is a locked row, and so is one seen in "100x" itself.
        if (std::ranges::none_of(lockedRows, inside)) lockViews[flag].insert(view);
    }
    // Whatever view leads to a lock's close-up, a main view or a close-up around it, shows that lock too.
    for (auto& [flag, views] : lockViews) {
        // The loop runs over a copy, so only views leading directly to a lock's close-up are
        // added. Over the live set, an added view could be visited in turn and bring in the views
        // that lead to it, ever further from the lock.
        for (const std::string& closeUp : std::set(views)) {
            if (const auto found = leadingViews_.find(closeUp); found != leadingViews_.end())
                views.insert(found->second.begin(), found->second.end());
        }
    }
    // Some spots accept a variant of their item that the game never hands out.
    for (const std::string& item : itemsAskedFor_) {
        // The erased text must match, letter for letter, what report() builds for a missing item
        // picture, or the problem stays. It has to wait until the queue is empty, because a later
        // visit might still have handed the item out.
        if (!queued_.contains("item " + item)) problems.erase("items: picture " + item + " is missing");
    }
}

void Explorer::later(const std::string& key, const Origin& origin, Action visit) {
    // A key is queued once for the whole exploration, even after its visit is done, which is what
    // makes the queue run dry. The first origin wins; a later one under the same key is dropped.
    if (queued_.insert(key).second) queue_.emplace_back(origin, std::move(visit));
}

// The picture is part of the key, so a tag found on two different pictures is visited from both,
// while a second find on the same picture adds nothing.
void Explorer::queueTag(const std::string& tag, const Origin& origin) {
    later("tag " + tag + " on " + origin.picture, origin, [this, tag] { visitTag(tag); });
}

void Explorer::queueItem(const std::string& item) {
    later("item " + item, {.mainView = "00"}, [this, item] { visitItem(item); });
}

void Explorer::visitMainView(const std::string& key) {
    seeing_ = key;
    // seeing_ is set around this call so that playOut files each branch's drawing under this view.
    // It is cleared afterwards, or the runs of later item and pad visits would be filed here too.
    everyBranch([] { KQ_4Ga_Main::Instance->MakeMainView(btnTag::MakeMainNoTag); });
    seeing_.clear();
    if (!engine::findPicture(key + "blur")) report("picture " + key + "blur is missing");
    const std::string back = KQ_DB::GetStringFromRevertMain("backRoom", key).value_or("");
    if (findViewGroup(key)->exits.back && findViewGroup(back) == nullptr) {
        report("Back from main view " + key + " leads to no view");
    }
}

void Explorer::visitTag(const std::string& tag) {
    if (tag.starts_with("move")) {
        if (findViewGroup(tag.substr(4)) == nullptr) report(tag + " leads to no view");
        return;
    }
    if (!isPickup(tag) && !isBuilt(tag)) {
        // An open door has no close-up: its spot in the main view has become a room move.
        if (!tag.ends_with("doorOpen")) report("nothing builds " + tag);
        return;
    }
    // The back target is queued with a main view alone, so it is built without the present
    // close-up beneath it.
    if (const std::string back = backTarget(tag); !back.empty())
        queueTag(back, {.mainView = origin_.mainView});

    seeing_ = tag;
    everyBranch([&] {
        const engine::Object before = currentLayer();
        isPickup(tag) ? KQ_4Ga_TouchDetail::TouchEventDetail(tag) : makeDetailView(tag);
        landings[tag].insert(KQD::strKey("lastTag"));
        // The check is put off to a delayed call, so it sees the state after the touch has
        // returned; playOut waits for it before the run ends. It holds only if the earlier layer
        // is still active, lastTag is still this tag and no BlackRectHeader is up. The complaint
        // is then that the origin has a back target while this tag has none.
        engine::delayedCall(0, [this, tag, before] {
            const bool stayed =
                before.isActive() && KQD::strKey("lastTag") == tag && !KQD::Obj("BlackRectHeader");
            if (stayed && backTarget(tag).empty() && !backTarget(origin_.tag).empty()) {
                report("Back after " + tag + " jumps to the room: it needs a revert row like " + origin_.tag);
            }
        });
    });
    seeing_.clear();
}

// The item is tried with nothing selected, then with each partner that its change rows name. The
// selection is made after the item is shown and before the touch that reads it.
void Explorer::visitItem(const std::string& item) {
    const auto useWith = [&](const std::string& selected) {
        everyBranch([&] {
            KQ_4Ga_Item::ShowModalPartsView(item);
            KQGD::selectedParts = KQD::AddPrefixIfNeeded(selected);
            KQ_4Ga_ItemChange::TouchEventModalParts(item);
        });
    };
    useWith("");
    for (const content::Row& row : sources_.tables.at(ItemChangeTable.name)) {
        if (KQD::AddPrefixIfNeeded(row.at("showingParts")) == item && row.contains("selectedParts")) {
            useWith(row.at("selectedParts"));
        }
    }
}

// A pad is visited once, so `view` is the tag of the close-up where it was first found. These runs
// go straight to playOut: no questions are branched on, and the save holds only what the run
// itself sets.
void Explorer::visitPad(const Pad& pad, const std::string& view) {
    pads.insert(&pad);
    // A pad that opens a thing is seen in that thing's close-up.
    if (pad.opens != nullptr) {
        lockViews[pad.opens + std::string("Open")].insert(pad.opens);
    } else if (pad.event != nullptr) {
        eventPadViews_.emplace(pad.event, view);
    }
    std::vector<std::string> selections = piecesOf(pad);
    for (const std::string& piece : selections) queueItem(piece);
    // The empty entry stands for no item selected. It is added after the pieces have been queued,
    // so that no nameless item is visited. Three pieces and four buttons thus make 4 x 4 = 16
    // runs.
    selections.emplace_back();

    const auto onPad = [&](const Action& action) {
        playOut([&] {
            makeDetailView(view);
            action();
        });
    };
    for (const std::string& selected : selections) {
        for (int button = 0; button <= pad.last - pad.first; ++button) {
            onPad([&] {
                KQGD::selectedParts = selected;
                pad.react(pad, button);
            });
        }
    }
    onPad([&] { checkGlyphs(pad); });
    // The right answer is entered and the pad opened in one run, so what opening brings, such as
    // items, hint flags and new spots, is noted at its end.
    onPad([&] {
        pad.answer();
        judge::open(pad);
    });
}

// Tries the values from lowest to symbols - 1: with 1 and 10, that is 1 to 9. Labels that do not
// read as digits are left alone, and each changed label still holds digits, so it is found again
// for the next value.
void Explorer::checkGlyphs(const Pad& pad) {
    for (int value = pad.lowest; value < pad.symbols; ++value) {
        for (const engine::Object label : currentLayer().children()) {
            auto* text = label.get<engine::Text>();
            if (text == nullptr || !IsDigits(text->text())) continue;
            text->setText(std::to_string(value));
            if (text->missingGlyphs() > 0) report("the font of pad " + pad.name() + " lacks " + text->text());
        }
    }
}

// Goes through the answers like a binary counter, asking afresh in each run. With questions A and
// B the runs are no-no, no-yes, yes-no, yes-yes; after the last, both are popped and the loop
// ends. A question that comes up only after a yes is appended with a "no" and gets its own turn.
// This relies on the action asking the same questions in the same order whenever the earlier
// answers are the same.
void Explorer::everyBranch(const Action& action) {
    answers_.clear();
    do {
        playOut([&] {
            // Listening starts after startOver, so questions asked while the origin is rebuilt
            // make no branches. It stops when the action returns, so those asked in delayed calls
            // make none either.
            questions::listen([this](const std::string& key) { answer(key); });
            action();
            questions::listen(nullptr);
        });
        // The next branch answers the last "no" with a "yes".
        while (!answers_.empty() && answers_.back()) answers_.pop_back();
        if (!answers_.empty()) answers_.back() = true;
    } while (!answers_.empty());
}

void Explorer::answer(const std::string& key) {
    // A key that already has a value is no question, since the run itself has settled it, and a
    // key asked twice in one run keeps its first answer.
    if (key.empty() || key == "DebugMode" || prefs::has(key) || !asked_.insert(key).second) return;
    if (answers_.size() < asked_.size()) answers_.push_back(false);
    // The size of asked_ gives this question's place in the run: the third new key reads
    // answers_[2]. A "no" leaves the key unset.
    if (!answers_[asked_.size() - 1]) return;
    prefs::setInt(key, 1);
    supposed_.insert(key);
    if (!key.starts_with("p_")) return;
    // A yes to an item key also selects that item, so branches that need it in hand can be
    // reached. With several such keys, the last one answered stays selected.
    KQGD::selectedParts = key;
    itemsAskedFor_.insert(key);
}

void Explorer::playOut(const Action& action) {
    startOver();
    listening_ = true;
    action();
    while (engine::hasDelayedCalls() || engine::isFading()) game_.wait(engine::frameSeconds);
    listening_ = false;
    // The drawing is taken once delayed calls and fades have ended, and before noteTargets, which
    // removes the enlarged item from the screen.
    if (!seeing_.empty()) sights[seeing_].push_back({supposed_, drawing()});
    noteGains();
    if (engine::activeScene() == kGameScene) noteTargets();
}

// Brings back the state of origin_, so that no run depends on the one before. The pending pad
// check is cancelled and a frame passes before the save is emptied; what that frame writes to the
// save is wiped with the rest. The view is built last, from the empty save. origin_.mainView must
// name a place that parsePlace can read.
void Explorer::startOver() {
    if (engine::loadedScenes() != std::vector<std::string>{kGameScene}) engine::loadScene(kGameScene);
    if (KQ_4Ga_Pass::Sh) KQ_4Ga_Pass::Sh->cancelCheck();
    game_.wait(engine::frameSeconds);
    prefs::removeAll();
    KQD::setStr("loc", "en");
    asked_.clear();
    supposed_.clear();
    KQGD::selectedParts.clear();
    KQD::DestroyAllChildren("BlackBase");

    const Place place = *parsePlace(origin_.mainView);
    KQGD::roomID = place.room;
    KQGD::dirID = place.direction;
    KQ_4Ga_Main::Instance->MakeMainView(btnTag::MakeMainNoTag);
    if (!origin_.picture.empty()) addOrUpdateDetailView(origin_.picture);
}

// Reads the save as the run left it, so it must come before the next startOver. A hint flag that
// was only supposed by a "yes" does not count, as nothing in the game was seen to set it.
void Explorer::noteGains() {
    for (const std::string& item : KQ_GaData::LoadItemList()) queueItem(item);
    for (const int stage : {1, 2}) {
        for (const KQ_DB::Cell& flag : KQ_DB::GetHintFlags(stage)) {
            if (prefs::getInt(*flag) != 0 && !supposed_.contains(*flag)) hintFlagsSet.insert(*flag);
        }
    }
}

void Explorer::noteTargets() {
    KQ_4Ga_Item::deleteModalPartsView();
    const bool closeUp = static_cast<bool>(currentLayer());
    const std::string view = KQD::ViewNameAtRoomDir();
    // The tag and the picture can differ, so both are kept: the picture rebuilds the layer, the
    // tag names the view in lockViews and in checks on Back.
    const Origin here{view, closeUp ? currentPicture() : "", KQD::strKey("lastTag")};

    std::set<std::string> touchable;
    for (const auto& target : engine::reachableTargets()) touchable.insert(target.name);
    for (const engine::Object object : (closeUp ? currentLayer() : KQD::Obj("MainButtonBack")).children()) {
        if (!object.isActive()) continue;
        if (const Pad* pad = padWithButton(object.name())) {
            later("pad " + pad->name(), here, [this, pad, here] { visitPad(*pad, here.tag); });
        }
        const auto tag = closeUp ? between(object.name(), "btnDetail_", "") : object.name();
        if (!tag) continue;
        queueTag(*tag, here);
        leadingViews_[*tag].insert(closeUp ? here.tag : view);
        // A spot may lie under an item for a while; it is at fault only if it is covered in every state.
        if (object.size().x > 0 || sources_.gaps.empty()) {
            const std::string line = "room" + std::to_string(KQGD::roomID) + ": spot " + *tag + " of " +
                                     (closeUp ? here.picture : view) + " can never be tapped";
            // A new line starts as false and turns true for good once one run finds the spot
            // touchable; explore() reports those still false at the end.
            reachable_[line] |= touchable.contains(object.name());
        }
    }
}

// Compares the sets of drawings, not their number or order. Shut {A, B} against open {A, B} is the
// same; against open {B} it differs. If no build supposed the flag, the view did not react to it,
// and that counts as the same too.
bool Explorer::looksTheSame(const std::vector<Sight>& builds, const std::string& flag) {
    std::set<Drawing> shut;
    std::set<Drawing> open;
    for (const Sight& build : builds) (build.supposed.contains(flag) ? open : shut).insert(build.drawing);
    return open.empty() || open == shut;
}

// Lists the visible pictures with their summed, rounded offsets, in the order of the tree, so a
// change of stacking also counts as a change. An inactive object hides its whole branch, while a
// transparent image drops only itself and its children are still walked. Text is left out, so a
// view that changes only in its words looks the same.
Explorer::Drawing Explorer::drawing() const {
    Drawing drawn;
    const std::function<void(engine::Object, int, int)> walk = [&](engine::Object object, int x, int y) {
        if (!object.isActive()) return;
        x += static_cast<int>(std::lround(object.position().x));
        y += static_cast<int>(std::lround(object.position().y));
        const auto* image = object.get<engine::Image>();
        if (image != nullptr && image->picture() && object.opacity() > 0.01F)
            drawn.emplace_back(image->picture().get(), x, y);
        for (const engine::Object child : object.children()) walk(child, x, y);
    };
    const engine::Object layer = currentLayer();
    walk(layer && layer.isActive() ? layer : KQGD::NewRoomMainTP, 0, 0);
    return drawn;
}

// Messages count only during a run in the game scene; those from startOver are ignored. The known
// phrases are tried first and the error level last, so one message yields one kind of report.
void Explorer::hear(const platform::console::Message& message) {
    if (!listening_ || engine::activeScene() != kGameScene) return;
    const std::string& text = message.text;
    if (const auto tag = between(text, "makeDetailView tagName ：", "")) {
        // A view opened by code, without a spot of its own, is found through this message. One
        // that already has landings has been visited and is not queued again.
        if (!landings.contains(*tag)) later("view " + *tag, origin_, [this, tag] { visitTag(*tag); });
    } else if (const auto picture = between(text, "Catalog画像のロード失敗: ", "、")) {
        report("picture " + *picture + " is missing");
    } else if (const auto font = between(text, "Catalogフォントのロード失敗: ", "、")) {
        report("font " + *font + " is missing");
    } else if (const auto event = between(text, "イベント名未定義: ", "")) {
        report("event " + *event + " is not defined");
    } else if (message.level == platform::console::Level::Error) {
        report(between(text, "[Error] ", "").value_or(text));
        // A spot is named after its tag, so what lies behind a missing one can still be checked.
        if (const auto spot = between(text, "] spot ", " is missing")) {
            // For "x/100y" the tag is "100y"; the name must hold a slash. The visit starts from
            // the main view alone.
            queueTag(*between(*spot, "/", ""), {.mainView = KQD::ViewNameAtRoomDir()});
        }
    }
}

// Item pictures go under "items" whatever room is current, so the same gap met in several rooms is
// listed once. Other problems take the room of the moment.
void Explorer::report(const std::string& problem) {
    const bool ofItem = problem.starts_with("picture p_");
    problems.insert((ofItem ? "items" : "room" + std::to_string(KQGD::roomID)) + ": " + problem);
}
