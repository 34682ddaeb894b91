#include "activities/racing/common/space_race.h"
#include "engine/platform/image_codec.h"
#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using engine::Label;
using engine::ParseInt;

struct Racing : Playthrough {
  void Begin(const std::string& scene) {
    Launch(scene);
    Tap("PlayBtn");
    Tap("Choice2");
    Tap("StartBtn");
  }

  bool OnRunway() { return app().scene.Name() == "runway-race"; }

  /// The button that is right or wrong. A car race may offer no wrong one.
  Seen Option(bool right) {
    const auto isRight = [&](const Seen& label) {
      if (OnRunway())
        return label.object->Parent()->Child<Label>("AnswerStatusTxt")->text == "True";
      const int a = ParseInt(Text("LeftTxt")), b = ParseInt(Text("RightTxt"));
      return ParseInt(*label.text) == (Text("OperatorTxt") == "X" ? a * b : a + b);
    };
    const auto labels =
        OnRunway() ? All("AnswerTxt")
                   : std::vector{One("Option1/Text"), One("Option2/Text"), One("Option3/Text")};
    const auto found = std::ranges::find(labels, right, isRight);
    if (found == labels.end() && right) throw engine::Error("the answer is not offered");
    return found == labels.end() ? labels.front() : *found;
  }

  int Questions() { return OnRunway() ? app().scene.Find("BottomBorder")->ChildCount() : 10; }

  void AnswerAll(bool right, float pace) {
    for (int left = Questions(); left > 0; --left) {
      Drive(pace);
      // The options show the next question only once the last has been answered.
      WaitUntil([&] { return driver->Reaches(Option(right).box.Center()); }, 1);
      Tap(Option(right));
    }
  }

  /// Waits, and sees that the track fills the screen and the child's racer is on it.
  void Drive(float seconds) {
    for (; seconds > 0; seconds -= 0.5f) {
      Wait(std::min(seconds, 0.5f));
      auto tiles = All("Track");
      std::ranges::sort(tiles, {}, [](const Seen& tile) { return tile.box.min.x; });
      float covered = 0;
      for (const Seen& tile : tiles) {
        if (tile.box.min.x <= covered) covered = tile.box.max.x;
      }
      ASSERT_GE(covered, 1280) << "a gap in the track at " << app().time.now;
      const float x = app().stage.GetView().WorldToScreen(Player().Position()).x;
      ASSERT_TRUE(x > 100 && x < 1180) << x;
    }
  }

  engine::Object& Player() { return *activities::Race::Instance->playerRacer->object; }

  /// Watches the finish, and returns the child's place on the podium.
  int Place() {
    Drive(4);
    WaitFor("PlayAgainBtn", 6);
    return ParseInt(WithText("You").object->Parent()->name);
  }
};

struct EveryRace : Racing, WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(, EveryRace,
                         Values("space-race", "space-race-grade1", "space-race-grade2",
                                "space-race-kindergarten", "car-race", "runway-race"));

// Every racer touches two finish triggers, so this also sees that each is placed once.
TEST_P(EveryRace, AllRightComesFirstAndAllWrongComesLast) {
  Launch(GetParam());
  CheckScreen("menu");
  Tap("PlayBtn");
  Tap("Choice1");
  Tap("Choice2");
  Wait(1);
  CheckScreen("choice");
  Tap("StartBtn");
  AnswerAll(true, 2);
  Wait(3.2f);
  CheckScreen("finish");
  EXPECT_EQ(Place(), 0);
  CheckScreen("won");

  Tap("PlayAgainBtn");
  Tap("Choice3");
  Tap("StartBtn");
  AnswerAll(false, 6);
  EXPECT_EQ(Place(), 3);
  CheckScreen("lost");
  Tap("HomeBtn");
  WaitFor("PlayBtn", 1);
}

