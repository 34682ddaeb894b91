#include <fstream>

#include "activities/sentences/sentence-fishing/swimming.h"
#include "engine/platform/image_codec.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using Words = std::vector<std::string>;

constexpr Vec2 kStrip{1150, 250}, kOpenSea{640, 600};

struct SentenceFishing : Playthrough {
  void Begin(const std::string& level) {
    Launch("sentence-fishing");
    Tap("PlayBtn");
    Tap(level + "Btn");
    Wait(7.3f);
  }

  /// Waits for a fish with that word to swim into reach.
  void Catch(const Words& words) {
    for (const std::string& word : words) {
      Vec2 at;
      WaitUntil([&] {
        if (!SeesText(word)) return false;
        at = WithText(word).box.Center();
        return at.x > 40 && at.x < 1240;
      });
      Drag(at, kStrip);
    }
  }

  /// Catches the fish of each word at its place in the sentence, counted from 1: of two fish of
  /// one word, the one that the child happens to take.
  void Catch(const std::vector<std::pair<std::string, int>>& fish) {
    for (const auto& [word, place] : fish) {
      Vec2 at;
      WaitUntil([&] {
        for (const Seen& seen : All("Fish(Clone)/TextContainer/Word")) {
          const auto order = seen.object->Parent()->Parent()->Child<engine::Label>("Order");
          at = seen.box.Center();
          if (seen.text == word && order->text == std::to_string(place) && at.x > 40 &&
              at.x < 1240 && !seen.path.starts_with("AnswerContainer"))
            return true;
        }
        return false;
      });
      Drag(at, kStrip);
    }
  }

  Words Strip() {
    Words words;
    for (const Seen& seen : All("AnswerContainer/Fish(Clone)/TextContainer/Word")) {
      words.push_back(seen.text.value());
    }
    return words;
  }

  /// Plays `words` as both sentences of the exercise: the first built in order and submitted, the
  /// second built backwards and laid out by the auto-solve. `check` looks at the strip each time.
  void BuildThenSolve(const Words& words, const std::string& name,
                      const std::function<void()>& check) {
    Sql(WrittenExercise(SampleId("sentence-fishing"), {{"One", words}, {"Two", words}}));
    Begin("Easy");
    Catch(words);
    Wait(0.2f);
    CheckReadableScreen(name + "-strip");
    check();
    Tap("SubmitBtn");
    Wait(2.6f);
    EXPECT_EQ(Heard("right"), 1);

    Catch(Words(words.rbegin(), words.rend()));
    for (int taps = 0; taps < 3; ++taps) {
      Tap("SubmitBtn");
      Wait(3);
    }
    Wait(0.5f * words.size() + 1.7f);  // For the words to be laid out in order, and at rest.
    CheckReadableScreen(name + "-solved");
    check();
  }

  /// Checks that the strip reads `words` in order, each row from where the sentence begins.
  void ExpectReadInOrder(const Words& words, bool rightToLeft) {
    std::vector<engine::Rect> boxes;
    for (const std::string& word : words) boxes.push_back(WithText(word).box);
    const float strip = One("Strip").box.Center().x;
    EXPECT_EQ(boxes.front().Center().x > strip, rightToLeft) << "where it begins";
    for (size_t i = 1; i < boxes.size(); ++i) {
      const engine::Rect &before = boxes[i - 1], &now = boxes[i];
      const bool sameRow = std::abs(now.Center().y - before.Center().y) < before.Size().y / 2;
      const bool onwards =
          rightToLeft ? now.Center().x < before.Center().x : now.Center().x > before.Center().x;
      EXPECT_TRUE(sameRow ? onwards : !onwards && now.Center().y > before.Center().y)
          << words[i - 1] << " then " << words[i];
    }
  }

  /// Checks that the strip's words stand on one row as `fromLeft` has them.
  void ExpectFromLeft(const Words& fromLeft) {
    auto seen = All("AnswerContainer/Fish(Clone)/TextContainer/Word");
    ASSERT_EQ(seen.size(), fromLeft.size());
    std::ranges::sort(seen, {}, [](const Seen& word) { return word.box.Center().x; });
    Words words;
    for (const Seen& word : seen) {
      words.push_back(*word.text);
      EXPECT_NEAR(word.box.Center().y, seen.front().box.Center().y, 1) << *word.text;
    }
    EXPECT_EQ(words, fromLeft);
  }

