/*
 * Checks the letter grid by itself over many seeded draws, then plays the whole activity as a
 * child would. The playthroughs change the exercise with Sql where they need to, launch, pick a
 * level and close the instructions; after that they find a word on the visible tiles and swipe it.
 * Text, tile colours, sounds and log lines show the outcome. The waits are fitted to the activity:
 * a page gives way 2 s after its swipe is painted, or 3 s after a time out.
 */
#include "activities/words/word-search/word_grid.h"
#include "engine/text/unicode.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using activities::words::WordDirection;
using activities::words::WordGrid;

TEST(WordSearchGrid, TheAnswerStandsWholeAndShortOfTheFarEdge) {
  std::set<std::pair<WordDirection, std::string>> starts;
  engine::Random random(1);
  for (int i = 0; i < 1000; ++i) {
    // The answer comes in small letters with a separate accent, the option in capitals: they have
    // to meet as the same four letters.
    const WordGrid grid(random, {"banana", "CAFÉ", "orange", "melon"}, "cafe\u0301");
    std::string word;
    for (const auto& tile : grid.answerTiles) word += grid.letters.at(tile);
    ASSERT_EQ(word, "CAFÉ");
    ASSERT_EQ(grid.letters.size(), 49u);
    // A true comparison indexes 1, the column digit, and a false one 0, the row digit. The last
    // letter must stay below 6, the far edge.
    ASSERT_LT(grid.answerTiles.back()[grid.wordDirection == WordDirection::Horizontal], '6');
    starts.emplace(grid.wordDirection, grid.answerTiles.front());
  }
  // Four letters ending at 5 or before can start at 0, 1 or 2, in 7 rows or 7 columns: 2 × 3 × 7 =
  // 42 starts, and the 1000 draws must meet them all.
  EXPECT_EQ(starts.size(), 2u * 3 * 7);
  EXPECT_THAT(WordGrid(random, {}, "giraffe").answerTiles, IsEmpty());
}

// Among letters of its own script, Sindhi's only where the exercise has some. A word that reads
// from right to left starts at the right of its row, short of the near edge.
TEST(WordSearchGrid, AnUrduAnswerRunsFromTheRightAmongUrduLetters) {
  const std::string sindhiOnly = "ٻڀٺٽٿڃڄڇڊڌڍڏڙڦڪڳڱڻ";
  for (const bool sindhi : {false, true}) {
    // The second round differs by one Sindhi word in the exercise, and that alone must bring
    // letters of sindhiOnly into the grids.
    const activities::words::SpareLetters spare(sindhi ? std::vector<std::string>{"کتاب", "ٻلي"}
                                                       : std::vector<std::string>{"کتاب"});
    std::set<std::string> seen, starts;
    engine::Random random(1);
    for (int i = 0; i < 300; ++i) {
      const WordGrid grid(random, {"سیب", "قلم"}, "کتاب", spare);
      std::string word;
      for (const auto& tile : grid.answerTiles) word += grid.letters.at(tile);
      ASSERT_EQ(word, "کتاب");
      for (const auto& [tile, letter] : grid.letters) {
        ASSERT_TRUE(engine::ArabicScript(letter)) << letter;
        seen.insert(letter);
      }
      if (grid.wordDirection != WordDirection::Horizontal) continue;
      for (size_t k = 1; k < grid.answerTiles.size(); ++k)
        ASSERT_EQ(grid.answerTiles[k][1], grid.answerTiles[k - 1][1] - 1) << "one to the left";
      // The last letter keeps off column 0, so four letters start in column 4, 5 or 6; with 7 rows
      // that makes the 21 starts.
      ASSERT_GT(grid.answerTiles.back()[1], '0');
      starts.insert(grid.answerTiles.front());
    }
    EXPECT_EQ(starts.size(), 3u * 7);
    EXPECT_EQ(std::ranges::any_of(seen,
                                  [&](const std::string& letter) {
                                    return sindhiOnly.find(letter) != std::string::npos;
                                  }),
              sindhi);
  }
}

struct WordSearch : Playthrough {
  void Begin(const std::string& level) {
    Launch("word-search");
    Tap("PlayBtn");
    Tap(level + "Btn");
    Wait(1);
  }
  void CloseInstructions() {
    // Repeated presses must count as one, and the wait outlasts the 0.9 s the popup takes to
    // close.
    Hammer(One("OkBtn"), 2);
    Wait(1);
  }

