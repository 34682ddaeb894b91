#include "engine/text/text_block.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr size_t kMaxBytes = 3000;  // More than any box can show.
constexpr float kMaxTextureSide = 4096;
/// The fonts leave room for stacked accents, which puts plain letters below the middle.
constexpr float kOpticalLift = 0.05f;
/// Its letters are small for their font size.
constexpr float kArabicScale = 1.15f;

/// Knows our fonts only: scanning the system's would take longer than the whole launch.
PangoContext* Context() {
  static PangoContext* const context = [] {
    FcConfig* config = FcConfigCreate();
    for (const char* file : {ENGINE_FONT_FILES}) {
      FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file));
    }
    FcConfigSetCurrent(config);
    PangoFontMap* fonts = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), config);
    PangoContext* made = pango_font_map_create_context(fonts);

    // Unhinted, so that one layout serves every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    return made;
  }();
  return context;
}

int Units(float length) { return std::clamp(length, 0.f, 1e5f) * PANGO_SCALE; }

/// With y down, as Pango has it.
Rect ToRect(const PangoRectangle& r) {
  return {Vec2(r.x, r.y) / float{PANGO_SCALE},
          Vec2(r.x + r.width, r.y + r.height) / float{PANGO_SCALE}};
}

bool HasArabicScript(const std::string& text) {
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    if (g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_ARABIC) return true;
  }
  return false;
}

void SetSource(cairo_t* cairo, Color c) { cairo_set_source_rgba(cairo, c.r, c.g, c.b, c.a); }

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style, Vec2 box,
                     std::vector<ColorRun> colors)
    : style_(style),
      colors_(std::move(colors)),
      layout_(pango_layout_new(Context()), g_object_unref) {
  const std::string shown = ValidUtf8(text.substr(0, kMaxBytes));
  arabic_ = HasArabicScript(shown);
  pango_layout_set_text(layout_.get(), shown.c_str(), shown.size());
  pango_layout_set_alignment(layout_.get(), static_cast<PangoAlignment>(style.align));
  pango_layout_set_width(layout_.get(), Units(box.x));
  const float fontSize = ShrinkToFit(box);

  PangoRectangle ink, lines;
  pango_layout_get_extents(layout_.get(), &ink, &lines);
  const float spare = box.y - ToRect(lines).Size().y;
  const float above = spare * static_cast<float>(style.verticalAlign) / 2;
  topLeft_ = {0, box.y - above + ToRect(lines).min.y + fontSize * kOpticalLift};

  const Rect inked = ToRect(ink).Inset(Vec2(-style.outline - 1));
  bounds_ = {topLeft_ + Vec2(inked.min.x, -inked.max.y),
             topLeft_ + Vec2(inked.max.x, -inked.min.y)};
}

void TextBlock::SetFontSize(float size) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, "Andika,Noto Naskh Arabic");
  pango_font_description_set_weight(font, style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, Units(size));
  pango_layout_set_font_description(layout_.get(), font);
  pango_font_description_free(font);

  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(
      attributes, pango_attr_line_height_new_absolute(Units(size * (arabic_ ? 1.6f : 1.2f))));
  if (arabic_) pango_attr_list_insert(attributes, pango_attr_scale_new(kArabicScale));
  for (const auto& [range, color] : colors_) {
    PangoAttribute* ink =
        pango_attr_foreground_new(color.r * 0xffff, color.g * 0xffff, color.b * 0xffff);
    ink->start_index = range.begin;
    ink->end_index = range.end;
    pango_attr_list_insert(attributes, ink);
  }
  pango_layout_set_attributes(layout_.get(), attributes);
  pango_attr_list_unref(attributes);
}

bool TextBlock::Fits(float size, Vec2 box) {
  SetFontSize(size);
  PangoRectangle lines;
  pango_layout_get_extents(layout_.get(), nullptr, &lines);
  // A lone line needs no room for the gap between lines.
  const float height =
      pango_layout_get_line_count(layout_.get()) == 1 ? size : ToRect(lines).Size().y;
  return ToRect(lines).Size().x <= box.x + 0.5f && height <= box.y + 0.5f;
}

float TextBlock::ShrinkToFit(Vec2 box) {
  // Few distinct sizes, since Pango keeps a font for each.
  const float smallest = std::clamp(std::min(style_.minFontSize, style_.fontSize), 1.f, 1000.f);
  for (float size = std::min(style_.fontSize, 1000.f); size > smallest;
       size = std::floor(size * 0.94f)) {
    if (Fits(size, box)) return size;
  }
  if (Fits(smallest, box)) return smallest;

  // Breaking a word is bad, but hiding the end is worse.
  pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
  clipped_ = !Fits(smallest, box);
  if (!clipped_) return smallest;
  pango_layout_set_height(layout_.get(), Units(box.y));
  pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
  // Pango shows a line of every paragraph however little room there is.
  if (!Fits(smallest, box)) pango_layout_set_single_paragraph_mode(layout_.get(), true);
  return smallest;
}

std::vector<Rect> TextBlock::Boxes(TextRange range) const {
  std::vector<Rect> boxes;
  g_autoptr(PangoLayoutIter) lines = pango_layout_get_iter(layout_.get());
  do {
    // Kept within the line, or Pango would stretch the box to the margin.
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines);
    const int begin = std::max<int>(range.begin, line->start_index);
    const int end = std::min<int>(range.end, line->start_index + line->length);
    if (begin >= end) continue;

    int top = 0, bottom = 0, count = 0;
    g_autofree int* edges = nullptr;
    pango_layout_iter_get_line_yrange(lines, &top, &bottom);
    pango_layout_line_get_x_ranges(line, begin, end, &edges, &count);
    for (int i = 0; i < count; ++i) {
      boxes.push_back({topLeft_ + Vec2(edges[2 * i], -bottom) / float{PANGO_SCALE},
                       topLeft_ + Vec2(edges[2 * i + 1], -top) / float{PANGO_SCALE}});
    }
  } while (pango_layout_iter_next_line(lines));
  return boxes;
}

Pixels TextBlock::Render(float scale) const {
  const Vec2 size = bounds_.Size();
  scale = std::min(scale, kMaxTextureSide / std::max(size.x, size.y));
  Pixels pixels{static_cast<int>(size.x * scale) + 1, static_cast<int>(size.y * scale) + 1, {}};
  pixels.data.resize(static_cast<size_t>(pixels.width) * pixels.height);

  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data.data()), CAIRO_FORMAT_ARGB32, pixels.width,
      pixels.height, pixels.width * 4);
  cairo_t* cairo = cairo_create(surface);
  cairo_scale(cairo, scale, scale);
  cairo_translate(cairo, topLeft_.x - bounds_.min.x, bounds_.max.y - topLeft_.y);
  if (style_.outline > 0) {
    pango_cairo_layout_path(cairo, layout_.get());
    SetSource(cairo, style_.outlineColor);
    cairo_set_line_width(cairo, style_.outline * 2);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  SetSource(cairo, style_.color);
  pango_cairo_show_layout(cairo, layout_.get());
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return pixels;
}

}  // namespace engine