  /// Checks that every fish on the strip faces the way its sentence reads, its tail behind it, and
  /// that no fish, tail included, touches another.
  void ExpectStripFishApart(bool rightToLeft) {
    std::vector<engine::Rect> fish;
    const auto tails = All("AnswerContainer/Fish(Clone)/FishImg/Tail");
    for (const Seen& body : All("AnswerContainer/Fish(Clone)/FishImg")) {
      const Seen& tail = *std::ranges::find(tails, body.object,
                                            [](const Seen& seen) { return seen.object->Parent(); });
      EXPECT_EQ(tail.box.Center().x > body.box.Center().x, rightToLeft) << body.path;
      fish.push_back({glm::min(body.box.min, tail.box.min), glm::max(body.box.max, tail.box.max)});
    }
    for (size_t a = 0; a < fish.size(); ++a) {
      for (size_t b = a + 1; b < fish.size(); ++b) {
        EXPECT_TRUE(fish[a].Inset(Vec2(-2)).Intersect(fish[b]).Empty())
            << "fish " << a << " and " << b << " at " << fish[a].min.x << ", " << fish[a].min.y;
      }
    }
  }

  /// Checks that the word of every fish keeps clear of both its ends: of where its body narrows
  /// to the tail, and of its eye.
  void ExpectWordsClearOfTheirEnds() {
    for (const Seen& seen : All("Fish(Clone)/TextContainer/Word")) {
      const auto word = seen.object->Get<engine::Label>();
      const auto fish = seen.object->Parent()->Parent();
      const bool right = fish->Child("FishImg")->pose.scale.x > -1;  // Not turned round.
      // A word cut short keeps within its box.
      const float ink = std::min(word->NeededSize().x * word->ShownFontSize() / word->fontSize,
                                 seen.object->Size().x);
      const float middle = seen.object->LocalPosition().x * (right ? 1 : -1);
      const float length = fish->Size().x, height = fish->Size().y;
      EXPECT_GE(middle - ink / 2 + length / 2, 0.35f * height)
          << seen.text.value() << " at its tail";
      EXPECT_GE(length / 2 - middle - ink / 2, 0.5f * height) << seen.text.value() << " at its eye";
    }
  }

  /// Checks that no water shows between the tail of a fish in full view and its body.
  void ExpectTailsJoined() {
    driver->Shot(folder / "sea.png");
    std::ifstream file(folder / "sea.png", std::ios::binary);
    const engine::Pixels sea = engine::DecodeImage(std::string(std::istreambuf_iterator(file), {}));
    const auto water = [&](Vec2 at) {
      const uint32_t pixel = sea.data[int(at.y) * sea.width + int(at.x)];
      return int(pixel & 0xff) > int(pixel >> 16 & 0xff) + 60;  // Bluer than any fish.
    };
    const auto bodies = All("Fish(Clone)/FishImg");
    for (const Seen& tail : All("Fish(Clone)/FishImg/Tail")) {
      const Seen& body = *std::ranges::find(bodies, tail.object->Parent(),
                                            [](const Seen& seen) { return seen.object; });
      const bool inView =
          engine::kScreen.Contains(body.box.min) && engine::kScreen.Contains(body.box.max) &&
          engine::kScreen.Contains(tail.box.min) && engine::kScreen.Contains(tail.box.max);
      if (!inView) continue;
      const Vec2 from = tail.box.Center(), along = glm::normalize(body.box.Center() - from);
      constexpr float kIntoTheBody = 24;  // Short of its word.
      float step = 0;
      while (step < kIntoTheBody && !water(from + step * along)) ++step;
      EXPECT_EQ(step, kIntoTheBody) << "water behind the fish at " << from.x << ", " << from.y;
    }
  }