TEST_P(EveryRace, ThePlaceIsTrueAtAnyPace) {
  for (const float pace : {0.1f, 0.4f, 0.69f, 1.3f, 30.f}) {
    SCOPED_TRACE(pace);
    engine::Random child(++seed);
    Begin(GetParam());
    for (int left = Questions(); left > 0; --left) {
      Drive(pace);
      if (pace > 1 && left == Questions() - 1) CheckScreen("question");
      Tap(Option(child.Int(0, 3) > 0));
    }
    Drive(1.6f);  // Every boost is spent, and the line is not reached yet.
    int ahead = 0, level = 0;
    for (const auto& bot : activities::Race::Instance->botsList) {
      const float lead = bot->object->Position().x - Player().Position().x;
      ahead += lead > 0.15f;
      level += std::abs(lead) <= 0.15f;
    }
    EXPECT_THAT(Place(), AllOf(Ge(ahead), Le(ahead + level)));
  }
}

struct EverySumRace : Racing, WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(, EverySumRace,
                         Values("space-race", "space-race-grade1", "space-race-grade2",
                                "space-race-kindergarten", "car-race"));

// Its three options are different numbers, exactly one of them the answer.
TEST_P(EverySumRace, AQuestionTakesOneAnswer) {
  Begin(GetParam());
  std::vector<std::string> expected;
  for (int number = 1; number <= 10; ++number) {
    ASSERT_EQ(Text("QuestionNoTxt"), std::to_string(number));
    EXPECT_EQ(Text("AnswerTxt"), "");
    const Seen right = Option(true), wrong = Option(false);
    EXPECT_EQ(std::set({Text("Option1/Text"), Text("Option2/Text"), Text("Option3/Text")}).size(),
              3u);
    EXPECT_NE(wrong.text, right.text);
    expected.push_back(Text("LeftTxt") + Text("OperatorTxt") + Text("RightTxt") + " = " +
                       *right.text);
    Tap(right);
    TapAt(wrong.box.Center());  // Straight after: it shows the next question by now.
    EXPECT_EQ(Text("AnswerTxt"), right.text);
    Wait(0.1f);
  }
  EXPECT_FALSE(CanPress("Option1"));
  Place();
  std::vector<std::string> listed;
  for (const Seen& line : All("Line(Clone)")) listed.push_back(*line.text);
  EXPECT_EQ(listed, expected);
}

// Between the question card and the kerb lies only the grass of the roadside, never the end of a
// house, a tree or a pump that the card cuts off.
TEST_F(Racing, NothingPeepsOutFromUnderTheQuestionCard) {
  Begin("car-race");
  const engine::Rect card = One("Sum").box;
  constexpr int kKerb = 160;
  for (int shot = 0; shot < 60; ++shot) {
    Drive(0.25f);
    driver->Shot(folder / "road.png");
    const engine::Pixels screen =
        engine::DecodeImage(engine::ReadFile(folder / "road.png").value());
    ASSERT_EQ(screen.width, 1280);
    int odd = 0;
    for (int y = static_cast<int>(card.max.y) + 2; y < kKerb; ++y) {
      for (int x = static_cast<int>(card.min.x) + 20; x < card.max.x - 20; x += 2) {
        const uint32_t pixel = screen.data[y * screen.width + x];
        odd += ((pixel >> 16) & 0xff) > ((pixel >> 8) & 0xff);  // Redder than green.
      }
    }
    ASSERT_EQ(odd, 0) << "at " << app().time.now << " s";
  }
}

TEST_F(Racing, TheFlameGrowsForOneBoostOnARightAnswer) {
  Begin("space-race");
  const auto flame = Player().Child<engine::ParticleSystem>("Flame");
  Wait(1);
  EXPECT_EQ(flame->startSize, 0.3f);
  Tap(Option(true));
  Wait(0.05f);
  EXPECT_EQ(flame->startSize, 0.4f);
  Wait(0.8f);  // A boost period.
  EXPECT_EQ(flame->startSize, 0.3f);
  Tap(Option(false));
  Wait(0.05f);
  EXPECT_EQ(flame->startSize, 0.3f);
}

TEST_F(Racing, ARocketMustBeChosenButACarNeedNot) {
  for (const std::string scene : {"space-race", "car-race"}) {
    Launch(scene);
    Tap("PlayBtn");
    Tap("StartBtn");
    EXPECT_EQ(Sees("Sum"), scene == "car-race");
  }
}

