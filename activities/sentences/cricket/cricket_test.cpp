#include "tools/testing/playthrough.h"

namespace testing {
namespace {

struct Cricket : Playthrough {
  void Begin(const std::string& level) {
    Launch("cricket");
    Tap("PlayBtn");
    Tap(level + "Btn");
    Start();
  }

  void Start() {
    Tap("StartBtn");
    Wait(1.7f);
  }

  void Pick(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
      const auto& links = One("Sentence").object->Get<engine::RichLabel>()->Links();
      PickLink(std::ranges::find(links, word, &engine::Link::text) - links.begin());
    }
  }

  /// Taps the word of that link, which counts the sentence's words from 0.
  void PickLink(int index) {
    const auto label = One("Sentence").object->Get<engine::RichLabel>();
    const Vec2 at = label->object->ToWorld()(label->LinkBoxes(index).at(0).Center());
    const Vec2 point{at.x, engine::kScreenHeight - at.y};
    WaitToReach(point);  // A word tapped twice in a row, once its first tap is done.
    TapAt(point);
  }

  /// Whether those words make a six.
  bool Bat(const std::vector<std::string>& words) {
    Pick(words);
    Tap("NextBtn");
    Wait(2.5f);
    const bool six = Sees("Six");
    EXPECT_EQ(One("Wicket").sprite, six ? "wicket" : "broken-wicket");
    CheckScreen(six ? "six" : "out");
    judged = Text("Sentence");
    Wait(4.2f);
    return six;
  }

