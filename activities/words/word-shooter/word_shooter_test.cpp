#include "activities/words/word-shooter/aim_path.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

struct WordShooting : Playthrough {
  /// Puts `count` questions in place of the sample's, each with the first one's answers, all of
  /// them right.
  void AskTheSameRightAnswers(int count) {
    Sql(fmt::format(
        "WITH RECURSIVE n(i) AS (VALUES (710) UNION SELECT i + 1 FROM n WHERE i < {})"
        " INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) SELECT i, 7, 'Any' FROM n;"
        "INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer)"
        " SELECT q.Id, a.Answer, 1 FROM ExerciseQuestions q, ExerciseAnswers a"
        " WHERE q.Question = 'Any' AND a.ExerciseQuestionId = 701;"
        "DELETE FROM ExerciseQuestions WHERE Id BETWEEN 701 AND 709",
        709 + count));
  }
  void Begin(const std::string& level) {
    Launch("word-shooter");
    Tap("PlayBtn");
    Tap(level + "Btn");
    Start();
  }
  void Start() {
    Tap("OkBtn");
    Wait(0.7f);
  }
  Vec2 Ring() { return One("ShooterRing").box.Center(); }
  void Aim(Vec2 at) {
    driver->Down(Ring());
    driver->Move(at);
  }
  void Shoot(const std::string& answer) {
    Aim(WithText(answer).box.Center());
    driver->Up();
    WaitFor("Banner", 4);
  }
  void ShootAll(std::initializer_list<const char*> answers) {
    for (const char* answer : answers) {
      Shoot(answer);
      Wait(2.7f);
    }
  }
  std::vector<Seen> Dots() { return All("Dot(Clone)"); }
  /// Those that carry an answer on screen.
  std::vector<Seen> Targets() {
    std::set<std::string> paths;
    for (const Seen& answer : All("Answer"))
      paths.insert(answer.path.substr(0, answer.path.rfind('/')));
    auto all = driver->Look();
    std::erase_if(all, [&](const Seen& seen) { return !paths.contains(seen.path); });
    return all;
  }

  /// Every target in sight whole, none over another, and each answer as large as its ring allows:
  /// as large as the label may be, or with lines that just fill its face across their middles.
  void ExpectTargetsApart() {
    const auto targets = Targets();
    for (size_t i = 0; i < targets.size(); ++i) {
      const Seen& one = targets[i];
      EXPECT_EQ(one.box.Intersect(engine::kScreen), one.box) << one.path << " is off screen";
      for (size_t k = 0; k < i; ++k) {
        const Seen& other = targets[k];
        const float apart = glm::distance(one.box.Center(), other.box.Center()),
                    reach = (one.box.Size().x + other.box.Size().x) / 2;
        EXPECT_GT(apart, reach) << one.path << " covers " << other.path;
      }
    }
    for (const Seen& answer : All("Answer")) {
      const Seen ring = One(answer.path.substr(0, answer.path.rfind('/')));
      const auto label = answer.object->Get<engine::Label>();
      engine::TextStyle shown = Smallest(*label);
      shown.fontSize = label->ShownFontSize();
      const float toScreen = answer.box.Size().x / label->object->Size().x,
                  filled = engine::TextBlock::Across(*answer.text, shown, label->object->Size().x) *
                           toScreen / (0.74f * ring.box.Size().x);
      EXPECT_TRUE(answer.textHeight > 41.5f || (filled > 0.9f && filled < 1.01f))
          << *answer.text << " fills " << filled;
    }
  }
};

// Two answers that read the same, one marked right and one wrong, are both right; capitals read
// as capitals.
TEST_F(WordShooting, AnswersThatReadTheSameAreBothRight) {
  Sql(WrittenExercise(SampleId("word-shooter"),
                      {{"Which one is a hat?", {"hat", "hat "}}, {"Who is it?", {"Hat", "hat"}}}));
  Begin("Easy");
  EXPECT_EQ(Logged("has answers marked right and wrong that read the same, \"hat\""), 1);
  for (const auto& [question, banner] :
       {std::pair{0, "banner-right"}, std::pair{1, "banner-wrong"}}) {
    // The second answer, marked wrong.
    const auto target = app().scene.Find("AnswerPanel")->Child(question)->Child(1);
    const auto answers = All("Answer");
    const Seen answer =
        *std::ranges::find(answers, target, [](const Seen& seen) { return seen.object->Parent(); });
    Aim(answer.box.Center());
    driver->Up();
    WaitFor("Banner", 4);
    Wait(0.6f);
    CheckScreen(banner);
    EXPECT_EQ(One("Banner").sprite, banner);
    Wait(2.7f);
  }
  Wait(1);
  EXPECT_EQ(Text("AchievedTxt"), "1");
}

