#pragma once

#include <string>

#include "engine/input.h"
#include "engine/signal.h"
#include "engine/widgets/text.h"
#include "platform/input.h"

namespace engine {

/// Several lines of text that the player types. A touch gives it the focus; a touch elsewhere takes it.
class TextField : public PointerTarget {
public:
    Signal<const std::string&> onChanged;

    static TextField* focused();
    static void dropFocus();

    const std::string& text() const { return text_; }
    void setText(std::string text);

    void insert(const std::string& typed);
    void compose(std::string unfinished);
    void press(platform::Key key);

    void configure(Fields& fields) override;
    void arrange() override;
    void pressed(Vec2 point) override;
    void onDestroy() override;

private:
    void moveCaret(std::size_t byte);
    void showText();
    void replace(std::size_t from, std::size_t to, const std::string& with);

    Handle<Text> label_;
    Vec2 labelRest_;
    Object placeholder_;
    Object caretMark_;
    std::string text_;
    std::string composition_;
    std::size_t caret_ = 0;  ///< A byte offset into the text.
};

}  // namespace engine