TEST_F(Racing, TheSwitchesStartOffAndHoldInEveryRace) {
  Launch("car-race");
  Tap("SettingsBtn");
  EXPECT_THAT(driver->report.sounds, IsEmpty());
  Tap("SoundBtn");
  CheckScreen("settings");
  Tap("MusicBtn");
  EXPECT_THAT(driver->report.sounds, ElementsAre("click", "music/rally", "click"));

  Begin("space-race");
  EXPECT_EQ(Heard("music/orbit"), 1);
  AnswerAll(true, 1);
  Wait(0.3f);
  CheckScreen("boost");
  Place();
  EXPECT_EQ(Heard("boost"), 11);
  EXPECT_EQ(Heard("win"), 1);

  Tap("PlayAgainBtn");
  WaitFor("StartBtn", 1);
  app().Shutdown();
  Launch("runway-race");
  EXPECT_TRUE(CanPress("PlayBtn")) << "quitting forgets Play again";
}

TEST_F(Racing, TheRunwayReviewsWhatItCouldAsk) {
  Sql("DELETE FROM ExerciseAnswers WHERE ExerciseQuestionId > 1204 AND ExerciseQuestionId < 1300");
  Begin("runway-race");
  EXPECT_EQ(Logged("it has no answers"), 4);
  const Seen parrot = WithText("a parrot");
  Hammer(parrot, 2);
  EXPECT_EQ(One("QuestionImg").sprite, "helicopter");
  for (const char* answer : {"boat", "Tuesday"}) {
    Wait(0.1f);
    Tap(WithText(answer));
  }
  Wait(0.1f);
  const auto slots = One("AnswerTxt").object->Parent()->Parent()->Children();
  EXPECT_EQ(std::ranges::count_if(slots, [](const auto& slot) { return slot->Active(); }), 4);
  Tap(WithText("two"));
  EXPECT_TRUE(SeesText("How many wheels does a bicycle have?"));
  EXPECT_FALSE(CanPress("Slot1"));
  Place();
  std::vector<std::string> review;
  for (const auto& entry : app().scene.Find("Container")->Children()) {
    review.push_back(entry->Child<Label>("AnswerTxt")->text + " " +
                     entry->Child<engine::Image>("QuestionStatusImg")->sprite->name);
  }
  EXPECT_THAT(review, ElementsAre("a parrot right", "boat wrong", "Tuesday right", "two right"));
}

// Two answers that read the same, one marked right and one wrong, are both right, in the race and
// in the review; capitals read as capitals.
TEST_F(Racing, TheRunwayTakesAnswersThatReadTheSameAsRight) {
  const std::vector<Written> questions{{"Which bird can talk?", {"a parrot", "a parrot", "a crow"}},
                                       {"Which one is a pet?", {"cat", "Cat", "lion"}}};
  Sql(WrittenExercise(SampleId("runway-race"), questions));
  Begin("runway-race");
  EXPECT_EQ(Logged("has answers marked right and wrong that read the same, \"a parrot\""), 1);
  for (int question = 0; question < 2; ++question) {
    // The second answer, marked wrong.
    const auto slot =
        app().scene.Find("BottomBorder")->Child(question)->Child("AnswerPanel")->Child(1);
    WaitUntil([&] { return slot->ActiveInHierarchy(); }, 2);
    Wait(0.5f);
    const auto answers = All("AnswerTxt");
    Tap(*std::ranges::find(answers, slot,
                           [](const Seen& answer) { return answer.object->Parent(); }));
  }
  Place();
  CheckScreen("lookalikes-review");
  std::vector<std::string> review;
  for (const auto& entry : app().scene.Find("Container")->Children()) {
    review.push_back(entry->Child<Label>("AnswerTxt")->text + " " +
                     entry->Child<engine::Image>("QuestionStatusImg")->sprite->name);
  }
  EXPECT_THAT(review, ElementsAre("a parrot right", "Cat wrong"));
}