  std::string judged;
};

// Long words read whole in the sentence, and an Urdu sentence reads from the right.
TEST_F(Cricket, LongWordsReadWholeAndEachSentenceInItsOwnDirection) {
  const std::vector<std::pair<std::string, bool>> sentences{
      {"The hippopotamus and the grasshopper watched a thunderstorm over photosynthesis, "
       "strawberries and Christopher's pomegranate.",
       false},
      {"ہم ہر روز صبح سویرے اٹھ کر اپنے اسکول پیدل جاتے ہیں", true},
      {"Warm woollen mittens for Mummy, and women who make warm wool hats! Mummifications.", false},
      // Eighty characters of the widest words, as a question and in capitals.
      {"Mummy hummed among warm swamps and Newspaperwoman Commemorations Embarrassments?", false},
      {"MUMMY HUMMED AMONG WARM SWAMPS AND NEWSPAPERWOMAN COMMEMORATIONS EMBARRASSMENTS!", false}};
  std::vector<Written> written;
  for (const auto& [sentence, rightToLeft] : sentences) {
    const std::string answer = rightToLeft                    ? "اسکول"
                               : sentence.starts_with("Warm") ? "mittens"
                               : sentence.starts_with("The")  ? "hippopotamus"
                                                              : sentence.substr(19, 4);
    written.push_back({sentence, {answer}});
  }
  Sql(WrittenExercise(SampleId("cricket"), written));
  Begin("Easy");
  for (size_t i = 0; i < sentences.size(); ++i) {
    const bool rightToLeft = sentences[i].second;
    CheckReadableScreen(rightToLeft ? "urdu" : fmt::format("long-{}", i));
    const auto label = One("Sentence").object->Get<engine::RichLabel>();
    for (size_t link = 1; link < label->Links().size(); ++link) {
      const engine::Rect before = label->LinkBoxes(link - 1).back(),
                         now = label->LinkBoxes(link).front();
      if (std::abs(now.Center().y - before.Center().y) > 1) continue;  // A new line.
      EXPECT_EQ(now.Center().x < before.Center().x, rightToLeft) << label->Links()[link].text;
    }
    EXPECT_TRUE(Bat(written[i].answers));
  }
}

TEST_F(Cricket, PlaysFromMenuToResultsAndAgain) {
  Launch("cricket");
  Wait(2.5f);
  CheckScreen("menu");
  Tap("SettingsBtn");
  Tap("MusicBtn");
  Wait(1);
  CheckScreen("settings");
  EXPECT_EQ(One("MusicBtn").sprite, "Off");
  Tap("CloseBtn");
  Tap("PlayBtn");
  Wait(1);
  CheckScreen("levels");
  Tap("EasyBtn");
  Wait(1.5f);
  CheckScreen("instructions");
  Start();
  EXPECT_FALSE(Sees("Clock"));

  Tap("NextBtn");  // With nothing selected.
  const std::string plain = Text("Sentence");
  Pick({"is", "is"});
  EXPECT_EQ(Text("Sentence"), plain);
  Pick({"mat", "cat", "on"});
  Wait(0.2f);
  CheckScreen("selected");
  EXPECT_THAT(
      Text("Sentence"),
      HasSubstr("<link = The>The</link> <color=black><link = cat>cat</color></link> <link"));
  Tap("NextBtn");
  Wait(0.3f);
  CheckScreen("backswing");
  const float behind = One("Bat").box.Center().x;
  Wait(0.3f);
  CheckScreen("swing");
  EXPECT_LT(One("Bat").box.Center().x, behind - 100);
  Wait(1);
  EXPECT_TRUE(Sees("Six")) << "the third word is over the cap";
  Wait(5);
  EXPECT_TRUE(Bat({"sour"}));
  EXPECT_FALSE(Bat({"bread"})) << "one of two is not enough";
  EXPECT_THAT(judged, HasSubstr("<color=green><link = bread>"));
  EXPECT_FALSE(Bat({"jam"}));
  EXPECT_FALSE(Bat({"red", "little"}));
  EXPECT_THAT(judged, AllOf(HasSubstr("<color=red><link = little>"),
                            HasSubstr("<color=green><link = red>")));
  CheckScreen("results");
  EXPECT_EQ(Text("AchievedTxt") + "/" + Text("TotalTxt"), "2/5");

  const Vec2 next = One("NextLevelBtn").box.Center();
  for (int taps = 0; taps < 3; ++taps) TapAt(next);
  Start();
  EXPECT_EQ(Text("ClockTxt"), "00:39");
  EXPECT_EQ(Text("Sentence"), plain);
}

// Each answer must be picked: one word picked twice stands for one answer. A word matches an
// answer that reads the same, however the teacher's keyboard wrote its letters: "café" with its
// accent as a letter of its own or apart, and the Urdu "جاؤ" with its last letter whole or as a
// waw and a hamza.
TEST_F(Cricket, EachAnswerMustBePickedAndLettersMatchHoweverTheyAreTyped) {
  struct Innings {
    std::string sentence;
    std::vector<std::string> answers;
    std::vector<int> picked;  // Links, counted from 0.
    bool six;
  };
  const std::vector<Innings> innings{
      {"The cat saw the cat on the mat.", {"cat", "mat"}, {1, 4}, false},
      {"An apple and an apple pie.", {"apple", "pie"}, {1, 4}, false},
      {"An apple and an apple pie.", {"apple", "pie"}, {4, 5}, true},
      {"We met at the cafe\u0301 today.", {"caf\u00e9"}, {4}, true},
      {"\u062a\u0645 \u06af\u06be\u0631 \u062c\u0627\u0648\u0654\u06d4",
       {"\u062c\u0627\u0624"},
       {2},
       true}};
  std::vector<Written> written;
  for (const Innings& one : innings) written.push_back({one.sentence, one.answers});
  Sql(WrittenExercise(SampleId("cricket"), written));
  Begin("Easy");
  for (const Innings& one : innings) {
    SCOPED_TRACE(one.sentence);
    for (const int link : one.picked) PickLink(link);
    EXPECT_EQ(Bat({}), one.six);
    if (one.picked.size() == 2 && one.answers[0] == "cat") {
      EXPECT_THAT(judged, AllOf(HasSubstr("<color=green><link = cat>"),
                                HasSubstr("<color=red><link = cat>")))
          << "the second cat stands for no answer of its own";
    }
  }
  EXPECT_EQ(Text("AchievedTxt") + "/" + Text("TotalTxt"), "3/5");
}

TEST_F(Cricket, AnyTextShowsLiterallyAndSelectsLikeAWord) {
  Sql("UPDATE ExerciseQuestions SET Question = '5 < 7,  <color=red> café </link>' WHERE Id = 1001;"
      "UPDATE ExerciseAnswers SET Answer = iif(Answer = 'cat', '<color', 'é') WHERE "
      "ExerciseQuestionId = 1001;"
      "UPDATE ExerciseQuestions SET Question = 'یہ میری بلی ہے' WHERE Id = 1002;"
      "UPDATE ExerciseAnswers SET Answer = 'بلی' WHERE ExerciseQuestionId = 1002");
  Begin("Easy");
  EXPECT_TRUE(Bat({"<", "<", "café", "<color=red>"}));
  EXPECT_EQ(engine::ParseMarkup(judged).text, "5 < 7 <color=red> café </link> ");
  Pick({"بلی"});
  Wait(0.2f);
  CheckScreen("urdu");
  EXPECT_TRUE(Bat({}));
}

// The badges punch to twice their size, and must stay on screen and off the sentence all the while.
TEST_F(Cricket, ABadgeAtTheHeightOfItsPunchLeavesTheSentenceInView) {
  Begin("Easy");
  const engine::Rect sentence = One("QuestionPanel").box;
  for (const auto& [words, badge] : {std::pair{std::vector<std::string>{"cat", "mat"}, "Six"},
                                     std::pair{std::vector<std::string>{"salty?"}, "Out"}}) {
    Pick(words);
    Tap("NextBtn");
    WaitFor(badge, 3);
    float largest = 0;
    for (float waited = 0; waited < 1.2f; waited += 1.f / 60) {
      const engine::Rect box = One(badge).box;
      if (box.Size().x > largest) {
        largest = box.Size().x;
        CheckScreen(std::string(badge) + "-punch");
      }
      EXPECT_EQ(box.Intersect(engine::kScreen), box) << badge << " runs off the screen";
      EXPECT_TRUE(box.Intersect(sentence).Empty()) << badge << " covers the sentence";
      Wait(1.f / 60);
    }
    EXPECT_GT(largest, 1.9f * One(badge).box.Size().x) << "the punch is kept";
    Wait(5);
  }
}

TEST_F(Cricket, ASentenceThatRanOutOfTimeIsJudgedOnce) {
  Sql("DELETE FROM ExerciseQuestions WHERE Id BETWEEN 1003 AND 1005");
  Begin("Hard");
  Pick({"cat", "mat"});
  const Vec2 next = One("NextBtn").box.Center();
  WaitFor("TimesUp/Card", 21);
  Wait(1);
  CheckScreen("time-up");
  WaitFor("Out");
  TapAt(next);
  Wait(8);
  EXPECT_EQ(Heard("six"), 0);
  EXPECT_EQ(Text("QuestionNo"), "2");
  EXPECT_TRUE(Bat({"sour"}));
  Wait(0.5f);
  CheckScreen("hard-results");
  EXPECT_EQ(Text("AchievedTxt"), "1");
  EXPECT_FALSE(Sees("NextLevelBtn"));

  Tap("ReplayBtn");
  Tap("EasyBtn");
  Start();
  Bat({"cat", "mat"});
  Bat({"sour"});
  EXPECT_EQ(Text("AchievedTxt"), "2");
  EXPECT_NO_THROW(WaitUntil([&] { return CanPress("NextLevelBtn"); }, 1));
}

// The time-up card does not stop the child who presses Next as it drops in: that is still judged,
// and the time-up adds no wicket of its own.
TEST_F(Cricket, NextAsTheTimeRunsOutIsJudgedWithNoSecondWicket) {
  Sql("DELETE FROM ExerciseQuestions WHERE Id BETWEEN 1003 AND 1005");
  Begin("Hard");
  Pick({"cat", "mat"});
  WaitFor("TimesUp/Card", 21);
  Wait(1.2f);  // At rest, where the child still sees what was picked.
  EXPECT_TRUE(One("TimesUp/Card").box.Intersect(One("QuestionPanel").box).Empty());
  Tap("NextBtn");
  EXPECT_TRUE(Sees("TimesUp/Card"));
  Wait(8);
  EXPECT_EQ(Heard("six"), 1);
  EXPECT_EQ(Heard("stumps"), 0);
  EXPECT_EQ(Text("QuestionNo"), "2");
  EXPECT_FALSE(Sees("TimesUp/Card"));

  WaitFor("TimesUp/Card", 21);
  Tap("NextBtn");  // With nothing selected.
  Wait(8);
  EXPECT_EQ(Heard("stumps"), 1);
  EXPECT_EQ(Text("AchievedTxt") + "/" + Text("TotalTxt"), "1/2");
}

// Closing the results only closes them: the last sentence stays as it was judged, a word or Next
// then does nothing, and Home leads on.
TEST_F(Cricket, ClosingTheResultsLeavesTheLastSentenceAsItWas) {
  Begin("Easy");
  for (const char* word : {"Which", "Is", "Which", "Do", "Which"}) Bat({word});
  Wait(1);
  const std::string last = Text("Sentence");
  Tap("CloseBtn");
  Wait(1.5f);
  EXPECT_FALSE(Sees("ResultPanel"));
  CheckScreen("closed-results");
  Pick({One("Sentence").object->Get<engine::RichLabel>()->Links().front().text});
  Tap("NextBtn");
  Wait(2.5f);
  EXPECT_FALSE(Sees("Six") || Sees("Out"));
  EXPECT_EQ(Text("Sentence"), last);
  Tap("HomeBtn");
  WaitFor("PlayBtn", 2);
}

// The marks of the right and wrong answers start every new innings blank, and the results' fanfare
// plays on over it to its end.
TEST_F(Cricket, PlayAgainAndNextLevelClearTheMarksAndLetTheResultsFanfareEnd) {
  for (const char* button : {"ReplayBtn", "NextLevelBtn"}) {
    SCOPED_TRACE(button);
    const std::string source = SourceOf("activities/sentences/cricket");
    const std::string mark = "name: Mark$number, size: 32, Image: ";
    const auto package = Pack(Edited(source, {{mark + "{}", mark + "{sprite: ball}"}}),
                              "activities/sentences/cricket");
    LaunchWith({{"gameName", "test"},
                {"id", SampleId("cricket")},
                {"gamePath", package},
                {"databaseName", "sample.db"}});
    Wait(1);
    const auto marks = [&] {
      std::vector<bool> pictured;
      for (const auto& mark : app().scene.Find("RightOrWrong")->Children())
        pictured.push_back(bool(mark->Get<engine::Image>()->sprite));
      return pictured;
    };
    ASSERT_THAT(marks(), Each(true));
    Tap("PlayBtn");
    Tap("EasyBtn");
    Start();
    for (const char* word : {"Which", "Is", "Which", "Do", "Which"}) Bat({word});
    EXPECT_THAT(marks(), Each(true));
    ASSERT_THAT(driver->Sounding(), Contains("win"));
    Tap(button);
    EXPECT_THAT(marks(), AllOf(SizeIs(5), Each(false)));
    EXPECT_THAT(driver->Sounding(), Contains("win")) << "the fanfare plays on to its end";
  }
}

// Every sentence of the largest exercise can be played; a larger one gets the card, and so does one
// with an answer that no word can match.
TEST_F(Cricket, PlaysEverySentenceOfAnExerciseThatFitsAndRefusesALargerOne) {
  auto sizes = SizesAbout(30, 12);
  sizes.push_back(kWordlessAnswer);
  sizes.push_back(WordlessQuestion(SampleId("cricket"), 2, 1, false, "Question 2 has no words"));
  for (const ExerciseSize& size : sizes) {
    SCOPED_TRACE(size.Name());
    Sql(SizedExercise(SampleId("cricket"), size));
    const auto& [questions, answersOfFirst, plays, spoil, because] = size;
    Launch("cricket");
    Tap("PlayBtn");
    Tap("EasyBtn");
    Wait(1.5f);
    if (Refused(size, answersOfFirst > 12 ? "up to 12" : "up to 30")) continue;
    Start();
    EXPECT_TRUE(Bat(answersOfFirst > 1 ? std::vector<std::string>{"a1", "a2"}
                                       : std::vector<std::string>{"a1"}));
    for (int question = 2; question <= questions; ++question) {
      EXPECT_EQ(Text("QuestionNo"), std::to_string(question));
      EXPECT_TRUE(Bat({"yes"}));
    }
    Wait(1);
    EXPECT_EQ(Text("AchievedTxt") + "/" + Text("TotalTxt"), fmt::format("{0}/{0}", questions));
  }
}

}  // namespace
}  // namespace testing
