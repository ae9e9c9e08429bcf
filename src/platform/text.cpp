/*
 * Lays out text with Pango and paints it with Cairo into textures. The TextLayout constructor does
 * the setup once: it takes the cached context for the language, repairs the UTF-8, and gives a
 * PangoLayout its font, attributes and width. The measuring methods and render() then read that
 * layout and turn Pango's integer units into floats. Copies of a TextLayout share one layout. The
 * language is settled at construction, so a later setTextLanguage() leaves existing layouts as
 * they are.
 */
#include "platform/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/backend/cairo_image.h"

namespace platform {
namespace {

constexpr float lineHeightInEms = 1.36F;
constexpr float largestTexture = 8192;

std::string gameLanguage = "en";

struct Region {
    const char* tag;     // As Pango knows the language.
    const char* suffix;  // Of the Noto CJK family that has its glyph forms.
};

Region regionOf(const std::string& language) {
    if (language == "zh_cn") return {"zh-cn", "SC"};
    if (language == "zh_tw") return {"zh-tw", "TC"};
    // The tag points into `language` here, so the Region must be used while that string lives. Any
    // language not named above gets the Japanese glyph forms.
    return {language.c_str(), language == "ko" ? "KR" : "JP"};
}

// Unhinted, so that a layout holds at whatever scale it is rendered.
PangoContext* contextFor(const std::string& language) {
    // The map is never destroyed, so each context lasts as long as the process and is shared by
    // all layouts in its language.
    static auto& contexts = *new std::map<std::string, PangoContext*>;
    PangoContext*& context = contexts[language];
    if (context) return context;
    context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_context_set_language(context, pango_language_from_string(regionOf(language).tag));
    // Positions rounded at layout size would show as uneven gaps once render() scales the text up.
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

float fromPango(int units) {
    // Pango counts in 1/1024 of a unit: 1536 becomes 1.5.
    return static_cast<float>(units) / PANGO_SCALE;
}

Rect fromPango(const PangoRectangle& rect) {
    return {fromPango(rect.x), fromPango(rect.y), fromPango(rect.width), fromPango(rect.height)};
}

void setFont(PangoLayout* layout, const TextStyle& style, const std::string& language) {
    const bool serif = style.family.find("Serif") != std::string::npos;
    const std::string eastAsian =
        std::string(serif ? "Noto Serif CJK " : "Noto Sans CJK ") + regionOf(language).suffix;
    // Punctuation exists in both families; amid East Asian text it must have that text's width and baseline.
    const bool eastAsianFirst = style.family.starts_with("Noto") &&
                                (language == "ja" || language == "ko" || language.starts_with("zh"));
    // Pango tries the families from left to right. "Noto Sans" in "ja" asks for "Noto Sans CJK JP"
    // first; in "en" it asks for "Noto Sans" first and the CJK family only for what that lacks.
    const std::string families =
        eastAsianFirst ? eastAsian + ',' + style.family : style.family + ',' + eastAsian;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, (families + ",Noto Sans").c_str());
    // An absolute size ignores the dots-per-inch setting, which would otherwise change the em's
    // height.
    pango_font_description_set_absolute_size(font, std::max(1.0F, style.size) * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

bool hasHangul(const char* begin, const char* end) {
    for (const char* c = begin; c < end; c = g_utf8_next_char(c)) {
        if (g_unichar_get_script(g_utf8_get_char(c)) == G_UNICODE_SCRIPT_HANGUL) return true;
    }
    return false;
}

// Unicode lets Korean break between any two syllables, but readers expect it to break at spaces.
void keepKoreanWordsWhole(PangoAttrList* attributes, const std::string& text) {
    // Each run between spaces and line feeds is one word, measured in bytes. In "가나 다" the words
    // are bytes 0 to 6 and 7 to 10, the end not included. Two separators in a row give an empty
    // word, which has no Hangul and is passed over.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (hasHangul(&text[start], text.data() + end)) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = start;
            whole->end_index = end;
            pango_attr_list_insert(attributes, whole);
        }
        start = end + 1;
    }
}

void setAttributes(PangoLayout* layout, const std::string& text, const TextStyle& style) {
    PangoAttrList* attributes = pango_attr_list_new();
    // Size 30 with a spacing of 1 gives 30 x 1.36 = 40.8 units. Being absolute, it replaces the
    // fonts' own heights, so a line with glyphs from a fallback font is no higher than the others.
    const int lineHeight = pango_units_from_double(style.size * lineHeightInEms * style.lineSpacing);
    pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(lineHeight));
    pango_attr_list_insert(attributes,
                           pango_attr_letter_spacing_new(pango_units_from_double(style.letterSpacing)));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    keepKoreanWordsWhole(attributes, text);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

PangoAlignment alignmentOf(TextAlign align) {
    if (align == TextAlign::Left) return PANGO_ALIGN_LEFT;
    return align == TextAlign::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT;
}

std::string validUtf8(const std::string& text) {
    // An invalid byte becomes U+FFFD, which takes three bytes, so offsets count in the repaired
    // text. Reading stops at the first zero byte.
    const std::unique_ptr<gchar, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    return valid.get();
}

}  // namespace

// The layout and its text stay together because the byte indices Pango returns are looked up in
// exactly this text.
struct TextLayout::Lines {
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> owner;
    std::string text;

