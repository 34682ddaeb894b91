/*
 * Unfolds a scene's YAML into a plain list of objects with no prefabs, repeats, conditions or
 * variables left. Variables are filled in passes: first the scene's values, then those of each
 * repeat and prefab as it is unfolded, and the palette at the end. A pass leaves names it does not
 * know for a later one, and what is still there after the last is an error. Expanding an object,
 * creating its prefab and laying its changes over that call one another, with a depth that stops
 * endless nesting.
 */
#include "tools/pack/prefabs.h"

#include <map>
#include <regex>

#include "engine/core/number.h"

namespace pack {
namespace {

using Kind = Node::Kind;

// Lists of children count towards this as well as prefabs within prefabs.
constexpr int kMaxNesting = 60;

// Takes its place from `at`, so that a fault in a made-up node still points to a line of the
// source.
Node Scalar(std::string text, const Node& at) {
  return {Kind::scalar, std::move(text), {}, {}, at.where};
}

// Matches $name and ${name}; the braces let letters follow directly, as in "${item}s". One of the
// two groups is always empty, so joining them gives the name.
const std::regex& Variable() {
  static const std::regex variable(R"(\$(?:([A-Za-z]\w*)|\{([A-Za-z]\w*)\}))");
  return variable;
}

void SubstituteText(Node& node, const Node& values) {
  // A copy, because the matches point into it while `node.text` is rebuilt. Inserted values are
  // not searched again in this pass.
  const std::string text = node.text;
  node.text.clear();
  size_t copied = 0;
  for (std::sregex_iterator match(text.begin(), text.end(), Variable()), end; match != end;
       ++match) {
    const Node* value = values.Find(match->str(1) + match->str(2));
    if (!value) continue;
    // A text that is nothing but a variable becomes the value itself, of whatever kind: a list, a
    // map or null.
    if (match->str() == text) {
      node = *value;
      return;
    }
    if (!value->Is(Kind::scalar))
      node.Fail(fmt::format("{} cannot go inside a text", match->str()));
    // In "Hi, ${item}!" the match starts at 4 and is 7 long. "Hi, " and "Ann" are added, `copied`
    // becomes 11, and the "!" follows after the loop.
    node.text += text.substr(copied, match->position() - copied) + value->text;
    copied = match->position() + match->length();
  }
  node.text += text.substr(copied);
}

/// Replaces the variables that `values` has, leaving the others for later. In a list, a variable
/// that holds a list is spliced in, and one that holds nothing is left out.
void Substitute(Node& node, const Node& values) {
  if (node.text.find('$') != std::string::npos) return SubstituteText(node, values);
  for (std::string& key : node.keys) {
    if (key.find('$') == key.npos) continue;
    Node name = Scalar(key, node);
    SubstituteText(name, values);
    key = name.text;
  }
  std::vector<Node> items;
  for (Node& item : node.items) {
    // Asked before the item is replaced, since a list that was written out inside a list must stay
    // nested. In a map nothing is dropped, so keys and items stay in step.
    const bool spliced = node.Is(Kind::list) && item.Is(Kind::scalar);
    Substitute(item, values);
    if (spliced && (item.Is(Kind::list) || item.Is(Kind::null))) {
      std::ranges::move(item.items, std::back_inserter(items));
    } else {
      items.push_back(std::move(item));
    }
  }
  node.items = std::move(items);
}

void RefuseVariables(const Node& node) {
  std::smatch match;
  // A "$" alone is no fault: in "$5" no letter follows, so it is ordinary text.
  if (node.text.find('$') != std::string::npos && std::regex_search(node.text, match, Variable())) {
    node.Fail(fmt::format("unknown variable {}", match.str()));
  }
  for (const Node& item : node.items) RefuseVariables(item);
}

// Gathers every match below `object`, not just the first, so that the caller can refuse an
// ambiguous name.
void FindNamed(Node& object, std::string_view name, std::vector<Node*>& found) {
  Node* children = object.Find("children");
  if (!children) return;
  for (Node& child : children->items) {
    const Node* childName = child.Find("name");
    if (childName && childName->text == name) found.push_back(&child);
    FindNamed(child, name, found);
  }
}

/// Each step of `path` is the name of a descendant, at any depth.
Node& Descendant(Node& object, std::string_view path, const Node& at) {
  const size_t slash = path.find('/');
  std::vector<Node*> found;
  FindNamed(object, path.substr(0, slash), found);
  // "Panel/Icon" needs exactly one Panel below the object and exactly one Icon below that Panel.
  // The fault is reported at `at`, where the path was used.
  if (found.size() != 1)
    at.Fail(fmt::format("{} objects here are named \"{}\"", found.size(), path.substr(0, slash)));
  return slash == path.npos ? *found[0] : Descendant(*found[0], path.substr(slash + 1), at);
}

class Expander {
 public:
  Expander(Sources& sources, Node localPrefabs)
      : sources_(sources), prefabs_(std::move(localPrefabs)) {}

  Node ExpandList(Node list, int depth) {
    // Null counts as an empty list, so an object need not have children.
    if (!list.Is(Kind::list) && !list.Is(Kind::null)) list.Fail("expected a list of objects");
    Node expanded{Kind::list, {}, {}, {}, list.where};
    for (Node& object : list.items) Expand(std::move(object), depth, expanded.items);
    return expanded;
  }

