#include "engine/text/text_block.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr size_t kMaxBytes = 3000;  // More than any box can show.
constexpr float kMaxTextureSide = 4096;
/// All text is shaped at this one size and then scaled as outlines. Every other size would cost a
/// font, milliseconds to make it and memory for its glyphs.
constexpr float kShapingSize = 64;
/// The fonts leave room for stacked accents, which puts plain letters below the middle.
constexpr float kOpticalLift = 0.05f;
/// Its letters are small for their font size. A text is set so when it is in Arabic script.
constexpr float kArabicScale = 1.15f;
/// From one line to the next, of the font size.
constexpr float kLineSpacing = 1.2f, kArabicSpacing = 1.6f;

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

/// How far a length worked out by layout may stray from one measured here: widths and heights
/// that were added and scaled on the way. A text that needs more than that shrinks.
constexpr float kSlack = 0.01f;

int Units(float length) { return std::clamp(length, 0.f, 1e6f) * PANGO_SCALE; }

void SetSource(cairo_t* cairo, Color c) { cairo_set_source_rgba(cairo, c.r, c.g, c.b, c.a); }

/// Letters of one colour.
struct Shape {
  std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path;
  Color color;
};

std::vector<Shape> ShapesOf(PangoLayout* layout, Color plain) {
  // Unscaled, or the font would be made anew; endless, or letters beyond its edge would be dropped.
  static cairo_t* const cairo =
      cairo_create(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  std::vector<Shape> shapes;
  g_autoptr(PangoLayoutIter) runs = pango_layout_get_iter(layout);
  do {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
    if (!run) continue;
    Color color = plain;
    for (const GSList* each = run->item->analysis.extra_attrs; each; each = each->next) {
      const auto* ink = pango_attribute_as_color(static_cast<PangoAttribute*>(each->data));
      if (ink)
        color = Color::Bytes(ink->color.red >> 8, ink->color.green >> 8, ink->color.blue >> 8);
    }
    PangoRectangle place;
    pango_layout_iter_get_run_extents(runs, nullptr, &place);
    cairo_move_to(cairo, pango_units_to_double(place.x),
                  pango_units_to_double(pango_layout_iter_get_run_baseline(runs)));
    pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
    shapes.push_back({{cairo_copy_path(cairo), cairo_path_destroy}, color});
    cairo_new_path(cairo);
  } while (pango_layout_iter_next_run(runs));
  return shapes;
}

/// Our font and line heights, and the runs of colour, on `layout`.
void SetText(PangoLayout* layout, const std::string& text, const TextStyle& style,
             const std::vector<ColorRun>& colors) {
  pango_layout_set_text(layout, text.c_str(), text.size());
  pango_layout_set_alignment(layout, static_cast<PangoAlignment>(style.align));

  g_autoptr(PangoFontDescription) font = pango_font_description_new();
  pango_font_description_set_family_static(font, "Andika,Noto Naskh Arabic");
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, Units(kShapingSize));
  pango_layout_set_font_description(layout, font);

  const bool arabic = ArabicScript(text);
  g_autoptr(PangoAttrList) attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(Units(
                                         kShapingSize * (arabic ? kArabicSpacing : kLineSpacing))));
  if (arabic) pango_attr_list_insert(attributes, pango_attr_scale_new(kArabicScale));
  for (const auto& [range, color] : colors) {
    PangoAttribute* ink =
        pango_attr_foreground_new(color.r * 0xffff, color.g * 0xffff, color.b * 0xffff);
    ink->start_index = range.begin;
    ink->end_index = range.end;
    pango_attr_list_insert(attributes, ink);
  }
  pango_layout_set_attributes(layout, attributes);
}

/// How wide `line` of `layout` is, in its units, less the blanks that end it: Pango lets those
/// hang past the margin, and so does a block.
int LineWidth(PangoLayout* layout, PangoLayoutLine* line) {
  const char* text = pango_layout_get_text(layout);
  PangoRectangle extents;
  pango_layout_line_get_extents(line, nullptr, &extents);
  const int end = line->start_index + line->length;
  int blanks = end;
  while (blanks > line->start_index && g_ascii_isspace(text[blanks - 1])) --blanks;
  int count = 0;
  g_autofree int* edges = nullptr;
  if (blanks < end) pango_layout_line_get_x_ranges(line, blanks, end, &edges, &count);
  for (int i = 0; i < count; ++i) extents.width -= edges[2 * i + 1] - edges[2 * i];
  return extents.width;
}

int LinesWidth(PangoLayout* layout) {
  int widest = 0;
  for (GSList* each = pango_layout_get_lines_readonly(layout); each; each = each->next)
    widest = std::max(widest, LineWidth(layout, static_cast<PangoLayoutLine*>(each->data)));
  return widest;
}

