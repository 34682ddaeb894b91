/*
 * Plays scenes in tests as a child would, through a driver that presses, moves and looks at the
 * screen. Each Playthrough works in its own temporary copy of the sample data, and a launch
 * replaces the driver after Finish has checked the last one's errors. Taps by name wait until
 * LooksReady sees the control standing still, in front and undimmed, while TapAt presses a point
 * at once. Waiting advances in frames of kFrame, and the screen checks read what the driver sees
 * at that moment.
 */
#include "tools/testing/playthrough.h"

#include <fstream>
#include <ranges>

#include "engine/storage/files.h"
#include "tools/pack/packer.h"

namespace testing {

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr float kSmallestControl = 63.5f;
/// A control shown fainter than this is off, as a dimmed button is.
constexpr float kDimmed = 0.6f;
/// A control that moves, grows or shrinks by less than this, in pixels, over a tenth of a second
/// holds still, and looks ready to a child.
constexpr float kStill = 1;
// Six frames of a sixtieth make the tenth of a second that kStill speaks of.
constexpr int kStillFrames = 6;
/// How long it is watched for growing, which a wobble does only by turns, and by at most this
/// share of its size: a card that turns over narrows to nothing.
constexpr float kWobble = 0.3f;
constexpr int kWatchedFrames = 12;
/// How far two things may overlap at their edges, as a lip or a fin does.
constexpr float kBrush = 6;

/// Whether `front` hides a part of `back` that shows what it is: its middle, or a ring's face. A
/// control within another's box lies on it, as a key on a board that closes when pressed beside
/// it.
bool Covers(const Seen& front, const Seen& back) {
  if (front.object->IsWithin(*back.object) || back.object->IsWithin(*front.object)) return false;
  if (front.round && back.round) {
    // Round things are compared by their centres. Widths of 100 and 80 touch at 90 apart, and
    // count as covering below 84.
    const float reach = (front.box.Size().x + back.box.Size().x) / 2;
    return glm::distance(front.box.Center(), back.box.Center()) < reach - kBrush;
  }
  const Rect overlap = front.shown.Intersect(back.shown);
  if (std::min(overlap.Size().x, overlap.Size().y) <= kBrush) return false;
  // When one lies wholly inside the other it is taken to rest on it, not to hide it.
  if (overlap == front.shown || overlap == back.shown) return false;
  const auto middle = [](const Rect& box) { return box.Inset(box.Size() / 4.f); };
  const auto reaches = [&](const Rect& box) {
    const Vec2 into = overlap.Intersect(middle(box)).Size();
    return into.x > 0 && into.y > 0;
  };
  // Either middle counts: the overlap may reach the middle of the one in front or of the one
  // behind.
  return reaches(front.shown) || reaches(back.shown);
}
constexpr float kSmallestText = 21.5f;

bool Named(const Seen& seen, const std::string& name) {
  // The slash makes it match whole names: "HomeBtn" fits "Menu/HomeBtn" but not "Menu/BigHomeBtn".
  // A name may itself be several steps, such as "Card/Reason".
  return seen.path == name || seen.path.ends_with("/" + name);
}

}  // namespace

std::vector<std::string> Playthrough::Scenes() {
  std::vector<std::string> scenes;
  for (const fs::path& file : fs::recursive_directory_iterator(PROJECT_FOLDER "/activities")) {
    // A scene is called after the folder that holds its scene.yaml.
    if (file.filename() == "scene.yaml") scenes.push_back(file.parent_path().filename());
  }
  std::ranges::sort(scenes);
  return scenes;
}

std::string Playthrough::SampleId(const std::string& scene) {
  // The file holds pairs of a scene's name and its id. A scene that is not listed gets an empty
  // id.
  std::ifstream ids(PROJECT_FOLDER "/sample/exercise-ids.txt");
  for (std::string name, id; ids >> name >> id;) {
    if (name == scene) return id;
  }
  return "";
}

