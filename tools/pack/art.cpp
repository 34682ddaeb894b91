/*
 * Turns a picture's name into PNG bytes, with its size and stretchable border. The name is first
 * resolved to one self-contained SVG text, with its colour filled in and the pictures it refers to
 * written into it. That text is then drawn at one or two finenesses. Since it holds all that
 * shapes the result, it also serves as the key under which the PNG is cached. Emoji take a path of
 * their own, from a large JSON set that is parsed at most once per studio.
 */
#include "tools/pack/art.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/number.h"

namespace pack {

using engine::Error;
using engine::Require;
using engine::Vec2;

namespace {

constexpr std::string_view kEmojiPrefix = "emoji/";
constexpr std::string_view kEmojiSet =
    "assets/node_modules/@iconify-json/fluent-emoji-flat/icons.json";

/// The opening tag of a drawing's root element, and the rest.
std::pair<std::string, std::string> SplitRoot(const std::string& svg) {
  // With no "<svg", `open` is npos and the second search finds nothing either, so one check covers
  // both. The tag comes back without its ">", and the rest still ends in the closing "</svg>".
  const size_t open = svg.find("<svg"), close = svg.find('>', open);
  Require(close != svg.npos, "it is no SVG drawing");
  return {svg.substr(open, close - open), svg.substr(close + 1)};
}

// The blank before the name keeps "width" from matching inside "stroke-width". An absent attribute
// gives an empty text.
std::string Attribute(const std::string& tag, const std::string& name) {
  std::smatch match;
  return std::regex_search(tag, match, std::regex("\\s" + name + "=\"([^\"]*)\"")) ? match.str(1)
                                                                                   : "";
}

Vec2 SizeOf(const std::string& rootTag) {
  const auto width = engine::TryParse<float>(Attribute(rootTag, "width"));
  const auto height = engine::TryParse<float>(Attribute(rootTag, "height"));
  // An optional without a value compares as less than any number, so this also refuses a size that
  // could not be parsed.
  Require(width > 0 && height > 0, "its width and height must be given in pixels");
  return {*width, *height};
}

/// Finer than the screen, for larger windows; less so for a backdrop, which would cost too much.
float Fineness(Vec2 size) {
  const float longest = std::max(size.x, size.y);
  // Examples by longest side: 400 gives 2, 1024 gives 1.5, 1600 gives 1.28, and 2048 or more gives
  // 1.
  return longest <= 512 ? 2 : std::clamp(2048 / longest, 1.f, 1.5f);
}

void Rasterise(const std::string& svg, Vec2 size, float fineness, const fs::path& png) {
  g_autoptr(GError) problem = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &problem),
      g_object_unref);
  if (!drawing) throw Error("{}", problem->message);

  // Whole pixels are needed, so the scale below is taken from the rounded size and not from
  // `fineness`. A width of 33.3 at 2 becomes 67 pixels and a scale of 67 / 33.3, which fills the
  // image to its edge.
  const glm::ivec2 pixels = glm::round(size * fineness);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y);
  cairo_t* cairo = cairo_create(surface);
  cairo_scale(cairo, pixels.x / size.x, pixels.y / size.y);
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  // Kept in a variable, so that both cairo objects are released before a failure throws. Their
  // creation needs no check: cairo returns an object in an error state, and the steps here then
  // fail.
  const bool made = rsvg_handle_render_document(drawing.get(), cairo, &viewport, nullptr) &&
                    cairo_surface_write_to_png(surface, png.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  Require(made, "it cannot be rendered");
}

}  // namespace

ArtStudio::ArtStudio(Sources& sources, const Cache& cache) : sources_(sources), cache_(cache) {}
// Defined here because the header only declares the JSON type, and destroying `emojiSet_` needs it
// whole.
ArtStudio::~ArtStudio() = default;