/// How wide a circle about the middle of the lines of `layout`, shown at `size`, must be to hold
/// each line across the middle of its height.
float AcrossLines(PangoLayout* layout, float size, float outline) {
  const float unit = size / kShapingSize / PANGO_SCALE;
  PangoRectangle lines;
  pango_layout_get_extents(layout, nullptr, &lines);
  float across = 0;
  g_autoptr(PangoLayoutIter) each = pango_layout_get_iter(layout);
  do {
    int top = 0, bottom = 0;
    pango_layout_iter_get_line_yrange(each, &top, &bottom);
    const Vec2 half{
        LineWidth(layout, pango_layout_iter_get_line_readonly(each)) * unit / 2 + outline,
        ((top + bottom) / 2.f - lines.y - lines.height / 2.f) * unit};
    across = std::max(across, 2 * glm::length(half));
  } while (pango_layout_iter_next_line(each));
  return across;
}

/// What the lines of `layout` need when shown at `size`.
Vec2 LinesSize(PangoLayout* layout, float size) {
  PangoRectangle lines;
  pango_layout_get_extents(layout, nullptr, &lines);
  Vec2 needed = Vec2(LinesWidth(layout), lines.height) * (size / kShapingSize / PANGO_SCALE);
  // A lone line needs no room for the gap between lines.
  if (pango_layout_get_line_count(layout) == 1) needed.y = size;
  return needed;
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style, Vec2 box,
                     const std::vector<ColorRun>& colors)
    : style_(style), layout_(pango_layout_new(Context()), g_object_unref) {
  SetText(layout_.get(), ValidUtf8(text.substr(0, kMaxBytes)), style, colors);
  const float fontSize = fontSize_ = ShrinkToFit(box);
  broken_ = SplitsAWord();

  PangoRectangle ink, lines;
  pango_layout_get_extents(layout_.get(), &ink, &lines);
  const Rect block = Place(lines.x, lines.y, lines.width, lines.height);
  const float above = (box.y - block.Size().y) * static_cast<float>(style.verticalAlign) / 2;
  topLeft_ = {0, box.y - above - block.max.y + fontSize * kOpticalLift};
  bounds_ = Place(ink.x, ink.y, ink.width, ink.height).Inset(Vec2(-style.outline - 1));
}

Rect TextBlock::Place(int x, int y, int width, int height) const {
  const float unit = shrink_ / PANGO_SCALE;
  return {topLeft_ + Vec2(x, -y - height) * unit, topLeft_ + Vec2(x + width, -y) * unit};
}

bool TextBlock::Fits(float size, Vec2 box) {
  shrink_ = size / kShapingSize;
  pango_layout_set_width(layout_.get(), Units((box.x + kSlack) / shrink_));
  pango_layout_context_changed(layout_.get());  // Or Pango never wraps a lone line again.
  const Vec2 needed = LinesSize(layout_.get(), size);
  return needed.x <= box.x + kSlack && needed.y <= box.y + kSlack;
}

bool TextBlock::SplitsAWord() const {
  int count = 0;
  const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
  const char* text = pango_layout_get_text(layout_.get());
  for (GSList* each = pango_layout_get_lines_readonly(layout_.get()); each; each = each->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(each->data);
    if (line->start_index == 0) continue;
    const long letter = g_utf8_pointer_to_offset(text, text + line->start_index);
    if (letter < count && !breaks[letter].is_line_break) return true;
  }
  return false;
}

float TextBlock::Across(std::string_view text, const TextStyle& style, float width) {
  g_autoptr(PangoLayout) layout = pango_layout_new(Context());
  SetText(layout, ValidUtf8(text.substr(0, kMaxBytes)), style, {});
  const float size = std::clamp(style.fontSize, 1.f, 1000.f);
  pango_layout_set_width(layout, Units((width - 2 * style.outline + kSlack) * kShapingSize / size));
  return AcrossLines(layout, size, style.outline);
}

Vec2 TextBlock::NeededSize(std::string_view text, const TextStyle& style, float width) {
  g_autoptr(PangoLayout) layout = pango_layout_new(Context());
  SetText(layout, ValidUtf8(text.substr(0, kMaxBytes)), style, {});
  const float size = std::clamp(style.fontSize, 1.f, 1000.f);
  pango_layout_set_width(layout, Units(width * kShapingSize / size));
  return LinesSize(layout, size) + Vec2(2 * style.outline);
}