  const std::vector<Words> sample{{"The", "fish", "swims", "fast."},
                                  {"I", "like", "ripe", "mangoes."},
                                  {"We", "walk", "to", "school", "together."},
                                  {"My", "sister", "can", "ride", "a", "bike."},
                                  {"When", "it", "rains,", "our", "little", "ducks", "love",
                                   "splashing", "in", "the", "muddy", "pond."}};
};

TEST_F(SentenceFishing, PlaysFromMenuToResultsAndAgain) {
  Launch("sentence-fishing");
  Wait(1.2f);
  CheckScreen("menu");
  Tap("PlayBtn");
  Wait(1.5f);
  CheckScreen("levels");
  Tap("EasyBtn");
  Wait(1);
  EXPECT_EQ(Text("LevelTxt"), "Level:\nEasy");
  Wait(1);
  CheckScreen("instructions");
  EXPECT_EQ(Heard("voice-over"), 1);
  Wait(5.3f);
  EXPECT_FALSE(Sees("Clock"));

  Catch({"fish", "The", "swims", "fast."});
  engine::Ref<engine::Label> message;
  for (const auto* said :
       {"Try Again!", "Oops! One more try. You can do it!", "Incorrect. Let us help you out!"}) {
    Tap("SubmitBtn");
    Wait(1);
    EXPECT_EQ(Text("Message"), said);
    message = One("Message").object->Get<engine::Label>();
    CheckScreen("wrong");
  }
  Wait(4.5f);
  EXPECT_EQ(One("Live3").sprite, "lost-life");
  EXPECT_EQ(Strip(), sample[0]);
  EXPECT_EQ(message->text, "") << "the tries are used up";
  WaitUntil([&] { return Strip().empty(); });
  EXPECT_EQ(One("Live1").sprite, "red-heart");

  for (size_t i = 1; i < sample.size(); ++i) {
    CheckScreen("swimming");
    Catch(sample[i]);
    Wait(0.3f);
    CheckScreen("caught");
    const Vec2 submit = One("SubmitBtn").box.Center();
    for (int taps = 0; taps < 3; ++taps) TapAt(submit);
    Wait(1);
    CheckScreen("right");
    Wait(1);
  }
  Wait(2);
  CheckScreen("results");
  EXPECT_EQ(Text("AchievedTxt") + "/" + Text("TotalTxt"), "4/5");

  ASSERT_THAT(driver->Sounding(), Contains("win"));
  Tap("ReplayBtn");
  EXPECT_THAT(driver->Sounding(), Contains("win")) << "the fanfare plays on to its end";
  Tap("MediumBtn");
  Wait(7.5f);
  EXPECT_EQ(Text("ClockTxt"), "01:29");
  Catch(sample[0]);
  EXPECT_EQ(Strip(), sample[0]);
}

// A strip that reads as its sentence is right, whichever of two fish of one word took which place.
TEST_F(SentenceFishing, AStripThatReadsAsItsSentenceIsRight) {
  using Caught = std::vector<std::pair<std::string, int>>;
  const std::vector<std::pair<Words, Caught>> sentences{
      {{"the", "cat", "saw", "the", "dog."},
       {{"the", 4}, {"cat", 2}, {"saw", 3}, {"the", 1}, {"dog.", 5}}},
      {{"I", "want", "to", "go", "to", "the", "zoo", "and", "to", "the", "park."},
       {{"I", 1},
        {"want", 2},
        {"to", 9},
        {"go", 4},
        {"to", 3},
        {"the", 10},
        {"zoo", 7},
        {"and", 8},
        {"to", 5},
        {"the", 6},
        {"park.", 11}}}};
  std::vector<Written> written;
  for (const auto& [words, caught] : sentences) written.push_back({"Build it", words});
  Sql(WrittenExercise(SampleId("sentence-fishing"), written));
  Begin("Easy");
  for (const auto& [words, caught] : sentences) {
    SCOPED_TRACE(words.back());
    Catch(caught);
    EXPECT_EQ(Strip(), words);
    Tap("SubmitBtn");
    Wait(2.6f);
    ASSERT_EQ(Heard("wrong"), 0) << "a heart is lost";
  }
  Wait(2);
  EXPECT_EQ(Heard("right"), 2);
  EXPECT_EQ(Text("AchievedTxt") + "/" + Text("TotalTxt"), "2/2");
}

