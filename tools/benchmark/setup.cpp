// How long a template takes over an exercise far larger than any it can play, or over one that it
// plays whose every question and answer is a photograph. The exercise is grown in a copy of the
// host's database and reached on the virtual clock by pressing controls at random, as a child
// would. It prints the milliseconds of the frame that read the exercise, those of the busiest
// frame of the half second after it, and what the child then sees.
//
//   setup-benchmark questions|answers|pictures PLAYER-ARGUMENTS...
#include <chrono>
#include <filesystem>

#include "bridge/content/data_repository.h"
#include "engine/core/number.h"
#include "engine/platform/image_codec.h"
#include "engine/storage/database.h"
#include "tools/drive/driver.h"
#include "tools/testing/templates.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1 / 60.f;

/// The numbers from 1 to `to`, as the table n(i).
std::string Count(int to) {
  return fmt::format(
      "WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < {}) ", to);
}

/// A photograph of 1600 x 1200 pixels in the data folder for each of the exercise's pictures, all
/// one file under many names.
void TakePhotographs(const std::filesystem::path& data, int count) {
  const std::filesystem::path folder = data / "grown";
  std::filesystem::create_directories(folder);
  Pixels photo{1600, 1200, std::vector<uint32_t>(1600 * 1200)};
  Random random(1);
  for (int x = 0; x < photo.width; ++x) photo.data[x] = 0xff000000 | random.Int(0, 0xffffff);
  for (int y = 1; y < photo.height; ++y) {
    std::rotate_copy(photo.data.begin(), photo.data.begin() + y % 7,
                     photo.data.begin() + photo.width, photo.data.begin() + y * photo.width);
  }
  SavePng(photo, folder / "0.png");
  for (int i = 1; i < count; ++i) {
    std::filesystem::remove(folder / fmt::format("{}.png", i));
    std::filesystem::create_hard_link(folder / "0.png", folder / fmt::format("{}.png", i));
  }
}

/// Two thousand questions of four answers each, ten thousand answers on the first question, or
/// thirty questions of four answers, each of them with a photograph of its own.
std::string Growth(const std::string& kind, int exercise, const std::string& scene) {
  if (kind == "questions") {
    return fmt::format(
        "{0}INSERT INTO ExerciseQuestions (Id, ExerciseId, Question, Instruction)"
        " SELECT 900000 + i, {1}, 'Which word rhymes with cat?', 'Pick one.' FROM n;"
        "{2}INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer, CorrectOrder)"
        " SELECT 900000 + (i + 3) / 4, iif(i % 4, 'dog', 'hat'), i % 4 = 0, i % 4 + 1 FROM n",
        Count(2000), exercise, Count(8000));
  }
  if (kind == "pictures") {
    const bool pictureOnly = testing::RulesOf(scene).wordsOrAPicture;
    return fmt::format(
        "DELETE FROM ExerciseAnswers WHERE ExerciseQuestionId IN"
        " (SELECT Id FROM ExerciseQuestions WHERE ExerciseId = {1});"
        "DELETE FROM ExerciseQuestions WHERE ExerciseId = {1};"
        "{0}INSERT INTO ExerciseQuestions (Id, ExerciseId, Question, ImagePath)"
        " SELECT 900000 + i, {1}, 'Which is it?', '/grown/' || i || '.png' FROM n;"
        "{2}INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, ImagePath, CorrectAnswer,"
        " CorrectOrder, MatchingAnswer, MatchingImagePath)"
        " SELECT 900000 + (i + 3) / 4, {3}, '/grown/' || (30 + i) || '.png', i % 4 = 0,"
        " i % 4 + 1, {4}, '/grown/' || (150 + i) || '.png' FROM n",
        Count(30), exercise, Count(120),
        // A flash card's side shows words or a picture, not both.
        pictureOnly ? "NULL" : "'word'", pictureOnly ? "NULL" : "'match'");
  }
  Require(kind == "answers", "say questions, answers or pictures");
  return fmt::format(
      "{0}INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer, CorrectOrder,"
      " MatchingAnswer, Explanation)"
      " SELECT q.Id, 'word ' || i, i % 3 = 0, i, 'match ' || i, 'Because.' FROM n,"
      " (SELECT Id FROM ExerciseQuestions WHERE ExerciseId = {1} AND Active = 1 LIMIT 1) q",
      Count(10000), exercise);
}

bool Leaves(const drive::Seen& seen) {
  const std::string name = seen.path.substr(seen.path.rfind('/') + 1);
  return name == "HomeBtn" || name == "HostBtn" || name == "LeaveBtn" || name == "BackBtn";
}

bool Logged(const drive::Report& report, std::string_view text) {
  return std::ranges::any_of(report.log,
                             [&](const auto& line) { return line.find(text) != line.npos; });
}

}  // namespace

int main(int argc, char** argv) try {
  Require(argc > 1, "say questions or answers");
  const std::string kind = argv[1];
  argv[1] = argv[0];
  player::Launch launch = player::ParseArguments(argc - 1, argv + 1, true);

  const std::string folder(content::kHostDatabaseFolder);
  const std::string grown = "grown-" + kind + ".db";
  std::filesystem::copy_file(folder + launch.extras.at("databaseName"), folder + grown,
                             std::filesystem::copy_options::overwrite_existing);
  if (kind == "pictures") TakePhotographs(launch.dataFolder, 271);
  Database(folder + grown)
      .RunScript("BEGIN;" +
                 Growth(kind, ParseInt(launch.extras.at("id")), launch.extras.at("gameName")) +
                 ";COMMIT");
  launch.extras["databaseName"] = grown;

  drive::Driver driver(launch);
  Random random(launch.seed);
  // Runs a step, and tells whether it read the exercise, and how long it took.
  const auto step = [&](auto&& action) -> std::optional<double> {
    driver.report = {};
    const auto began = Clock::now();
    action();
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    if (!Logged(driver.report, "database path")) return std::nullopt;
    return took;
  };
  const auto measure = [&](double load) {
    double busiest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      const auto began = Clock::now();
      driver.Wait(kFrame);
      busiest = std::max(busiest,
                         std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    }
    const bool card = std::ranges::any_of(driver.Look(), [](const drive::Seen& seen) {
      return seen.path.ends_with("CannotOpen/Card");
    });
    fmt::print("{:.1f} {:.1f} {}\n", load, busiest, card ? "card" : "plays");
  };

  // Some read it as they open.
  for (int frame = 0; frame < 30; ++frame) {
    if (const auto load = step([&] { driver.Wait(kFrame); })) return measure(*load), 0;
  }
  for (int press = 0; press < 3000 && !driver.Quit(); ++press) {
    std::vector<Vec2> controls;
    for (const drive::Seen& seen : driver.Look()) {
      if (seen.control && !Leaves(seen)) controls.push_back(seen.box.Center());
    }
    const Vec2 at = controls.empty() ? Vec2{640, 360} : random.Pick(controls);
    if (const auto load = step([&] { driver.Down(at), driver.Up(); })) return measure(*load), 0;
    if (const auto load = step([&] { driver.Wait(random.Float(0, 0.5f)); }))
      return measure(*load), 0;
  }
  fmt::print("- - never-reached\n");
  return 0;
} catch (const std::exception& fault) {
  fmt::print(stderr, "{}\n", fault.what());
  return 1;
}
