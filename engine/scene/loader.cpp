/*
 * Turns a JSON scene description into a tree of objects under a detached root. The tree comes
 * first: every object gets its properties and its components, while the components' fields are set
 * aside with a pointer to their owner. Once every name is known, the fields are decoded, and each
 * reference in them comes back through `Resolve`, which searches outwards from the object in
 * `from_`. Validation follows when all fields are in place, and the registry checks the whole
 * scene last. Names are looked up by position in `objects_`, so the numbering there must stay in
 * tree order.
 */
#include "engine/scene/loader.h"

#include <nlohmann/json.hpp>

#include "engine/scene/registry.h"
#include "engine/scene/tags.h"

namespace engine {
namespace {

// The top level is depth 0, so depths 0 to 39 pass and a fortieth level below it throws. This
// bounds the recursion of `Build` and `BuildChildren`.
constexpr int kMaxDepth = 40;
constexpr size_t kMaxObjects = 10'000;
constexpr size_t kMaxComponentsPerObject = 32;

/// "top-left", "bottom", "center" and so on stand for a point of the parent's rectangle, "fill"
/// for all of it; `[x, y]` and `[x0, y0, x1, y1]` give the fractions outright.
Rect ReadAnchor(const Value& value) {
  if (value.IsList()) {
    std::vector<float> at;
    Decode(value, at);
    Require(at.size() == 2 || at.size() == 4, "expected two or four fractions");
    // With two numbers both corners read the same pair, so `[0.5, 1]` becomes a point. With four,
    // `size() - 2` is 2, and the second corner is the last pair.
    return {{at[0], at[1]}, {at[at.size() - 2], at.back()}};
  }
  static const std::map<std::string, Vec2> kPoints{
      {"top-left", {0, 1}},    {"top", {0.5, 1}},      {"top-right", {1, 1}},
      {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5, 0}},   {"bottom-right", {1, 0}}};
  if (value.Text() == "fill") return {{0, 0}, {1, 1}};
  const auto point = kPoints.find(value.Text());
  if (point == kPoints.end()) throw Error("unknown place \"{}\"", value.Text());
  return {point->second, point->second};
}

void ReadProperty(Object& object, const std::string& key, const Value& value) {
  if (key == "name") return Decode(value, object.name);
  if (key == "layer") return Decode(value, object.layer);
  if (key == "at") return Decode(value, object.anchoredPosition);
  if (key == "size") return Decode(value, object.sizeDelta);
  if (key == "scale") return Decode(value, object.scale);
  if (key == "depth") return Decode(value, object.depth);
  if (key == "opacity") return Decode(value, object.opacity);
  if (key == "rotation") {
    // A lone number turns the object in the plane and leaves x and y as they were; a list sets all
    // the axes.
    return value.IsList() ? Decode(value, object.rotation) : Decode(value, object.rotation.z);
  }
  if (key == "tag") {
    Decode(value, object.tag);
    Require(std::ranges::find(kTags, object.tag) != kTags.end(), "unknown tag");
  } else if (key == "active") {
    bool active = true;
    Decode(value, active);
    object.SetActive(active);
  } else if (key == "anchor") {
    const Rect anchor = ReadAnchor(value);
    object.anchorMin = anchor.min;
    object.anchorMax = anchor.max;
  } else if (key == "pivot") {
    // A pivot is a single point, so a rectangle is reduced to its middle: "fill" gives (0.5, 0.5),
    // the same as "center".
    object.pivot = ReadAnchor(value).Center();
  } else if (key != "children" && key != "components") {
    // The two keys let through above are read by `Build`; anything else is refused, so a misspelt
    // key cannot pass unnoticed.
    throw Error("unknown property \"{}\"", key);
  }
}

/// Builds in two passes, since a field may name an object that comes later.
class Loader final : Linker {
 public:
  explicit Loader(Assets& assets) : assets_(assets) {}

  std::unique_ptr<Object> Load(App& app, const nlohmann::json& objects) {
    auto root = std::make_unique<Object>(app, "");
    BuildChildren(*root, Value(objects, *this), 0);
    for (const auto& pending : components_) {
      // Must be set before the fields are read, since `Resolve` and `Nearest` start from it.
      from_ = pending.component->object.Pointer();
      pending.fields.Blame([&] { MembersOf(*pending.component).ReadFields(pending.fields); });
    }
    // A separate loop, so that a component's check may look at the fields of any other component.
    for (const auto& pending : components_) {
      pending.fields.Blame([&] { pending.component->Validate(); });
    }
    Registry::CheckScene(*root);
    return root;
  }