TEST_F(SentenceFishing, NoWordHidesAnotherAndAFishLetGoSwimsOn) {
  Sql("DELETE FROM ExerciseQuestions WHERE Id BETWEEN 901 AND 904");
  for (seed = 1; seed <= 5; ++seed) {
    Begin("Easy");
    Catch({"ducks"});
    Drag(WithText("ducks").box.Center(), kOpenSea);
    EXPECT_THAT(Strip(), IsEmpty());
    Wait(40);  // Twice round the screen.
    const auto words = All("Word");
    EXPECT_GE(words.size(), 10u);
    for (const Seen& a : words) {
      for (const Seen& b : words) {
        EXPECT_TRUE(a.object == b.object || a.box.Intersect(b.box).Empty()) << *a.text << *b.text;
      }
    }
    Catch({"ducks"});
    EXPECT_THAT(Strip(), ElementsAre("ducks"));
  }
}

TEST_F(SentenceFishing, ATimeOutEndsADragAndSolvesOddOrdersAscending) {
  Sql("DELETE FROM ExerciseQuestions WHERE Id BETWEEN 902 AND 905;"
      "UPDATE ExerciseAnswers SET CorrectOrder = CASE CorrectOrder WHEN 1 THEN -3 WHEN 4 THEN 70"
      " ELSE 9 END WHERE ExerciseQuestionId = 901");
  Begin("Medium");
  Catch({"fast."});
  driver->Down(WithText("fast.").box.Center());
  driver->Move(kOpenSea);
  WaitFor("TimeUp/Alarm", 91);
  Wait(0.6f);
  CheckScreen("time-up");
  driver->Move(kStrip);
  driver->Up();
  EXPECT_THAT(Strip(), IsEmpty());
  Wait(4.5f);
  EXPECT_EQ(Strip(), sample[0]);

  Wait(4);
  ASSERT_THAT(driver->Sounding(), Contains("win"));
  Tap("NextLevelBtn");
  EXPECT_THAT(driver->Sounding(), Contains("win")) << "the fanfare plays on to its end";
  Wait(1);
  EXPECT_EQ(Text("LevelTxt"), "Level:\nHard");
  WaitFor("ResultHomeBtn", 70);
  Wait(2);
  EXPECT_EQ(Heard("voice-over"), 1);
  EXPECT_FALSE(Sees("NextLevelBtn") || Sees("ReplayBtn"));
  EXPECT_NEAR(One("ResultHomeBtn").box.Center().x, 640, 1);
}

TEST_F(SentenceFishing, ATimeOutDuringFeedbackEndsOneSentence) {
  Begin("Hard");
  Catch({"fast.", "The", "fish", "swims"});
  WaitUntil([&] { return Text("ClockTxt") == "00:00"; }, 60);
  Tap("SubmitBtn");
  Wait(1);  // The time is up, but the child is still being told to try again.
  EXPECT_EQ(Text("Message"), "Try Again!");
  EXPECT_FALSE(Sees("TimeUp/Alarm"));
  WaitFor("TimeUp/Alarm", 3);
  Wait(20);
  EXPECT_EQ(Heard("wrong"), 1);
  EXPECT_EQ(Heard("next"), 1);
  Catch(sample[1]);
  EXPECT_EQ(Strip(), sample[1]);
}

// A sentence is built, and solved, in the direction that it reads: Urdu from the right.
TEST_F(SentenceFishing, TheStripReadsEachSentenceInItsOwnDirection) {
  const std::vector<std::pair<Words, bool>> sentences{
      {{"ہم", "ہر", "روز", "صبح", "سویرے", "اٹھ", "کر", "اپنے", "اسکول", "پیدل", "جاتے", "ہیں۔"},
       true},
      {{"Every", "day", "we", "get", "up", "early", "and", "walk", "to", "our", "school",
        "together."},
       false}};
  for (const auto& [words, rightToLeft] : sentences) {
    SCOPED_TRACE(words.back());
    BuildThenSolve(words, rightToLeft ? "urdu" : "english", [&] {
      ExpectReadInOrder(words, rightToLeft);
      ExpectWordsClearOfTheirEnds();
      ExpectStripFishApart(rightToLeft);
    });
  }
}

