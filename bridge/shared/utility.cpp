#include "bridge/shared/utility.h"

#include "engine/app.h"
#include "engine/scene/resources.h"
#include "engine/storage/files.h"

namespace bridge::Utility {

using namespace engine;

Sprite LoadSpriteFromPersistent(const App& app, const std::optional<std::string>& spritePath) {
  const std::filesystem::path folder = app.host.PersistentDataFolder();
  const std::filesystem::path path = folder.string() + spritePath.value_or("");
  if (!FileExists(path)) return nullptr;
  try {
    Require(IsInside(path, folder), "it lies outside the data folder");
    auto bytes = ReadFile(path);
    Require(bytes.has_value(), "it cannot be read");
    const auto picture = std::make_shared<Picture>(std::move(*bytes));
    const Vec2 size = picture->Size();
    picture->Decode();
    return std::make_shared<SpriteData>(
        SpriteData{.name = path.stem(), .picture = picture, .size = size, .pixelsPerUnit = 100});
  } catch (const Error& fault) {
    Log("The picture {} is not shown: {}", path.string(), fault.what());
    return nullptr;
  }
}

Sprite LoadSpriteFromResources(const App& app, std::optional<std::string> spritePath) {
  if (!spritePath) return nullptr;
  std::string& path = *spritePath;
  for (const std::string_view extension : {".jpg", ".png", ".PNG", ".JPG"}) {
    for (size_t at = 0; (at = path.find(extension, at)) != path.npos;)
      path.erase(at, extension.size());
  }
  return Resources::LoadSprite(app, "Data" + path);
}

}  // namespace bridge::Utility
