// What holds for every activity, and for every one that plays an exercise.
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/image_codec.h"
#include "engine/storage/archive.h"
#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"
#include "tools/testing/templates.h"

namespace testing {
namespace {

std::string NameOf(const TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace(name, '-', '_');
  return name;
}

struct EveryScene : Playthrough, WithParamInterface<std::string> {
  /// Launches the scene from a package that may have been damaged, and presses at random while it
  /// lasts. The errors that such a package causes are its own.
  void PlayBriefly(const std::string& package, engine::Random& random) {
    LaunchWith({{"gameName", GetParam()},
                {"id", SampleId(GetParam())},
                {"gamePath", package},
                {"databaseName", "sample.db"}});
    Wait(0.3f);
    engine::DrawList list;
    for (int step = 0; step < 20 && app().scene.Name() == GetParam(); ++step) {
      MonkeyStep(random);
      app().Draw(list);
    }
    driver->report.errors.clear();
  }
};
INSTANTIATE_TEST_SUITE_P(, EveryScene, ValuesIn(Playthrough::Scenes()), NameOf);

TEST_P(EveryScene, SurvivesAChildWhoPressesEverything) {
  const auto database = engine::ReadFile(databaseFile);
  for (seed = 1; seed <= 3; ++seed) {
    Launch(GetParam());
    Monkey(300);
  }
  EXPECT_TRUE(engine::ReadFile(databaseFile) == database) << "playing changed the host's database";
}

TEST_P(EveryScene, ReturnsToTheHost) {
  Launch(GetParam());
  Wait(3);
  driver->Back();
  EXPECT_EQ(driver->Quit(), GetParam() != "number-train");  // The one that ignores the key.
  if (!driver->Quit()) Tap("HostBtn");
  EXPECT_TRUE(driver->Quit());
}

// A sound decoded at its first playing stalls that frame for milliseconds.
TEST_P(EveryScene, PlaysOnlySoundsReadiedAhead) {
  Launch(GetParam());
  Monkey(300);
  std::erase_if(driver->report.unprepared,
                [](const std::string& name) { return name.starts_with("speech:"); });
  EXPECT_THAT(driver->report.unprepared, IsEmpty());
}

TEST_P(EveryScene, FitsInASmallPackage) {
  EXPECT_LE(std::filesystem::file_size(PackageOf(GetParam())), 3u << 20);
}

TEST_P(EveryScene, SurvivesDamagedPreferences) {
  Launch(GetParam());
  Monkey(60);
  driver.reset();
  const auto file = dataFolder / "preferences.json";
  const auto saved = nlohmann::json::parse(engine::ReadFile(file).value());
  for (const nlohmann::json& odd :
       {nlohmann::json(-1), nlohmann::json(INT32_MAX), nlohmann::json("x")}) {
    nlohmann::json damaged = saved;
    for (const char* key : {"level", "sound", "music"}) damaged[key];
    for (auto& value : damaged) value = odd;
    std::ofstream(file) << damaged;
    Launch(GetParam());
    Monkey(30);
  }
  for (const std::string& damaged :
       {std::string(), std::string("null"), std::string("[1, 2]"), std::string("{\"level\": "),
        std::string("\xff\xfe{}"), std::string(100'000, '['), std::string(2 << 20, ' ') + "{}"}) {
    ASSERT_TRUE(engine::ReplaceFile(file, damaged));
    Launch(GetParam());
    Monkey(30);
  }
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);  // Where nothing can be saved.
  Launch(GetParam());
  Monkey(30);
  driver.reset();
  std::filesystem::remove(file);
}

// A damaged package is refused or played as far as it goes; it must not crash or hang.
TEST_P(EveryScene, SurvivesDamagedPackages) {
  const std::string package = engine::ReadFile(PackageOf(GetParam())).value();
  engine::Random random(1);
  std::vector<std::string> damaged{"", package.substr(0, 100),
                                   package.substr(0, package.size() / 2),
                                   package.substr(0, package.size() - 22)};
  for (int flips = 0; flips < 6; ++flips) {
    std::string flipped = package;
    for (int byte = 0; byte < 1 + flips * 4; ++byte)
      flipped[random.Int(0, package.size() - 1)] ^= static_cast<char>(random.Int(1, 255));
    damaged.push_back(std::move(flipped));
  }
  // Whole archives whose pictures, or whose sounds, are damaged.
  for (const std::string_view kind : {".png", ".ogg"}) {
    engine::Archive archive = engine::ReadArchive(PackageOf(GetParam()), SIZE_MAX);
    for (auto& [name, entry] : archive) {
      if (name.ends_with(kind)) entry.resize(entry.size() / 3);
    }
    engine::WriteArchive("damaged", archive);
    damaged.push_back(engine::ReadFile("damaged").value());
  }
  for (const std::string& bytes : damaged) {
    ASSERT_TRUE(engine::ReplaceFile("damaged", bytes));
    PlayBriefly("damaged", random);
  }
}

// A mutant may be refused, and may log errors as it plays; it must not crash or hang.
TEST_P(EveryScene, SurvivesMutationsOfItsPackage) {
  const std::array kOddValues{"0", "-1",   "0.00001", "1000000000", "-1000000000",
                              "",  "true", "..",      "Game"};
  engine::Archive package = engine::ReadArchive(PackageOf(GetParam()), SIZE_MAX);
  const auto sound = nlohmann::json::parse(package.at("scene.json"));
  const auto values = sound.flatten();
  std::vector<nlohmann::json::json_pointer> places;
  for (const auto& entry : values.items()) places.emplace_back(entry.key());

  const char* wanted = std::getenv("MUTANTS");
  for (seed = 1; seed <= (wanted ? std::stoul(wanted) : 8); ++seed) {
    engine::Random random(seed);
    nlohmann::json mutant = sound;
    if (seed % 4 == 0) mutant[random.Pick(places)] = random.Pick(kOddValues);
    // Numbers mostly get past the loader, so many are changed at once.
    for (int tries = 0; tries < 12; ++tries) {
      auto& value = mutant[random.Pick(places)];
      if (value.is_string() && engine::TryParse<float>(value.get<std::string>()))
        value = kOddValues[random.Int(0, 5)];
    }
    package["scene.json"] = mutant.dump();
    engine::WriteArchive("mutant", package);
    PlayBriefly("mutant", random);
  }
}

/// Gives the first object named `name` under `objects`, within one named `within`, another name.
bool Rename(nlohmann::json& objects, const std::string& within, const std::string& name,
            const std::string& to, bool inside = false) {
  for (nlohmann::json& object : objects) {
    const std::string own = object.value("name", "");
    if (inside && own == name) {
      object["name"] = to;
      return true;
    }
    if (object.contains("children") &&
        Rename(object["children"], within, name, to, inside || own == within))
      return true;
  }
  return false;
}

using ASceneThatHasLostAnObject = Playthrough;

TEST_F(ASceneThatHasLostAnObject, IsRefusedWhenItIsLoaded) {
  const std::vector<std::array<std::string, 3>> lost{
      {"two-choice", "Templates", "LeftSideAnswerTxt"},
      {"space-race-grade2", "SpaceShipContainer", "Flame"}};
  for (const auto& [scene, within, name] : lost) {
    engine::Archive package = engine::ReadArchive(PackageOf(scene), SIZE_MAX);
    nlohmann::json description = nlohmann::json::parse(package.at("scene.json"));
    ASSERT_TRUE(Rename(description["objects"], within, name, name + "2")) << scene;
    package["scene.json"] = description.dump();
    engine::WriteArchive(folder / "renamed.scenepack", package);
    LaunchWith({{"gameName", scene},
                {"id", SampleId(scene)},
                {"gamePath", folder / "renamed.scenepack"},
                {"databaseName", "sample.db"}});
    Wait(0.5f);
    EXPECT_EQ(app().scene.Name(), "start") << scene;
    EXPECT_TRUE(CanPress("LeaveBtn")) << scene;
    EXPECT_EQ(Logged("needs a child"), 1) << scene;
  }
}

std::vector<std::string> Templates() {
  auto scenes = Playthrough::Scenes();
  std::erase_if(scenes, [](const auto& scene) { return Playthrough::SampleId(scene).empty(); });
  return scenes;
}

struct EveryTemplate : EveryScene {
  /// Launches, and plays on until the exercise has been asked for and is on screen.
  void ReachTheExercise(const std::string& id) {
    Launch(GetParam(), id);
    if (RulesOf(GetParam()).ownRoundFirst && !Sees("CannotOpen/Card")) SpellTheSpokenWords();
    for (; driver->Quit() || !AskedForTheExercise(); ++seed) {
      if (seed > 2000) throw engine::Error("the exercise was never asked for");
      Monkey(1);
    }
  }

  bool AskedForTheExercise() const {
    return Logged("database path") + Logged("The exercise cannot be opened") > 0;
  }

  /// The letter tiles begin with a round of their own words, which no monkey would get through,
  /// before the exercise's.
  void SpellTheSpokenWords() {
    Tap("PlayBtn");
    Tap("OkBtn");
    while (!Sees("Clue")) {
      Wait(2);  // For the tiles to pop in.
      Tap("SpeakerBtn");
      WaitUntil([&] { return driver->report.sounds.back().starts_with("speech:"); });
      const std::string word = driver->report.sounds.back().substr(std::strlen("speech:"));
      const auto slots = All("TileSlotPrefab(Clone)");
      for (size_t i = 0; i < slots.size(); ++i) {
        const auto pool = All("Pool/Tile(Clone)/CharTxt");
        const auto tile = std::ranges::find(pool, word.substr(i, 1), &Seen::text);
        Drag(pool.at(tile - pool.begin()), slots[i]);
      }
      Tap("SubmitBtn");
      Wait(2.1f);
    }
  }

  void ExpectContentCard(const std::string& id, const std::string& reason) {
    SCOPED_TRACE(reason);
    ReachTheExercise(id);
    ASSERT_TRUE(Sees("CannotOpen/Card"));
    EXPECT_GE(Logged(reason), 1);
    Wait(100);  // Longer than a countdown that was left running.
    CheckScreen("content-card");
    Tap("LeaveBtn");
    EXPECT_TRUE(driver->Quit());
  }
};
INSTANTIATE_TEST_SUITE_P(, EveryTemplate, ValuesIn(Templates()), NameOf);

TEST_P(EveryTemplate, ShowsTheContentCardWhenThereIsNothingToPlay) {
  const std::string id = SampleId(GetParam());
  ExpectContentCard("seven", "the exercise id \"seven\" is not a whole number");
  ExpectContentCard("99999999999", "the exercise id \"99999999999\" is too large");
  ExpectContentCard("999", "exercise 999 has no question that can be played");
  Sql("DROP TABLE ExerciseAnswers");
  ExpectContentCard(id, "no such table");
  Sql("CREATE TABLE Kept AS SELECT Active, ExerciseId, Question FROM ExerciseQuestions;"
      "DROP TABLE ExerciseQuestions; ALTER TABLE Kept RENAME TO ExerciseQuestions");
  ExpectContentCard(id, "the table ExerciseQuestions cannot be read: no such column: Id");
  std::ofstream(databaseFile) << std::string(5000, 'x');
  ExpectContentCard(id, "not a database");
  std::filesystem::remove(databaseFile);
  ExpectContentCard(id, "Database file not exsist!");
}

// A child who presses everything in an exercise as large as most templates play.
TEST_P(EveryTemplate, SurvivesAChildWhoPressesEverythingInALargeExercise) {
  Grow(SampleId(GetParam()), 30, 12);
  for (seed = 1; seed <= 2; ++seed) {
    ReachTheExercise(SampleId(GetParam()));
    EXPECT_FALSE(Sees("CannotOpen/Card"));
    Monkey(300);
  }
}

// The same child in a large exercise of a teacher's longest words and sentences, which grow
// tokens, fish, targets and buttons. Letter tiles spells every answer, so it gets words it has
// tiles for; word search lists its wrong options and hides only its right ones. The words go where
// an answer has words, so that a flash card's picture stays the whole of its face.
TEST_P(EveryTemplate, SurvivesAChildWhoPressesEverythingAmongLongWords) {
  const bool spelt = RulesOf(GetParam()).spellsAnswers;
  Grow(SampleId(GetParam()), 30, 12);
  Sql({{"UPDATE ExerciseQuestions SET Question = iif(Id % 2, ?, ?)",
        {kLongNames[0], kLongNames[2]}},
       {"UPDATE ExerciseAnswers SET Answer = CASE Id % 4 WHEN 0 THEN ? WHEN 1 THEN ? WHEN 2 THEN ? "
        "ELSE ? END WHERE (? OR NOT CorrectAnswer) AND coalesce(Answer, '') <> ''",
        {kLongWords[1], kLongWords[8], spelt ? kLongWords[3] : kLongAnswers[0],
         spelt ? kLongWords[5] : kLongAnswers[2], int64_t{spelt}}}});
  for (seed = 1; seed <= 2; ++seed) {
    ReachTheExercise(SampleId(GetParam()));
    ASSERT_FALSE(Sees("CannotOpen/Card")) << Text("CannotOpen/Card/Reason");
    Monkey(300);
  }
}

// However large a teacher's exercise, it is refused at once with a reason, or played.
TEST_P(EveryTemplate, RefusesAHugeExerciseWithAReasonForTheTeacher) {
  const std::string id = SampleId(GetParam());
  Sql(fmt::format(
      "WITH RECURSIVE n(i) AS (VALUES (1) UNION SELECT i + 1 FROM n WHERE i < 2000) "
      "INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) SELECT 9000 + i, {}, 'cat' FROM n",
      id));
  ExpectContentCard(id, "more than");
  ReachTheExercise(id);
  EXPECT_THAT(Text("CannotOpen/Card/Reason"), HasSubstr("up to"));
}

/// A PNG picture of `width` by `height` whose header alone is true: enough to be measured.
std::string PictureHeader(const std::string& png, uint32_t width, uint32_t height) {
  std::string header = png;
  for (int byte = 0; byte < 4; ++byte) {
    header[16 + byte] = static_cast<char>(width >> (24 - 8 * byte));
    header[20 + byte] = static_cast<char>(height >> (24 - 8 * byte));
  }
  uint32_t crc = UINT32_MAX;
  for (int at = 12; at < 29; ++at) {
    crc ^= static_cast<uint8_t>(header[at]);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320u : 0);
  }
  crc = ~crc;
  for (int byte = 0; byte < 4; ++byte)
    header[29 + byte] = static_cast<char>(crc >> (24 - 8 * byte));
  return header;
}

TEST_P(EveryTemplate, SurvivesHostileContent) {
  const auto everyText = [](const std::string& value) {
    return fmt::format(
        "UPDATE ExerciseQuestions SET Question = {0}, Instruction = {0}, ImagePath = NULL;"
        "UPDATE ExerciseAnswers SET Answer = {0}, MatchingAnswer = {0}, Explanation = {0}",
        value);
  };
  const auto everyPicture = [](const std::string& path) {
    return fmt::format(
        "UPDATE ExerciseQuestions SET ImagePath = '{0}';"
        "UPDATE ExerciseAnswers SET ImagePath = '{0}', MatchingImagePath = '{0}'",
        path);
  };
  const auto count = [](int to) {
    return fmt::format(
        "WITH RECURSIVE n(i) AS (VALUES (1) UNION SELECT i + 1 FROM n WHERE i < {}) ", to);
  };
  const std::string owl = engine::ReadFile(dataFolder / "pictures/owl.png").value();
  std::ofstream(dataFolder / "damaged.png") << owl.substr(0, 200);
  std::ofstream(dataFolder / "absurd.png") << PictureHeader(owl, 100'000, 100'000);
  std::ofstream(dataFolder / "wide.png") << PictureHeader(owl, 8000, 1);
  engine::SavePng({2048, 1536, std::vector<uint32_t>(2048 * 1536, 0xff3080c0)},
                  dataFolder / "photo.png");
  std::ofstream(dataFolder / "heavy.png") << owl;
  std::filesystem::resize_file(dataFolder / "heavy.png", 80 << 20);
  const auto original = engine::ReadFile(databaseFile).value();

  for (const std::string& script : {
           everyText("NULL") + ", CorrectAnswer = NULL, CorrectOrder = NULL, ImagePath = NULL, "
                               "MatchingImagePath = NULL",
           everyText("3.5") + ", CorrectOrder = 'first', ImagePath = 7",
           everyText("x'00ff0041'") +
               ", CorrectAnswer = iif(Id % 2, 2147483648, -7), CorrectOrder = iif(Id % 2, "
               "9223372036854775807, -2147483648), MatchingImagePath = zeroblob(3)",
           everyText("replace(hex(zeroblob(500)), '00', 'long word ')"),
           everyText("replace(hex(zeroblob(2500)), '00', 'wo')"),
           everyText("'<b>{0} %s</link> 5 < 7'"),
           everyText(
               "'a' || char(10, 9, 13, 8, 8203, 8238, 65279, 0x1F431, 0x200D, 0x1F464) || 'b'"),
           everyText("'یہ ایک cat ہے'"),
           everyText("CAST(x'61ff00c3e29820f0' AS TEXT)"),
           everyPicture("/missing.png"),
           everyPicture("/damaged.png"),
           everyPicture("/absurd.png"),
           everyPicture("/wide.png"),
           everyPicture("/photo.png"),
           everyPicture("/heavy.png"),
           everyPicture("/pictures"),
           everyPicture("/../x"),
           std::string("DELETE FROM ExerciseAnswers"),
           count(50) + "INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, MatchingAnswer, "
                       "CorrectAnswer)"
                       " SELECT Id, 'w' || i, 'm' || i, i = 1 FROM n, ExerciseQuestions",
           count(200) +
               "INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) SELECT 9000 + i, " +
               SampleId(GetParam()) + ", 'the cat sat' FROM n;" + count(400) +
               "INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, MatchingAnswer, "
               "CorrectAnswer, CorrectOrder)"
               " SELECT 9000 + (i + 1) / 2, iif(i % 2, 'cat', 'sat'), 'hat', i % 2, 2 - i % 2 FROM "
               "n",
       }) {
    SCOPED_TRACE(script.substr(0, 120));
    ASSERT_TRUE(engine::ReplaceFile(databaseFile, original));
    Sql("BEGIN;" + script + ";COMMIT");
    ReachTheExercise(SampleId(GetParam()));
    Wait(2);  // For any instructions to become ready to close.
    Monkey(50);
    ASSERT_THAT(driver->report.errors, IsEmpty());
    ++seed;
  }
}

}  // namespace
}  // namespace testing
