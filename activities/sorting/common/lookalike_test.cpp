#include "activities/sorting/common/bucket_playthrough.h"

namespace testing {
namespace {

struct Lookalikes : BucketPlaythrough, WithParamInterface<std::string> {
  /// Drops the token that shows `shown` (words or a picture) and belongs to question `from`, by
  /// its place among the buckets, into bucket `into`.
  void Sort(const std::string& shown, int from, int into) {
    const std::string id =
        app().scene.Find("BucketPanel")->Child(from)->Child<engine::Label>("IdTxt")->text;
    for (const Seen& token : Tokens("AnswersPanel")) {
      const auto name = token.object->Child("NameTxt");
      const auto picture = token.object->Child<engine::Image>("NameImg");
      const bool shows = name->Active() ? name->Get<engine::Label>()->text == shown
                                        : picture->object->Active() && picture->sprite &&
                                              picture->sprite->name == shown;
      if (shows && token.object->Child<engine::Label>("IdTxt")->text == id) {
        return Drag(token, Bucket(into));
      }
    }
    FAIL() << "no token shows " << shown << " for bucket " << from;
  }
};

// A bat is an animal and a bat is for sports, and an owl is an animal and a bird: a token is
// right in a bucket whose question has an answer that shows the same, in words or as a picture.
TEST_P(Lookalikes, ATokenIsRightInEachBucketWithAnAnswerThatShowsTheSame) {
  const std::string& scene = GetParam();
  // Beginner sorting shows pictures of its own for the first nine answers.
  std::vector<std::string> numbers;
  for (int number = 1; number <= 9; ++number) numbers.push_back(fmt::format("n{}", number));
  Sql(WrittenExercise(SampleId(scene), {{"Numbers", numbers},
                                        {"Animals", {"bat", "owl"}},
                                        {"Sports", {"bat", "ball"}},
                                        {"Birds", {"owl"}}}));
  Sql("UPDATE ExerciseAnswers SET ImagePath = '/pictures/owl.png' WHERE Answer = 'owl'");
  Begin(scene);
  enum { kNumbers, kAnimals, kSports, kBirds };
  Sort("bat", kAnimals, kSports);
  Sort("bat", kSports, kAnimals);
  Sort("owl", kAnimals, kBirds);
  Sort("owl", kBirds, kAnimals);
  Sort("ball", kSports, kBirds);
  SortAll();
  Tap("SubmitBtn");
  Tap("ConfirmBtn");
  Wait(1);
  CheckScreen("lookalikes");
  EXPECT_EQ(Marks("right"), 13);
  EXPECT_EQ(Marks("wrong"), 1) << "a ball is no bird";
}

INSTANTIATE_TEST_SUITE_P(, Lookalikes, Values("sorting", "sorting-expert", "sorting-beginner"),
                         [](const TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace testing