std::optional<Vec2> TextBlock::FittingBox(std::string_view text, const TextStyle& style, Vec2 most,
                                          Fit shape) {
  g_autoptr(PangoLayout) layout = pango_layout_new(Context());
  SetText(layout, ValidUtf8(text.substr(0, kMaxBytes)), style, {});
  const float size = std::clamp(style.fontSize, 1.f, 1000.f);
  const Vec2 outline(2 * style.outline);
  // As a block of that width lays it out.
  const auto within = [&](float width) {
    pango_layout_set_width(layout, Units((width - outline.x + kSlack) * kShapingSize / size));
    return LinesSize(layout, size) + outline;
  };
  const auto fits = [&](Vec2 box) { return box.x <= most.x + kSlack && box.y <= most.y + kSlack; };
  // Rounded into `most`, by no more than a block lets a text stray past its box.
  const auto fitting = [&](Vec2 box) -> std::optional<Vec2> {
    if (!fits(box)) return {};
    return glm::min(box, most);
  };

  // Between its longest word alone and all of it on one line, wrapping only changes the height. A
  // word wider than `most`, by however little, leaves it to the ellipsis.
  const Vec2 oneLine = within(kEndless);
  const float narrowest = within(0).x;
  if (!fits({narrowest, 0})) return {};
  if (oneLine.x <= narrowest) return fitting(oneLine);
  const float widest = std::min(oneLine.x, most.x);  // At least `narrowest`, less the slack.
  if (!fits(within(widest))) return {};
  if (shape == Fit::fewestLines && oneLine.x <= widest) return fitting(oneLine);
  // The narrowest width whose lines are at most `height` high, to a pixel. Lines hold no more than
  // their width, less the spaces where they break.
  const auto narrowestWithin = [&](float height) {
    const float lines = std::max(1.f, std::ceil(height / (kLineSpacing * size)));
    float low = std::max(narrowest, std::min(oneLine.x / lines - size, widest)), high = widest;
    if (within(low).y <= height + kSlack) return within(low);
    while (high - low > 1) {
      const float middle = (low + high) / 2;
      (within(middle).y <= height + kSlack ? high : low) = middle;
    }
    return within(high);
  };
  switch (shape) {
    case Fit::fewestLines:
      return fitting(narrowestWithin(within(widest).y));
    case Fit::narrowest:
      return fitting(narrowestWithin(most.y));
    case Fit::roundest: {
      constexpr int kTries = 10;
      Vec2 best = within(widest);
      float across = AcrossLines(layout, size, style.outline);
      for (int i = 0; i < kTries; ++i) {
        const Vec2 box = within(glm::mix(narrowest, widest, i / float(kTries)));
        const float tried = AcrossLines(layout, size, style.outline);
        if (fits(box) && tried < across) std::tie(best, across) = std::pair(box, tried);
      }
      return fitting(best);
    }
  }
  return {};
}

float TextBlock::ShrinkToFit(Vec2 box) {
  const float largest = std::clamp(style_.fontSize, 1.f, 1000.f);
  const float smallest = std::clamp(style_.minFontSize, 1.f, largest);
  if (Fits(largest, box)) return largest;
  if (Fits(smallest, box)) {
    float fitting = smallest;
    for (float tooLarge = largest; tooLarge > fitting * 1.05f;) {
      const float between = std::sqrt(fitting * tooLarge);
      (Fits(between, box) ? fitting : tooLarge) = between;
    }
    Fits(fitting, box);
    return fitting;
  }

  // A word split between lines reads as two: an ellipsis at least says that something is missing.
  clipped_ = true;
  pango_layout_set_height(layout_.get(), Units(box.y / shrink_));
  pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
  // Pango shows a line of every paragraph however little room there is.
  if (!Fits(smallest, box)) pango_layout_set_single_paragraph_mode(layout_.get(), true);
  // A word wider than the box is the last line's, cut short by its ellipsis.
  int lines = 0;
  g_autoptr(PangoLayoutIter) each = pango_layout_get_iter(layout_.get());
  do {
    ++lines;
    PangoRectangle line;
    pango_layout_iter_get_line_extents(each, nullptr, &line);
    if (line.width > Units((box.x + kSlack) / shrink_)) {
      pango_layout_set_height(layout_.get(), -lines);
      Fits(smallest, box);
      break;
    }
  } while (pango_layout_iter_next_line(each));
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
      boxes.push_back(Place(edges[2 * i], top, edges[2 * i + 1] - edges[2 * i], bottom - top));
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
  const std::vector<Shape> shapes = ShapesOf(layout_.get(), style_.color);
  cairo_scale(cairo, scale, scale);
  cairo_translate(cairo, topLeft_.x - bounds_.min.x, bounds_.max.y - topLeft_.y);
  cairo_scale(cairo, shrink_, shrink_);
  if (style_.outline > 0) {
    for (const Shape& shape : shapes) cairo_append_path(cairo, shape.path.get());
    SetSource(cairo, style_.outlineColor);
    cairo_set_line_width(cairo, style_.outline * 2 / shrink_);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  for (const Shape& shape : shapes) {
    cairo_append_path(cairo, shape.path.get());
    SetSource(cairo, shape.color);
    cairo_fill(cairo);
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return pixels;
}

}  // namespace engine
