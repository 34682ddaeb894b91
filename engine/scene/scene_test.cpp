/*
 * Plays small scenes through the engine and checks cloning, destruction, reparenting, routines,
 * timers, tweens and animators. A `Probe` component writes down the hooks and handlers it
 * receives, so that a test can compare their exact order. Most tests share the tree that
 * `SceneTree` launches; the animator test launches its own. Time moves on through `Wait`, at 60
 * frames a second, except where a test steps the tweens directly.
 */
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using namespace engine;
using engine::Ref;

/// Writes down its hooks, and lends itself to the routines and timers of a test.
struct Probe final : Component {
  // In the template, `inner` points inside the cloned subtree and `outer` points outside it, which
  // shows which references a clone redirects.
  Ref<Object> inner, outer;
  std::vector<std::string> calls;
  // Empty unless a test sets it, and then run on every update.
  std::function<void()> onUpdate;

  void Note(const std::string& what) { calls.push_back(what); }
  void Declare(Members& members) override {
    OPTIONAL_FIELDS(inner, outer);
    HANDLERS(Note);
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void Update() override {
    if (onUpdate) onUpdate();
  }

  Routine NoteAfter(std::string what, float seconds) {
    co_await Seconds(seconds);
    Note(what);
  }
  // Covers three kinds of wait in one sequence: for another routine, for time within that routine,
  // and for the end of the frame.
  Routine Nested() {
    Note("first");
    co_await NoteAfter("inner", 0.1f);
    co_await EndOfFrame();
    Note("last");
  }
};
REGISTER(Probe);

struct SceneTree : Playthrough {
  SceneTree() {
    LaunchSource(R"(
objects:
  - {name: Main, Probe: {}}
  - name: Templates
    active: false
    children:
      - name: Tile
        size: 100
        Probe: {inner: Face, outer: Main}
        Button: {onClick: [.Note(own), Main.Note(outer)]}
        children: [{name: Face}]
  - {name: Turned, at: [3, 1], rotation: 90, scale: 2}
  - {name: Flat, scale: 0}
)");
    probe = Find("Main")->Get<Probe>();
    // Drops the hooks noted during launch, so that tests see only what they cause.
    probe->calls.clear();
  }
  Ref<Object> Find(std::string_view path) { return app().scene.Root()->Child(path); }
  Ref<Probe> probe;
};

TEST_F(SceneTree, ACloneWakesAtOnceAndPointsIntoItself) {
  const auto copy = Find("Templates/Tile")->Clone(Find("Main"));
  const auto copied = copy->Get<Probe>();
  EXPECT_EQ(copy->name, "Tile(Clone)");
  EXPECT_EQ(copied->inner, copy->Child("Face"));
  EXPECT_EQ(copied->outer, Find("Main"));
  // "start" is missing because it waits for the next pass over the components, while waking
  // happens inside `Clone`.
  EXPECT_THAT(copied->calls, ElementsAre("awake", "enable"));
  Tap("Tile(Clone)");
  // The click handler `.Note(own)` reaches the clone's own probe, while `Main.Note(outer)` still
  // reaches the one on Main.
  EXPECT_THAT(copied->calls, ElementsAre("awake", "enable", "start", "own"));
  EXPECT_THAT(probe->calls, ElementsAre("outer"));
  // The template sits under an inactive parent, so its own probe never wakes.
  EXPECT_THAT(Find("Templates/Tile")->Get<Probe>()->calls, IsEmpty());
}

TEST_F(SceneTree, DestructionWaitsForTheEndOfTheFrame) {
  const auto copy = Find("Templates/Tile")->Clone(Find("Main"));
  const auto face = copy->Child("Face");
  copy->Destroy();
  // The child still counts until the frame has ended.
  EXPECT_EQ(Find("Main")->ChildCount(), 1);
  Wait(0.02f);
  EXPECT_EQ(Find("Main")->ChildCount(), 0);
  // The face died with its parent, so using the old handle throws.
  EXPECT_THROW(face->SetActive(true), Error);
}

TEST_F(SceneTree, AFaultyHookIsLoggedAndTheFrameGoesOn) {
  // Main's `inner` was never set, so each update throws on a null reference.
  probe->onUpdate = [&] { probe->inner->SetActive(true); };
  probe->After(0.02f, [&] { probe->Note("timer"); });
  Wait(0.05f);
  // 0.05 s is three frames, with one error in each. The timer still fires, so a throwing hook does
  // not cut the frame short.
  EXPECT_THAT(std::exchange(driver->report.errors, {}), SizeIs(3));
  EXPECT_THAT(probe->calls, ElementsAre("timer"));
}

TEST_F(SceneTree, ReparentingKeepsThePlaceAndNeverGivesNaN) {
  const auto object = probe->object;
  object->SetPosition({1, 2});
  object->SetParent(Find("Turned"));
  EXPECT_LT(glm::distance(object->Position(), Vec2(1, 2)), 1e-5f);
  // The parent is turned by 90, so the object's own rotation becomes -90 and the sum stays 0.
  EXPECT_EQ(object->Angle(), 0);
  // World scale 1 under a parent of scale 2 leaves 1 / 2.
  EXPECT_EQ(object->scale, Vec2(0.5f));

  // Flat has scale 0, where dividing by the scale or inverting the transform would give no finite
  // result.
  object->SetParent(Find("Flat"));
  object->SetParent(app().scene.Root());
  EXPECT_TRUE(std::isfinite(glm::length(object->Position() + object->scale)));
  EXPECT_THROW(object->SetParent(object->AddChild("Child")), Error);
}

TEST_F(SceneTree, RoutinesResumeInTheOrderTheyWaitedAndEndWhenHidden) {
  probe->StartRoutine(probe->Nested());
  probe->StartRoutine(probe->NoteAfter("second", 0.1f));
  probe->StartRoutine(probe->NoteAfter("stopped", 0.1f))->Stop();
  probe->StartRoutine(probe->NoteAfter("hidden", 0.2f));
  // 0.1 s takes six frames, so after five only the part that runs at the start has been noted.
  Wait(5 / 60.f);
  EXPECT_THAT(probe->calls, ElementsAre("first"));
  Wait(1 / 60.f);
  // By now the sixth frame has noted "inner" and "second" in waiting order, and "last" at its end.
  // Hiding ends the routine that was due at 0.2 s, and showing the object again does not bring it
  // back.
  probe->object->SetActive(false);
  probe->object->SetActive(true);
  Wait(1);
  EXPECT_THAT(probe->calls, ElementsAre("first", "inner", "second", "last", "disable", "enable"));
}

TEST_F(SceneTree, TimersRepeatAtMostOnceAFrameUntilCancelledByName) {
  int fast = 0, slow = 0;
  probe->Repeat("fast", 0, 0.001f, [&] { ++fast; });
  probe->Repeat("slow", 0.5f, 0.25f, [&] { ++slow; });
  Wait(1);
  probe->CancelTimers("fast");
  Wait(0.5f);
  // A period of 0.001 s is far shorter than a frame, so it fires once in each of the 60 frames
  // before it is cancelled.
  EXPECT_EQ(fast, 60);
  // It fires at 0.5, 0.75, 1, 1.25 and 1.5 s.
  EXPECT_EQ(slow, 5);
}

TEST_F(SceneTree, OverlappingPunchesAndMovesEndExactlyAtRest) {
  const auto object = probe->object;
  int finished = 0;
  tween::MoveLocal(object, {9, 9}, 2).Then([&] { ++finished; });
  // Each punch lasts 0.5 s and each shake 0.4 s, but new ones start every 0.1 s, so they overlap.
  for (int i = 0; i < 5; ++i) {
    tween::PunchScale(object, {0.3f, 0.3f}, 0.5f, 1, 1);
    tween::ShakePosition(object, 0.4f, {1, 1});
    Wait(0.1f);
    EXPECT_NE(object->jolt.scale, Vec2(0));
  }
  tween::MoveLocalX(object, -4, 0.3f);  // Takes x over from the longer move.
  Wait(2);
  // x ends where the later tween took it, while y finishes the first move.
  EXPECT_EQ(object->LocalPosition(), Vec2(-4, 9));
  EXPECT_EQ(object->jolt.scale + object->jolt.position, Vec2(0));
  EXPECT_EQ(finished, 1);

  tween::Scale(object, 2, 1).Then([&] { ++finished; });
  object->Destroy();
  Wait(2);
  EXPECT_EQ(finished, 1) << "a tween dies with its target";
}

TEST_F(SceneTree, VibratoIsTheNumberOfSwingsOutAndBack) {
  struct Case {
    std::string what;
    std::function<void(Ref<Object>)> start;
    int swings;
  };
  const std::vector<Case> cases = {
      {"a title's punch", [](auto o) { tween::PunchScale(o, Vec2(0.3f), 0.7f, 5, 1); }, 5},
      {"a punch of vibrato 1", [](auto o) { tween::PunchScale(o, Vec2(0.3f), 0.7f, 1, 1); }, 1},
      {"a punch that does not overshoot",
       [](auto o) {
         tween::PunchPosition(o, {0, 20}, 0.5f, 3, 0);
       },
       3},
      {"a settings popup's shake", [](auto o) { tween::ShakeScale(o, 0.3f, Vec2(0.3f), 5, 50); },
       5},
      {"a long shake",
       [](auto o) {
         tween::ShakeRotation(o, 2, {0, 0, 10}, 4, 30, false);
       },
       4},
  };
  const auto object = probe->object;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    each.start(object);
    // Finer than frames, so that no turn is stepped over.
    constexpr float kStep = 1e-4f;
    Vec3 last(0), heading(0);
    // Counts reversals of direction. Five swings make 4 * 2 + 1 = 9 turns, and (9 + 1) / 2 gives 5
    // again.
    int turns = 0;
    // Runs past the longest case, which lasts 2 s.
    for (float t = 0; t < 2.1f; t += kStep) {
      app().tweens.Update(kStep);
      // Each case moves just one of position, scale and rotation, so the sum follows that one.
      const Vec3 now = Vec3(object->jolt.position + object->jolt.scale, 0) + object->jolt.rotation;
      const Vec3 step = now - last;
      // `last` stays put here, so tiny steps add up until they are large enough to count.
      if (glm::length(step) < 1e-4f) continue;  // Rounding, at a turn.
      last = now;
      if (glm::dot(step, heading) < 0) ++turns;
      heading = step;
    }
    EXPECT_EQ(object->jolt.position + object->jolt.scale, Vec2(0)) << "it ends at rest";
    EXPECT_EQ(object->jolt.rotation, Vec3(0)) << "it ends at rest";
    // Out, back and out again: each swing but the last turns twice, the last once.
    EXPECT_EQ((turns + 1) / 2, each.swings) << turns << " turns";
  }
}