// A teacher's longest words and answers read whole on the answer buttons, twelve of them at once,
// and in the review.
TEST_F(Racing, TheRunwayShowsLongWordsAndAnswersWhole) {
  const std::vector<std::string> twelve{
      "The big brown bear eats honey.", "Elephants never forget a face",
      "A hippopotamus likes the mud.",  "Thunderstorms bring heavy rain",
      "Pomegranates have many seeds.",  "Grasshoppers jump very high!",
      "Watermelons are sweet and red",  "Strawberries grow in summer.",
      "Photosynthesis needs sunlight",  "Christopher reads every night",
      "یہ ایک بہت خوبصورت دن ہے",       "ہوائی جہاز آسمان میں اڑتا ہے"};
  // The widest words and texts, six and twelve at once, the widest on one line answered first.
  std::vector<std::string> six{kWideAnswers.back()}, twelveWide = kWideAnswers;
  six.insert(six.end(), kWideWords.begin(), kWideWords.end());
  six.insert(six.end(), kWideAnswers.begin(), kWideAnswers.begin() + 2);
  std::ranges::reverse(twelveWide);
  for (int i = 0; twelveWide.size() < 12; ++i) twelveWide.push_back(kWideWords[i % 3]);
  std::vector<Written> questions{{"Which is the longest word?", kLongWords},
                                 {"Which one is true?", kLongAnswers},
                                 {"Photosynthesis, hippopotamus or thunderstorm?", twelve},
                                 {"Which one is wide?", six},
                                 {"Which one is the widest?", twelveWide},
                                 {"Which one is in capitals?", InCapitals(six)},
                                 {"Which one is the widest in capitals?", InCapitals(twelveWide)}};
  Sql(WrittenExercise(SampleId("runway-race"), questions));
  Begin("runway-race");
  for (size_t q = 0; q < questions.size(); ++q) {
    Drive(0.6f);
    CheckReadableScreen(fmt::format("long-{}", q));
    for (const Seen& slot : driver->Look()) {
      if (!slot.control || slot.path.find("AnswerPanel/Slot") == slot.path.npos) continue;
      for (const char* racer : {"Car#1", "Car#2", "Car#3", "Car#4"}) {
        EXPECT_TRUE(One(racer).box.Intersect(slot.box).Empty())
            << q << ": " << slot.path << " covers " << racer;
      }
    }
    Tap(Option(q != 1));
  }
  Wait(0.5f);
  EXPECT_TRUE(One("Restriction").box.Contains(One("Slot1").box.min))
      << "the last answers are covered";
  Place();
  for (int swipe = 0; !SeesText(questions.back().question); ++swipe) {
    ASSERT_LT(swipe, 10) << "the last answer cannot be scrolled to";
    CheckReadableScreen(fmt::format("long-review-{}", swipe));
    Drag({950, 560}, {950, 300});
    Wait(1);
  }
  CheckReadableScreen("long-review-end");
}

// A word a fraction of a pixel wider than the widest slot, with a short word after it, and an
// answer of three scripts with their marks, are laid out at once and never split; the word ends in
// an ellipsis, and the race is run to its end.
TEST_F(Racing, TheRunwayCutsShortAWordAHairWiderThanItsSlot) {
  const std::vector<std::string> others{"Rain", "Snow", "Latin عَرَبِيٌّ हिन्दीँ ः mixed", "Clouds",
                                        "Wind"};
  const auto sixWith = [&](const std::string& answer) {
    std::vector<std::string> six{answer};
    six.insert(six.end(), others.begin(), others.end());
    return std::vector<Written>{{"Which cycle carries water up from the plants?", six},
                                {"Which one falls?", {"Rain", "Sunlight"}}};
  };
  // The widest slot, from an answer that is far too wide for it.
  const std::string tooLong(60, 'm');
  Sql(WrittenExercise(SampleId("runway-race"), sixWith(tooLong)));
  Begin("runway-race");
  Drive(0.6f);
  const auto widest = WithText(tooLong).object->Get<Label>();
  const std::string answer =
      WordJustWiderThan(widest->object->Size().x, Smallest(*widest)) + " cycle";

  Sql(WrittenExercise(SampleId("runway-race"), sixWith(answer)));
  Begin("runway-race");
  Drive(0.6f);
  for (const std::string& text : others) EXPECT_FALSE(WithText(text).broken) << text;
  const Seen cut = WithText(answer);
  EXPECT_TRUE(cut.clipped && !cut.broken) << answer;
  AnswerAll(true, 1);
  EXPECT_EQ(Place(), 0);
}