Playthrough::Playthrough() {
  std::string pattern = fs::temp_directory_path() / "playthrough-XXXXXX";
  // mkdtemp writes the real name over the X's in place, so the pattern has to be a string of our
  // own.
  folder = mkdtemp(pattern.data());
  dataFolder = folder / "files";
  databaseFile = folder / content::kHostDatabaseFolder / "sample.db";
  // Tests change the database and the preferences, so each works on a copy of the built sample.
  fs::copy(BUILD_FOLDER "/sample", folder, fs::copy_options::recursive);
  fs::remove(dataFolder / "preferences.json");
  fs::remove(folder / "Player.txt");
  // Files written by relative path land in the temporary folder, and go with it.
  fs::current_path(folder);
}

Playthrough::~Playthrough() {
  // The driver has to go before the files it works with. The folder is then left before it is
  // deleted.
  Finish();
  fs::current_path(previousFolder_);
  fs::remove_all(folder);
}

void Playthrough::Finish() {
  // Without a driver there is nothing to check, so this may be called again at any time.
  if (!driver) return;
  auto& errors = driver->report.errors;
  // Only neighbours are joined: an error repeated frame after frame is listed once, but one that
  // returns after another is listed again.
  errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
  EXPECT_THAT(errors, IsEmpty());
  driver.reset();
}

fs::path Playthrough::PackageOf(const std::string& scene) {
  return BUILD_FOLDER "/packages/" + scene + ".scenepack";
}

void Playthrough::Launch(const std::string& scene, std::optional<std::string> id) {
  LaunchWith({{"gameName", scene},
              {"id", id.value_or(SampleId(scene))},
              {"gamePath", PackageOf(scene)},
              {"databaseName", "sample.db"}});
  // The name shows that the scene is loaded; the extra frame then lets it run once before the test
  // looks.
  WaitUntil([&] { return app().scene.Name() == scene; }, 1);
  Wait(kFrame);
}

// Packs the text as a scene called "test". Its pictures and sounds are looked for from `beside`,
// so an edited copy of an activity still finds the files of the original. Each call overwrites the
// last package.
fs::path Playthrough::Pack(const std::string& yaml, const fs::path& beside) {
  const fs::path source = folder / "test/scene.yaml", package = folder / "test.scenepack";
  fs::create_directories(source.parent_path());
  // The unnamed stream closes at the end of the statement, so the file is complete before
  // PackScene reads it.
  std::ofstream(source) << yaml;
  pack::Sources sources(PROJECT_FOLDER,
                        beside.empty() ? source.parent_path() : PROJECT_FOLDER / beside);
  WriteArchive(package, pack::PackScene(sources, pack::Cache(CACHE_FOLDER), source));
  return package;
}

std::string Playthrough::SourceOf(const fs::path& beside) {
  return engine::ReadFile(PROJECT_FOLDER / beside / "scene.yaml").value();
}

std::string Playthrough::Edited(std::string yaml,
                                const std::vector<std::pair<std::string, std::string>>& edits) {
  for (const auto& [from, to] : edits) {
    // Only the first occurrence is replaced, and later edits see the text as the earlier ones left
    // it. A text that is not found fails the test, but the other edits still go on.
    const size_t at = yaml.find(from);
    EXPECT_NE(at, yaml.npos) << "the scene has no \"" << from << '"';
    if (at != yaml.npos) yaml.replace(at, from.size(), to);
  }
  return yaml;
}

void Playthrough::ExpectRefused(const fs::path& beside, const std::vector<Refusal>& refusals) {
  const std::string source = SourceOf(beside);
  for (const auto& [from, to, complaint] : refusals) {
    // Each refusal starts from the unedited source, so one mistake is tried at a time.
    const std::string edited = Edited(source, {{from, to}});
    EXPECT_THAT([&] { Pack(edited, beside); }, ThrowsMessage<std::exception>(HasSubstr(complaint)))
        << to;
  }
}

void Playthrough::LaunchSource(const std::string& yaml, const fs::path& beside) {
  // Pack runs before LaunchWith gets to its own Finish, so without this the last player would
  // still be running while its package is overwritten.
  Finish();
  LaunchWith(
      {{"gameName", "test"}, {"gamePath", Pack(yaml, beside)}, {"databaseName", "sample.db"}});
  WaitUntil([&] { return app().scene.Name() == "test"; }, 1);
  Wait(kFrame);
}

