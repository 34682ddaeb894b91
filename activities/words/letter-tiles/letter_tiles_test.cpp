#include "tools/testing/playthrough.h"

namespace testing {
namespace {

struct LetterTiles : Playthrough {
  void Begin(std::optional<std::string> id = {}) {
    Launch("letter-tiles", id);
    Tap("PlayBtn");
    Tap("OkBtn");
  }

  std::vector<Seen> Slots() {
    return Sees("Clue") ? All("EmptySlots(Clone)") : All("TileSlotPrefab(Clone)");
  }
  Seen InPool(const std::string& letter) {
    for (const Seen& seen : All("CharTxt")) {
      if (seen.text == letter && seen.path.find("/Pool/") != std::string::npos) return seen;
    }
    throw engine::Error("the pool has no {}", letter);
  }
  /// With "_" for an empty slot.
  std::string Spelt() {
    std::string word;
    for (const Seen& slot : Slots()) {
      const auto tiles = slot.object->Children();
      word += tiles.empty() ? "_" : tiles[0]->Child<engine::Label>(0)->text;
    }
    return word;
  }
  /// Into the slots in the word's order: from the right for a word that reads from right to left.
  void Place(const std::string& word) {
    const auto letters = engine::SplitLetters(word);
    for (size_t i = 0; i < letters.size(); ++i)
      Drag(InPool(letters[i]), Slots().at(engine::RightToLeft(word) ? letters.size() - 1 - i : i));
  }
  void Solve(std::initializer_list<const char*> words) {
    for (const char* word : words) {
      Wait(4);  // A popping tile can lie over its neighbour.
      Place(word);
      Tap("SubmitBtn");
      Wait(2.1f);
    }
  }
  /// Checks that every spare tile in the pool shows a letter of the word's own script: an Urdu
  /// letter for an Urdu word, a capital from A to Z for an English one.
  void ExpectSparesOfTheWordsScript(const std::string& word) {
    auto spares = engine::SplitLetters(word);
    for (const Seen& seen : All("CharTxt")) {
      if (seen.path.find("/Pool/") == std::string::npos) continue;
      if (const auto own = std::ranges::find(spares, *seen.text); own != spares.end()) {
        spares.erase(own);
      } else if (engine::ArabicScript(word)) {
        EXPECT_TRUE(engine::ArabicScript(*seen.text)) << *seen.text << " among " << word;
      } else {
        EXPECT_THAT(*seen.text, MatchesRegex("[A-Z]")) << *seen.text << " among " << word;
      }
    }
    EXPECT_THAT(spares, IsEmpty()) << "letters of " << word << " missing from the pool";
  }
  void SolveFirstRound() { Solve({"cat", "fish", "milk", "apple", "tiger"}); }
  /// Submits the tiles as they lie until the word is revealed.
  void UseUpTries() {
    for (int retries = 0; retries < 2; ++retries) {
      Tap("SubmitBtn");
      CheckScreen("guess-again");
      Tap("OkBtn");
      EXPECT_FALSE(Sees("SubmitBtn"));
      Drag(Slots()[0].box.Center(), Slots()[0].box.Center() + 20.f);
    }
    Tap("SubmitBtn");
  }
  static float MusicVolume() {
    return bridge::SoundManagerDravu::Instance->musicAudioSource->volume;
  }
};

TEST_F(LetterTiles, PlaysBothRoundsAndAgain) {
  Launch("letter-tiles");
  Wait(2);
  CheckScreen("menu");
  Tap("PlayBtn");
  Wait(1);
  CheckScreen("round");
  Wait(1);
  CheckScreen("instructions");
  Tap("OkBtn");
  Tap("SpeakerBtn");
  Wait(0.1f);
  EXPECT_EQ(Heard("speech:cat"), 1);
  EXPECT_EQ(MusicVolume(), 0.1f);

  Place("tac");
  UseUpTries();
  Wait(2);
  EXPECT_EQ(Spelt(), "cat");
  Wait(4);
  Tap("SpeakerBtn");
  Place("fi");
  EXPECT_EQ(Heard("speech:fish"), 1);
  CheckScreen("first-round");
  Place("sh");
  Solve({"fish", "milk", "apple", "tiger"});

  Tap("OkBtn");
  EXPECT_EQ(MusicVolume(), 0.8f);
  EXPECT_EQ(Text("ClueTxt"), "It falls from the clouds and makes puddles.");
  Wait(3);
  Place("NIAR");
  Wait(1);
  CheckScreen("second-round");
  UseUpTries();
  Wait(5);
  Solve({"BOOK", "MOON", "ZEBRA", "HONEY"});
  EXPECT_FALSE(CanPress("Tile")) << "the last word cannot be submitted twice";
  Wait(2);
  CheckScreen("congratulations");
  WaitFor("PlayAgainBtn", 2.1f);
  CheckScreen("results");
  EXPECT_EQ(Text("TotalTxt"), "10");
  EXPECT_EQ(Text("AchievedTxt"), "8");

  Tap("PlayAgainBtn");
  Tap("OkBtn");
  EXPECT_EQ(Spelt(), "___");
  EXPECT_EQ(MusicVolume(), 0.1f);
  Tap("HomeBtn");
  WaitFor("PlayBtn", 1);
  EXPECT_EQ(MusicVolume(), 0.8f);
}

// A double tap on the speaker says the word once, and a tap after it says the word again.
TEST_F(LetterTiles, TheSpeakerSaysTheWordOnceForEachTap) {
  Begin();
  const Seen speaker = One("SpeakerBtn");
  Tap(speaker);
  TapAt(speaker.box.Center());
  Wait(0.5f);
  EXPECT_EQ(Heard("speech:cat"), 1);
  TapAt(speaker.box.Center());
  Wait(0.1f);
  EXPECT_EQ(Heard("speech:cat"), 2);
}

TEST_F(LetterTiles, ADisplacedOrStrayTileGoesBackToThePool) {
  Begin();
  Place("cat");
  EXPECT_TRUE(Sees("SubmitBtn"));
  Drag(Slots()[0], Slots()[2]);
  EXPECT_EQ(Spelt(), "_ac");
  EXPECT_FALSE(Sees("SubmitBtn"));
  Drag(Slots()[1].box.Center(), {200, 680});
  EXPECT_EQ(Spelt(), "__c");
  EXPECT_THAT(All("Pool/Tile(Clone)"), AllOf(SizeIs(2), Each(Field(&Seen::sprite, "upper"))));
  EXPECT_EQ(One("TileSlotPrefab(Clone)/Tile(Clone)").sprite, "lower");
}

TEST_F(LetterTiles, TheSecondRoundCountsLettersAndKeepsItsCoverUp) {
  Sql("DELETE FROM ExerciseAnswers WHERE ExerciseQuestionId BETWEEN 801 AND 899;"
      "INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer) VALUES"
      " (801, 'café'), (801, 'é'), (802, 'caterpillars')");
  Begin();
  SolveFirstRound();
  Tap("OkBtn");
  EXPECT_EQ(Spelt(), "____");
  Solve({"CAFÉ"});

  // Answered while the tiles are still popping in.
  Place("É");
  Tap("SubmitBtn");
  for (int frame = 0; frame < 110; ++frame) {
    ASSERT_FALSE(CanPress("Tile"));
    Wait(1.f / 60);
  }
  Wait(4);
  Place("CATERPILLARS");
  Wait(1);
  CheckScreen("longest");
  Tap("SubmitBtn");
  WaitFor("AchievedTxt");
  EXPECT_EQ(Text("AchievedTxt"), "8");
}

// Every answer of every question is a word of the second round.
TEST_F(LetterTiles, PlaysEveryWordOfAnExerciseItCanHoldAndRefusesALargerOne) {
  const char* words[] = {"RAIN", "BOOK", "MOON", "ZEBRA", "HONEY"};
  auto sizes = GrownSizesAbout(30, 12);
  sizes.insert(
      sizes.end(),
      {{30, 0, false, "UPDATE ExerciseAnswers SET Answer = 'extraordinary' WHERE Answer = 'moon'",
        "\"extraordinary\" to the question \"The sky\" has more than 12 letters"},
       {2, 0, false, "UPDATE ExerciseAnswers SET Answer = NULL WHERE Answer = 'book'",
        "\"School\" has no words"}});
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.Name());
    Grow("8", size.questions, size.answers);
    Sql(size.spoil);
    Launch("letter-tiles");
    // Before the first round, so that no child plays it in vain.
    if (Refused(size, size.answers ? "up to 12" : "up to 30")) continue;
    Tap("PlayBtn");
    Tap("OkBtn");
    SolveFirstRound();
    Tap("OkBtn");
    int played = 0;
    for (int question = 0; question < size.questions; ++question) {
      for (int answer = 0; answer < (question == 0 ? std::max(size.answers, 1) : 1); ++answer) {
        if (played++ % 10 == 3)
          CheckReadableScreen(fmt::format("{}-questions-word-{}", size.questions, played));
        Solve({words[question % 5]});
      }
    }
    WaitFor("AchievedTxt");
    EXPECT_EQ(Text("TotalTxt"), std::to_string(5 + played));
    EXPECT_EQ(Text("AchievedTxt"), std::to_string(5 + played));
    CheckReadableScreen(fmt::format("{}-questions-results", size.questions));
  }
}