 private:
  void Expand(Node object, int depth, std::vector<Node>& out) {
    if (!object.Is(Kind::map)) object.Fail("expected an object");
    if (depth > kMaxNesting) object.Fail("prefabs are nested without end");
    // Before "if", so that each copy decides for itself, with its own variables filled in.
    if (object.Find("each")) return Repeat(std::move(object), depth, out);
    if (object.Find("if")) {
      const Node condition = object.Take("if");
      // The palette is filled in only after expansion, so a condition cannot depend on it. Just
      // null and "false" drop the object; "0" keeps it.
      RefuseVariables(condition);
      if (condition.Is(Kind::null) || condition.text == "false") return;
    }
    Node expanded = object.Find("prefab") ? Instantiate(object, depth)
                                          : Node{Kind::map, {}, {}, {}, object.where};
    // An object without a prefab is laid over an empty map, and so its children are expanded in
    // the same way.
    Overlay(expanded, std::move(object), depth);
    out.push_back(std::move(expanded));
  }

  void Repeat(Node object, int depth, std::vector<Node>& out) {
    Node each = object.Take("each");
    if (each.Is(Kind::scalar)) {
      const auto count = engine::TryParse<int>(each.text);
      if (!count || *count < 0 || *count > 1000) each.Fail("expected a list or a count");
      // A count of 3 makes three null items: `index` runs from 0 to 2, `number` from 1 to 3, and
      // `item` holds nothing.
      each.items.resize(*count);
    }
    for (size_t index = 0; index < each.items.size(); ++index) {
      const Node& item = each.items[index];
      // The fields of a map become variables too, so {name: Ann} gives $name.
      Node values = item.Is(Kind::map) ? item : Node();
      values["item"] = item;
      values["index"] = Scalar(std::to_string(index), each);
      values["number"] = Scalar(std::to_string(index + 1), each);
      Node copy = object;
      // Reaches into nested objects as well. An "each" inside this one therefore sees the outer
      // `item`, `index` and `number`; fields with names of their own tell the two apart.
      Substitute(copy, values);
      Expand(std::move(copy), depth, out);
    }
  }

  Node Instantiate(Node& instance, int depth) {
    const Node name = instance.Take("prefab"), given = instance.Take("with");
    // A copy, since Take empties it while the stored prefab must serve again.
    Node prefab = Prefab(name);
    Node values = prefab.Take("params"), body = prefab.Take("object");
    if (!prefab.keys.empty() || !body.Is(Kind::map))
      prefab.Fail("a prefab has params and an object");

    for (size_t i = 0; i < given.keys.size(); ++i) {
      // `values` starts out as the declared parameters with their defaults, so a name not found
      // there was never declared.
      if (!values.Find(given.keys[i]))
        given.items[i].Fail(fmt::format("{} has no parameter \"{}\"", name.text, given.keys[i]));
      values[given.keys[i]] = given.items[i];
    }
    for (size_t i = 0; i < values.keys.size(); ++i) {
      // The word itself marks a parameter without a default; finding it here means that the caller
      // gave none.
      if (values.items[i].text == "required")
        name.Fail(fmt::format("{} needs \"{}\"", name.text, values.keys[i]));
    }
    Substitute(body, values);
    std::vector<Node> made;
    Expand(std::move(body), depth + 1, made);
    // An "if" that fails or an "each" with several items at the top of a prefab ends up here.
    if (made.size() != 1) name.Fail("a prefab makes exactly one object");
    return std::move(made.front());
  }

  const Node& Prefab(const Node& name) {
    // The scene's own prefabs come first and hide shared ones of the same name. A shared one is
    // read once and then kept among them.
    if (const Node* known = prefabs_.Find(name.text)) return *known;
    const fs::path file = sources_.Find("prefabs/" + name.text + ".yaml");
    if (file.empty()) name.Fail(fmt::format("unknown prefab \"{}\"", name.text));
    return prefabs_[name.text] = sources_.ReadYaml(file);
  }

  /// Properties replace, components merge field by field, and children are added at the end.
  void Overlay(Node& object, Node changes, int depth) {
    if (!changes.Is(Kind::map)) changes.Fail("expected names with values");
    // `set` is applied before the new children are added, so it reaches the prefab's descendants
    // but not those.
    Node set = changes.Take("set"), children = ExpandList(changes.Take("children"), depth + 1);
    for (size_t i = 0; i < set.keys.size(); ++i) {
      Node& target = Descendant(object, set.keys[i], set.items[i]);
      Overlay(target, std::move(set.items[i]), depth + 1);
    }
    for (size_t i = 0; i < changes.keys.size(); ++i) {
      Node &old = object[changes.keys[i]], &change = changes.items[i];
      // Two maps merge one level deep: {text: c} over {text: a, fontSize: 20} gives {text: c,
      // fontSize: 20}. A field that is itself a map is replaced whole.
      if (!old.Is(Kind::map) || !change.Is(Kind::map)) {
        old = std::move(change);
        continue;
      }
      for (size_t field = 0; field < change.keys.size(); ++field)
        old[change.keys[field]] = change.items[field];
    }
    if (children.items.empty()) return;
    Node& all = object["children"];
    // Makes a list of the entry when the object had no children before.
    all.kind = Kind::list;
    std::ranges::move(children.items, std::back_inserter(all.items));
  }

  Sources& sources_;
  Node prefabs_;
};

}  // namespace

Node ExpandScene(Sources& sources, const fs::path& sceneFile) {
  Node scene = sources.ReadYaml(sceneFile);
  // The scene's values are taken out first and then filled in everywhere else, its own prefabs
  // included. Prefabs read from files come later and do not see them.
  Substitute(scene, scene.Take("values"));
  Expander expander(sources, scene.Take("prefabs"));
  Node objects = expander.ExpandList(scene.Take("objects"), 0);
  if (!scene.keys.empty()) scene.items.front().Fail("a scene has values, prefabs and objects");
  // Last, so that prefabs from files can use the palette too, and a scene value of the same name
  // wins within the scene.
  Substitute(objects, sources.ReadYaml(sources.Project() / "assets/palette.yaml"));
  RefuseVariables(objects);
  return objects;
}

}  // namespace pack
