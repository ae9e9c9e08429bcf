/*
 * Shows a string either as laid out lines in a system font or as a row of cells from a bitmap
 * font. Setters and configure only change the request in State; State::fit lays it out once
 * drawing, measuring or a caret needs it, and keeps the result while the request stays equal.
 * arrange lets the object grow to the text's height, and draw picks drawCells or drawLines. The
 * latter stacks shadow, outline and letters through drawLayer, which draws a layer whole or, after
 * setLetter, character by character.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/fields.h"
#include "engine/internal/asset_records.h"
#include "engine/internal/fitted_text.h"
#include "engine/internal/frame_work.h"
#include "engine/painter.h"
#include "engine/screen.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float defaultFontSize = 32;
constexpr float shadowDrop = 0.06F;  // Of an em.
constexpr float endlessHeight = std::numeric_limits<float>::infinity();

struct Letter {
    float opacity = 1;
    float scale = 1;

    bool operator==(const Letter&) const = default;
};

}  // namespace

struct Text::State {
    TextRequest request{.style = {.size = defaultFontSize, .align = platform::TextAlign::Center}};
    Align vertical = Align::Centre;
    BitmapFont font;
    Color shadow = transparent;
    Color outline = transparent;
    bool grows = false;
    std::vector<Letter> letters;  ///< Empty until one of them is changed.
    std::optional<FittedText> fitted;

    /// Laying out is slow, so it waits until the text is drawn or measured.
    FittedText& fit(const Rect& area) {
        // Fills in a copy, so that the box and the fallback language do not stick in the request.
        // A text without a language of its own thus follows the platform's, and is laid out anew
        // when that, the box or the style differs.
        TextRequest wanted = request;
        wanted.box = {area.width, grows ? endlessHeight : area.height};
        if (wanted.style.language.empty()) wanted.style.language = platform::textLanguage();
        if (!fitted || fitted->request() != wanted) fitted.emplace(wanted);
        return *fitted;
    }

    /// From the top left of a block of that size, y down, to the object's space.
    Transform placeBlock(Vec2 block, const Rect& area) const {
        // The alignments count 0, 1 and 2, so half of one is the share of spare room before the
        // block: a block 60 wide in an area of 100 gets 0, 20 or 40.
        const Vec2 share = Vec2{static_cast<float>(request.style.align), static_cast<float>(vertical)} / 2;
        const Vec2 margin = (area.size() - block) * share;
        // The y axis is flipped, and the origin is the block's top: 20 tall and centred in an area
        // of 100, it starts at 60 and reaches down to 40.
        return {{1, 0}, {0, -1}, {area.x + margin.x, area.y + area.height - margin.y}};
    }

    Transform placeLines(const Rect& area) {
        const FittedText& text = fit(area);
        return placeBlock({text.width(), text.layout().size().y}, area);
    }

    void drawCells(const Painter& painter, const Rect& area, Color color) const {
        const auto characters = charactersOf(request.text);
        // Cells grow with the font size: 16 by 20 at a nominal size of 20 becomes 32 by 40 at size
        // 40.
        const Vec2 cell = font->cell * (request.style.size / font->nominalSize);
        const Transform place = placeBlock({cell.x * static_cast<float>(characters.size()), cell.y}, area);
        // The glyphs lie side by side in equal parts of one strip, so the third of ten begins at
        // 0.2 of its width.
        const float share = 1 / static_cast<float>(font->glyphs.size());
        Rect box{0, 0, cell.x, cell.y};
        for (const std::string& character : characters) {
            const auto glyph = std::ranges::find(font->glyphs, character);
            const Rect part{share * static_cast<float>(glyph - font->glyphs.begin()), 0, share, 1};
            // A character without a glyph draws nothing but still takes up its cell, which is how
            // spaces can work.
            if (glyph != font->glyphs.end()) painter.pixels(*font->pixels, part, place.bounds(box), color);
            box.x += cell.x;
        }
    }

    void drawLayer(const Painter& painter, const platform::TextPicture& layer, const Transform& place,
                   Color color) const {
        if (!layer.texture) return;
        if (letters.empty()) {
            return painter.snapped().texture(layer.texture, Painter::whole, place.bounds(layer.area), color);
        }
        // Turns a box in the layer's area into shares of its texture.
        const Transform toShares = platform::placementOf(layer.area).inverse();
        const auto boxes = fitted->layout().characterBoxes();
        // The boxes come from the layout and the letters from charactersOf, so their counts may
        // differ and the shorter one sets the end.
        for (std::size_t i = 0; i < std::min(boxes.size(), letters.size()); ++i) {
            const Rect box = platform::intersection(boxes[i], layer.area);
            // Only the place on the screen is scaled, about the box's centre; the part taken from
            // the texture stays the same, so the character itself grows or shrinks.
            const Rect shown = place.bounds(rectAround(box.center(), box.size() * letters[i].scale));
            painter.texture(layer.texture, toShares.bounds(box), shown,
                            withOpacity(color, color.a * letters[i].opacity));
        }
    }

    // Layers are rendered at a whole multiple, at least one, of the screen's pixels per unit. With
    // 2 pixels a unit, a painter's scale of 2.6 rounds to one multiple and renders at 2, while 3.2
    // rounds to two and renders at 4.
    void drawLines(const Painter& painter, const Rect& area, Color color) {
        // Has to come first: it runs fit, and the lines below and drawLayer use fitted without
        // testing it.
        const Transform place = placeLines(area);
        // Whole multiples only, so that a bouncing button is not rendered anew in every frame.
        const float scale = pixelsPerUnit() * std::max(1.0F, std::round(painter.scale().x / pixelsPerUnit()));
        // The text's own opacity fades the other layers too: a shadow of 0.5 under a text of 0.5
        // is drawn at 0.25.
        const auto faded = [color](Color layer) { return withOpacity(layer, layer.a * color.a); };
        if (shadow.a > 0) {
            // In the block's space y runs down, so a positive shift lowers the shadow, by 3 units
            // at a fitted size of 50.
            const Transform dropped = place * Transform::translation({0, shadowDrop * fitted->size()});
            drawLayer(painter, fitted->letters(scale), dropped, faded(shadow));
        }
        if (outline.a > 0) drawLayer(painter, fitted->outline(scale), place, faded(outline));
        drawLayer(painter, fitted->letters(scale), place, color);
    }
};

Text::Text() : state_(std::make_unique<State>()) {
    // Changes the default that Graphic::configure falls back on, so a text takes hits only when
    // its fields or a later call say so.
    setTakesHits(false);
}

// Defined here because unique_ptr needs the complete State to delete it.
Text::~Text() = default;

const std::string& Text::text() const {
    return state_->request.text;
}

void Text::setText(std::string text) {
    changeVisible(state_->request.text, text);
    // Not tied to a change of the text: setting the same one again also undoes setLetter.
    changeVisible(state_->letters, {});
}

float Text::fontSize() const {
    return state_->request.style.size;
}

void Text::setFontSize(float size) {
    changeVisible(state_->request.style.size, size);
}

void Text::setLeastFontSize(float size) {
    changeVisible(state_->request.leastSize, size);
}

void Text::setAlign(Align horizontal, Align vertical) {
    changeVisible(state_->request.style.align, static_cast<platform::TextAlign>(horizontal));
    changeVisible(state_->vertical, vertical);
}

void Text::setBitmapFont(BitmapFont font) {
    changeVisible(state_->font, font);
}

void Text::setLanguage(std::string language) {
    changeVisible(state_->request.style.language, language);
}

int Text::letterCount() const {
    return static_cast<int>(charactersOf(text()).size());
}

void Text::setLetter(int index, float opacity, float scale) {
    if (index < 0 || index >= letterCount()) return;
    // The first change fills the list for the whole text, the other characters at opacity 1 and
    // scale 1, and from then on drawLayer goes character by character.
    state_->letters.resize(letterCount());
    changeVisible(state_->letters[index], {opacity, scale});
}

bool Text::fits() const {
    // The cells of a bitmap font carry their own margins, and are placed by their centres.
    return state_->font || state_->fit(object().rect()).fits();
}

int Text::missingGlyphs() const {
    if (!state_->font) return state_->fit(object().rect()).layout().missingGlyphs();
    return static_cast<int>(std::ranges::count_if(charactersOf(text()), [&](const std::string& character) {
        return character != " " && std::ranges::count(state_->font->glyphs, character) == 0;
    }));
}

Rect Text::caretAt(std::size_t byte) const {
    const Transform place = state_->placeLines(object().rect());
    return place.bounds(state_->fit(object().rect()).layout().caretAt(byte));
}

std::size_t Text::byteAt(Vec2 point) const {
    const Transform place = state_->placeLines(object().rect());
    // The inverse takes the point from the object's space, y up, to the layout's, y down.
    return state_->fit(object().rect()).layout().offsetAt(place.inverse().apply(point));
}

void Text::configure(Fields& fields) {
    Graphic::configure(fields);
    TextRequest& request = state_->request;
    request.text = fields.text("text");
    request.leastSize = fields.number("least", 0);
    request.wraps = fields.flag("wrap", true);

    platform::TextStyle& style = request.style;
    style.family = fields.text("family", style.family);
    style.size = fields.number("size", style.size);
    style.bold = fields.flag("bold", false);
    style.italic = fields.flag("italic", false);
    style.lineSpacing = fields.number("lineSpacing", 1);
    style.letterSpacing = fields.number("letterSpacing", 0);
    style.language = fields.text("language");
    // Both lists follow the order of Align, to which the index is cast.
    setAlign(static_cast<Align>(fields.choice("align", {"left", "centre", "right"}, 1)),
             static_cast<Align>(fields.choice("valign", {"top", "centre", "bottom"}, 1)));

    state_->shadow = fields.color("shadow", transparent);
    state_->outline = fields.color("outline", transparent);
    state_->grows = fields.flag("grow", false);
    state_->font = fields.asset("font", findFont);
}

void Text::arrange() {
    if (!state_->grows) return;
    const Rect area = object().rect();
    // The width is kept and the height follows. A growing text is laid out in an endless box, so
    // the old height has no say and arranging again gives the same result.
    object().setSize({area.width, state_->fit(area).layout().size().y});
}

void Text::draw(Painter& painter) {
    // Leaves before fit, so a text that would not show costs no layout here.
    if (text().empty() || color().a <= 0) return;
    if (state_->font) return state_->drawCells(painter, object().rect(), color());
    state_->drawLines(painter, object().rect(), color());
}

}  // namespace engine