TEST_F(LetterTiles, TheContentCardComesBeforeTheFirstRoundWhenTheSecondHasNothingToPlay) {
  Sql("DELETE FROM ExerciseAnswers");
  for (const char* id : {"8", "seven"}) {
    Launch("letter-tiles", id);
    EXPECT_FALSE(CanPress("PlayBtn"));
    EXPECT_EQ(Logged("The exercise cannot be opened"), 1);
    Tap("LeaveBtn");
    EXPECT_TRUE(driver->Quit());
  }
}

// Every word as long as the tiles allow, each with a clue as long as a teacher writes one.
TEST_F(LetterTiles, ShowsLongWordsAndCluesWhole) {
  std::vector<std::string> words;
  for (const auto& word : kLongWords) {
    const auto letters = engine::SplitLetters(engine::ToUpper(word));
    if (letters.size() <= 12 && std::ranges::count(letters, " ") == 0)
      words.push_back(engine::ToUpper(word));
  }
  for (const char* wide : {"WORKMANSHIP", "WOMANHOOD", "MUMMY"}) words.emplace_back(wide);
  std::vector<std::string> clues = kLongAnswers;
  clues.insert(clues.end(), kLongNames.begin(), kLongNames.end());
  // Of wide letters, as long as a clue may be.
  clues.insert(clues.end(), kWideAnswers.begin(), kWideAnswers.end());
  clues.emplace_back("Warm woollen mittens for Mummy and women");
  Statements sql{{"DELETE FROM ExerciseAnswers WHERE ExerciseQuestionId BETWEEN 801 AND 899", {}}};
  for (size_t i = 0; i < words.size(); ++i) {
    sql.push_back(
        {"INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, MatchingAnswer) VALUES (801, ?, "
         "?)",
         {words[i], clues[i % clues.size()]}});
  }
  Sql(sql);
  Begin();
  SolveFirstRound();
  Tap("OkBtn");
  for (size_t i = 0; i < words.size(); ++i) {
    Wait(4);
    Place(words[i]);
    CheckReadableScreen(fmt::format("long-{}", i));
    Tap("SubmitBtn");
    Wait(2.1f);
  }
  WaitFor("AchievedTxt");
  EXPECT_EQ(Text("AchievedTxt"), std::to_string(5 + words.size()));
}