// Past the limits, twelve answers of 45 to 60 letters keep to the room below the racers, and each
// ends in an ellipsis within its own slot, at the smallest size that a child reads.
TEST_F(Racing, PastItsLimitsAnAnswerEndsShortAndTheRacersStayInSight) {
  std::vector<std::string> answers;
  for (int i = 0; i < 12; ++i) {
    answers.push_back(fmt::format("Mummy made {} homemade hams for the women who mow meadows{}",
                                  i + 1, std::string(i, '!')));
  }
  Sql(WrittenExercise(SampleId("runway-race"), {{"Which one?", answers}}));
  Begin("runway-race");
  Drive(0.6f);
  const auto texts = All("AnswerTxt");
  ASSERT_EQ(texts.size(), 12u);
  for (const Seen& text : texts) {
    EXPECT_TRUE(text.clipped) << *text.text;
    EXPECT_GE(text.textHeight, 22) << *text.text;
  }
  for (const Seen& slot : driver->Look()) {
    if (!slot.control || slot.path.find("AnswerPanel/Slot") == slot.path.npos) continue;
    for (const char* racer : {"Car#1", "Car#2", "Car#3", "Car#4"})
      EXPECT_TRUE(One(racer).box.Intersect(slot.box).Empty()) << slot.path << " covers " << racer;
    for (const Seen& text : texts) {
      if (text.object->Parent() != slot.object) continue;
      EXPECT_EQ(slot.box.Intersect(text.box), text.box) << *text.text;
    }
  }
  Tap(Option(true));
  Wait(0.5f);
  Place();
}

// A second touch inside the slot of the first, 70 px from it, is that tap's, not an answer to the
// question that the slot shows next.
TEST_F(Racing, ASecondTouchInTheSameSlotAnswersNothing) {
  Begin("runway-race");
  // A question shows its picture, or else its words.
  const auto question = [&] {
    return Sees("QuestionImg") ? One("QuestionImg").sprite.value() : Text("QuestionTxt");
  };
  const std::string first = question();
  const Seen slot = One("Slot1");
  Tap(slot);
  const std::string second = question();
  ASSERT_NE(second, first);
  Wait(0.2f);
  TapAt(slot.box.Center() + Vec2(std::min(70.f, slot.box.Size().x / 2 - 4), 0));
  Wait(1);
  EXPECT_EQ(question(), second);
}

TEST_F(Racing, BotsFarAheadInALongExerciseStillCount) {
  Sql("WITH RECURSIVE n(i) AS (VALUES (1) UNION SELECT i + 1 FROM n WHERE i < 60)"
      " INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) SELECT 9000 + i, 12, 'q' FROM n;"
      "INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer)"
      " SELECT Id, 'no', 0 FROM ExerciseQuestions WHERE Id > 9000");
  Begin("runway-race");
  AnswerAll(false, 1);
  EXPECT_EQ(Place(), 3);
}

TEST_F(Racing, ValuesThatGiveTooFewDistractorsAreRefused) {
  const auto refused = ThrowsMessage<engine::Error>(HasSubstr("three distinct distractors"));
  Launch("space-race-grade1");
  const auto graded = app().scene.Find<activities::GradedSpaceRace>();
  graded->factorForAnswerMaking = 1;
  EXPECT_THAT([&] { graded->Validate(); }, refused);

  Launch("space-race-kindergarten");
  const auto little = app().scene.Find<activities::PlainSpaceRace>();
  little->numbersRangeUpper = 4;
  EXPECT_THAT([&] { little->Validate(); }, refused);
}

