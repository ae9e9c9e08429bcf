#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// Lengths are in any one unit, normally the canvas's.
struct TextStyle {
    std::string family = "Noto Sans";  // Characters that it lacks come from the other installed fonts.
    float size = 30;                   // The height of an em.
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1;  // A line is 1.36 em high in every script, times this.
    float letterSpacing = 0;
    std::string language;  // "ja", "zh_tw"...: picks regional glyphs. Empty means textLanguage().

    bool operator==(const TextStyle&) const = default;
};

// White text on a transparent ground, to be tinted when drawn.
struct TextPicture {
    Texture texture;  // Null when there is nothing to see.
    Rect area;        // What the texture covers, in the layout's coordinates.
};

// Text broken into lines. Its coordinates run from the top left of a box `wrapWidth` wide, y downwards.
// Positions in the text are byte offsets into its UTF-8.
class TextLayout {
public:
    // A `wrapWidth` of 0 breaks only at line feeds; the box is then as wide as the longest line.
    TextLayout(const std::string& text, const TextStyle& style, float wrapWidth);

    // The longest line's width and the height of all lines.
    Vec2 size() const;
    int lineCount() const;
    // A word wider than the box had to be cut in two.
    bool splitsWord() const;
    // How many characters no installed font has.
    int missingGlyphs() const;

    // One box for each character, as high as its line.
    std::vector<Rect> characterBoxes() const;
    Rect caretAt(std::size_t offset) const;
    std::size_t offsetAt(Vec2 point) const;

    // `scale` is pixels for each unit. With an `outline` the letters are fattened by that much on each side.
    TextPicture render(float scale, float outline = 0) const;

private:
    struct Lines;
    std::shared_ptr<const Lines> lines_;
};

// The game's language code. It decides the regional form of Chinese characters, and where lines may break.
void setTextLanguage(const std::string& code);
const std::string& textLanguage();

}  // namespace platform