// Words of another script keep the places that a text layout gives them: a Latin phrase and a
// number in an Urdu sentence, an Urdu word in an English one. The child builds the sentence in the
// order it is read, and the auto-solve lays it out so too.
TEST_F(SentenceFishing, AMixedSentenceStandsAsATextLayoutSetsIt) {
  struct Mixed {
    Words words, fromLeft;
    bool rightToLeft;
  };
  const std::vector<Mixed> sentences{
      {{"یہ", "2", "big", "red", "cats", "ہیں۔"}, {"ہیں۔", "big", "red", "cats", "2", "یہ"}, true},
      {{"We", "say", "سلام", "to", "everyone."}, {"We", "say", "سلام", "to", "everyone."}, false}};
  for (const auto& [words, fromLeft, rightToLeft] : sentences) {
    SCOPED_TRACE(words.back());
    BuildThenSolve(words, rightToLeft ? "mixed-urdu" : "mixed-english", [&] {
      ExpectFromLeft(fromLeft);
      ExpectWordsClearOfTheirEnds();
      ExpectStripFishApart(rightToLeft);
    });
  }
}

// Long words and answers read whole on their fish and on the strip, and no fish hides another.
TEST_F(SentenceFishing, LongWordsAndAnswersReadWholeOnTheFishAndTheStrip) {
  // Twelve of the widest words of 13 and 14 letters of an English word list, and the widest four
  // texts of 30 characters: as much as the strip holds at the smallest size a child reads; and
  // as much in capitals, twelve words of 12 letters, or four answers of up to 30 characters.
  const Words widest{"Newspaperwoman", "newspaperwomen", "Commemorations", "chrysanthemums",
                     "sledgehammered", "Recommendation", "incommensurate", "accompaniments",
                     "accommodations", "thermodynamics", "Commencements",  "mismanagement"};
  const std::vector<Words> sentences{
      kLongWords,
      kLongAnswers,
      kWideWords,
      Words(kWideAnswers.begin(), kWideAnswers.begin() + 4),
      Words(kWideAnswers.begin() + 3, kWideAnswers.end()),
      {"My", "grandmother", "has", "a", "beautiful", "watermelon", "garden."},
      {"hippopotamus", "photosynthesis", "thunderstorm", "grasshopper", "pomegranate",
       "strawberries", "watermelon", "Christopher", "grandmother", "beautiful", "caterpillar",
       "kangaroo"},
      widest,
      InCapitals({"commencement", "newspaperman", "hippopotamus", "thunderstorm", "strawberries",
                  "grandmothers", "commendation", "mammography", "homeowners", "watermelon",
                  "mushrooms", "woodworm"}),
      Words(kWideCapitals.begin() + 1, kWideCapitals.end())};
  for (size_t sentence = 0; sentence < sentences.size(); ++sentence) {
    const Words& words = sentences[sentence];
    SCOPED_TRACE(words.front());
    Sql(WrittenExercise(SampleId("sentence-fishing"), {{"Long", words}}));
    Begin("Easy");
    Wait(20);
    CheckReadableScreen(fmt::format("long-{}", sentence));
    ExpectWordsClearOfTheirEnds();
    ExpectTailsJoined();
    // Fish of one lane keep apart, and fish of lanes side by side only brush fins.
    const auto fish = All("Fish(Clone)/FishImg"), texts = All("Fish(Clone)/TextContainer/Word");
    for (const bool bodies : {true, false}) {
      const auto& seen = bodies ? fish : texts;
      for (const Seen& a : seen) {
        for (const Seen& b : seen) {
          const bool lane = std::abs(a.box.Center().y - b.box.Center().y) < 30;
          const engine::Rect both = a.box.Intersect(b.box);
          EXPECT_TRUE(a.object == b.object || both.Empty() || (bodies && !lane) ||
                      both.Size().x < 24)
              << a.path << " covers " << b.path << " at " << both.min.x << ", " << both.min.y;
        }
      }
    }
    Catch(words);
    Wait(0.3f);
    CheckReadableScreen(fmt::format("long-{}-caught", sentence));
    EXPECT_EQ(Strip(), words);
    for (const Seen& word : All("AnswerContainer/Fish(Clone)/TextContainer/Word"))
      EXPECT_GE(word.textHeight, 22) << *word.text << " on the strip";
    ExpectWordsClearOfTheirEnds();
    ExpectStripFishApart(false);
    Tap("SubmitBtn");
    Wait(1);
    EXPECT_EQ(Heard("right"), 1);
  }
}

