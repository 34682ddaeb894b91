#include "tools/testing/playthrough.h"

namespace testing {
namespace {

struct CarrotGrid : Playthrough {
  void Pick(const std::vector<std::string>& words) {
    WaitUntil([&] { return CanPress("Tile"); });
    for (const std::string& word : words) Tap(WithText(word));
  }
  void Begin() {
    Tap("PlayBtn");
    Wait(1.5f);  // For the instructions to stop spinning.
    Tap("StartBtn");
  }
  size_t Carrots() { return All("Carrots/Carrot").size(); }
};

// Tiles stand a few pixels apart: the one beside is a tile of its own, however soon it is tapped.
TEST_F(CarrotGrid, NeighbouringTilesTappedQuicklyEachCount) {
  Launch("carrot-grid");
  Begin();
  Pick({"mat"});
  const size_t carrots = Carrots();
  const Seen bat = WithText("bat");
  Wait(0.25f);
  TapAt(bat.box.Center());
  Wait(1);
  EXPECT_EQ(Carrots(), carrots - 1) << "bat was lost";
}

// Two tiles that read the same, one marked right and one wrong, are both right tiles, each with its
// carrot; capitals read as capitals.
TEST_F(CarrotGrid, TilesThatReadTheSameAreBothRight) {
  Sql(WrittenExercise(SampleId("carrot-grid"),
                      {{"Which ones are hats?", {"hat", "dog", "hat", "Hat", "cap"}}}));
  Launch("carrot-grid");
  Begin();
  WaitUntil([&] { return CanPress("Tile"); });
  EXPECT_EQ(Carrots(), 2u);
  EXPECT_EQ(Logged("has answers marked right and wrong that read the same, \"hat\""), 1);
  Tap(WithText("Hat"));
  Wait(1.1f);
  EXPECT_EQ(Heard("wrong"), 1) << "Hat is not hat";
  for (const Seen& hat : All("TileTxt")) {
    if (hat.text == "hat") Tap(hat);
  }
  Wait(1);
  CheckScreen("lookalikes");
  EXPECT_EQ(Heard("wrong"), 1);
  EXPECT_EQ(Carrots(), 0u);
  WaitFor("Background/Review", 6);
}

// A cover lies over the menu while it comes in, for 3 s; the host button stays within reach.
TEST_F(CarrotGrid, TheMenuTakesATapOnceItHasComeIn) {
  Launch("carrot-grid");
  Wait(2.5f);
  EXPECT_TRUE(CanPress("HostBtn"));
  EXPECT_FALSE(CanPress("PlayBtn"));
  TapAt(One("PlayBtn").box.Center());
  Wait(1);
  EXPECT_FALSE(Sees("StartBtn")) << "play began under the cover";
  Tap("PlayBtn");
  WaitFor("StartBtn", 2);
}

TEST_F(CarrotGrid, PlaysFromMenuToReviewAndAgain) {
  Launch("carrot-grid");
  Wait(4);
  CheckScreen("menu");
  Tap("SettingsBtn");
  Tap("SoundBtn");
  Wait(1);
  CheckScreen("settings");
  EXPECT_EQ(One("SoundBtn").sprite, "Off");
  Tap("SoundBtn");
  Tap("CloseBtn");
  Tap("PlayBtn");
  Wait(1.5f);
  CheckScreen("instructions");
  Tap("StartBtn");

  // A tile tapped again once it is chosen is not chosen twice.
  for (const char* word : {"dog", "hat"}) {
    Pick({word});
    TapAt(WithText(word).box.Center());
  }
  Wait(1);
  CheckScreen("play");
  EXPECT_EQ(Carrots(), 2u);
  EXPECT_EQ(Heard("wrong"), 1);
  // The tiles for which the question has no answer keep the template's blank face, and a tap on
  // one does nothing.
  const auto tiles = All("Tile");
  EXPECT_EQ(tiles.size(), 16u);
  std::vector<Seen> spare;
  std::ranges::copy_if(tiles, std::back_inserter(spare), [](const Seen& tile) {
    return tile.object->Child<engine::Label>("TileTxt")->text.empty();
  });
  ASSERT_EQ(spare.size(), 8u);
  const engine::Color cream = spare[0].object->Get<engine::Image>()->color;
  Tap(spare[0]);
  Wait(1);
  EXPECT_EQ(spare[0].object->Get<engine::Image>()->color, cream);
  EXPECT_EQ(Carrots(), 2u);
  EXPECT_EQ(Heard("wrong"), 1);
  EXPECT_EQ(Heard("right"), 1);
  Pick({"mat", "bat"});
  Wait(1);
  CheckScreen("celebration");
  EXPECT_EQ(Carrots(), 0u);

  for (const auto& right :
       std::vector<std::vector<std::string>>{{"carrot", "onion", "potato", "spinach"},
                                             {"run", "jump", "swim", "read"},
                                             {"cold"},
                                             {"2", "4", "8", "10", "16", "20"}}) {
    Wait(4);
    CheckScreen("results");
    EXPECT_FALSE(Sees("Background/Review"));
    const Vec2 next = One("NextQuestion").box.Center();
    for (int taps = 0; taps < 3; ++taps) TapAt(next);
    Wait(1.5f);
    CheckScreen("sixteen");
    EXPECT_EQ(Carrots(), right.size());
    Pick(right);
  }
  Wait(4);
  EXPECT_FALSE(Sees("NextQuestion"));
  Tap("Background/Review");
  Wait(0.5f);
  EXPECT_FALSE(Sees("LeftArrow") || CanPress("Tile"));
  EXPECT_EQ(WithText("dog").object->Parent()->Child<engine::Image>("Sign")->sprite->name, "wrong");
  for (int step = 0; step < 4; ++step) Tap("RightArrow");
  EXPECT_FALSE(Sees("RightArrow"));
  Tap("LeftArrow");
  CheckScreen("review");
  EXPECT_EQ(Text("Review/QuestionTxt"), "Which word is the opposite of hot?");

  Tap("HomeBtn");
  Begin();
  Pick({"hat"});
  EXPECT_EQ(Carrots(), 2u);
}

TEST_F(CarrotGrid, SkipsWhatCannotBePlayedAndReviewsOneGridWithoutArrows) {
  Sql("UPDATE ExerciseAnswers SET CorrectAnswer = 0 WHERE ExerciseQuestionId BETWEEN 1101 AND 1103;"
      "DELETE FROM ExerciseQuestions WHERE Id = 1105");
  Launch("carrot-grid");
  Begin();
  EXPECT_EQ(Logged("no right answer"), 3);
  Pick({"cold"});
  Wait(4);
  Tap("Background/Review");
  Wait(0.5f);
  EXPECT_TRUE(Sees("Review/QuestionTxt"));
  EXPECT_FALSE(Sees("LeftArrow") || Sees("RightArrow"));
}

// Long words and answers read whole on the tiles, in play and in the review.
TEST_F(CarrotGrid, LongWordsAndAnswersReadWholeOnTheTiles) {
  std::vector<std::string> answers = kLongWords;
  answers.insert(answers.end(), kLongAnswers.begin(), kLongAnswers.end());
  std::vector<std::string> wide = kWideWords;
  wide.insert(wide.end(), kWideAnswers.begin(), kWideAnswers.end());
  wide.insert(wide.end(), {"recommendations", "misunderstandings", "a big red ball"});
  const std::string tooLong = "antidisestablishmentarianism";
  std::vector<std::string> tooLongOrInCapitals{"a big red ball", tooLong};
  tooLongOrInCapitals.insert(tooLongOrInCapitals.end(), kWideCapitals.begin(), kWideCapitals.end());
  Sql(WrittenExercise(SampleId("carrot-grid"),
                      {{"Which of these is the longest word that you know?", answers},
                       {"Which of these is the widest?", wide},
                       {"Which of these is too long?", tooLongOrInCapitals}}));
  Launch("carrot-grid");
  Begin();
  Wait(1);
  CheckReadableScreen("long");
  Pick({answers[1], answers.back(), answers[0]});
  Wait(4);
  Tap("NextQuestion");
  Wait(1);
  // One size serves every tile of a grid.
  CheckReadableScreen("wide");
  std::set<float> sizes;
  for (const Seen& tile : All("TileTxt")) {
    if (!tile.text->empty()) sizes.insert(std::round(tile.textHeight * 2) / 2);
  }
  EXPECT_EQ(sizes.size(), 1);
  Pick({wide[0]});
  Wait(4);
  Tap("NextQuestion");
  Wait(1);
  // Past the limits a word shrinks to the smallest size and ends in an ellipsis, but is never
  // split; the widest in capitals read whole.
  for (const Seen& tile : All("TileTxt")) {
    if (tile.text->empty()) continue;  // A spare tile.
    EXPECT_EQ(tile.clipped, tile.text == tooLong) << *tile.text;
    EXPECT_FALSE(tile.broken) << *tile.text;
    EXPECT_GE(tile.textHeight, 21.5f) << *tile.text;
  }
  Pick({"a big red ball"});
  Wait(4);
  Tap("Background/Review");
  Wait(0.5f);
  CheckReadableScreen("long-review");
  Tap("RightArrow");
  Wait(0.5f);
  CheckReadableScreen("wide-review");
  EXPECT_TRUE(SeesText(wide.back()));
}

// Every grid of the largest exercise can be played and reviewed; a larger one gets the card.
TEST_F(CarrotGrid, PlaysEveryGridOfAnExerciseThatFitsAndRefusesALargerOne) {
  auto sizes = SizesAbout(30, 16);
  sizes.push_back(kWordlessAnswer);
  sizes.push_back(
      WordlessQuestion(SampleId("carrot-grid"), 2, 1, false, "Question 2 has no words"));
  for (const ExerciseSize& size : sizes) {
    SCOPED_TRACE(size.Name());
    Sql(SizedExercise(SampleId("carrot-grid"), size));
    const auto& [questions, answersOfFirst, plays, spoil, because] = size;
    Launch("carrot-grid");
    Tap("PlayBtn");
    Wait(1.5f);
    if (Refused(size, answersOfFirst > 16 ? "up to 16" : "up to 30")) continue;
    Tap("StartBtn");
    std::vector<std::string> tiles;
    for (int answer = answersOfFirst; answer >= 1; --answer)
      tiles.push_back(fmt::format("a{}", answer));
    Pick(tiles);
    if (answersOfFirst == 16) CheckScreen("sixteen-long");
    for (int question = 2; question <= questions; ++question) {
      Wait(4);
      Tap("NextQuestion");
      Pick({"yes"});
    }
    Wait(4);
    Tap("Background/Review");
    Wait(0.5f);
    for (int question = 2; question <= questions; ++question) Tap("RightArrow");
    EXPECT_EQ(Text("Review/QuestionTxt"),
              fmt::format("Question {}: {}", questions, questions == 1 ? "a1" : "yes"));
  }
}

}  // namespace
}  // namespace testing