  /// The centres of the tiles that spell `word`, from its first letter: along a row from either
  /// side, or down a column.
  std::vector<Vec2> Find(const std::string& word) {
    // Takes the tiles row by row, so that index 12 is row 1, column 5. Within a row the steps stop
    // where at / 7 changes: from 12, a step right reaches 13, and 14 already belongs to the next
    // row. The first match may be a chance one, which the activity accepts too.
    const auto tiles = All("CharTxt");
    for (int start = 0; start < 49; ++start) {
      for (const int stride : {1, -1, 7}) {
        std::string letters;
        std::vector<Vec2> points;
        for (int at = start; at >= 0 && at < 49 && (stride == 7 || at / 7 == start / 7);
             at += stride) {
          points.push_back(tiles.at(at).box.Center());
          if ((letters += *tiles[at].text) == word) return points;
        }
      }
    }
    throw engine::Error("{} is not in the grid", word);
  }
  /// In a single move.
  void Swipe(Vec2 from, Vec2 to) {
    driver->Down(from);
    driver->Move(to);
    driver->Up();
  }
  // Backwards covers the same tiles from the last letter, which is a wrong answer unless the word
  // reads alike both ways.
  void Answer(const std::string& word, bool backwards = false) {
    auto points = Find(word);
    if (backwards) std::ranges::reverse(points);
    Swipe(points.front(), points.back());
  }
  /// The letters of the tiles in the right answer's colour.
  std::string Green() {
    std::string letters;
    for (const Seen& seen : All("CharTxt")) {
      // White has as much green as red, so untouched tiles are left out. The letters come in the
      // order of the tiles, not of the swipe.
      const auto color = seen.object->Parent()->Get<engine::Image>()->color;
      if (color.g > color.r) letters += *seen.text;
    }
    return letters;
  }
};

TEST_F(WordSearch, PlaysFromMenuToReviewAndAgain) {
  Launch("word-search");
  Wait(3);
  CheckScreen("menu");
  Tap("SettingsBtn");
  Wait(1.5f);
  CheckScreen("settings");
  Tap("CloseBtn");
  Tap("PlayBtn");
  // A cover lies over the levels while their letters ripple in, for 2.4 s.
  Wait(1.5f);
  // After 1.5 s the cover has 0.9 s to go, so the tap by position must reach no level.
  EXPECT_FALSE(CanPress("EasyBtn"));
  TapAt(One("EasyBtn").box.Center());
  Wait(1.5f);
  CheckScreen("levels");
  EXPECT_TRUE(Sees("EasyBtn")) << "a level was chosen under the cover";
  Tap("EasyBtn");
  Wait(1);
  CheckScreen("instructions");
  CloseInstructions();
  Tap("HintBtn");
  Wait(20);
  CheckScreen("hint");
  Tap("OkBtn");
  Wait(1);
  EXPECT_FALSE(Sees("Clock"));

  TapAt(Find("COW").front());
  EXPECT_NO_THROW(WaitUntil([&] { return CanPress("00"); }, 0.5f)) << "one tile is no answer";
  Answer("COW", true);
  EXPECT_FALSE(CanPress("00"));
  // Three tiles take 0.6 s to paint and 0.3 s to be revealed, and the page changes at 2.6 s: 2 s
  // falls between, and the next wait goes past it.
  Wait(2);
  EXPECT_EQ(Green(), "COW");
  Wait(1);
  for (const char* word : {"YELLOW", "COLD", "MICE", "SEVEN", "NEST"}) {
    // "YELLOW" takes longest: 6 × 0.2 s and 2 s more, within the wait of 4.
    Answer(word);
    Wait(4);
  }
  Wait(2);
  CheckScreen("score");
  EXPECT_EQ(Text("ScoreTxt"), "5/6");
  EXPECT_TRUE(SeesText("YOU DID GREAT!"));

  ASSERT_THAT(driver->Sounding(), Contains("win"));
  ASSERT_TRUE(CanPress("ReviewBtn"));
  TapAt(One("ReviewBtn").box.Center());
  EXPECT_THAT(driver->Sounding(), Contains("win")) << "the fanfare plays on to its end";
  CheckScreen("review");
  EXPECT_TRUE(SeesText("1 . "));
  EXPECT_FALSE(Sees("HintBtn"));
  for (int drags = 0; drags < 8; ++drags) Drag({900, 650}, {900, 130});
  Wait(2);
  EXPECT_TRUE(SeesText("6 . "));
  EXPECT_EQ(Green(), "NEST");

  Tap("HomeBtn");
  Tap("PlayBtn");
  Tap("MediumBtn");
  Wait(1);
  CloseInstructions();
  // Less than a second of the 15 has run, and the fraction is cut off.
  EXPECT_EQ(Text("ClockTxt"), "14");
  EXPECT_EQ(Green(), "");
}