// Past the limits, twelve words of 14 letters in capitals end in an ellipsis rather than shrink
// on the strip to a size that a child cannot read, and the sentence is still right.
TEST_F(SentenceFishing, WordsInCapitalsPastTheLimitsEndShortAndStillRead) {
  const Words words =
      InCapitals({"Newspaperwoman", "newspaperwomen", "Commemorations", "chrysanthemums",
                  "sledgehammered", "Recommendation", "incommensurate", "accompaniments",
                  "accommodations", "thermodynamics", "Commencements", "mismanagement"});
  Sql(WrittenExercise(SampleId("sentence-fishing"), {{"Long", words}}));
  Begin("Easy");
  Catch(words);
  Wait(0.3f);
  EXPECT_EQ(Strip(), words);
  for (const Seen& word : All("AnswerContainer/Fish(Clone)/TextContainer/Word")) {
    EXPECT_GE(word.textHeight, 22) << *word.text;
    EXPECT_FALSE(word.broken) << *word.text;
  }
  ExpectWordsClearOfTheirEnds();
  ExpectStripFishApart(false);
  Tap("SubmitBtn");
  Wait(1);
  EXPECT_EQ(Heard("right"), 1);
}

TEST_F(SentenceFishing, TheSurfDriftsAndIsDrawnBack) {
  Launch("sentence-fishing");
  const auto waves = One("MenuWaves").object;
  WaitUntil([&] { return waves->LocalPosition().x < -155; });
  WaitUntil([&] { return waves->LocalPosition().x > -5; }, 10);
}

TEST_F(SentenceFishing, ASliderAtZeroShowsOffEvenAfterHome) {
  Launch("sentence-fishing");
  Tap("SettingsBtn");
  Drag(One("MusicSlider").box.Center(), {0, 400});
  Tap("CloseBtn");
  Tap("PlayBtn");
  Tap("HomeBtn");
  Tap("SettingsBtn");
  Wait(1);
  CheckScreen("settings");
  EXPECT_EQ(One("MusicLable").sprite, "music-off");
  EXPECT_EQ(One("SoundLable").sprite, "sound-on");
  Tap("MusicSlider");
  EXPECT_EQ(One("MusicLable").sprite, "music-on");
}

// Every sentence of the largest exercise can be played; a larger one gets the card.
TEST_F(SentenceFishing, PlaysEverySentenceOfAnExerciseThatFitsAndRefusesALargerOne) {
  auto sizes = SizesAbout(30, 12);
  sizes.push_back(kWordlessAnswer);
  for (const ExerciseSize& size : sizes) {
    SCOPED_TRACE(size.Name());
    Sql(SizedExercise(SampleId("sentence-fishing"), size));
    const auto& [questions, answersOfFirst, plays, spoil, because] = size;
    Launch("sentence-fishing");
    Tap("PlayBtn");
    Tap("EasyBtn");
    if (Refused(size, answersOfFirst > 12 ? "up to 12" : "up to 30")) continue;
    Wait(7.3f);
    Words first;
    for (int answer = 1; answer <= answersOfFirst; ++answer)
      first.push_back(fmt::format("a{}", answer));
    for (int question = 1; question <= questions; ++question) {
      const Words words = question == 1 ? first : Words{"yes"};
      Catch(words);
      EXPECT_EQ(Strip(), words);
      if (words.size() == 12) CheckScreen("twelve");
      Tap("SubmitBtn");
      Wait(2.6f);
    }
    Wait(2);
    EXPECT_EQ(Text("AchievedTxt") + "/" + Text("TotalTxt"), fmt::format("{0}/{0}", questions));
  }
}

}  // namespace
}  // namespace testing
