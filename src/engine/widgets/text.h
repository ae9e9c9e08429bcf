#pragma once

#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// Text inside the object's rectangle, in the system's fonts or a bitmap font. It takes no hits unless asked.
class Text : public Graphic {
public:
    enum class Align { Start, Centre, End };  ///< Left to right, or top to bottom.

    Text();
    ~Text() override;

    const std::string& text() const;
    void setText(std::string text);
    float fontSize() const;
    void setFontSize(float size);
    /// Lets the text shrink as far as this size to fit its rectangle.
    void setLeastFontSize(float size);
    void setAlign(Align horizontal, Align vertical);
    /// Draws one cell for each character, on one line. Null returns to the system's fonts.
    void setBitmapFont(BitmapFont font);
    /// Fixes this text's language, whatever the game's is.
    void setLanguage(std::string language);

    /// Characters, not bytes.
    int letterCount() const;
    /// Fades one character and scales it about its centre. A new text resets them all.
    void setLetter(int index, float opacity, float scale);

    bool fits() const;
    int missingGlyphs() const;
    /// The place of a caret before the given byte, in the object's own space.
    Rect caretAt(std::size_t byte) const;
    std::size_t byteAt(Vec2 point) const;

    void configure(Fields& fields) override;
    void arrange() override;
    void draw(Painter& painter) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