    // Pango's functions take a non-const layout even to measure it, so the const methods need a
    // mutable pointer.
    PangoLayout* layout() const { return owner.get(); }
};

TextLayout::TextLayout(const std::string& text, const TextStyle& style, float wrapWidth) {
    const std::string& language = style.language.empty() ? gameLanguage : style.language;
    PangoLayout* layout = pango_layout_new(contextFor(language));
    lines_ = std::make_shared<const Lines>(Lines{{layout, g_object_unref}, validUtf8(text)});
    pango_layout_set_text(layout, lines_->text.c_str(), -1);
    setFont(layout, style, language);
    setAttributes(layout, lines_->text, style);
    pango_layout_set_alignment(layout, alignmentOf(style.align));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // Pango takes -1 as no width at all, which turns wrapping off.
    pango_layout_set_width(layout, wrapWidth > 0 ? pango_units_from_double(wrapWidth) : -1);
}

Vec2 TextLayout::size() const {
    PangoRectangle logical;
    pango_layout_get_extents(lines_->layout(), nullptr, &logical);
    return fromPango(logical).size();
}

int TextLayout::lineCount() const {
    return pango_layout_get_line_count(lines_->layout());
}

bool TextLayout::splitsWord() const {
    int count = 0;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(lines_->layout(), &count);
    for (int number = 1; number < lineCount(); ++number) {
        const PangoLayoutLine* line = pango_layout_get_line_readonly(lines_->layout(), number);
        // Pango's break table has an entry for each character, but a line's start is in bytes. A
        // line that starts at byte 6 of "가나다" starts at character 2. If the table allows no break
        // before that character, a word was cut there; a line after a line feed is exempt.
        const glong character = g_utf8_strlen(lines_->text.c_str(), line->start_index);
        if (!line->is_paragraph_start && !breaks[character].is_line_break) return true;
    }
    return false;
}

int TextLayout::missingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(lines_->layout());
}

std::vector<Rect> TextLayout::characterBoxes() const {
    std::vector<Rect> boxes;
    const char* text = lines_->text.c_str();
    // Line feeds get a box too, so the boxes match the characters of the repaired text one for
    // one. Empty text gives none.
    for (const char* c = text; *c; c = g_utf8_next_char(c)) {
        PangoRectangle box;
        pango_layout_index_to_pos(lines_->layout(), static_cast<int>(c - text), &box);
        boxes.push_back(fromPango(box));
    }
    return boxes;
}

Rect TextLayout::caretAt(std::size_t offset) const {
    PangoRectangle caret;
    // An offset past the end puts the caret after the last character.
    const int index = static_cast<int>(std::min(offset, lines_->text.size()));
    pango_layout_get_cursor_pos(lines_->layout(), index, &caret, nullptr);
    return fromPango(caret);
}

std::size_t TextLayout::offsetAt(Vec2 point) const {
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(lines_->layout(), pango_units_from_double(point.x),
                             pango_units_from_double(point.y), &index, &trailing);
    const char* text = lines_->text.c_str();
    // `trailing` is how many characters to step over when the point lies on the far half. On the
    // right half of the first character of "가나" the index is 0 and `trailing` is 1, which gives
    // byte 3.
    return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

TextPicture TextLayout::render(float scale, float outline) const {
    PangoRectangle extents;
    pango_layout_get_extents(lines_->layout(), &extents, nullptr);
    const Rect ink = fromPango(extents);
    // Text of spaces alone has no ink and gives a null texture. The negated test also turns away a
    // scale that is not a number.
    if (ink.empty() || !(scale > 0)) return {};
    // Ink 10000 units wide is rendered at 0.8192 at most.
    scale = std::min(scale, largestTexture / std::max(ink.width, ink.height));
    const float margin = outline * scale + 2;
    // Whole pixels keep the picture on the pixel grid. With ink from 3.4, scale 2 and no outline,
    // 6.8 - 2 = 4.8 becomes 4; the extra pixel in the image's size makes up for what this rounding
    // takes from the far side.
    const Vec2 corner{std::floor(ink.x * scale - margin), std::floor(ink.y * scale - margin)};
    Image image = Image::filled(static_cast<int>(std::ceil(ink.width * scale + 2 * margin)) + 1,
                                static_cast<int>(std::ceil(ink.height * scale + 2 * margin)) + 1, {.a = 0});
    {
        // The block ends the context before the image is moved into the texture.
        const auto context = backend::drawingInto(image);
        cairo_t* cairo = context.get();
        // The corner is in pixels, so the shift must come before the scale.
        cairo_translate(cairo, -corner.x, -corner.y);
        cairo_scale(cairo, scale, scale);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        pango_cairo_layout_path(cairo, lines_->layout());
        // The path is kept because the stroke below follows it again.
        cairo_fill_preserve(cairo);
        cairo_set_line_width(cairo, 2 * outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    // Dividing by the scale really used keeps the area right in layout units even when the scale
    // was lowered above.
    const Rect area{corner.x / scale, corner.y / scale, image.size().x / scale, image.size().y / scale};
    return {makeTexture(std::move(image)), area};
}

void setTextLanguage(const std::string& code) {
    gameLanguage = code;
}

const std::string& textLanguage() {
    return gameLanguage;
}

}  // namespace platform