// The extras are taken by value, so Monkey can pass extras_ itself to launch the same again. The
// old driver is gone before the new one is made.
void Playthrough::LaunchWith(Host::Extras extras) {
  Finish();
  extras_ = std::move(extras);
  lastTap_ = -1e9;  // A new launch keeps a new time.
  driver = std::make_unique<drive::Driver>(player::Launch{extras_, dataFolder, seed, today});
}

void Playthrough::Sql(const std::string& script) { Database(databaseFile).RunScript(script); }

void Playthrough::Sql(const Statements& statements) {
  // One connection serves all the statements, in their order.
  Database host(databaseFile);
  for (const auto& [statement, values] : statements) host.Execute(statement, values);
}

// Gives an exercise so many questions, and its first question at least so many answers. It starts
// from the built sample, so calls do not add up. With 3 questions and 5 wanted, copies 100003 and
// 100004 repeat the first and second with their answers; with 2 wanted, the third is deleted. With
// 4 answers and 6 wanted, the first two are repeated and marked as not correct. Answers are never
// removed.
void Playthrough::Grow(const std::string& exercise, int questions, int answers) {
  fs::copy_file(fs::path(BUILD_FOLDER "/sample") / content::kHostDatabaseFolder / "sample.db",
                databaseFile, fs::copy_options::overwrite_existing);
  // Copies get ids from 100000 up, so that "id - 100000" says which copy it is.
  Sql(fmt::format(R"(
    CREATE TEMP TABLE Original AS SELECT Id, row_number() OVER (ORDER BY Id) - 1 AS k
      FROM ExerciseQuestions WHERE ExerciseId = {0} AND Active = 1;
    DELETE FROM ExerciseQuestions WHERE Id IN (SELECT Id FROM Original WHERE k >= {1});
    WITH RECURSIVE n(i) AS (SELECT count(*) FROM Original UNION ALL SELECT i + 1 FROM n
                            WHERE i + 1 < {1})
    INSERT INTO ExerciseQuestions (Id, ExerciseId, Question, ImagePath, Instruction)
      SELECT 100000 + i, {0}, Question, ImagePath, Instruction FROM n, Original, ExerciseQuestions
      WHERE i < {1} AND k = i % (SELECT count(*) FROM Original) AND ExerciseQuestions.Id = Original.Id;
    INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, ImagePath, CorrectAnswer,
                                 CorrectOrder, MatchingAnswer, MatchingImagePath, Explanation)
      SELECT q.Id, Answer, a.ImagePath, CorrectAnswer, CorrectOrder, MatchingAnswer,
             MatchingImagePath, Explanation
      FROM ExerciseQuestions q, Original o, ExerciseAnswers a
      WHERE q.Id >= 100000 AND q.ExerciseId = {0}
        AND o.k = (q.Id - 100000) % (SELECT count(*) FROM Original) AND a.ExerciseQuestionId = o.Id
      ORDER BY q.Id, a.Id;
    CREATE TEMP TABLE Own AS SELECT a.*, row_number() OVER (ORDER BY a.Id) - 1 AS k
      FROM ExerciseAnswers a WHERE ExerciseQuestionId = (SELECT Id FROM Original WHERE k = 0);
    WITH RECURSIVE n(i) AS (SELECT count(*) FROM Own UNION ALL SELECT i + 1 FROM n
                            WHERE i + 1 < {2})
    INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, ImagePath, CorrectAnswer,
                                 MatchingAnswer, MatchingImagePath, Explanation)
      SELECT ExerciseQuestionId, Answer, ImagePath, 0, MatchingAnswer, MatchingImagePath,
             Explanation
      FROM n, Own WHERE i < {2} AND k = i % (SELECT count(*) FROM Own) ORDER BY i;
    DROP TABLE Original;
    DROP TABLE Own;
  )",
                  exercise, questions, answers));
}