TEST_F(WordSearch, ATimeOutDecidesOnceEvenUnderAFinger) {
  Begin("Hard");
  // The clock must stand still behind the instructions: even after this wait it has barely begun
  // on its 10 seconds.
  Wait(30);
  CloseInstructions();
  EXPECT_EQ(Text("ClockTxt"), "9");
  const auto cow = Find("COW");
  driver->Down(cow.front());
  driver->Move(cow.back());
  Wait(3);
  CheckScreen("play");
  // Time ran out about 2 s before this wait ends: the answer is revealed 1 s after the time out,
  // and the next question follows at 3 s.
  Wait(9);
  EXPECT_EQ(Green(), "COW");
  Wait(1.5f);
  ASSERT_TRUE(SeesText("2 . "));
  // The finger has been down since the last question; lifting it must not answer this one.
  driver->Move(cow.front());
  driver->Up();
  EXPECT_TRUE(CanPress("00"));

  // Five questions are left at 10 s and 3 s each, 65 s in all.
  WaitFor("ScoreTxt", 70);
  Wait(0.3f);
  EXPECT_EQ(Text("ScoreTxt"), "0/6");
  EXPECT_TRUE(SeesText("TRY AGAIN!"));
  Wait(20);
  EXPECT_EQ(Heard("win"), 1);
}

TEST_F(WordSearch, ASwipeTakesEightTilesAtMostAndEndsAnywhere) {
  Begin("Easy");
  CloseInstructions();
  const int pops = Heard("pop");
  driver->Move(One("00").box.Center());
  driver->Move(One("66").box.Center());
  EXPECT_EQ(Heard("pop"), pops) << "a mouse with no button down selects nothing";
  driver->Down(One("00").box.Center());
  driver->Move(One("06").box.Center());
  driver->Move({One("66").box.Center().x, 719});
  driver->Up();
  // Row 0 gives 7 tiles and column 6 the eighth; the rest of the way down adds none. Eight letters
  // are then judged like any long enough swipe, so the question closes.
  EXPECT_EQ(Heard("pop") - pops, 8);
  EXPECT_FALSE(CanPress("00"));
}

// Only a question's first four answers are read, so any number of them plays.
TEST_F(WordSearch, PlaysEveryQuestionOfAnExerciseItCanShowAndRefusesALargerOne) {
  const char* words[] = {"COW", "YELLOW", "COLD", "MICE", "SEVEN", "NEST"};
  auto sizes = GrownSizesAbout(30, 12, true);
  sizes.insert(
      sizes.end(),
      {// A right answer that the grid cannot hold could never be found; a wrong one only goes
       // unhidden.
       {1, 0, false, "UPDATE ExerciseAnswers SET Answer = 'giraffe' WHERE Answer = 'cow'",
        "\"giraffe\" to the question \"Which animal says moo?\" has more than 6 letters"},
       {1, 0, true, "UPDATE ExerciseAnswers SET Answer = 'elephant' WHERE Answer = 'hen'"},
       {1, 0, false,
        "UPDATE ExerciseAnswers SET Answer = NULL, ImagePath = '/a.png' WHERE Answer = 'hen'",
        "\"Which animal says moo?\" has no words"},
       WordlessQuestion("6", 2, 0, false, "Question 2 has no words")});
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.Name());
    Grow("6", size.questions, size.answers);
    Sql(size.spoil);
    Launch("word-search");
    if (Refused(size, "up to 30")) continue;
    Tap("PlayBtn");
    Tap("EasyBtn");
    Wait(1);
    CloseInstructions();
    for (int question = 0; question < size.questions; ++question) {
      ASSERT_TRUE(SeesText(fmt::format("{} . ", question + 1)));
      if (question % 10 == 3)
        CheckReadableScreen(fmt::format("{}-questions-{}", size.questions, question));
      // The six words come round again: the seventh question is answered with "COW".
      Answer(words[question % 6]);
      Wait(4);
    }
    WaitFor("ScoreTxt");
    Wait(1);
    EXPECT_EQ(Text("ScoreTxt"), fmt::format("{0}/{0}", size.questions));
    CheckReadableScreen(fmt::format("{}-questions-score", size.questions));
    Tap("ReviewBtn");
    for (int drags = 0; drags < size.questions * 3 / 2; ++drags) Drag({900, 650}, {900, 130});
    Wait(2);
    EXPECT_TRUE(SeesText(fmt::format("{} . ", size.questions))) << "the review reaches the last";
    CheckReadableScreen(fmt::format("{}-questions-review", size.questions));
  }
}

