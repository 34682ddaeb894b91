/*
 * Turns picture paths into sprites, from the persistent data folder or from the scene's resources.
 * Each file picture passes through a `Coming`: `Read` fills it, `Decode` unpacks it, and `Made`
 * turns it into a sprite or logs its fault. The first two run on several threads; the last runs on
 * the caller's, once the others have joined.
 */
#include "bridge/shared/utility.h"

#include <atomic>
#include <thread>

#include "engine/app.h"
#include "engine/scene/resources.h"
#include "engine/storage/files.h"

namespace bridge::Utility {

using namespace engine;

namespace {

/// A picture on its way: read and measured, and then decoded on any thread.
struct Coming {
  std::filesystem::path path;
  std::shared_ptr<Picture> picture{};
  Vec2 size{0};
  std::string fault{};

  // Runs on helper threads, where an escaping exception would end the program, so a failure is
  // kept as text for `Made` to log.
  void Decode() try {
    if (picture) picture->Decode();
  } catch (const std::exception& problem) {
    fault = problem.what();
  }
};

Coming Read(const std::filesystem::path& folder, const std::optional<std::string>& spritePath) {
  // Joined as text, not with the path's `/` operator, which would drop the folder when
  // `spritePath` starts with a slash: "/a.png" has to land inside it.
  Coming coming{.path = folder.string() + spritePath.value_or("")};
  if (!FileExists(coming.path)) {
    if (!spritePath.value_or("").empty()) coming.fault = "there is no such file";
    return coming;
  }
  try {
    Require(IsInside(coming.path, folder), "it lies outside the data folder");
    auto bytes = ReadFile(coming.path);
    Require(bytes.has_value(), "it cannot be read");
    coming.picture = std::make_shared<Picture>(std::move(*bytes));
    coming.size = coming.picture->Size();
  } catch (const Error& fault) {
    coming.fault = fault.what();
  }
  return coming;
}

Sprite Made(Coming& coming) {
  if (!coming.fault.empty()) {
    Log("The picture {} is not shown: {}", coming.path.string(), coming.fault);
    return nullptr;
  }
  if (!coming.picture) return nullptr;
  return std::make_shared<SpriteData>(SpriteData{.name = coming.path.stem(),
                                                 .picture = std::move(coming.picture),
                                                 .size = coming.size,
                                                 .pixelsPerUnit = 100});
}

}  // namespace

Sprite LoadSpriteFromPersistent(const App& app, const std::optional<std::string>& spritePath) {
  return LoadSpritesFromPersistent(app, std::span(&spritePath, 1)).front();
}

std::vector<Sprite> LoadSpritesFromPersistent(
    const App& app, std::span<const std::optional<std::string>> spritePaths) {
  const std::filesystem::path folder = app.host.PersistentDataFolder();
  std::vector<Coming> pictures(spritePaths.size());

  // A few at a time, since each is far larger read and decoded than it is kept.
  std::atomic<size_t> next = 0;
  const auto decode = [&] {
    // `next++` hands each index to exactly one thread, so the elements need no lock.
    for (size_t at; (at = next++) < pictures.size();) {
      pictures[at] = Read(folder, spritePaths[at]);
      pictures[at].Decode();
    }
  };
  {
    const size_t threads = std::min<size_t>(pictures.size(), std::thread::hardware_concurrency());
    // The caller decodes too, hence one helper fewer: three pictures on eight cores get two. The
    // inner `max` covers an empty list and a core count reported as 0. The closing brace joins the
    // helpers before `pictures` is read.
    std::vector<std::jthread> helpers(std::max<size_t>(threads, 1) - 1);
    for (auto& helper : helpers) helper = std::jthread(decode);
    decode();
  }

  std::vector<Sprite> sprites;
  // Results keep the order of the paths, with a null where a picture failed.
  for (Coming& coming : pictures) sprites.push_back(Made(coming));
  return sprites;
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
