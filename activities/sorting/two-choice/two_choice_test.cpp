#include <set>

#include "tools/testing/playthrough.h"

namespace testing {
namespace {

struct TwoChoice : Playthrough {
  void Begin() {
    Launch("two-choice");
    Tap("PlayBtn");
    Wait(1.1f);
  }
  void Answer(const std::string& text) {
    Tap(WithText(text));
    Wait(0.4f);
  }
  void Next() {
    Tap("NextBtn");
    Wait(1.1f);
  }
};

TEST_F(TwoChoice, PlaysFromMenuToReviewAndAgain) {
  Launch("two-choice");
  Wait(2.1f);
  CheckScreen("menu");
  Tap("PlayBtn");
  Wait(1.1f);
  CheckScreen("question");
  EXPECT_FALSE(Sees("NextBtn"));
  Answer("an");
  TapAt(WithText("a").box.Center());  // The other answer, after the question is decided.
  Wait(0.4f);
  CheckScreen("right");
  EXPECT_EQ(Text("RightExplanationTxt"), "Yes! We say \"an\" before a vowel sound.");
  EXPECT_FALSE(Sees("WrongExplanationTxt")) << "a question is answered once";

  Next();
  EXPECT_EQ(Text("Heading/Text"), "Choose the right answer");
  EXPECT_FALSE(Sees("NextBtn"));
  Tap("BackBtn");
  EXPECT_EQ(Text("Heading/Text"), "Choose the missing word") << "the heading is the question's own";
  Tap("BackBtn");
  EXPECT_EQ(One("LeftSideAnswer").sprite, "answer-right");
  Next();
  for (const char* answer : {"a hen", "کتاب"}) {
    Answer(answer);
    Next();
  }
  Answer("the one in the cupboard");
  CheckScreen("wrong");
  EXPECT_EQ(One("RightSideAnswer").sprite, "answer-wrong");
  EXPECT_EQ(Heard("right"), 3);
  EXPECT_EQ(Heard("wrong"), 1);

  Next();
  Tap("BackBtn");
  CheckScreen("review");
  EXPECT_EQ(Text("Heading/Text"), "REVIEW");
  EXPECT_TRUE(SeesText("Sara is eating ___ apple."));
  EXPECT_FALSE(Sees("PlayAgainBtn"));
  for (int swipe = 0; swipe < 4; ++swipe) Drag({640, 600}, {640, 200});
  Wait(1);
  CheckScreen("review-end");
  Tap("PlayAgainBtn");
  Wait(1.1f);
  EXPECT_EQ(Text("Heading/Text"), "Choose the missing word");
  EXPECT_FALSE(Sees("NextBtn") || Sees("BackBtn") || Sees("RightExplanationTxt"));

  for (int question = 0; question < 4; ++question) {
    Tap("LeftSideAnswer");
    Next();
  }
  EXPECT_TRUE(SeesText("Sara is eating ___ apple.")) << "the review opens at its top again";
}

// Two answers that read the same, one marked right and one wrong, are both right, with the right
// answer's explanation; capitals read as capitals.
TEST_F(TwoChoice, AnswersThatReadTheSameAreBothRight) {
  const std::vector<std::pair<Written, bool>> questions{
      {{"Which one is a hat?", {"hat", "hat"}}, true},
      {{"Where do we drink tea?", {"caf\u00e9", " cafe\u0301"}}, true},
      {{"Which one is a name?", {"Hat", "hat"}}, false}};
  std::vector<Written> written;
  for (const auto& [question, right] : questions) written.push_back(question);
  Sql(WrittenExercise(SampleId("two-choice"), written));
  Sql("UPDATE ExerciseAnswers SET Explanation = iif(CorrectAnswer, 'Well seen.', 'Look again.')");
  Begin();
  EXPECT_EQ(Logged("has answers marked right and wrong that read the same"), 2);
  for (const auto& [question, right] : questions) {
    SCOPED_TRACE(question.question);
    Tap("RightSideAnswer");  // The second answer, marked wrong, wherever it stands.
    Wait(0.4f);
    CheckScreen(right ? "lookalike-right" : "lookalike-wrong");
    EXPECT_EQ(One("RightSideAnswer").sprite, right ? "answer-right" : "answer-wrong");
    EXPECT_EQ(Text(right ? "RightExplanationTxt" : "WrongExplanationTxt"),
              right ? "Well seen." : "Look again.");
    Next();
  }
  EXPECT_EQ(Heard("right"), 2);
  EXPECT_EQ(Heard("wrong"), 1);
}

// Play again reads the questions through the connections to the host's database made at start-up,
// so it plays them again though the file has since gone.
TEST_F(TwoChoice, PlayAgainReadsThroughTheRepositoriesOfTheStart) {
  Begin();
  for (int question = 0; question < 4; ++question) {
    Tap("LeftSideAnswer");
    Next();
  }
  for (int swipe = 0; swipe < 4; ++swipe) Drag({640, 600}, {640, 200});
  Wait(1);
  std::filesystem::remove(databaseFile);
  Tap("PlayAgainBtn");
  Wait(1.1f);
  EXPECT_FALSE(Sees("CannotOpen/Card"));
  EXPECT_EQ(Text("Heading/Text"), "Choose the missing word");
  Tap("LeftSideAnswer");
}

TEST_F(TwoChoice, SkipsAQuestionWithOneAnswerAndSwapsSidesByChance) {
  Sql("DELETE FROM ExerciseAnswers WHERE Answer = 'an'");
  std::set<bool> sides;
  for (seed = 1; seed <= 8; ++seed) {
    Begin();
    sides.insert(WithText("a hen").box.Center().x < 640);
  }
  EXPECT_EQ(Logged("Question Id 401 is skipped"), 1);
  EXPECT_EQ(sides.size(), 2u);
}

// Only a question's first two answers are read, so any number of them plays, and they must have
// words.
TEST_F(TwoChoice, PlaysEveryQuestionOfAnExerciseItCanShowAndRefusesALargerOne) {
  auto sizes = GrownSizesAbout(100, 12, true);
  sizes.insert(
      sizes.end(),
      {// Its answers are shown as words, and a picture is not shown.
       {4, 0, false,
        "UPDATE ExerciseAnswers SET Answer = NULL, ImagePath = '/pictures/egg.png' "
        "WHERE Answer = 'a hen'",
        "\"Which animal lays eggs?\""},
       // Only the first two answers are shown, so a third need have no words.
       {4, 0, true,
        "INSERT INTO ExerciseAnswers (ExerciseQuestionId, ImagePath) VALUES (402, '/x.png')"},
       // Nor is a question's picture.
       WordlessQuestion("4", 4, 0, false, "Question 2 has no words")});
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.Name());
    Grow("4", size.questions, size.answers);
    Sql(size.spoil);
    Launch("two-choice");
    if (Refused(size, "up to 100")) continue;
    Tap("PlayBtn");
    Wait(1.1f);
    for (int question = 0; question < size.questions; ++question) {
      ASSERT_NE(Text("Heading/Text"), "REVIEW") << "question " << question;
      if (question % 20 == 3)
        CheckReadableScreen(fmt::format("{}-questions-{}", size.questions, question));
      Tap("LeftSideAnswer");
      Wait(0.4f);
      Next();
    }
    EXPECT_EQ(Text("Heading/Text"), "REVIEW");
    CheckReadableScreen(fmt::format("{}-questions-review", size.questions));
  }
}

