#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/scene/value.h"
#include "engine/storage/archive.h"

namespace engine {

inline constexpr std::string_view kPackageExtension = ".scenepack";

/// A scene with its pictures and sounds, read from a zip file that holds
///
///   scene.json       {name, objects, sprites: {asset: {file, coarse, size, border}},
///                     clips: {asset: {file, length}}}
///   sprites/*.png    clips/*.ogg
///
/// Nothing in it is trusted.
class Package final : Assets {
 public:
  /// Throws when the file is not a sound package.
  Package(App& app, const std::filesystem::path& file);
  ~Package() override;

  const std::string& SceneName() const { return name_; }
  std::unique_ptr<Object> Build(App& app);

 private:
  Sprite GetSprite(const std::string& name) override;
  AudioClip GetClip(const std::string& name) override;
  std::string Take(const nlohmann::json& fileName);

  Archive files_;
  std::unique_ptr<nlohmann::json> description_;
  std::string name_;
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, AudioClip> clips_;
  std::unique_ptr<Object> prebuilt_;
};

}  // namespace engine