 private:
  struct Pending {
    Component* component;
    Value fields;
  };
  /// The descendants of an object, as a range of `objects_`.
  struct Span {
    size_t first, end;
  };

  // The span is what `objects_` grew by while the children were built, so it covers every
  // descendant but not `parent` itself. If 5 objects exist and the children bring 3, it is {5, 8}.
  void BuildChildren(Object& parent, const Value& children, int depth) {
    const size_t first = objects_.size();
    for (const Value& child : children.Items()) {
      child.Blame([&] { Build(*parent.AddChild(""), child, depth); });
    }
    descendants_[&parent] = {first, objects_.size()};
  }

  void Build(Object& object, const Value& description, int depth) {
    Require(depth < kMaxDepth, "objects are nested too deeply");
    Require(objects_.size() < kMaxObjects, "too many objects");
    for (const auto& entry : description.Entries()) {
      entry.second.Blame([&] { ReadProperty(object, entry.first, entry.second); });
    }
    // Comes after the properties, which supply the name, and before the push, so that the index is
    // the object's own. Indices under one name therefore ascend, as the binary search in `Nearest`
    // requires.
    named_[object.name].push_back(objects_.size());
    objects_.push_back(&object);

    if (const auto components = description.Find("components")) {
      for (const Value& each : components->Items()) each.Blame([&] { AddComponent(object, each); });
    }
    if (const auto children = description.Find("children")) {
      BuildChildren(object, *children, depth + 1);
    }
  }

  void AddComponent(Object& object, const Value& description) {
    Require(object.Components().size() < kMaxComponentsPerObject, "too many components");
    auto component = Registry::Create(description.At("type").Text());
    if (const auto given = description.Find("enabled")) {
      bool enabled = true;
      Decode(*given, enabled);
      component->SetEnabled(enabled);
    }
    // The pointer is taken before ownership moves to the object; it stays valid because the
    // component itself does not move.
    components_.push_back({component.get(), description.At("fields")});
    object.Attach(std::move(component));
  }

  Ref<Object> Resolve(std::string_view path) const override {
    const size_t slash = path.find('/');
    const std::string first(path.substr(0, slash));
    // Only the first part is searched for; the rest must be an exact path below it. "Panel/Title"
    // finds the nearest "Panel", then its child "Title", and throws if there is none.
    const Ref<Object> start = first == "."    ? from_
                              : first == ".." ? from_->Parent()
                                              : Nearest(first);
    return slash == path.npos ? start : start->Child(path.substr(slash + 1));
  }

  /// Looks under the referring object, then under its parent, and so on outwards, so that a prefab
  /// finds its own pieces first. Among several in one scope, only a direct child settles it.
  Object* Nearest(const std::string& name) const {
    const auto named = named_.find(name);
    if (named == named_.end()) throw Error("no object is named \"{}\"", name);
    // Needs no end condition: the root's span holds every object, so a name that is in `named_` is
    // found there at the latest.
    for (Ref<Object> scope = from_;; scope = scope->Parent()) {
      const auto span = descendants_.find(scope.Pointer());
      // An object described without "children" has no span, so the search moves on to its parent.
      if (span == descendants_.end()) continue;
      // For a span {5, 8} and a name at indices 2, 6 and 9, `first` points to 6 and `end` to 9:
      // one match, object 6.
      const auto first = std::ranges::lower_bound(named->second, span->second.first);
      const auto end = std::ranges::lower_bound(named->second, span->second.end);
      if (first == end) continue;
      if (first + 1 == end) return objects_[*first];
      if (const Ref<Object> child = scope->FindChild(name)) return child.Pointer();
      throw Error("\"{}\" could be {} or {}", name, objects_[*first]->Path(),
                  objects_[*(first + 1)]->Path());
    }
  }

  Assets& GetAssets() const override { return assets_; }

  Assets& assets_;
  std::vector<Object*> objects_;  // In tree order.
  std::unordered_map<std::string, std::vector<size_t>> named_;
  std::unordered_map<const Object*, Span> descendants_;
  std::vector<Pending> components_;
  Object* from_ = nullptr;  // The object whose fields are being read.
};

}  // namespace

std::unique_ptr<Object> BuildScene(App& app, const nlohmann::json& objects, Assets& assets) {
  return Loader(assets).Load(app, objects);
}

}  // namespace engine