bool Playthrough::Refused(const ExerciseSize& size, const std::string& upTo) {
  const bool refused = Sees("CannotOpen/Card");
  // Checked both ways: a size that plays must show no card, and one that does not must show it.
  // The result tells the caller whether there is a game to go on with.
  EXPECT_EQ(refused, !size.plays);
  if (!refused) return false;
  CheckReadableScreen(fmt::format("{}-questions-{}-answers{}-card", size.questions, size.answers,
                                  size.spoil.empty() ? "" : "-spoilt"));
  EXPECT_THAT(Text("CannotOpen/Card/Reason"),
              HasSubstr(size.because.empty() ? upTo : size.because));
  return true;
}

void Playthrough::WaitUntil(const std::function<bool()>& done, float seconds) {
  // The condition is tested before the first wait, so what already holds costs no time. The time
  // counted is the sum of the frames waited, not a clock's.
  for (float waited = 0; !done(); waited += kFrame) {
    if (waited > seconds) throw Error("still waiting after {} s", seconds);
    Wait(kFrame);
  }
}

void Playthrough::WaitFor(const std::string& name, float seconds) try {
  WaitUntil([&] { return Sees(name); }, seconds);
} catch (const Error&) {
  throw Error("{} did not appear within {} s", name, seconds);
}

// Watches for 12 frames, a fifth of a second, and returns the control as last seen, or nothing
// when it is not ready. The game moves on meanwhile, so the caller should use the returned place
// and not an older one.
std::optional<Seen> Playthrough::LooksReady(const std::function<bool(const Seen&)>& which) {
  // As a child sees it: there, in front, not dimmed, and no longer on its way in, though it may
  // wobble where it stands.
  const auto find = [&]() -> std::optional<Seen> {
    for (const Seen& seen : driver->Look()) {
      if (which(seen) && seen.uncovered && seen.opacity > kDimmed) return seen;
    }
    return {};
  };
  std::vector<Seen> frames;
  for (int frame = 0; frame <= kWatchedFrames; ++frame) {
    if (frame > 0) Wait(kFrame);
    const std::optional<Seen> now = find();
    // Missing, covered or dimmed in a single frame is enough to be not ready, and so is another
    // object taking its place under the same name.
    if (!now || (!frames.empty() && now->object != frames.front().object)) return {};
    frames.push_back(*now);
  }
  const auto size = [](const Seen& seen) { return seen.box.Size().x + seen.box.Size().y; };
  // Of the 13 looks, stillness is judged from the seventh to the last, a tenth of a second. The
  // wobble below is judged over all of them.
  const Seen &first = frames[frames.size() - 1 - kStillFrames], &last = frames.back();
  const bool still = glm::distance(last.box.Center(), first.box.Center()) < kStill &&
                     std::abs(last.opacity - first.opacity) < 0.02f;
  // Growing or shrinking all the while, it is still on its way; a shake or a pulse grows and
  // shrinks by turns.
  const auto changes = [&](auto&& way) {
    // Looks for two neighbouring frames between which the size changed in the given direction.
    return std::ranges::adjacent_find(frames, [&](const Seen& a, const Seen& b) {
             return way(size(b) - size(a));
           }) != frames.end();
  };
  const auto [smallest, largest] = std::ranges::minmax(frames | std::views::transform(size));
  // It must both grow and shrink, within limits. Sizes from 190 to 210 differ by 20, less than 0.3
  // of 210, and pass as a pulse; a card that narrows from 200 to 120 differs by 80, more than 60,
  // and does not.
  const bool wobbles = changes([](float by) { return by > 0.01f; }) &&
                       changes([](float by) { return by < -0.01f; }) &&
                       largest - smallest < kWobble * largest;
  if (!still) return {};
  // The same size as a tenth of a second ago needs no wobble to excuse it.
  if (std::abs(size(last) - size(first)) < kStill) return last;
  return wobbles ? std::optional(last) : std::nullopt;
}

void Playthrough::Tap(const std::string& name) {
  TapOnce(name, [&](const Seen& seen) { return Named(seen, name); });
}

void Playthrough::Tap(const Seen& seen) {
  // Compares the object, not the name, so one of several with the same name can be pressed, even
  // after it has moved.
  TapOnce(seen.path, [&](const Seen& now) { return now.object == seen.object; });
}

