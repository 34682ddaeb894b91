/*
 * Plays the expert activity from menu to results, by hand and by letting the clock run out, and
 * checks that the sound switches survive a return to the menu.
 */
#include "activities/sorting/common/bucket_playthrough.h"

namespace testing {
namespace {

using ExpertSorting = BucketPlaythrough;

TEST_F(ExpertSorting, PlaysFromMenuToResultsAndAgain) {
  Launch("sorting-expert");
  Wait(1.1f);
  CheckScreen("menu");
  Tap("PlayBtn");
  CheckScreen("levels");
  Tap("MediumBtn");
  Wait(0.6f);
  EXPECT_EQ(Text("ClockTxt"), "01:14");
  Drag(WithText("whale"), Bucket(3));
  Wait(0.6f);
  CheckScreen("play");
  SortAll();
  Tap("SubmitBtn");
  Tap("ConfirmBtn");
  CheckScreen("results");
  EXPECT_EQ(Marks("right"), 10);
  EXPECT_EQ(Marks("wrong"), 1);
  // Eleven tokens are dropped once each: the whale, put in a wrong bucket on purpose, and the ten
  // that SortAll places.
  EXPECT_EQ(Heard("drop"), 11);
  EXPECT_FALSE(Missed());

  Tap("RestartBtn");
  Tap("HardBtn");
  WaitFor("RestartBtn", 43);
  EXPECT_TRUE(Missed());
  // The sample's four buckets and the missed answers, each column whole on the card, and the
  // column that scrolls shows that it does.
  Wait(0.1f);
  CheckReadableScreen("missed");
  EXPECT_TRUE(Sees("BucketResultPrefab(Clone)/More"));
  // The negative inset widens the card by one unit on each side, so rounding does not fail the
  // containment check below.
  const engine::Rect card = One("ResultScroller").box.Inset(Vec2(-1));
  ASSERT_EQ(All("BucketAnswerScroller").size(), 5u);
  for (const Seen& column : All("BucketAnswerScroller"))
    EXPECT_EQ(card.Intersect(column.box), column.box) << column.path << " is cut off";
  EXPECT_EQ(Marks("wrong"), 11);
  EXPECT_EQ(Heard("win"), 2);
}

TEST_F(ExpertSorting, TheTimeOutEndsADragAndTheResultsAreMadeOnce) {
  Launch("sorting-expert");
  Tap("PlayBtn");
  Tap("HardBtn");
  Wait(0.6f);
  ExpectATimeOutToEndTheDragAndJudgeOnce(43, 11, 5, [&] { Tap("HardBtn"); });
}

TEST_F(ExpertSorting, SwitchesOutlastHome) {
  Launch("sorting-expert");
  Tap("SettingsBtn");
  EXPECT_EQ(One("MusicBtn").sprite, "MusicOn");
  Tap("MusicBtn");
  Tap("CloseBtn");
  Tap("PlayBtn");
  Tap("HomeBtn");
  Tap("SettingsBtn");
  // Only the music was switched, so the sound button must still show its "On" picture.
  EXPECT_EQ(One("MusicBtn").sprite, "Off");
  EXPECT_EQ(One("SoundBtn").sprite, "On");
}

}  // namespace
}  // namespace testing