TEST_F(WordShooting, PlaysFromMenuToResultsAndOnThroughTheLevels) {
  Launch("word-shooter");
  Wait(2.5f);
  CheckScreen("menu");
  Tap("SettingsBtn");
  Wait(1);
  CheckScreen("settings");
  Tap("CloseBtn");
  Tap("PlayBtn");
  Wait(1.5f);
  CheckScreen("levels");
  Tap("MediumBtn");
  Wait(40);
  CheckScreen("instructions");
  Start();
  EXPECT_EQ(Text("ClockTxt"), "00:29");
  EXPECT_EQ(All("AllBalls/Icon").size(), 5u);

  Shoot("hat");
  Wait(0.4f);
  CheckScreen("right");
  EXPECT_EQ(One("Banner").sprite, "banner-right");
  EXPECT_FALSE(SeesText("hat"));
  // The ring aims at any time, but the ball is gone until the next question: a second shot
  // decides nothing.
  Aim(WithText("cup").box.Center());
  EXPECT_THAT(Dots(), Not(IsEmpty()));
  driver->Up();
  Wait(0.2f);
  EXPECT_FALSE(Sees("Ball"));
  Wait(2.1f);
  Shoot("noon");
  Wait(0.5f);
  CheckScreen("wrong");
  Wait(2.2f);
  EXPECT_EQ(All("AllBalls/Icon").size(), 3u);
  ShootAll({"jump", "puppy", "went"});
  Wait(1.5f);
  CheckScreen("results");
  EXPECT_EQ(Text("AchievedTxt"), "4");
  EXPECT_EQ(Heard("good-job"), 4);

  const Seen next = One("NextLevelBtn");
  Tap(next);
  for (int taps = 0; taps < 2; ++taps) TapAt(next.box.Center());
  Tap(One("ReplayBtn"));
  Start();
  EXPECT_EQ(Text("ClockTxt"), "00:14");
  ShootAll({"hat", "night", "jump", "puppy", "went"});
  Wait(1.5f);
  CheckScreen("top-results");
  EXPECT_EQ(Text("AchievedTxt"), "5");
  EXPECT_FALSE(Sees("NextLevelBtn"));
  EXPECT_EQ(One("Burst").object->scale, Vec2(1));

  Tap("ReplayBtn");
  Tap("EasyBtn");
  Start();
  EXPECT_FALSE(Sees("Clock"));
  ShootAll({"cup", "night", "green", "calf", "go"});
  Wait(1.5f);
  EXPECT_EQ(Text("AchievedTxt"), "1");
  EXPECT_TRUE(CanPress("NextLevelBtn"));

  // Closing them only closes them: the last question stays, where a shot decides nothing.
  Tap("CloseBtn");
  Wait(1);
  EXPECT_FALSE(Sees("ResultPanel"));
  CheckScreen("closed-results");
  const auto targets = All("Answer");
  ASSERT_FALSE(targets.empty());
  Aim(targets.front().box.Center());
  driver->Up();
  Wait(4);
  EXPECT_FALSE(Sees("Banner") || Sees("ResultPanel"));
  Tap("HomeBtn");
  WaitFor("PlayBtn", 2);
}

TEST_F(WordShooting, ThePathIsMirroredAtTheWallsAndAMissCostsNothing) {
  Begin("Easy");
  Aim({1280, 440});
  Wait(1);  // The corner buttons make a whole turn as play begins.
  CheckScreen("aim");
  for (const char* button : {"HomeBtn", "HostBtn"})
    EXPECT_NEAR(std::remainder(One(button).object->Angle(), 360), 0, 0.01) << button;
  const auto dots = Dots();
  const auto bounce = std::ranges::max_element(dots, {}, [](auto& dot) { return dot.box.min.x; });
  ASSERT_GT(dots.end() - bounce, 3);
  const Vec2 in = glm::normalize(bounce[0].box.min - bounce[-2].box.min),
             out = glm::normalize(bounce[2].box.min - bounce[0].box.min);
  EXPECT_NEAR(out.x, -in.x, 0.01f);
  EXPECT_NEAR(out.y, in.y, 0.01f);

  for (const Seen& stand : All("Stand")) stand.object->SetActive(false);
  driver->Move(Ring() + Vec2(200, 0));
  EXPECT_EQ(Dots().size(), 120u) << "an endless bounce is cut short";

  driver->Move({640, 300});
  driver->Up();
  EXPECT_TRUE(Sees("Ball"));
  Wait(2);
  EXPECT_FALSE(Sees("Ball") || Sees("Banner"));
  Shoot("hat");
}

