/*
 * Opens a scene archive and serves as the loader's source of sprites and sounds. The constructor
 * parses the description and builds the scene once, which pulls in each asset the scene names; the
 * clips gathered that way are then prepared for playing. Assets are made on first request and
 * shared from the maps afterwards.
 */
#include "engine/scene/package.h"

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/scene/component.h"
#include "engine/scene/loader.h"

namespace engine {
namespace {

// 32 MiB for the whole archive unpacked, and below it 2 MiB for the description, checked before
// parsing.
constexpr size_t kMaxUnpackedBytes = 32 << 20;
constexpr size_t kMaxDescriptionBytes = 2 << 20;

float Measure(const nlohmann::json& number) {
  const double measure = number.get<double>();
  Require(measure >= 0 && measure <= 1e5, "an asset has an absurd measure");
  return static_cast<float>(measure);
}

}  // namespace

Package::Package(App& app, const std::filesystem::path& file)
    : files_(ReadArchive(file, kMaxUnpackedBytes)) {
  const auto description = files_.extract("scene.json");
  Require(!description.empty(), "it holds no scene");
  Require(description.mapped().size() <= kMaxDescriptionBytes, "its scene is too large");
  description_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(description.mapped()));
  name_ = description_->at("name").get<std::string>();
  // Now, so that a bad scene is a bad package and not a failed switch later.
  prebuilt_ = Build(app);
  // Decoding a sound at its first playing would stall that frame.
  for (const auto& [_, clip] : clips_) app.speaker.Prepare(clip);
}

Package::~Package() = default;

std::unique_ptr<Object> Package::Build(App& app) {
  // The first call after construction hands over the tree built there and leaves the pointer null,
  // so later calls build afresh from the description, reusing the cached assets.
  if (prebuilt_) return std::move(prebuilt_);
  return BuildScene(app, description_->at("objects"), *this);
}

Sprite Package::GetSprite(const std::string& name) {
  // Creates an empty slot for a new name; the reference lets the code below fill it in place.
  Sprite& sprite = sprites_[name];
  if (sprite) return sprite;
  const auto& entry = description_->at("sprites").at(name);
  const auto &size = entry.at("size"), &border = entry.at("border");
  sprite = std::make_shared<SpriteData>(SpriteData{
      .name = SpriteNameOf(name),
      .picture = std::make_shared<Picture>(Take(entry.at("file")),
                                           entry.contains("coarse") ? Take(entry["coarse"]) : ""),
      .size = {Measure(size.at(0)), Measure(size.at(1))},
      .border = {Measure(border.at(0)), Measure(border.at(1)), Measure(border.at(2)),
                 Measure(border.at(3))},
  });
  // `Measure` lets zero through, which suits a border but not a size.
  Require(sprite->size.x > 0 && sprite->size.y > 0, "a sprite has no size");
  return sprite;
}

AudioClip Package::GetClip(const std::string& name) {
  AudioClip& clip = clips_[name];
  if (clip) return clip;
  const auto& entry = description_->at("clips").at(name);
  return clip =
             std::make_shared<ClipData>(name, Take(entry.at("file")), Measure(entry.at("length")));
}

// Moves the file out of the archive, so its bytes are not held twice. A file can be taken only
// once; a second request for it throws.
std::string Package::Take(const nlohmann::json& fileName) {
  auto file = files_.extract(fileName.get<std::string>());
  Require(!file.empty(), "an asset's file is missing");
  return std::move(file.mapped());
}

}  // namespace engine
