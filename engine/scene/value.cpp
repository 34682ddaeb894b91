/*
 * Turns nodes of a parsed scene into typed values. `Value` gives checked access to text, lists and
 * named entries, and the `Decode` overloads build on it, one for each type. Single values are read
 * as strings, so numbers and booleans are parsed from text here. Sprites and clips are looked up
 * by name through the linker's assets. Input of the wrong shape throws.
 */
#include "engine/scene/value.h"

#include <nlohmann/json.hpp>

#include "engine/core/number.h"

namespace engine {
namespace {

// Takes either a list with one number per axis or a single value for all axes: `100` gives a
// `Vec2` of (100, 100), while a list of three is refused.
template <class Vector>
void DecodeVector(const Value& value, Vector& out) {
  const auto items = value.Items();
  if (value.IsList() && std::ssize(items) != Vector::length()) {
    throw Error("expected {} numbers", Vector::length());
  }
  for (int i = 0; i < Vector::length(); ++i) Decode(items[value.IsList() ? i : 0], out[i]);
}

}  // namespace

bool Value::IsList() const { return node_->is_array(); }

const std::string& Value::Text() const {
  // The returned reference points into the node, so it is valid only as long as the node is.
  if (!node_->is_string()) throw SceneError(node_, "expected a single value");
  return node_->get_ref<const std::string&>();
}

std::vector<Value> Value::Items() const {
  // A single value counts as a list of one, so callers need not tell the two apart.
  if (!IsList()) return {*this};
  std::vector<Value> items;
  for (const auto& item : *node_) items.emplace_back(item, *linker_);
  return items;
}

std::vector<std::pair<std::string, Value>> Value::Entries() const {
  if (!node_->is_object()) throw SceneError(node_, "expected names with values");
  std::vector<std::pair<std::string, Value>> entries;
  for (const auto& entry : node_->items()) {
    entries.emplace_back(entry.key(), Value(entry.value(), *linker_));
  }
  return entries;
}

std::optional<Value> Value::Find(std::string_view key) const {
  // On a node that is not an object, `find` gives `end()`, so the key simply counts as absent.
  const auto found = node_->find(key);
  if (found == node_->end()) return std::nullopt;
  return Value(*found, *linker_);
}

Value Value::At(std::string_view key) const {
  if (const auto found = Find(key)) return *found;
  throw SceneError(node_, fmt::format("\"{}\" is missing", key));
}

void Decode(const Value& value, bool& out) {
  out = value.Text() == "true";
  // Only these two exact spellings pass; "True" or "1" throws.
  Require(out || value.Text() == "false", "expected true or false");
}

void Decode(const Value& value, int& out) { out = ParseInt(value.Text()); }

void Decode(const Value& value, float& out) {
  const auto number = TryParse<float>(value.Text());
  // Written as a negation so that NaN, which fails every comparison, is refused too. Infinity
  // fails the bound.
  if (!number || !(std::abs(*number) <= 1e9f)) throw Error("\"{}\" is not a number", value.Text());
  out = *number;
}

void Decode(const Value& value, std::string& out) { out = value.Text(); }
void Decode(const Value& value, Vec2& out) { DecodeVector(value, out); }
void Decode(const Value& value, Vec3& out) { DecodeVector(value, out); }

void Decode(const Value& value, Color& out) {
  // Six digits get full opacity: "#ff8000" becomes "#ff8000ff", that is 255, 128, 0, 255.
  const std::string hex = value.Text() + (value.Text().size() == 7 ? "ff" : "");
  uint32_t rgba = 0;
  const char* end = hex.data() + hex.size();
  // Eight hex digits exactly fill 32 bits. Parsing must also reach the end, which refuses any
  // character that is not a hex digit.
  if (hex.size() != 9 || hex[0] != '#' || std::from_chars(&hex[1], end, rgba, 16).ptr != end) {
    throw Error("\"{}\" is not a colour", value.Text());
  }
  out = Color::Bytes(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255);
}

void Decode(const Value& value, Sprite& out) {
  constexpr std::string_view kAlias = " as ";
  const std::string& text = value.Text();
  const size_t alias = text.find(kAlias);
  // Without an alias, `alias` is `npos` and `substr` takes the whole text.
  out = value.GetLinker().GetAssets().GetSprite(text.substr(0, alias));
  if (alias == text.npos) return;
  // The new name goes on a copy, so other users of the same sprite keep the old one.
  auto renamed = std::make_shared<SpriteData>(*out);
  renamed->name = text.substr(alias + kAlias.size());
  out = renamed;
}

void Decode(const Value& value, AudioClip& out) {
  out = value.GetLinker().GetAssets().GetClip(value.Text());
}

}  // namespace engine
