/*
 * Packs small scenes written as text and checks either the error they raise or the scene that
 * results. The faulty ones are only packed. The others are launched in the player, so their checks
 * cover what it makes of the package and not just what the packer wrote.
 */
#include <fstream>

#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using Packing = Playthrough;

TEST_F(Packing, AFaultIsReportedWithItsFileAndLine) {
  // A fragment of an object, and a part of the message that it must cause.
  const std::map<std::string, std::string> complaints{
      {"Buton: {}", "unknown component"},
      {"Label: {txet: a}", "unknown field"},
      {"colour: red", "unknown property"},
      {"tag: unheardOf", "unknown tag"},
      {"Button: {onClick: A.Explode}",
       "A has no handler \"Explode\": it is not among those declared by Button"},
      {"Button: {onClick: A.SetActive}", "takes an argument"},
      {"Image: {sprite: nothing}", "no art/nothing.svg"},
      {"Image: {sprite: emoji/nothing}", "no emoji"},
      {"AudioSource: {clip: nothing}", "no sounds/nothing"},
      {"ScrollView: {content: Gone}", "no object is named"},
      {"ScrollView: {}", "required field"},
      {"Drop: {droppingAreaNameList: []}", "required field"},
      {"Camera: {orthographicSize: 0}", "sees nothing"},
      {"Label: {color: $puce}", "unknown variable"},
      {"prefab: nothing", "unknown prefab"},
      {"prefab: round-button", "needs \"icon\""},
  };
  for (const auto& entry : complaints) {
    EXPECT_THAT(
        [&] { Pack("objects:\n  - name: A\n    " + entry.first); },
        ThrowsMessage<engine::Error>(AllOf(HasSubstr("scene.yaml:3: "), HasSubstr(entry.second))))
        << entry.first;
  }
}

TEST_F(Packing, ComponentsMayAlsoBeListedByType) {
  // Uses both notations in one object: the Label comes from the list, the Image from a capitalised
  // key, and neither may displace the other.
  LaunchSource(R"(
objects:
  - name: A
    size: 100
    components: [{type: Label, fields: {text: listed}}]
    Image: {}
)");
  const auto a = app().scene.Find("A");
  EXPECT_EQ(a->Get<engine::Label>()->text, "listed");
  EXPECT_TRUE(a->Find<engine::Image>());
}

TEST_F(Packing, SpokenLinesWaitForTheirCuesAndMayNotOverlap) {
  // Writes the script, launches a scene that plays it and returns the length of the resulting clip
  // in seconds.
  const auto say = [&](const std::string& script) {
    std::filesystem::create_directories(folder / "test/sounds");
    std::ofstream(folder / "test/sounds/talk.say") << script;
    LaunchSource("objects: [{name: Voice, AudioSource: {clip: talk}}]");
    return app().scene.Find<engine::AudioSource>()->clip->length;
  };
  // "Two" begins at 5 whatever the length of "One", so the clip lasts 5 seconds plus the length of
  // "Two" spoken alone.
  EXPECT_NEAR(say("@0 One\n@5 Two\n"), 5 + say("Two"), 0.1f);
  // Three words cannot be spoken in the 0.2 seconds before the next cue.
  EXPECT_THAT([&] { say("@0 One, two, three\n@0.2 Four\n"); },
              ThrowsMessage<engine::Error>(HasSubstr("runs into")));
}

TEST_F(Packing, PrefabsTakeParametersOverridesAndRepeats) {
  LaunchSource(R"(
values: {greeting: Hi}
prefabs:
  sign:
    params: {words: required, extra: ~, type: Label}
    object:
      size: 100
      $type: {text: $words, fontSize: 20}
      children: [{if: $extra, name: Extra, size: 100, Label: {text: $extra}}]
objects:
  - name: Canvas
    Canvas: {}
    children:
      - {each: [Ann, Bo], prefab: sign, name: Sign$number, with: {words: "$greeting, ${item}!"}}
      - {prefab: sign, name: Last, with: {words: a, extra: b}, Label: {text: c}, set: {Extra: {name: Renamed}}}
)");
  std::vector<std::string> seen;
  // value() throws for an object without text, so this also checks that nothing else is on screen.
  for (const Seen& each : driver->Look()) seen.push_back(each.path + " " + each.text.value());
  // `extra` is null by default, so the first two signs have no child. For the last, the Label
  // override turns "a" into "c", and `set` finds the child by its old name before renaming it.
  EXPECT_THAT(seen, ElementsAre("Canvas/Sign1 Hi, Ann!", "Canvas/Sign2 Hi, Bo!", "Canvas/Last c",
                                "Canvas/Last/Renamed b"));
}

}  // namespace
}  // namespace testing
