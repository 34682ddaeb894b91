#pragma once

#include <functional>

#include "tools/testing/playthrough.h"

namespace testing {

/// What the tests of the three sorting games share.
struct BucketPlaythrough : Playthrough {
  /// Launches and plays the easy level, up to the board or the content card.
  void Begin(const std::string& scene) {
    Launch(scene);
    Wait(2);
    Tap("PlayBtn");
    Tap("EasyBtn");
    Wait(1.1f);
    if (CanPress("StartBtn")) Tap("StartBtn");  // Beginner sorting's level opens on a start card.
    Wait(0.6f);
  }

  std::vector<Seen> Tokens(const std::string& place) {
    auto tokens = All(place + "/TextToken(Clone)");
    std::ranges::copy(All(place + "/PictureToken(Clone)"), std::back_inserter(tokens));
    return tokens;
  }
  /// The bucket, brought wholly into sight by the band's arrows.
  Seen Bucket(int index) {
    const auto& buckets = app().scene.Find("BucketPanel")->Children();
    const auto bucket = buckets.at(index);
    // A hair's breadth over its edge is still in sight.
    const engine::Rect band = One("BucketBand").box.Inset(Vec2(-0.5f));
    for (int taps = 0; taps < 100; ++taps) {
      for (const Seen& seen : All("BucketPrefab(Clone)")) {
        if (seen.object == bucket && band.Intersect(seen.box) == seen.box) return seen;
      }
      if (bucket->Active()) {
        Wait(0.1f);  // It bounces as a token drops into it.
        continue;
      }
      const auto firstShown = std::ranges::find_if(buckets, &engine::Object::Active);
      Tap(firstShown - buckets.begin() > index ? "PreviousBuckets" : "NextBuckets");
    }
    throw engine::Error("bucket {} cannot be brought into sight", index);
  }

  /// No token on the answer panel hides more than a sliver of another.
  void ExpectApart() {
    constexpr float kSliver = 10;
    const auto tokens = Tokens("AnswersPanel");
    for (size_t one = 0; one < tokens.size(); ++one) {
      for (size_t other = one + 1; other < tokens.size(); ++other) {
        const engine::Rect overlap = tokens[one].box.Intersect(tokens[other].box);
        EXPECT_TRUE(overlap.Empty() || std::min(overlap.Size().x, overlap.Size().y) <= kSliver)
            << tokens[one].path << " covers " << tokens[other].path;
      }
    }
  }

  /// Drops every token on the board into the bucket of its question, as long as tokens come.
  void SortAll() {
    const auto& buckets = app().scene.Find("BucketPanel")->Children();
    const auto id = [](const engine::Ref<engine::Object>& holder) {
      return holder->Child<engine::Label>("IdTxt")->text;
    };
    for (auto tokens = Tokens("AnswersPanel"); !tokens.empty(); tokens = Tokens("AnswersPanel")) {
      for (const Seen& token : tokens) {
        const auto own = std::ranges::find(buckets, id(token.object), id);
        ASSERT_NE(own, buckets.end());
        const Seen bucket = Bucket(static_cast<int>(own - buckets.begin()));
        Drag(token, bucket);
      }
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
    EXPECT_TRUE(Missed());
    EXPECT_EQ(Marks("wrong"), tokens) << "the token held when the time ran out was missed";

    Tap("RestartBtn");
    again();
    Tap("GiveUpBtn");
    Wait(seconds + 7);
    EXPECT_EQ(All("BucketResultPrefab(Clone)/Bucket").size(), buckets);
  }

  /// Every text of the game is shown at least 22 pixels high, however much it had to shrink.
  void ExpectReadable(const std::string& screen) {
    const float pixels = app().stage.GetView().PixelsPerUnit();
    for (const Seen& seen : driver->Look()) {
      const auto label = seen.object->Find<engine::Label>();
      if (!label || label->text.empty() || !seen.path.starts_with("GameCanvas/")) continue;
      // It fits at that size or larger.
      const float scale = seen.object->WorldRect().Size().y * pixels / seen.object->Size().y;
      const engine::TextStyle style{.fontSize = label->fontSize,
                                    .minFontSize = 21.9f / scale,
                                    .bold = label->bold,
                                    .outline = label->outline};
      EXPECT_TRUE(label->fontSize >= style.minFontSize &&
                  !engine::TextBlock(label->text, style, seen.object->Size()).Clipped())
          << screen << ": " << seen.path << " is less than 22 pixels high";
    }
  }

  /// Whether the results have a "You Missed!" bucket, scrolled out of sight or not.
  bool Missed() {
    const auto& results = app().scene.Find("ResultContainer")->Children();
    return std::ranges::any_of(results, [](const engine::Ref<engine::Object>& result) {
      return result->Child<engine::Label>("Bucket/NameTxt")->text == "You Missed!";
    });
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
