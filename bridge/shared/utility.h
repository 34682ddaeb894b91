#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace bridge::Utility {

// The preference keys under which the launch request is recorded.
inline constexpr char argumentsGameId[] = "argumentsGameId";
inline constexpr char argumentsDatabaseName[] = "argumentsDatabaseName";

/// The picture at the persistent data folder followed directly by `spritePath`. Null when there is
/// no such file, the path leads out of that folder, or the file is no sensible picture, and then
/// the log says which and why, unless the path is empty.
engine::Sprite LoadSpriteFromPersistent(const engine::App& app,
                                        const std::optional<std::string>& spritePath);
/// The same for many pictures at once, decoded side by side: a board of photographs would
/// otherwise keep the child waiting for seconds.
std::vector<engine::Sprite> LoadSpritesFromPersistent(
    const engine::App& app, std::span<const std::optional<std::string>> spritePaths);

/// The scene's resource "Data" + `spritePath` without its picture extension, or null.
engine::Sprite LoadSpriteFromResources(const engine::App& app,
                                       std::optional<std::string> spritePath);

}  // namespace bridge::Utility