void Playthrough::Hammer(const std::string& name, int times) {
  // Only the first tap waits for the control. The rest follow at once on the same spot, whatever
  // lies there by then, as an impatient child's would.
  Tap(name);
  const Vec2 spot = lastTapAt_;
  for (int tap = 1; tap < times; ++tap) TapAt(spot);
}

void Playthrough::Hammer(const Seen& seen, int times) {
  Tap(seen);
  for (int tap = 1; tap < times; ++tap) TapAt(seen.box.Center());
}

void Playthrough::TapOnce(const std::string& name, const std::function<bool(const Seen&)>& which) {
  // A child's next tap is not the second half of a double tap.
  while (app().time.now - lastTap_ < engine::TapRule::kDoubleTapTime) Wait(kFrame);
  for (float waited = 0; waited < 5; waited += kFrame) {
    if (const std::optional<Seen> seen = LooksReady(which)) {
      // A control that looks ready must take the tap. If the list of refused taps grows, the
      // screen has misled the player, and the test fails.
      const size_t refused = driver->report.refused.size();
      TapAt(seen->box.Center());
      if (driver->report.refused.size() > refused)
        throw Error("{} looked ready at {:.2f} s, and took no tap", name, app().time.now);
      return;
    }
    Wait(kFrame);
  }
  throw Error("{} did not look ready to be pressed within 5 s", name);
}
void Playthrough::WaitToReach(Vec2 point) {
  // Gives up quietly after 2 s, so the drag is tried even if the point is never reached.
  for (float waited = 0; waited < 2 && !driver->Reaches(point); waited += kFrame) Wait(kFrame);
}

void Playthrough::TapAt(Vec2 point) {
  // Noted before the press, as TapOnce keeps its distance from this time and Hammer returns to
  // this point.
  lastTap_ = app().time.now;
  lastTapAt_ = point;
  driver->Down(point);
  driver->Up();
}

void Playthrough::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 6;
  WaitToReach(from);
  driver->Down(from);
  // Moves in equal steps and ends exactly on `to`: from 0 to 60 it passes 10, 20, 30, 40 and 50.
  for (int step = 1; step <= kSteps; ++step) driver->Move(glm::mix(from, to, 1.f * step / kSteps));
  driver->Up();
}

void Playthrough::Monkey(int steps) {
  // Every choice is drawn from this one seed, so a failing run can be repeated. It stops at the
  // first error reported.
  Random random(seed);
  const auto hasControl = [&] { return std::ranges::any_of(driver->Look(), &Seen::control); };
  for (int step = 0; step < steps && driver->report.errors.empty(); ++step) {
    // A game that was left is started again with the same extras, and the steps go on counting.
    if (driver->Quit()) LaunchWith(extras_);
    for (int waits = 0; !hasControl() && !driver->Quit(); ++waits) {
      // After 150 waits of 0.2 s, half a minute without a control, the game counts as stuck.
      if (waits == 150) throw Error("nothing can be pressed after step {} of seed {}", step, seed);
      Wait(0.2f);
    }
    MonkeyStep(random);
  }
}

void Playthrough::MonkeyStep(Random& random) {
  const auto anywhere = [&] {
    return Vec2{random.Float(0, kScreenWidth), random.Float(0, kScreenHeight)};
  };
  // Leaving is rare, or no game would ever get far.
  const bool mayLeave = random.Int(0, 30) == 0;
  std::vector<Vec2> controls;
  for (const Seen& seen : driver->Look()) {
    // The buttons that leave are set aside unless this step may use them.
    const bool leaves = Named(seen, "HomeBtn") || Named(seen, "HostBtn") || Named(seen, "LeaveBtn");
    if (seen.control && (mayLeave || !leaves)) controls.push_back(seen.box.Center());
  }
  // When nothing but those buttons is on screen, any point will do.
  const auto control = [&] { return controls.empty() ? anywhere() : random.Pick(controls); };

  const Vec2 at = control();
  switch (random.Int(0, 10)) {
    case 0:
      return TapAt(anywhere());
    case 1:
      return Drag(at, anywhere());
    case 2:
    case 3:
      // From one control to another, the drag most likely to drop something where it fits.
      return Drag(at, control());
    case 4:
      // No time passes between these taps, so they can count as double taps.
      for (int taps = 0; taps < 3; ++taps) TapAt(at);
      return;
    case 5:
      // The finger stays down, away from where it began, while the game runs on, and is lifted
      // only then.
      driver->Down(at);
      driver->Move(anywhere());
      Wait(random.Float(0, 4));
      return driver->Up();
    case 6:
      return Wait(random.Float(0, 2));
    default:
      TapAt(at);
      return Wait(random.Float(0, 0.3f));
  }
}

