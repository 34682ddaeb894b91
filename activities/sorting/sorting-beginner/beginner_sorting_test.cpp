/*
 * Plays the beginner's activity through its screen, by taps, drags and waits, and checks what is
 * seen, heard and marked. Begin and Choose bring a test to a running board, with waits that let
 * the menus and the instructions finish moving.
 */
#include "activities/common/sound_settings.h"
#include "activities/sorting/common/bucket_playthrough.h"

namespace testing {
namespace {

struct BeginnerSorting : BucketPlaythrough {
  void Choose(const std::string& level) {
    Tap(level + "Btn");
    Wait(1.1f);
    Tap("StartBtn");
    Wait(0.4f);
  }
  void Begin(const std::string& level) {
    Launch("sorting-beginner");
    Wait(2);
    Tap("PlayBtn");
    Choose(level);
  }
};

TEST_F(BeginnerSorting, PlaysFromMenuToResultsAndAgain) {
  Launch("sorting-beginner");
  Wait(2);
  CheckScreen("menu");
  Tap("PlayBtn");
  Wait(1.6f);
  CheckScreen("levels");
  Tap("HardBtn");
  Wait(10);
  CheckScreen("instructions");
  EXPECT_FALSE(Sees("Clock"));
  Tap("StartBtn");
  Wait(0.6f);
  // The clock starts 0.3 s after this tap, when the instructions have closed, so it is still in
  // its first second.
  EXPECT_EQ(Text("ClockTxt"), "00:59");
  CheckScreen("play");
  Drag(Tokens("AnswersPanel").front(), Bucket(2));
  SortAll();
  Tap("SubmitBtn");
  Tap("ConfirmBtn");
  CheckScreen("results");
  // The board has nine tokens. The one dragged to bucket 2 beforehand is the one not marked right.
  EXPECT_EQ(Marks("right"), 8);
  EXPECT_TRUE(Missed()) << "a timed level lists it even when it is empty";

  Tap("RestartBtn");
  Choose("Easy");
  EXPECT_FALSE(Sees("Clock"));
  EXPECT_EQ(All("PictureToken(Clone)/NameImg").front().sprite, "red-apple");
  Tap("GiveUpBtn");
  EXPECT_FALSE(Missed());

  Tap("RestartBtn");
  Choose("Hard");
  EXPECT_EQ(Tokens("AnswersPanel").size(), 9u) << "no token is left over from the game given up";
  WaitFor("RestartBtn", 63);
  EXPECT_EQ(Heard("time-up"), 1);
  // Nothing was sorted before the time ran out, so all nine tokens count as wrong.
  EXPECT_EQ(Marks("wrong"), 9);
}

TEST_F(BeginnerSorting, TheTimeOutEndsADragAndTheResultsAreMadeOnce) {
  Begin("Hard");
  ExpectATimeOutToEndTheDragAndJudgeOnce(63, 9, 4, [&] { Choose("Hard"); });
}

TEST_F(BeginnerSorting, SlotsFollowTheTokensOfAnOpenBucket) {
  Begin("Easy");
  SortAll();
  Tap(Bucket(1));
  CheckScreen("bucket");
  EXPECT_EQ(Text("BucketContainer/Ribbon/Text"), "Animals");
  Drag(Tokens("PopupAnswerContainer").front().box.Center(), {100, 690});
  ASSERT_EQ(Tokens("AnswersPanel").size(), 1u);
  EXPECT_LT(Tokens("AnswersPanel").front().box.Center().y, 411);
  EXPECT_EQ(All("Slot3").size(), 2u);
  // Taking one token from a bucket of three puts out its third slot, which leaves one Slot3 fewer
  // than Slot2.
  EXPECT_EQ(All("Slot2").size(), 3u);
}

TEST_F(BeginnerSorting, RowsBeyondThePicturesShowThemselves) {
  // These rows come after the scene's pictures are used up, so one token must show its words and
  // the other its own picture.
  Sql("INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, ImagePath) VALUES"
      " (303, 'yo-yo', NULL), (303, 'bus', '/pictures/bus.png')");
  Begin("Easy");
  EXPECT_TRUE(SeesText("yo-yo"));
  EXPECT_EQ(All("PictureToken(Clone)/NameImg").back().sprite, "bus");
}

TEST_F(BeginnerSorting, VolumesOutlastHome) {
  Launch("sorting-beginner");
  Wait(2);
  Tap("TutorialBtn");
  Tap("SettingsBtn");
  Wait(1);
  EXPECT_EQ(driver->report.toasts.size(), 1u);
  // The drag to the left edge brings the music to 0, and the tap on the middle of the other slider
  // sets the effects to about half.
  Drag(One("MusicSlider").box.Center(), {0, 400});
  Tap(One("SoundSlider"));
  Tap("CloseBtn");
  Tap("PlayBtn");
  Wait(1);
  Tap("HomeBtn");
  Wait(2);
  Tap("SettingsBtn");
  Wait(1);
  CheckScreen("settings");
  EXPECT_EQ(activities::SharedMusic().volume, 0);
  EXPECT_NEAR(activities::SharedEffects().volume, 0.5f, 0.01f);
  EXPECT_NEAR(One("SoundSlider/Fill Area/Handle").box.Center().x, One("SoundSlider").box.Center().x,
              2);
}

}  // namespace
}  // namespace testing