TEST_F(WordShooting, AShotHitsWhateverTargetItsDotsEndOn) {
  AskTheSameRightAnswers(30);
  Begin("Easy");
  int shots = 0;
  for (float angle = 0; angle < 360 && shots < 89; angle += 2.3f) {
    Aim(Ring() + engine::Direction(angle) * 100.f);
    const auto dots = Dots();
    const Vec2 end = 2.f * dots.back().box.Center() - dots.end()[-2].box.Center();
    const auto targets = All("Answer");
    const auto target = std::ranges::find_if(
        targets, [&](const Seen& seen) { return glm::distance(seen.box.Center(), end) < 100.5f; });
    if (target == targets.end() || dots.size() == 120) continue;
    driver->Up();
    WaitUntil([&] { return !Sees("Ball"); }, 6);
    ASSERT_FALSE(target->object) << "at " << angle << " degrees";
    Wait(3.7f);
    if (++shots % 30 == 0) {  // The same questions once more.
      Wait(1.5f);
      Tap("ReplayBtn");
      Tap("EasyBtn");
      Start();
    }
  }
  EXPECT_GT(shots, 60);
}

TEST_F(WordShooting, EveryPlaceCanBeHitInEveryShuffle) {
  AskTheSameRightAnswers(30);
  Begin("Easy");
  const engine::Ref<engine::Object> shooter = One("ShooterRing").object;  // At the shooter itself.
  std::set<std::pair<std::string, std::pair<int, int>>> standings;
  std::set<std::pair<int, int>> places;
  for (int question = 0; question < 30; ++question) {
    SCOPED_TRACE("question " + std::to_string(question + 1));
    // The whole group on screen, whether its targets are in sight or not.
    std::vector<engine::Ref<engine::Object>> targets;
    for (const auto& target : One("Answer").object->Parent()->Parent()->Children())
      if (target->Active()) targets.push_back(target);
    ASSERT_EQ(targets.size(), 4u);
    // The press on the ring takes the ring out of the way of a path that comes back to it.
    driver->Down(Ring());
    // Every aim around the ring, by the rule that draws the dots and that the bullet follows.
    std::vector<std::vector<float>> reaching(targets.size());
    for (float angle = 0; angle < 360; angle += 0.25f) {
      const auto path = activities::words::TraceAimPath(app().physics, shooter->Position(),
                                                        engine::Direction(angle));
      const auto hit = std::ranges::find(targets, path.last);
      if (hit != targets.end()) reaching[hit - targets.begin()].push_back(angle);
    }
    for (size_t i = 0; i < targets.size(); ++i) {
      const auto& target = targets[i];
      const Vec2 at = target->LocalPosition();
      const std::pair<int, int> place{std::lround(at.x), std::lround(at.y)};
      places.insert(place);
      standings.insert({target->name, place});
      EXPECT_FALSE(reaching[i].empty())
          << target->name << " at " << place.first << ", " << place.second << " cannot be hit";
    }
    // The finger shoots each target in turn, wherever it stands, along the middle of its aims.
    const auto& aims = reaching[question % 4];
    ASSERT_FALSE(aims.empty());
    const Vec2 aim = engine::Direction(aims[aims.size() / 2]);
    driver->Move(Ring() + 150.f * Vec2(aim.x, -aim.y));
    driver->Up();
    WaitUntil([&] { return !Sees("Ball"); }, 8);
    for (const auto& target : targets) EXPECT_EQ(!target, target == targets[question % 4]);
    Wait(3.7f);
  }
  EXPECT_EQ(places.size(), 4u);
  EXPECT_EQ(standings.size(), 16u) << "every target stood at every place";
  Wait(1.5f);
  EXPECT_EQ(Text("AchievedTxt"), "30");
}

TEST_F(WordShooting, ATimeOutLeavesNoPathToFire) {
  Begin("Hard");
  Aim(WithText("hat").box.Center());
  for (int question = 0; question < 2; ++question) {
    WaitFor("TimesUp", 16);
    Wait(1.1f);
    CheckScreen("time-up");
    EXPECT_EQ(One("Burst").object->scale, Vec2(1));
    EXPECT_THAT(Dots(), IsEmpty());
    Wait(1);
  }
  driver->Up();
  TapAt({640, 400});
  EXPECT_FALSE(Sees("Ball"));
  ShootAll({"jump", "puppy", "went"});
  Wait(1.5f);
  EXPECT_EQ(Text("AchievedTxt"), "3");
}