// A teacher's longest words and answers read whole on the buttons, in the explanation and in the
// review.
TEST_F(TwoChoice, ShowsLongWordsAndAnswersWhole) {
  // The tapped button's badge sits in its top right corner, a square of 58 of its 448.
  const auto ExpectBadgeClearOfTheWords = [&] {
    for (const std::string side : {"LeftSideAnswer", "RightSideAnswer"}) {
      const engine::Rect button = One(side).box, words = One(side + "Txt").box;
      const float badge = 58 * button.Size().x / 448;
      const engine::Rect corner{{button.max.x - badge, button.min.y},
                                {button.max.x, button.min.y + badge}};
      EXPECT_TRUE(corner.Intersect(words).Empty()) << side;
    }
  };
  std::vector<Written> questions;
  for (size_t i = 0; i + 1 < kLongWords.size(); i += 2)
    questions.push_back(
        {"Which word is " + kLongWords[i] + "?", {kLongWords[i], kLongWords[i + 1]}});
  for (size_t i = 0; i < kLongAnswers.size(); ++i)
    questions.push_back({"Which one is true?", {kLongAnswers[i], kLongAnswers[(i + 1) % 3]}});
  for (const auto& [words, answers] :
       {std::pair(kWideWords, kWideAnswers),
        std::pair(InCapitals(kWideWords), InCapitals(kWideAnswers))}) {
    questions.push_back({"Which is wider?", {words[0], words[1]}});
    for (size_t i = 0; i < answers.size(); ++i)
      questions.push_back({"Which one is warm?", {answers[i], answers[(i + 1) % answers.size()]}});
  }
  Sql(WrittenExercise("4", questions));
  Sql("UPDATE ExerciseAnswers SET Explanation = 'Photosynthesis: hippopotamus, thunderstorm.'");
  Begin();
  for (size_t q = 0; q < questions.size(); ++q) {
    EXPECT_FALSE(Sees("Heading")) << "a question with no instruction shows an empty banner";
    CheckReadableScreen(fmt::format("long-{}", q));
    Answer(questions[q].answers[q % 2]);
    CheckReadableScreen(fmt::format("long-{}-answered", q));
    ExpectBadgeClearOfTheWords();
    Next();
  }
  ASSERT_EQ(Text("Heading/Text"), "REVIEW");
  for (int swipe = 0; !Sees("PlayAgainBtn"); ++swipe) {
    ASSERT_LT(swipe, 20) << "the end of the review cannot be reached";
    CheckReadableScreen(fmt::format("long-review-{}", swipe));
    Drag({640, 600}, {640, 300});
    Wait(1);
  }
}

TEST_F(TwoChoice, SwitchesSlideInEachTime) {
  Launch("two-choice");
  for (const char* after : {"Off", "On"}) {
    Tap("SettingsBtn");
    Wait(1.1f);
    CheckScreen("settings");
    Tap("MusicBtn");
    EXPECT_EQ(One("MusicBtn").sprite, after);
    Tap("CloseBtn");
  }
}

}  // namespace
}  // namespace testing
