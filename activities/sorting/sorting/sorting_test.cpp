/*
 * Plays the sorting activity from launch to results with taps, drags and waits, and checks what a
 * player would see, hear and be marked for. The BucketPlaythrough helpers do the common steps;
 * where a finger must stay down across other steps, a test uses the driver's Down, Move and Up
 * itself. Waits matter as much as taps, since the clock and the results depend on the time passed.
 * Tests that need other content change the exercise by Sql or Grow before the launch.
 */
#include <set>

#include "activities/sorting/common/bucket_playthrough.h"

namespace testing {
namespace {

using engine::kScreen;

constexpr Vec2 kOpenSky{900, 125};  // Neither a bucket nor the answer panel.

struct Sorting : BucketPlaythrough {
  void Begin(const std::string& level) {
    Launch("sorting");
    Tap("PlayBtn");
    Tap(level + "Btn");
    Wait(0.6f);
  }
};

TEST_F(Sorting, PlaysFromMenuToResultsAndAgain) {
  Launch("sorting");
  Wait(1);
  CheckScreen("menu");
  Tap("PlayBtn");
  EXPECT_FALSE(Sees("HardBtn"));
  Wait(0.7f);
  CheckScreen("levels");
  Tap("MediumBtn");
  Wait(0.6f);
  EXPECT_EQ(Text("ClockTxt"), "01:29");
  EXPECT_EQ(Tokens("AnswersPanel").size(), 9u);
  // Mango belongs in bucket 0, so this drop is wrong on purpose. SortAll leaves it where it lies,
  // which gives the 8 right and 1 wrong of the 9 tokens below.
  Drag(WithText("mango"), Bucket(2));
  Wait(0.6f);
  CheckScreen("play");
  EXPECT_FALSE(Sees("SubmitBtn"));

  SortAll();
  Wait(0.6f);
  CheckScreen("sorted");
  Tap("SubmitBtn");
  Tap("NotYetBtn");
  Tap("SubmitBtn");
  Wait(0.5f);
  CheckScreen("confirm");
  Tap("ConfirmBtn");
  // Longer than the 89 s that were left on the clock, so a clock that ran on after confirming
  // would show up in Missed().
  Wait(100);
  CheckScreen("results");
  EXPECT_EQ(Marks("right"), 8);
  EXPECT_EQ(Marks("wrong"), 1);
  EXPECT_FALSE(Missed());
  EXPECT_EQ(Heard("win"), 1);

  Tap("RestartBtn");
  Tap("EasyBtn");
  Wait(0.6f);
  EXPECT_FALSE(Sees("Clock") || Sees("SubmitBtn"));
  SortAll();
  Tap("SubmitBtn");
  Tap("ConfirmBtn");
  EXPECT_EQ(Marks("right"), 9);
}

TEST_F(Sorting, AnOpenedBucketGivesItsTokensBack) {
  Begin("Easy");
  Tap(Bucket(0));
  Wait(0.5f);
  CheckScreen("empty-bucket");
  EXPECT_TRUE(SeesText("Nothing is in this bucket yet."));
  EXPECT_FALSE(SeesText("Drag one out to move it."));
  Tap("CloseBtn");
  SortAll();
  Tap(Bucket(0));
  Wait(0.5f);
  CheckScreen("bucket");
  ASSERT_EQ(Tokens("PopupAnswerContainer").size(), 3u);
  EXPECT_FALSE(SeesText("Nothing is in this bucket yet."));
  EXPECT_FALSE(CanPress("BucketPrefab(Clone)"));

  Drag(WithText("mango").box.Center(), One("BucketContainer").box.At({0.1f, 0.5f}));
  EXPECT_EQ(Logged("Dropped in Bucket popup!"), 1);
  Drag(WithText("mango").box.Center(), {100, 300});
  Tap("CloseBtn");
  // One token is unplaced again, so Submit must go. Mango is now the panel's only token, so at(0)
  // finds it.
  EXPECT_FALSE(Sees("SubmitBtn"));
  EXPECT_NEAR(Tokens("AnswersPanel").at(0).box.Center().x, 100, 1);

  Drag(WithText("mango"), Bucket(0));
  // The bucket held three tokens, lost mango and got it back: three tokens again, but a fourth
  // slot shows.
  EXPECT_TRUE(Sees("Slot4")) << "the slots count drops, not tokens";
  EXPECT_TRUE(Sees("SubmitBtn"));
}

TEST_F(Sorting, TheTimeOutEndsADragAndMarksWhatWasMissed) {
  Begin("Hard");
  Drag(WithText("mango"), Bucket(0));
  const Vec2 bucket = Bucket(1).box.Center();
  driver->Down(WithText("rabbit").box.Center());
  driver->Move(bucket);
  WaitFor("TimesRunOutPopup/Card", 45);
  CheckScreen("time-up");
  // 1.9 s and then 0.2 s stand on either side of the moment the results come, two seconds after
  // the card. The finger lifts only after that, and rabbit must still count as wrong: 1 right and
  // 8 wrong make the 9 tokens.
  Wait(1.9f);
  EXPECT_FALSE(Sees("RestartBtn"));
  Wait(0.2f);
  driver->Move(bucket + 20.f);
  driver->Up();
  CheckScreen("missed");
  EXPECT_TRUE(Missed());
  EXPECT_EQ(Marks("right"), 1);
  EXPECT_EQ(Marks("wrong"), 8);
}

TEST_F(Sorting, AFingerLiftedOverABucketOnceTimeIsUpPlacesNothing) {
  Begin("Hard");
  const Vec2 bucket = Bucket(1).box.Center();
  driver->Down(WithText("rabbit").box.Center());
  driver->Move(bucket);
  WaitFor("TimesRunOutPopup/Card", 45);
  driver->Move(bucket + 20.f);
  driver->Up();
  WaitFor("RestartBtn");
  EXPECT_EQ(Marks("right"), 0);
  EXPECT_EQ(Marks("wrong"), 9);
}

TEST_F(Sorting, ResultsAreMadeOnceAndHoldTheTokensOfAnOpenBucket) {
  Begin("Hard");
  Tap("GiveUpBtn");
  // Giving up must stop the clock: other tests see Hard run out within 45 s, so 60 s would be
  // enough for a second set of results. The 4 expected are three buckets and the list of missed
  // tokens.
  Wait(60);
  EXPECT_EQ(All("BucketResultPrefab(Clone)/Bucket").size(), 4u);

  Tap("RestartBtn");
  Tap("HardBtn");
  Wait(0.6f);
  SortAll();
  // The tokens of bucket 1 are in the popup when the time runs out, and must still be marked with
  // the others.
  Tap(Bucket(1));
  WaitFor("RestartBtn", 50);
  EXPECT_EQ(Marks("right"), 9);
}

TEST_F(Sorting, ConfirmingWithABucketOpenListsItsTokens) {
  Begin("Easy");
  SortAll();
  Tap(Bucket(1));
  // An open bucket covers Submit, so the confirmation's binding is called as its button would.
  const auto confirm = app().scene.Find("GameCanvas")->Child("PopUp/SubmitPopup/Card/ConfirmBtn");
  confirm->Get<engine::Button>()->onClick();
  EXPECT_EQ(Marks("right"), 9);
}

TEST_F(Sorting, ACrowdedBoardStaysOnScreen) {
  // Adds three buckets, with an empty, a NULL and a real picture path, and 21 answers to the first
  // of them. With the sample's 9 that makes 30 tokens, the upper bound below.
  Sql("INSERT INTO ExerciseQuestions (Id, ExerciseId, Question, ImagePath) VALUES"
      " (104, 1, 'Things that we wear', ''), (105, 1, 'سبزیاں', NULL), (106, 1, 'Birds', "
      "'/pictures/owl.png');"
      "WITH RECURSIVE n(i) AS (VALUES (1) UNION SELECT i + 1 FROM n WHERE i < 21)"
      " INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer) SELECT 104, 'jumper ' || i FROM "
      "n");
  Begin("Easy");
  CheckScreen("crowded");
  Bucket(5);  // Past those in sight, as the arrow shows.
  EXPECT_EQ(One("BucketPrefab(Clone)/NameImg").sprite, "owl");
  // Let go with the finger on the screen's left edge, so part of the token would hang outside
  // unless it is moved back in.
  Drag(Tokens("AnswersPanel").back().box.Center(), {0, 300});
  Drag(Tokens("AnswersPanel").back().box.Center(), kOpenSky);
  // As many as lie apart, and the others wait for room.
  EXPECT_THAT(Tokens("AnswersPanel").size(), AllOf(Ge(20u), Le(30u)));
  ExpectApart();
  for (const Seen& token : Tokens("AnswersPanel")) {
    // The intersection equals the token's box only if the whole token is on the screen, which is
    // grown by 0.1 to forgive rounding.
    EXPECT_EQ(token.box.Intersect(kScreen.Inset(Vec2(-0.1f))), token.box);
    EXPECT_LT(token.box.Center().y, 461);
  }

  Tap("GiveUpBtn");
  EXPECT_FALSE(SeesText("You Missed!"));
  const auto inSight = [&] {
    const Seen last = All("BucketResultPrefab(Clone)/Bucket").back();
    return SeesText("You Missed!") && One("ResultScroller").box.Intersect(last.box) == last.box;
  };
  for (int swipes = 0; swipes < 5 && !inSight(); ++swipes) {
    // Across the lists, which scroll the other way.
    driver->Down({900, 300});
    driver->Move({700, 300});
    driver->Move({500, 300});
    Wait(0.2f);
    driver->Up();
  }
  CheckScreen("crowded-results-end");
  EXPECT_TRUE(Sees("MoreBefore")) << "buckets lie before those in sight";
  EXPECT_FALSE(Sees("MoreAfter"));
  const Seen missed = All("BucketAnswerScroller").back();
  const auto firstInView = Tokens("BucketAnswerContainer").front().object;
  Drag(missed.box.At({0.5f, 0.8f}), missed.box.At({0.5f, 0}));
  Wait(2);
  CheckScreen("crowded-results");
  EXPECT_NE(Tokens("BucketAnswerContainer").front().object, firstInView) << "the list scrolls";
}

TEST_F(Sorting, EveryMissedTokenComesWhollyIntoSightWithItsMark) {
  Begin("Easy");
  Tap("GiveUpBtn");
  const Seen list = All("BucketAnswerScroller").back(),
             bucket = All("BucketResultPrefab(Clone)/Bucket").back();
  std::set<const engine::Object*> wholly;
  for (int scrolls = 0; scrolls < 8; ++scrolls) {
    for (const Seen& token : Tokens("BucketAnswerContainer")) {
      EXPECT_TRUE(token.box.Intersect(list.box).Intersect(bucket.box).Empty())
          << token.path << " is behind the bucket";
      // Kept by pointer in a set, a token seen whole after several scrolls counts once, so 9 at
      // the end means that none was skipped.
      if (token.box.Intersect(list.box) == token.box) wholly.insert(token.object.Pointer());
    }
    for (const Seen& mark : All("RightWrongImg")) {
      // Only left and right are checked, because a mark may be cut at the top or bottom while the
      // list scrolls.
      EXPECT_GE(mark.box.min.x, list.box.min.x) << "a mark is cut off";
      EXPECT_LE(mark.box.max.x, list.box.max.x) << "a mark is cut off";
    }
    if (scrolls == 0) CheckScreen("missed-list");
    driver->Down(list.box.At({0.5f, 0.8f}));
    driver->Move(list.box.At({0.5f, 0.5f}));
    driver->Move(list.box.At({0.5f, 0.2f}));
    Wait(0.2f);
    driver->Up();
  }
  EXPECT_EQ(wholly.size(), 9u);
}

// A teacher reads all of a bucket of 40 answers in the results in a few swipes.
TEST_F(Sorting, AFullBucketReadsInAFewSwipes) {
  Grow(SampleId("sorting"), 3, 40);
  Begin("Easy");
  SortAll();
  Tap("SubmitBtn");
  Tap("ConfirmBtn");
  Wait(0.5f);
  const Seen list = All("BucketAnswerScroller").front();
  const auto last = list.object->Child("BucketAnswerContainer")->Children().back();
  const auto inSight = [&] {
    return std::ranges::any_of(Tokens("BucketAnswerContainer"), [&](const Seen& token) {
      return token.object == last && list.box.Inset(Vec2(-0.5f)).Intersect(token.box) == token.box;
    });
  };
  int swipes = 0;
  // The limit of 20 ends the loop if the last answer never comes into sight.
  for (; !inSight() && swipes < 20; ++swipes) {
    const Vec2 from = list.box.At({0.5f, 0.9f});
    driver->Down(from);
    driver->Move(from - Vec2(0, list.box.Size().y * 0.4f));
    driver->Move(from - Vec2(0, list.box.Size().y * 0.8f));
    Wait(0.2f);  // Held still, so that it does not fling on.
    driver->Up();
  }
  CheckScreen("full-bucket");
  EXPECT_LE(swipes, 6) << "each swipe moves the list by a little more than half its height";
}

TEST_F(Sorting, SoundSwitchesOutlastHome) {
  Launch("sorting");
  Tap("TutorialBtn");
  EXPECT_THAT(driver->report.toasts, ElementsAre("Under Construction. Coming Soon!"));
  Tap("SettingsBtn");
  Tap("SoundBtn");
  Wait(0.5f);
  CheckScreen("settings");
  // Counted after the sound went off: the four taps that follow must add nothing, and the tap that
  // turns it on again must add one.
  const int clicks = Heard("click");
  Tap("CloseBtn");
  Tap("PlayBtn");
  Tap("HomeBtn");
  Tap("SettingsBtn");
  EXPECT_EQ(Heard("click"), clicks);
  EXPECT_EQ(One("SoundBtn").sprite, "Off");
  EXPECT_EQ(One("MusicBtn").sprite, "On");
  EXPECT_EQ(Heard("music/morning"), 1);
  Tap("SoundBtn");
  EXPECT_EQ(Heard("click"), clicks + 1);
}

// The results' fanfare plays on to its end over the levels that Play again leads back to.
TEST_F(Sorting, PlayAgainLetsTheResultsFanfareEnd) {
  Launch("sorting");
  Tap("PlayBtn");
  Tap("EasyBtn");
  Wait(0.6f);
  SortAll();
  Tap("SubmitBtn");
  Tap("ConfirmBtn");
  WaitFor("RestartBtn", 30);
  // An ASSERT, since the later checks mean little unless the fanfare is sounding before the tap.
  ASSERT_THAT(driver->Sounding(), Contains("win"));
  Tap("RestartBtn");
  EXPECT_TRUE(Sees("EasyBtn"));
  EXPECT_THAT(driver->Sounding(), Contains("win"));
  EXPECT_THAT(driver->Sounding(), Contains("click")) << "the button's own click plays";
}

}  // namespace
}  // namespace testing