TEST_F(SceneTree, TurnsTakeTheShortWayOrTheWholeAngle) {
  tween::Rotate(Find("Main"), {0, 0, 350}, 1).With(Ease::linear);
  tween::Rotate(Find("Flat"), {0, 0, 360}, 1, tween::Turn::whole).With(Ease::linear);
  Wait(0.5f);
  // The short way to 350 is -10, so half the time gives -5; the whole turn to 360 is at 180 by
  // then.
  EXPECT_NEAR(Find("Main")->rotation.z, -5, 0.01f);
  EXPECT_NEAR(Find("Flat")->rotation.z, 180, 0.01f);
}

using Animating = Playthrough;

TEST_F(Animating, FollowsTriggersAndFiresEventsOnce) {
  LaunchSource(R"(
objects:
  - name: Tap
    Probe: {}
    Image: {sprite: emoji/owl}
    Animator:
      states:
        - {name: Shut, triggers: {Open: Run}}
        - name: Run
          next: Shut
          tracks: [{y: [0, 2, 0], sprites: [emoji/cat, emoji/dog]}]
          events: [{at: 0.5, do: Tap.Note(half)}]
)");
  const auto tap = app().scene.Find("Tap");
  // Taken before the trigger, as the height to compare with.
  const float restingY = One("Tap").box.Center().y;
  tap->Get<Animator>()->SetTrigger("Open");
  EXPECT_EQ(One("Tap").sprite, "cat");
  Wait(0.52f);
  EXPECT_EQ(One("Tap").sprite, "dog");
  // The track peaks at 2 halfway, which measures 144 here; y in the box falls as the object rises.
  EXPECT_NEAR(One("Tap").box.Center().y, restingY - 144, 2);
  Wait(2);
  EXPECT_EQ(One("Tap").box.Center().y, restingY);
  // Run has gone back to Shut by now, and its event has fired only once.
  EXPECT_EQ(std::ranges::count(tap->Get<Probe>()->calls, "half"), 1);
}

}  // namespace
}  // namespace testing
