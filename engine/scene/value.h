#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace engine {

/// Where a scene's pictures and sounds come from. Both throw on an unknown name.
class Assets {
 public:
  virtual ~Assets() = default;
  virtual Sprite GetSprite(const std::string& name) = 0;
  virtual AudioClip GetClip(const std::string& name) = 0;
};

/// Turns the names in a scene description into the things they stand for.
class Linker {
 public:
  virtual ~Linker() = default;
  virtual Ref<Object> Resolve(std::string_view path) const = 0;
  virtual Assets& GetAssets() const = 0;
};

/// A fault in a scene description, with the node it was found at.
class SceneError : public Error {
 public:
  SceneError(const nlohmann::json* node, std::string_view what) : Error("{}", what), node(node) {}
  const nlohmann::json* node;
};

/// A node of a scene description. Every scalar is text until a field says what it should be.
/// Asking for the wrong shape throws.
class Value {
 public:
  Value(const nlohmann::json& node, const Linker& linker) : node_(&node), linker_(&linker) {}

  bool IsList() const;
  const std::string& Text() const;
  /// A lone value counts as a list of one.
  std::vector<Value> Items() const;
  std::vector<std::pair<std::string, Value>> Entries() const;
  std::optional<Value> Find(std::string_view key) const;
  Value At(std::string_view key) const;
  const Linker& GetLinker() const { return *linker_; }

  /// Runs `read`, blaming this node for any fault that has no node yet.
  template <class Read>
  void Blame(Read&& read) const {
    try {
      read();
    } catch (const SceneError&) {
      throw;
    } catch (const std::exception& fault) {
      throw SceneError(node_, fault.what());
    }
  }

 private:
  const nlohmann::json* node_;
  const Linker* linker_;
};

void Decode(const Value& value, bool& out);
void Decode(const Value& value, int& out);
void Decode(const Value& value, float& out);
void Decode(const Value& value, std::string& out);
/// `[x, y]`, or one number for both.
void Decode(const Value& value, Vec2& out);
void Decode(const Value& value, Vec3& out);
/// "#rrggbb" or "#rrggbbaa".
void Decode(const Value& value, Color& out);
/// An asset's name. The sprite is named after its last segment, or "<asset> as <name>".
void Decode(const Value& value, Sprite& out);
void Decode(const Value& value, AudioClip& out);

}  // namespace engine