// The letters of a word that reads from right to left go into the slots from the right.
TEST_F(LetterTiles, SpellsAWordInItsOwnDirection) {
  Sql("UPDATE ExerciseAnswers SET Answer = 'کتاب', MatchingAnswer = 'آپ اسے پڑھتے ہیں۔'"
      " WHERE Answer = 'book';"
      "UPDATE ExerciseAnswers SET Answer = 'قلم' WHERE Answer = 'moon'");
  Begin();
  SolveFirstRound();
  Tap("OkBtn");
  Wait(4);
  ExpectSparesOfTheWordsScript("RAIN");
  Solve({"RAIN"});
  Wait(4);
  ExpectSparesOfTheWordsScript("کتاب");
  Place("کتاب");
  EXPECT_EQ(Spelt(), "باتک");
  CheckReadableScreen("right-to-left");
  Tap("SubmitBtn");
  EXPECT_EQ(Heard("right"), 7);
  Wait(6);
  // Spelt left to right, and revealed from the right.
  ExpectSparesOfTheWordsScript("قلم");
  Place("ملق");
  UseUpTries();
  Wait(3);
  EXPECT_EQ(Spelt(), "ملق");
  CheckReadableScreen("right-to-left-revealed");
  Wait(3);
  Solve({"ZEBRA", "HONEY"});
  WaitFor("AchievedTxt");
  EXPECT_EQ(Text("AchievedTxt"), "9");
}

}  // namespace
}  // namespace testing