ArtStudio::Rendered ArtStudio::Render(const std::string& name) try {
  const std::string svg = Drawing(name, 0), root = SplitRoot(svg).first;
  Rendered art{{}, {}, SizeOf(root), {}};
  // Four numbers in the order left, top, right, bottom. Without the attribute nothing is read, and
  // the border stays as initialised.
  std::istringstream(Attribute(root, "data-border")) >> art.border.left >> art.border.top >>
      art.border.right >> art.border.bottom;
  const auto render = [&](float fineness) {
    // A change to an embedded picture changes `svg` and so the key. The fineness is part of it
    // because both renderings share one text.
    return cache_.Get(fmt::format("{} {}", fineness, svg), ".png",
                      [&](const fs::path& png) { Rasterise(svg, art.size, fineness, png); });
  };
  const float fineness = Fineness(art.size);
  art.png = render(fineness);
  // A longest side of 1600 has fineness 1.28 and gets a second picture at 1. One of 2000 has 1.02,
  // too close to 1 to be worth another.
  if (fineness > 1.1f && fineness < 2) art.coarsePng = render(1);  // At 2, halving gives the same.
  return art;
} catch (const Error& fault) {
  throw Error("picture \"{}\": {}", name, fault.what());
}

// An <image> that names another picture is replaced by that drawing itself, and so stays sharp.
std::string ArtStudio::Drawing(const std::string& name, int depth) {
  // Each embedded picture goes one level deeper, so a circle of references ends here instead of
  // exhausting the stack.
  Require(depth < 8, "it contains itself");
  if (name.starts_with(kEmojiPrefix)) return Emoji(name.substr(kEmojiPrefix.size()));

  const size_t colon = name.find(':');
  const fs::path file = sources_.Find("art/" + name.substr(0, colon) + ".svg");
  if (file.empty()) throw Error("there is no art/{}.svg", name.substr(0, colon));
  std::string svg = sources_.Read(file);
  // Done before other pictures are put in, so the colour does not leak into them. An href of
  // "star:currentColor" does pass it on, as the text of the href is replaced too.
  if (colon != name.npos)
    svg = std::regex_replace(svg, std::regex("currentColor"), name.substr(colon + 1));

  // `at` stays where it is after a replacement. The text put in has had its own images replaced
  // already, so the search moves on to the next one.
  for (size_t at = 0; (at = svg.find("<image ", at)) != svg.npos;) {
    const std::string tag = svg.substr(at, svg.find('>', at) + 1 - at);
    const auto [root, rest] = SplitRoot(Drawing(Attribute(tag, "href"), depth + 1));
    const Vec2 size = SizeOf(root);
    const std::string viewBox = Attribute(root, "viewBox");
    svg.replace(
        at, tag.size(),
        fmt::format(R"(<g{}><svg x="{}" y="{}" width="{}" height="{}" viewBox="{}">{}</g>)",
                    tag.substr(6, tag.size() - 8), Attribute(tag, "x"), Attribute(tag, "y"),
                    Attribute(tag, "width"), Attribute(tag, "height"),
                    viewBox.empty() ? fmt::format("0 0 {} {}", size.x, size.y) : viewBox, rest));
  }
  return svg;
}

std::string ArtStudio::Emoji(const std::string& name) {
  const size_t at = name.find('@');
  // "owl@300" splits into "owl" and "300". The size is not part of the cache key, so all sizes of
  // an emoji share one cached body.
  const std::string plainName = name.substr(0, at),
                    size = at == name.npos ? "128" : name.substr(at + 1);
  // Cached by name, since reading the set takes longer than packing all the rest of a scene.
  const std::string version = sources_.Read(sources_.Project() / "assets/package-lock.json");
  const std::string body = cache_.Get(plainName + version, ".svg", [&](const fs::path& file) {
    if (!emojiSet_) {
      emojiSet_ = std::make_unique<nlohmann::json>(
          nlohmann::json::parse(sources_.Read(sources_.Project() / kEmojiSet)));
    }
    const nlohmann::json& icons = emojiSet_->at("icons");
    if (!icons.contains(plainName)) throw Error("there is no emoji \"{}\"", plainName);
    // The stream is a temporary, so the file is closed and complete by the time the cache moves
    // it.
    std::ofstream(file) << icons[plainName].at("body").get<std::string>();
  });
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 32 32">{1}</svg>)",
      size, body);
}

}  // namespace pack
