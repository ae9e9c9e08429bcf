/*
 * Edits a string by touches, keys and an input method, and shows it in a Text label with a caret
 * mark. text_ holds what is finished, composition_ what the input method is still working on, and
 * caret_ the byte in text_ where both go in. Edits to text_ pass through replace, which moves the
 * caret and tells the listeners; arrange then brings the label, placeholder and mark up to date.
 * One handle, shared by all fields, says which has the focus.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/internal/frame_work.h"
#include "engine/internal/tree.h"
#include "engine/screen.h"
#include "engine/utf8.h"

namespace engine {
namespace {

Handle<TextField> focus;

// Steps back over continuation bytes, so that the caret never splits a character: in "aé", three
// bytes long, it goes from 3 to 1. At 0 it stays.
std::size_t characterBefore(const std::string& text, std::size_t byte) {
    while (byte > 0 && continuesCharacter(text[--byte])) {
    }
    return byte;
}

std::size_t characterAfter(const std::string& text, std::size_t byte) {
    // After the last character this reads text[size()], which std::string defines as a null
    // character, and the loop ends.
    while (byte < text.size() && continuesCharacter(text[++byte])) {
    }
    return byte;
}

}  // namespace

TextField* TextField::focused() {
    // A field that is hidden keeps the handle but does not count as focused until it is active
    // again.
    return focus.object().isActive() ? focus.get() : nullptr;
}

void TextField::dropFocus() {
    // The handle is emptied first, so a listener of the insertion below that calls dropFocus again
    // finds nothing to do.
    TextField* field = std::exchange(focus, {}).get();
    if (!field) return;
    // What the input method had so far is kept rather than lost.
    field->insert(std::string(field->composition_));
    platform::input::endText();
    requestDraw();
}

void TextField::setText(std::string text) {
    replace(0, text_.size(), text);
}

void TextField::insert(const std::string& typed) {
    replace(caret_, caret_, typed);
}

void TextField::compose(std::string unfinished) {
    changeVisible(composition_, unfinished);
}

// Offsets are in bytes, and the caret ends up behind the new piece: replacing 1 to 3 of "abcd"
// with "x" gives "axd" and caret 2. Listeners hear of it last, when all the state fits together,
// and only if the text differs.
void TextField::replace(std::size_t from, std::size_t to, const std::string& with) {
    const std::string before = text_;
    text_.replace(from, to - from, with);
    caret_ = from + with.size();
    composition_.clear();
    requestDraw();
    if (text_ != before) onChanged.emit(text_);
}

void TextField::press(platform::Key key) {
    using platform::Key;
    // While an input method is composing, the keys are its own.
    if (!composition_.empty()) return;
    if (key == Key::Escape) dropFocus();
    if (key == Key::Enter) insert("\n");
    if (key == Key::Backspace) replace(characterBefore(text_, caret_), caret_, "");
    if (key == Key::Delete) replace(caret_, characterAfter(text_, caret_), "");
    if (key == Key::Left) moveCaret(characterBefore(text_, caret_));
    if (key == Key::Right) moveCaret(characterAfter(text_, caret_));

    // The keys above may have changed the text, and the label must hold it before it is measured.
    // The composition is empty here, so bytes in the label and in text_ agree.
    showText();
    const Rect caret = label_->caretAt(caret_);
    const Vec2 line{0, caret.height};
    const Vec2 across{label_.object().size().x, 0};
    // Up and Down aim one caret height away, with y upwards; Home and End aim a whole label width
    // to the side, beyond the line's end.
    if (key == Key::Up) moveCaret(label_->byteAt(caret.center() + line));
    if (key == Key::Down) moveCaret(label_->byteAt(caret.center() - line));
    if (key == Key::Home) moveCaret(label_->byteAt(caret.center() - across));
    if (key == Key::End) moveCaret(label_->byteAt(caret.center() + across));
}

void TextField::moveCaret(std::size_t byte) {
    changeVisible(caret_, std::min(byte, text_.size()));
}

void TextField::configure(Fields& fields) {
    label_ = fields.component<Text>("label");
    placeholder_ = fields.object("placeholder");
    caretMark_ = fields.object("caret");
    if (caretMark_.parent() != label_.object()) fields.fail("caret", "should be a child of the label");
    // arrange slides the label from this fixed place, so shifts do not add up from one call to the
    // next.
    labelRest_ = label_.object().position();
}

void TextField::showText() {
    label_->setText(std::string(text_).insert(caret_, composition_));
}

void TextField::arrange() {
    showText();
    // Only faded, so that the game still finds it by name.
    placeholder_.setOpacity(label_->text().empty() ? 1 : 0);
    caretMark_.setActive(focused() == this);
    if (focused() != this) return;

    const Object label = label_.object();
    // The label also shows the composition, inserted at caret_, so the mark stands behind it.
    const Rect caret = label_->caretAt(caret_ + composition_.size());
    caretMark_.setSize({caretMark_.size().x, caret.height});
    caretMark_.setPosition(caret.center() - label.rect().center());
    // A long text slides up until the caret's line is inside the field.
    label.setPosition(labelRest_ + Vec2{0, std::max(0.0F, label.rect().y - caret.y)});
    // Runs after the label has moved, so that the input method gets the caret's final place on the
    // screen.
    platform::input::beginText((worldOnScreen() * toWorld(label)).bounds(caret));
}

void TextField::pressed(Vec2 point) {
    // The field that had the focus must finish first, while the handle still points to it.
    if (focused() != this) dropFocus();
    focus = this;
    insert(std::string(composition_));
    // With the composition now part of text_, the label shows just that text, and the byte found
    // under the point is valid in it.
    showText();
    moveCaret(label_->byteAt(localPoint(label_.object(), point)));
}

void TextField::onDestroy() {
    if (focus.get() == this) dropFocus();
}

}  // namespace engine
