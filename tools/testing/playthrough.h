#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bridge/bridge.h"
#include "tools/drive/driver.h"
#include "tools/testing/sized_exercise.h"

namespace testing {

using drive::Seen;
using engine::Vec2;

/// Plays a package through the real launch road, by finger, on a copy of the sample host that is
/// the test's own. Any error caught at a hook fails the test.
///
/// Things on screen are named by the end of their path: "PlayBtn", "SubmitPopup/Card". Points are
/// pixels from the top left. Asking for something that is not on screen ends the test.
class Playthrough : public Test {
 public:
  /// The names of the activities' packages.
  static std::vector<std::string> Scenes();
  /// The id of the scene's sample exercise; empty when it plays none.
  static std::string SampleId(const std::string& scene);

 protected:
  Playthrough();
  ~Playthrough() override;

  // --- Starting. A second launch keeps the preferences and files of the first.

  /// On the scene's sample exercise, unless `id` is given.
  void Launch(const std::string& scene, std::optional<std::string> id = {});
  /// Packs a scene, which is named "test", from its source and launches it. Its art, sounds and
  /// prefabs are looked for as if it stood in `beside`, the folder of a scene of the project.
  void LaunchSource(const std::string& yaml, const std::filesystem::path& beside = {});
  void LaunchWith(engine::Host::Extras extras);
  std::filesystem::path Pack(const std::string& yaml, const std::filesystem::path& beside = {});
  static std::filesystem::path PackageOf(const std::string& scene);
  /// The source of a scene of the project, by its folder, such as "activities/sorting/sorting".
  static std::string SourceOf(const std::filesystem::path& beside);
  /// An edit of a scene's source that `pack` must refuse, saying something with `complaint` in it.
  struct Refusal {
    std::string from, to, complaint;
  };
  /// Packs the scene of `beside` once with each edit, which must be refused.
  void ExpectRefused(const std::filesystem::path& beside, const std::vector<Refusal>& refusals);
  /// Each edit replaces the first place of its first text by its second. A text that is not there
  /// fails the test.
  static std::string Edited(std::string yaml,
                            const std::vector<std::pair<std::string, std::string>>& edits);
  /// Changes the host's database.
  void Sql(const std::string& script);
  void Sql(const Statements& statements);
  /// Puts the sample's database back, then gives an exercise `questions` questions, copies of its
  /// own in turn with their answers, or only its first ones when that is fewer. With `answers`, its
  /// first question has that many, copies of its own that are wrong but for those it had.
  void Grow(const std::string& exercise, int questions, int answers = 0);
  /// Whether the content card is up. It must be exactly when `size` is not to be played, and then
  /// its reason must say what the activity plays, in words such as "up to 30", or what the row
  /// says.
  bool Refused(const ExerciseSize& size, const std::string& upTo);

  uint32_t seed = 1;
  std::chrono::year_month_day today = std::chrono::year(2027) / 2 / 20;
  std::filesystem::path folder, dataFolder, databaseFile;

  // --- Playing.

  void Wait(float seconds) { driver->Wait(seconds); }
  void WaitUntil(const std::function<bool()>& done, float seconds = 30);
  /// Until it is on screen.
  void WaitFor(const std::string& name, float seconds = 30);
  /// Taps once, as a child does: as soon as the control looks ready, and not as the second half of
  /// a double tap. A control that looks ready and takes no tap fails the test, and so does one that
  /// does not look ready within 5 s.
  void Tap(const std::string& name);
  void Tap(const char* name) { Tap(std::string(name)); }
  void Tap(const Seen& seen);
  /// Taps it once it looks ready, then again on that spot, `times` in all, as fast as a child
  /// hammers: only the first tap must be taken.
  void Hammer(const std::string& name, int times);
  void Hammer(const Seen& seen, int times);
  /// The front-most of those `which` picks, once it looks ready to be pressed: it is in front,
  /// not dimmed, and has held still for a moment. None if it does not look so now.
  std::optional<Seen> LooksReady(const std::function<bool(const Seen&)>& which);
  void TapAt(Vec2 point);
  /// Waits briefly, if it must, for what lies there to be drawn at rest, as a child would wait.
  void WaitToReach(Vec2 point);
  /// From where, once what lies there is drawn at rest.
  void Drag(Vec2 from, Vec2 to);
  void Drag(const Seen& from, const Seen& to) { Drag(from.box.Center(), to.box.Center()); }
  /// Taps, hammers and drags at random. Fails if the child is ever left with nothing to press.
  void Monkey(int steps);
  void MonkeyStep(engine::Random& random);

  // --- Looking.

  std::vector<Seen> All(const std::string& name);
  /// The front-most of that name.
  Seen One(const std::string& name);
  /// The front-most label that reads `text`.
  Seen WithText(const std::string& text);
  bool Sees(const std::string& name) { return !All(name).empty(); }
  bool SeesText(const std::string& text);
  bool CanPress(const std::string& name);
  std::string Text(const std::string& name) { return One(name).text.value(); }
  /// How often, since the launch.
  int Heard(const std::string& sound) const;
  int Logged(const std::string& partOfLine) const;
  /// Checks that no text is cut off or split, no control is too small or off screen, and no control
  /// or target covers the middle of another. With SHOTS set to a folder, also saves the screen
  /// there as "<scene>-<name>.png".
  void CheckScreen(const std::string& name);
  /// CheckScreen, and that every text on screen is shown large enough for a child to read.
  void CheckReadableScreen(const std::string& name);

  engine::App& app() { return driver->app(); }
  std::unique_ptr<drive::Driver> driver;

 private:
  void Finish();
  void TapOnce(const std::string& name, const std::function<bool(const Seen&)>& which);

  std::filesystem::path previousFolder_ = std::filesystem::current_path();
  engine::Host::Extras extras_;
  double lastTap_ = -1e9;
  Vec2 lastTapAt_{0};
};

}  // namespace testing