// A question's first four answers are its targets and the others are not read, so any number of
// them plays; there are as many balls in the tray as the questions it can play.
TEST_F(WordShooting, PlaysEveryQuestionOfAnExerciseItCanShowAndRefusesALargerOne) {
  const char* rightOnes[] = {"hat", "night", "jump", "puppy", "went"};
  auto sizes = GrownSizesAbout(30, 12, true);
  sizes.insert(
      sizes.end(),
      {{1, 0, false,
        "UPDATE ExerciseAnswers SET Answer = ' ', ImagePath = '/a.png' WHERE Answer = 'cup'",
        "\"Which word rhymes with cat?\" has no words"},
       WordlessQuestion("7", 2, 0, false, "Question 2 has no words")});
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.Name());
    Grow("7", size.questions, size.answers);
    Sql(size.spoil);
    Launch("word-shooter");
    Tap("PlayBtn");
    Tap("EasyBtn");
    Wait(1);
    if (Refused(size, "up to 30")) continue;
    Start();
    for (int question = 0; question < size.questions; ++question) {
      ASSERT_EQ(std::ssize(All("AllBalls/Icon")), size.questions - question);
      EXPECT_EQ(All("Answer").size(), 4u);
      if (question % 10 == 3)
        CheckReadableScreen(fmt::format("{}-questions-{}", size.questions, question));
      Shoot(rightOnes[question % 5]);
      Wait(2.7f);
    }
    Wait(1.5f);
    EXPECT_EQ(Text("AchievedTxt"), std::to_string(size.questions));
    CheckReadableScreen(fmt::format("{}-questions-results", size.questions));
  }
}

// Each question has four of them, so that every text stands at each place beside others; and
// the widest that read whole in capitals.
TEST_F(WordShooting, ShowsLongWordsAndAnswersWholeOnTargetsThatStandApart) {
  std::vector<std::string> texts = kLongWords;
  texts.insert(texts.end(), kLongAnswers.begin(), kLongAnswers.end());
  texts.insert(texts.end(), kWideWords.begin(), kWideWords.end());
  texts.insert(texts.end(), kWideAnswers.begin(), kWideAnswers.end());
  texts.insert(texts.end(), {"multiplication", "Tyrannosaurus", "I am a butterfly today!"});
  for (const auto& played : {texts, kWideCapitals}) {
    std::vector<Written> questions;
    for (size_t i = 0; i < played.size(); ++i) {
      questions.push_back({"Which one?", {}});
      for (size_t k = 0; k < 4; ++k)
        questions.back().answers.push_back(played[(i + k) % played.size()]);
    }
    Sql(WrittenExercise("7", questions));
    Begin("Easy");
    for (size_t question = 0; question < played.size(); ++question) {
      SCOPED_TRACE(played[question]);
      ASSERT_EQ(Targets().size(), 4u);
      ExpectTargetsApart();
      CheckReadableScreen(fmt::format("long-{}", played[question]));
      Shoot(played[question]);
      Wait(2.7f);
    }
    Wait(1.5f);
    EXPECT_EQ(Text("AchievedTxt"), std::to_string(played.size()));
  }
}

// Past the limits a ring grows no further than its neighbours leave it, and its words shrink,
// then end in an ellipsis.
TEST_F(WordShooting, TargetsOfAnswersPastTheLimitsStayApart) {
  const std::vector<std::string> texts{"warm woollen mittens for mummy and for daddy too", "cat",
                                       "women who make warm wool hats! and warm woollen mittens",
                                       "Mummifications of mammoths"};
  Sql(WrittenExercise("7", {{"Which one?", texts}}));
  Begin("Easy");
  ExpectTargetsApart();
  for (const Seen& answer : All("Answer")) EXPECT_FALSE(answer.broken) << *answer.text;
}

TEST_F(WordShooting, HidesSpareTargetsAndSkipsQuestionsWithNoRightAnswer) {
  Sql("DELETE FROM ExerciseAnswers WHERE ExerciseQuestionId / 100 = 7 AND Answer IN ('hat', "
      "'light', 'week')");
  Begin("Easy");
  EXPECT_EQ(Logged("Question Id 701 is skipped"), 1);
  EXPECT_EQ(All("Answer").size(), 2u);
}

// The results' fanfare plays once, to its end, over the screen that follows them, whichever way
// they are left.
TEST_F(WordShooting, TheResultsFanfarePlaysOnOverWhatFollows) {
  for (const auto& [leave, next] : {std::pair{"ReplayBtn", "EasyBtn"},
                                    {"NextLevelBtn", "OkBtn"},
                                    {"CloseBtn", "ShooterRing"}}) {
    SCOPED_TRACE(leave);
    Begin("Easy");
    ShootAll({"cup", "night", "green", "calf", "go"});
    WaitFor("AchievedTxt", 2);
    ASSERT_THAT(driver->Sounding(), Contains("win"));
    const int heard = Heard("win");
    Tap(leave);
    WaitFor(next, 2);
    EXPECT_THAT(driver->Sounding(), Contains("win"));
    EXPECT_EQ(Heard("win"), heard) << "it is not begun again";
  }
}

}  // namespace
}  // namespace testing
