#include "activities/sorting/common/bucket_playthrough.h"

namespace testing {
namespace {

/// A teacher's longest words, answers and bucket names, in English and in Urdu, in a few buckets.
std::vector<Written> LongContent() {
  std::vector<std::string> answers = kLongWords;
  answers.insert(answers.end(), kLongAnswers.begin(), kLongAnswers.end());
  answers.insert(answers.end(), kWideWords.begin(), kWideWords.end());
  answers.insert(answers.end(), kWideAnswers.begin(), kWideAnswers.end());
  for (const auto& capitals : {InCapitals(kWideWords), InCapitals(kWideAnswers)})
    answers.insert(answers.end(), capitals.begin(), capitals.end());
  for (const char* own :
       {"extraordinary", "kindergarten", "caterpillar", "A tiger has stripes on its fur",
        "teddy bears", "Saturday and Sunday are fun"}) {
    answers.emplace_back(own);
  }
  std::vector<std::string> names = kLongNames;
  names.insert(names.end(), {"Things that are much bigger than a house", "Multiplication",
                             "warm woollen mittens and hats for mummy",
                             "وہ جانور جو گہرے نیلے سمندر میں رہتے ہیں"});
  for (const auto& capitals :
       InCapitals({"warm woollen mittens and hats for mummy", kLongNames[0]}))
    names.push_back(capitals);
  std::vector<Written> questions;
  for (const std::string& name : names) questions.push_back({name, {}});
  for (size_t answer = 0; answer < answers.size(); ++answer) {
    questions[answer % questions.size()].answers.push_back(answers[answer]);
  }
  return questions;
}

struct LongWords : BucketPlaythrough, WithParamInterface<std::string> {};

// Every word, answer and bucket name reads whole, on the board, in each bucket and in the results.
TEST_P(LongWords, ReadWholeOnTheBoardInTheBucketsAndInTheResults) {
  const std::string& scene = GetParam();
  const auto questions = LongContent();
  Sql(WrittenExercise(SampleId(scene), questions));
  Begin(scene);
  CheckReadableScreen("long-board");
  ExpectApart();
  for (int bucket = 0; bucket < static_cast<int>(questions.size()); ++bucket) {
    Bucket(bucket);
    CheckReadableScreen(fmt::format("long-board-{}", bucket));
  }

  SortAll();
  for (int bucket = 0; bucket < static_cast<int>(questions.size()); ++bucket) {
    Tap(Bucket(bucket));
    Wait(0.5f);
    CheckReadableScreen(fmt::format("long-popup-{}", bucket));
    Tap("CloseBtn");
  }

  Tap("SubmitBtn");
  Tap("ConfirmBtn");
  Wait(0.5f);
  const engine::Rect card = One("ResultScroller").box;
  std::set<float> nameSizes;
  for (int swipes = 0; swipes < 4; ++swipes) {
    CheckReadableScreen(fmt::format("long-results-{}", swipes));
    // Each column stands as high as the card, and its arrow clear of every token in sight.
    const auto lists = All("BucketAnswerScroller"),
               buckets = All("BucketResultPrefab(Clone)/Bucket");
    ASSERT_EQ(lists.size(), buckets.size());
    for (size_t column = 0; column < lists.size(); ++column) {
      EXPECT_GT(buckets[column].shown.max.y - lists[column].shown.min.y, 0.95f * card.Size().y);
    }
    for (const Seen& more : All("BucketResultPrefab(Clone)/More")) {
      for (const Seen& token : Tokens("BucketAnswerContainer"))
        EXPECT_TRUE(more.box.Intersect(token.shown).Empty()) << "the arrow is on " << token.path;
    }
    for (const Seen& name : All("BucketResultPrefab(Clone)/Bucket/NameTxt"))
      nameSizes.insert(std::round(name.textHeight * 10) / 10);
    driver->Down({900, 300});
    driver->Move({700, 300});
    driver->Move({500, 300});
    Wait(0.2f);
    driver->Up();
  }
  EXPECT_EQ(nameSizes.size(), 1u) << "the names are of one size";
  size_t answers = 0;
  for (const Written& question : questions) answers += question.answers.size();
  EXPECT_EQ(Marks("right"), static_cast<int>(answers));
}

INSTANTIATE_TEST_SUITE_P(, LongWords, Values("sorting", "sorting-expert", "sorting-beginner"),
                         [](const TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

/// Three buckets of a name of 40 capitals of the widest words, holding the widest tokens.
std::vector<Written> WideBuckets(const std::vector<int>& tokens) {
  std::vector<std::string> answers = kWideWords;
  answers.insert(answers.end(), kWideAnswers.begin(), kWideAnswers.end());
  answers = InCapitals(answers);
  std::vector<Written> questions;
  size_t next = 0;
  for (const int count : tokens) {
    questions.push_back({"MUMMY NEWSPAPERWOMEN COMMEMORATIONS MUMS", {}});
    for (int token = 0; token < count; ++token)
      questions.back().answers.push_back(answers[next++ % answers.size()]);
  }
  return questions;
}

struct WideResults : BucketPlaythrough, WithParamInterface<std::string> {};

// Three buckets of the widest names lie whole on the results' card side by side, unless their
// tokens take more room than that; and the arrows that show more of them lie clear of the tokens.
TEST_P(WideResults, LieWholeOnTheCardWithTheArrowsClearOfTheTokens) {
  const std::string& scene = GetParam();
  const std::vector<std::vector<int>> rows{
      {1, 1, 1}, {5, 12, 1}, {12, 12, 12}, {13, 1, 5}, {1, 40, 12}};
  for (const auto& tokens : rows) {
    SCOPED_TRACE(fmt::format("{} tokens", fmt::join(tokens, ", ")));
    Sql(WrittenExercise(SampleId(scene), WideBuckets(tokens)));
    Begin(scene);
    SortAll();
    Tap("SubmitBtn");
    Tap("ConfirmBtn");
    Wait(0.5f);
    const engine::Rect card = One("ResultScroller").box.Inset(Vec2(-0.5f));
    if (std::ranges::max(tokens) <= 12) {
      for (const std::string part : {"BucketAnswerScroller", "Bucket"}) {
        const auto columns = All("BucketResultPrefab(Clone)/" + part);
        ASSERT_EQ(columns.size(), 3u);
        for (const Seen& column : columns)
          EXPECT_EQ(card.Intersect(column.box), column.box) << column.path << " runs off the card";
      }
      EXPECT_FALSE(Sees("MoreAfter"));
    }
    for (int swipes = 0; swipes < 3; ++swipes) {
      for (const std::string side : {"MoreBefore", "MoreAfter"}) {
        for (const Seen& more : All(side)) {
          for (const Seen& token : Tokens("BucketAnswerContainer"))
            EXPECT_TRUE(more.box.Intersect(token.shown).Empty()) << side << " is on " << token.path;
        }
      }
      driver->Down({900, 300});
      driver->Move({700, 300});
      driver->Move({500, 300});
      Wait(0.2f);
      driver->Up();
    }
    EXPECT_EQ(Marks("right"), std::reduce(tokens.begin(), tokens.end()));
    Tap("RestartBtn");
  }
}

INSTANTIATE_TEST_SUITE_P(, WideResults, Values("sorting", "sorting-expert", "sorting-beginner"),
                         [](const TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

// Four buckets of the widest names: each is whole on screen, or out of sight with an arrow
// toward it, whether the band is swiped or its arrows are tapped, and every token reaches its own.
TEST_F(BucketPlaythrough, FourWideBucketsAreWholeOrOutOfSightWithAnArrowTowardThem) {
  Sql(WrittenExercise(SampleId("sorting-expert"), WideBuckets({2, 2, 2, 2})));
  Begin("sorting-expert");
  const auto& buckets = app().scene.Find("BucketPanel")->Children();
  const auto expectWholeOrAWayToThem = [&](const std::string& after) {
    const engine::Rect screen{{0, 0}, {1280, 720}};
    const auto inSight = All("BucketPrefab(Clone)");
    for (const Seen& bucket : inSight) {
      EXPECT_EQ(bucket.shown, bucket.box) << after << ": a bucket is cut by the band";
      EXPECT_EQ(screen.Intersect(bucket.box), bucket.box) << after << ": a bucket runs off screen";
    }
    const auto seen = [&](const engine::Ref<engine::Object>& bucket) {
      return std::ranges::any_of(inSight, [&](const Seen& one) { return one.object == bucket; });
    };
    const auto firstSeen = std::ranges::find_if(buckets, seen);
    ASSERT_NE(firstSeen, buckets.end()) << after;
    const auto pastSeen = std::find_if_not(firstSeen, buckets.end(), seen);
    EXPECT_TRUE(std::all_of(pastSeen, buckets.end(), [&](const auto& b) { return !seen(b); }));
    EXPECT_EQ(CanPress("PreviousBuckets"), firstSeen != buckets.begin()) << after;
    EXPECT_EQ(CanPress("NextBuckets"), pastSeen != buckets.end()) << after;
  };
  expectWholeOrAWayToThem("the start");
  const Vec2 band = One("BucketBand").box.At({0.5f, 0.6f});
  driver->Down(band);
  driver->Move(band - Vec2(150, 0));
  driver->Move(band - Vec2(300, 0));
  driver->Up();
  Wait(1);
  expectWholeOrAWayToThem("a swipe");
  for (int taps = 0; CanPress("NextBuckets") && taps < 4; ++taps) {
    Tap("NextBuckets");
    expectWholeOrAWayToThem("Next");
  }
  EXPECT_FALSE(CanPress("NextBuckets")) << "the last bucket is in sight";
  Tap("PreviousBuckets");
  expectWholeOrAWayToThem("Previous");

  SortAll();
  Tap("SubmitBtn");
  Tap("ConfirmBtn");
  Wait(0.5f);
  EXPECT_EQ(Marks("right"), 8);
  EXPECT_FALSE(Sees("NextBuckets") || Sees("PreviousBuckets")) << "the arrows go with the board";
}

// A word a fraction of a pixel wider than the room that a token gives it, with a short word after
// it, is never split, and the game plays on to its results.
TEST_F(BucketPlaythrough, AWordAHairWiderThanItsTokenPlaysOn) {
  // The room, from a token grown to hold a long word, and one grown as far as it may.
  const std::string fits = "Evapotranspiration", tooLong(60, 'm');
  Sql(WrittenExercise(SampleId("sorting"), {{"Plants", {fits}}, {"Water", {tooLong}}}));
  Begin("sorting");
  const auto grown = WithText(fits).object->Get<engine::Label>(),
             widest = WithText(tooLong).object->Get<engine::Label>();
  const float margin =
      grown->object->Size().x - engine::TextBlock::NeededSize(fits, Smallest(*grown)).x;
  const std::string word = WordJustWiderThan(widest->object->Size().x - margin, Smallest(*widest));

  const std::string answer = word + " cycle";
  Sql(WrittenExercise(SampleId("sorting"), {{"Plants", {fits}}, {"Water", {answer}}}));
  Begin("sorting");
  EXPECT_FALSE(WithText(answer).broken);
  SortAll();
  Tap("SubmitBtn");
  Tap("ConfirmBtn");
  Wait(0.5f);
  EXPECT_EQ(Marks("right"), 2);
  EXPECT_FALSE(WithText(answer).broken);
}

// A token held at the edge of the band scrolls it, so that one drag reaches the last bucket.
TEST_F(BucketPlaythrough, ATokenHeldAtTheBandsEdgeIsCarriedToTheLastOf30Buckets) {
  std::vector<Written> questions;
  for (int bucket = 1; bucket <= 30; ++bucket) {
    questions.push_back({fmt::format("Bucket {}", bucket), {}});
  }
  questions.front().answers = {"token 1"};
  questions.back().answers = {"token 30"};
  Sql(WrittenExercise(SampleId("sorting"), questions));
  Launch("sorting");
  Tap("PlayBtn");
  Tap("EasyBtn");
  Wait(0.6f);
  const auto& buckets = app().scene.Find("BucketPanel")->Children();
  const auto inSight = [&](const engine::Ref<engine::Object>& bucket) -> std::optional<Seen> {
    const engine::Rect band = One("BucketBand").box.Inset(Vec2(-0.5f));
    for (const Seen& seen : All("BucketPrefab(Clone)")) {
      if (seen.object == bucket && band.Intersect(seen.box) == seen.box) return seen;
    }
    return {};
  };
  ASSERT_FALSE(inSight(buckets.back()));

  // Out to the last bucket, and back to the first.
  const engine::Rect band = One("BucketBand").box;
  for (const auto& [token, bucket, edge] : {std::tuple("token 30", buckets.back(), 0.98f),
                                            std::tuple("token 1", buckets.front(), 0.02f)}) {
    driver->Down(WithText(token).box.Center());
    driver->Move(band.At({0.5f, 0.5f}));
    driver->Move(band.At({edge, 0.5f}));
    WaitUntil([&] { return inSight(bucket).has_value(); }, 20);
    const Vec2 over = inSight(bucket)->box.Center();
    driver->Move(over);
    Wait(0.3f);
    driver->Move(over + 4.f);
    driver->Up();
    EXPECT_EQ(bucket->Child("AnswersContainer")->ChildCount(), 1) << token;
  }
  Monkey(300);
}

}  // namespace
}  // namespace testing
