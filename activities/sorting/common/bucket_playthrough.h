#pragma once

#include <functional>

#include "tools/testing/playthrough.h"

namespace testing {

/// What the tests of the three sorting games share.
struct BucketPlaythrough : Playthrough {
  std::vector<Seen> Tokens(const std::string& place) {
    auto tokens = All(place + "/TextToken(Clone)");
    std::ranges::copy(All(place + "/PictureToken(Clone)"), std::back_inserter(tokens));
    return tokens;
  }
  Seen Bucket(int index) { return All("BucketPrefab(Clone)").at(index); }

  /// A sample's question ids end in 01, 02 and so on.
  void SortAll() {
    for (const Seen& token : Tokens("AnswersPanel")) {
      Drag(token,
           Bucket(engine::ParseInt(token.object->Child<engine::Label>("IdTxt")->text) % 100 - 1));
    }
  }

  /// Holds a token over a bucket until the results show, then lets go over it.
  void HoldATokenPastTheTimeOut(float seconds) {
    const engine::Vec2 bucket = Bucket(1).box.Center();
    driver->Down(Tokens("AnswersPanel").front().box.Center());
    driver->Move(bucket);
    WaitFor("RestartBtn", seconds);
    driver->Move(bucket + 20.f);
    driver->Up();
  }

  /// A token held when the time of a level, `seconds` long, runs out is missed; and a level given
  /// up, past the time its clock had left, is judged once. `again` chooses the level afresh.
  void ExpectATimeOutToEndTheDragAndJudgeOnce(float seconds, int tokens, size_t buckets,
                                              const std::function<void()>& again) {
    HoldATokenPastTheTimeOut(seconds);
    EXPECT_TRUE(SeesText("You Missed!"));
    EXPECT_EQ(Marks("wrong"), tokens) << "the token held when the time ran out was missed";

    Tap("RestartBtn");
    again();
    Tap("GiveUpBtn");
    Wait(seconds + 7);
    EXPECT_EQ(All("BucketResultPrefab(Clone)/Bucket").size(), buckets);
  }

  /// Scrolled out of sight or not.
  int Marks(const std::string& sprite) {
    int marks = 0;
    for (const auto& result : app().scene.Find("ResultContainer")->Children()) {
      for (const auto& token :
           result->Child("BucketAnswerScroller/BucketAnswerContainer")->Children()) {
        marks += token->Child<engine::Image>("RightWrongImg")->sprite->name == sprite;
      }
    }
    return marks;
  }
};

}  // namespace testing
