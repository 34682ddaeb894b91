/*
 * Builds a package by loading the scene for real. The expanded YAML is brought into the form the
 * player reads and turned into JSON, while a map remembers which YAML node each value came from.
 * The engine then builds the scene from that JSON and asks for sprites and clips by name;
 * answering renders them and enters them in the package and its index. A fault found in the JSON
 * is traced back to its line in the YAML. The index is written last, when it is complete.
 */
#include "tools/pack/packer.h"

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/platform/desktop_host.h"
#include "engine/scene/loader.h"
#include "tools/pack/art.h"
#include "tools/pack/prefabs.h"
#include "tools/pack/sound.h"
#include "tools/pack/video.h"

namespace pack {
namespace {

using nlohmann::json;
using Kind = Node::Kind;

/// Gathers an object's capitalised keys, which are its components, into the list the player reads.
/// "Type#2" is a second component of a type. A type whose name is not capitalised is listed under
/// `components` as `{type: name, fields: {...}}`, and the others join it.
void ListComponents(Node& object) {
  Node components = object.Take("components");
  if (components.Is(Kind::null)) components = {Kind::list, {}, {}, {}, object.where};
  // Goes through a copy of the keys, because Take removes them from the object on the way.
  for (const std::string& key : std::vector(object.keys)) {
    if (key.empty() || !std::isupper(key.front())) continue;
    Node fields = object.Take(key);
    // A component set to null is dropped, which lets a scene remove one that a prefab brings:
    // "Label: ~".
    if (fields.Is(Kind::null)) continue;
    Node& component = components.items.emplace_back();
    component.where = fields.where;
    // "Label#2" gives the type "Label"; the number only keeps the two keys apart.
    component["type"] = {Kind::scalar, key.substr(0, key.find('#')), {}, {}, fields.where};
    // Taken out before the fields are moved, so that it sits beside them and is not mistaken for
    // one of them.
    component["enabled"] = fields.Take("enabled");
    component["fields"] = std::move(fields);
  }
  if (!components.items.empty()) object["components"] = std::move(components);
  if (Node* children = object.Find("children"))
    std::ranges::for_each(children->items, ListComponents);
}

using Origins = std::map<const json*, const Node*>;

/// In place, so that the addresses in `origins` hold. An entry with no value is left out.
void ToJson(const Node& node, json& out, Origins& origins) {
  origins[&out] = &node;
  if (node.Is(Kind::scalar)) out = node.text;
  // A list gets its full length at once, since growing it later would move elements whose
  // addresses are already noted. Maps need no such care, as their values stay put when others are
  // added.
  if (node.Is(Kind::list)) out = json::array_t(node.items.size());
  if (node.Is(Kind::map)) out = json::object();
  for (size_t i = 0; i < node.items.size(); ++i) {
    if (node.Is(Kind::list)) {
      ToJson(node.items[i], out[i], origins);
    } else if (!node.items[i].Is(Kind::null)) {
      ToJson(node.items[i], out[node.keys[i]], origins);
    }
  }
}

/// Renders what the scene asks for as it loads, and so learns what the package must hold.
class RenderingAssets final : public engine::Assets {
 public:
  RenderingAssets(Sources& sources, const Cache& cache)
      : sources_(sources), cache_(cache), studio_(sources, cache) {}

  engine::Sprite GetSprite(const std::string& name) override {
    // A reference into the map, so filling it below is what remembers the sprite. If rendering
    // throws, the entry stays empty and a later request tries again.
    engine::Sprite& sprite = sprites_[name];
    if (sprite) return sprite;
    const auto [png, coarsePng, size, border] = studio_.Render(name);
    index["sprites"][name] = {{"file", Store("sprites", ".png", png)},
                              {"size", {size.x, size.y}},
                              {"border", {border.left, border.top, border.right, border.bottom}}};
    if (!coarsePng.empty()) index["sprites"][name]["coarse"] = Store("sprites", ".png", coarsePng);
    return sprite = std::make_shared<engine::SpriteData>(
               engine::SpriteNameOf(name), std::make_shared<engine::Picture>(png), size, border);
  }

  engine::AudioClip GetClip(const std::string& name) override {
    engine::AudioClip& clip = clips_[name];
    // Returning the known clip also keeps its bytes from being stored twice.
    if (clip) return clip;
    clip = std::make_shared<engine::ClipData>(name.starts_with("videos/")
                                                  ? RenderVideo(sources_, cache_, studio_, name)
                                                  : RenderSound(sources_, cache_, name));
    index["clips"][name] = {{"file", Store("clips", ".ogg", clip->bytes)},
                            {"length", clip->length}};
    return clip;
  }

  engine::Archive files;
  json index = json::object();

 private:
  std::string Store(std::string_view folder, std::string_view extension, const std::string& bytes) {
    // The count runs across folders and nothing is removed, so names are unique: "sprites/0.png"
    // may be followed by "clips/1.ogg".
    return files.emplace(fmt::format("{}/{}{}", folder, files.size(), extension), bytes)
        .first->first;
  }

  Sources& sources_;
  const Cache& cache_;
  ArtStudio studio_;
  std::map<std::string, engine::Sprite> sprites_;
  std::map<std::string, engine::AudioClip> clips_;
};

}  // namespace

engine::Archive PackScene(Sources& sources, const Cache& cache, const fs::path& sceneFile) {
  Node source = ExpandScene(sources, sceneFile);
  std::ranges::for_each(source.items, ListComponents);
  // Must stay in place until the scene is built, because `origins` holds addresses within it, and
  // pointers to nodes of `source` as well.
  json objects;
  Origins origins;
  ToJson(source, objects, origins);

  engine::DesktopHost host({}, sceneFile.parent_path());
  engine::Speaker silence;
  engine::App app(host, silence, 0, {});
  RenderingAssets assets(sources, cache);
  try {
    engine::BuildScene(app, objects, assets);
  } catch (const engine::SceneError& fault) {
    // Looks up the YAML node behind the faulty JSON value, so that the message carries its file
    // and line.
    origins.at(fault.node)->Fail(fault.what());
  }

  // For "scenes/meadow/scene.yaml" this is "meadow".
  assets.index["name"] = sceneFile.parent_path().filename().string();
  assets.index["objects"] = std::move(objects);
  // Only now are the sprites and clips listed, as building the scene is what asked for them.
  assets.files["scene.json"] = assets.index.dump();
  return std::move(assets.files);
}

}  // namespace pack