TEST_F(Racing, TheCameraSettlesOnItsGoalWithoutPassingIt) {
  const std::map<std::string, Vec2> goals{
      {"Horizontal", {3, 0}}, {"Verticle", {0, 6}}, {"Both", {4, 7}}};
  for (const auto& [direction, goal] : goals) {
    LaunchSource(
        "objects:\n- {name: Target, at: [4, 6], rotation: 90}\n"
        "- {name: Eye, CameraFollow: {target: Target, offset: [1, 0], followDirection: " +
        direction + "}}");
    const auto eye = app().scene.Find("Eye");
    EXPECT_LT(glm::length(eye->Position()), 0.5f);
    for (int frame = 0; frame < 120; ++frame) {
      Wait(1.f / 60);
      ASSERT_LE(glm::length(eye->Position()), glm::length(goal) + 1e-5f);
    }
    EXPECT_LT(glm::distance(eye->Position(), goal), 0.01f) << direction;
  }
}

// Every question of the largest exercise is asked and reviewed; a larger one, or one with an answer
// of no words, gets the card.
TEST_F(Racing, TheRunwayAsksEveryQuestionOfAnExerciseThatFitsAndRefusesALargerOne) {
  auto sizes = SizesAbout(100, 12);
  // The answers are shown as words only.
  sizes.push_back({3, 2, false,
                   "UPDATE ExerciseAnswers SET Answer = ' ', ImagePath = '/pictures/egg.png' "
                   "WHERE Answer = 'a2'",
                   "\"Question 1: a1 a2\""});
  // A question is shown as its picture, or else as its words.
  const std::string id = SampleId("runway-race");
  sizes.push_back(WordlessQuestion(id, 3, 1, true, ""));
  sizes.push_back(WordlessQuestion(id, 3, 1, false, "Question 2 has neither", ""));
  // A question with no words is named by its place.
  ExerciseSize nameless = WordlessQuestion(id, 3, 2, false, "An answer to question 2 has no words");
  nameless.spoil +=
      fmt::format(";UPDATE ExerciseAnswers SET Answer = ' ' WHERE ExerciseQuestionId = {}",
                  kFirstSizedQuestion + 1);
  sizes.push_back(nameless);
  // A picture that cannot be shown gives way to the question's words, or the card names it.
  sizes.push_back({3, 1, true, "UPDATE ExerciseQuestions SET ImagePath = '/missing.png'"});
  sizes.push_back(WordlessQuestion(
      id, 3, 1, false, "Question 2 has no words, and the picture \"/missing.png\" cannot be shown",
      "/missing.png"));
  for (const ExerciseSize& size : sizes) {
    SCOPED_TRACE(size.Name());
    Sql(SizedExercise(SampleId("runway-race"), size));
    const auto& [questions, answersOfFirst, plays, spoil, because] = size;
    if (!plays) {
      Launch("runway-race");
      EXPECT_TRUE(Refused(size, answersOfFirst > 12 ? "up to 12" : "up to 100"));
      continue;
    }
    Begin("runway-race");
    EXPECT_TRUE(Sees("QuestionImg") ? One("QuestionImg").sprite.has_value()
                                    : !Text("QuestionTxt").empty())
        << "the question shows nothing";
    for (int answer = 1; answer <= answersOfFirst; ++answer) {
      EXPECT_NO_THROW(WaitUntil([&] { return CanPress(fmt::format("Slot{}", answer)); }, 1));
    }
    if (answersOfFirst == 12) CheckScreen("twelve-answers");
    AnswerAll(true, 0.5f);  // Brisk, but no double tap.
    EXPECT_EQ(Place(), 0);
    const auto number = [&] { return fmt::format("{}", questions); };
    for (int drags = 0; !SeesText("Question " + number() + ": " + (questions == 1 ? "a1" : "yes"));
         ++drags) {
      ASSERT_LT(drags, 100) << "the last answer cannot be scrolled to";
      Drag({950, 560}, {950, 200});
    }
    CheckScreen(fmt::format("review-of-{}", questions));
  }
}

}  // namespace
}  // namespace testing