std::vector<Seen> Playthrough::All(const std::string& name) {
  auto all = driver->Look();
  std::erase_if(all, [&](const Seen& seen) { return !Named(seen, name); });
  return all;
}

Seen Playthrough::One(const std::string& name) {
  const auto all = All(name);
  if (all.empty()) throw Error("{} is not on screen", name);
  // Of several with the name, the last is taken, which CheckScreen counts as the one in front.
  return all.back();
}

Seen Playthrough::WithText(const std::string& text) {
  const auto all = driver->Look();
  const auto found =
      std::find_if(all.rbegin(), all.rend(), [&](const Seen& seen) { return seen.text == text; });
  if (found == all.rend()) throw Error("\"{}\" is not on screen", text);
  return *found;
}

bool Playthrough::SeesText(const std::string& text) {
  return std::ranges::any_of(driver->Look(), [&](const Seen& seen) { return seen.text == text; });
}

bool Playthrough::CanPress(const std::string& name) {
  return std::ranges::any_of(All(name), &Seen::control);
}

int Playthrough::Heard(const std::string& sound) const {
  // Counts since the last launch, as the report goes with its driver.
  return std::ranges::count(driver->report.sounds, sound);
}

int Playthrough::Logged(const std::string& partOfLine) const {
  return std::ranges::count_if(driver->report.log, [&](const std::string& line) {
    return line.find(partOfLine) != line.npos;
  });
}

void Playthrough::CheckReadableScreen(const std::string& name) {
  CheckScreen(name);
  for (const Seen& seen : driver->Look()) {
    // Text that is empty or wholly off the screen cannot be read anyway, so its height does not
    // matter.
    if (!seen.text || seen.text->empty() || seen.box.Intersect(kScreen).Empty()) continue;
    EXPECT_GE(seen.textHeight, kSmallestText) << name << ": " << seen.path;
  }
}

void Playthrough::CheckScreen(const std::string& name) {
  const auto all = driver->Look();
  for (const Seen& seen : all) {
    EXPECT_FALSE(seen.clipped) << name << ": the text of " << seen.path << " is cut off";
    EXPECT_FALSE(seen.broken) << name << ": a word of " << seen.path << " is split";
    if (!seen.control) continue;
    // Only the part on the screen counts, so a big control that mostly hangs over the edge can
    // still be too small.
    const Vec2 reachable = seen.box.Intersect(kScreen).Size();
    EXPECT_GE(std::min(reachable.x, reachable.y), kSmallestControl) << name << ": " << seen.path;
  }
  std::vector<const Seen*> apart;
  for (const Seen& seen : all) {
    // Places to drop things on are compared too, since a hidden one is as useless as a hidden
    // control.
    if (seen.control || seen.target) apart.push_back(&seen);
  }
  for (size_t front = 0; front < apart.size(); ++front) {
    // Each pair is compared once, with the later in the driver's order taken as the one in front.
    for (size_t back = 0; back < front; ++back) {
      EXPECT_FALSE(Covers(*apart[front], *apart[back]))
          << name << ": " << apart[front]->path << " covers " << apart[back]->path;
    }
  }
  if (const char* shots = std::getenv("SHOTS")) {
    // A relative SHOTS starts from the folder the tests were run in; the current one is temporary
    // and would take the pictures with it.
    const fs::path into = previousFolder_ / shots;
    fs::create_directories(into);
    driver->Shot(into / fmt::format("{}-{}.png", app().scene.Name(), name));
  }
}

}  // namespace testing