// The right answers are short enough to hide; the others, and the questions, are as long as a
// teacher writes them.
TEST_F(WordSearch, ShowsLongQuestionsAndOptionsWhole) {
  std::vector<std::string> texts = kLongWords;
  texts.insert(texts.end(), kLongAnswers.begin(), kLongAnswers.end());
  texts.insert(texts.end(), kWideWords.begin(), kWideWords.end());
  texts.insert(texts.end(), kWideAnswers.begin(), kWideAnswers.end());
  for (const auto& capitals : {InCapitals(kWideWords), InCapitals(kWideAnswers)})
    texts.insert(texts.end(), capitals.begin(), capitals.end());
  const char* rightOnes[] = {"sun", "tiger", "خوب"};
  std::vector<Written> questions;
  for (size_t i = 0; i < texts.size(); i += 3) {
    questions.push_back(
        {kLongAnswers[i / 3 % kLongAnswers.size()] + " Which one?", {rightOnes[i / 3 % 3]}});
    // Adds three texts as the wrong answers; the modulo borrows from the start when the last
    // question runs short: of 10 texts, it takes 9, 0 and 1.
    for (size_t k = 0; k < 3; ++k)
      questions.back().answers.push_back(texts[(i + k) % texts.size()]);
  }
  Sql(WrittenExercise("6", questions));
  Begin("Easy");
  CloseInstructions();
  for (size_t question = 0; question < questions.size(); ++question) {
    CheckReadableScreen(fmt::format("long-{}", question));
    Answer(engine::ToUpper(questions[question].answers[0]));
    Wait(4);
  }
  WaitFor("ScoreTxt");
  EXPECT_EQ(Text("ScoreTxt"), fmt::format("{0}/{0}", questions.size()));
  Tap("ReviewBtn");
  CheckReadableScreen("long-review");
}

// An Urdu answer is hidden among Urdu letters, and found by a swipe from its first letter, which
// on a row is its rightmost.
TEST_F(WordSearch, FindsAnUrduAnswerFromItsFirstLetter) {
  const std::vector<Written> questions{{"کون سا پھل ہے؟", {"سیب", "کتا", "گھر", "قلم"}},
                                       {"پڑھنے کی چیز؟", {"کتاب", "سیب", "دودھ", "چاند"}},
                                       {"ڇا آهي؟", {"ٻلي", "ڪتو", "گهر", "پاڻي"}},
                                       {"لکھنے کی چیز؟", {"قلم", "کتا", "گھر", "سیب"}},
                                       {"آسمان میں؟", {"چاند", "سیب", "قلم", "کتاب"}},
                                       {"پینے کی چیز؟", {"دودھ", "چاند", "قلم", "گھر"}}};
  Sql(WrittenExercise("6", questions));
  Begin("Easy");
  CloseInstructions();
  int alongRows = 0;
  for (size_t question = 0; question < questions.size(); ++question) {
    if (question == 0) CheckReadableScreen("urdu");
    for (const Seen& tile : All("CharTxt"))
      EXPECT_TRUE(engine::ArabicScript(*tile.text)) << *tile.text;
    const std::string& answer = questions[question].answers[0];
    const auto points = Find(answer);
    if (points.front().y == points.back().y) {
      ++alongRows;
      EXPECT_GT(points.front().x, points.back().x) << answer << " begins at the right";
    }
    // The second question is swiped from its last letter and must count as wrong.
    Answer(answer, question == 1);
    Wait(4);
  }
  // Without one answer along a row, the check of its direction would have tested nothing.
  EXPECT_GT(alongRows, 0);
  WaitFor("ScoreTxt");
  EXPECT_EQ(Text("ScoreTxt"), "5/6") << "all but the one swiped from its last letter";
}

TEST_F(WordSearch, PlaysWhatItCanOfAnOddExercise) {
  Sql("DELETE FROM ExerciseAnswers WHERE ExerciseQuestionId BETWEEN 601 AND 606;"
      "INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer) VALUES"
      " (601, 'a', 0), (601, 'b', 0), (601, 'c', 0), (601, 'd', 0), (601, 'fifth', 1),"
      " (602, 'café', 1), (602, 'elephant', 0), (603, 'I', 1)");
  Begin("Easy");
  CloseInstructions();
  // Question 601 has its right answer fifth, past the four that are read, and 604 to 606 are left
  // with no answers: four skipped, two played.
  EXPECT_EQ(Logged("is skipped"), 4);
  EXPECT_EQ(Logged("Invalid word!"), 1);
  // Question 602 has two answers, so its fourth option stays blank.
  EXPECT_EQ(Text("Option3"), "");
  Answer("CAFÉ");
  Wait(4);
  // One tile is the whole answer, so a touch is enough here, unlike the single tile of "COW".
  TapAt(Find("I").front());
  WaitFor("ScoreTxt");
  EXPECT_EQ(Text("ScoreTxt"), "2/2");
}

}  // namespace
}  // namespace testing
