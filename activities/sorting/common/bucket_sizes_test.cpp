#include <fstream>

#include "activities/sorting/common/bucket_playthrough.h"
#include "engine/storage/files.h"

namespace testing {
namespace {

struct Size {
  std::string scene;
  int questions, answers;  ///< The answers of each question.
  bool plays;
};

std::string NameOf(const TestParamInfo<Size>& info) {
  const Size& size = info.param;
  std::string name = fmt::format("{}_{}x{}", size.scene, size.questions, size.answers);
  std::ranges::replace(name, '-', '_');
  return name;
}

struct BucketSizes : BucketPlaythrough, WithParamInterface<Size> {
  /// Replaces the scene's sample exercise with one of that size, every third answer a picture.
  void Write(const Size& size) {
    const std::string id = SampleId(size.scene);
    Sql(fmt::format(
        "DELETE FROM ExerciseQuestions WHERE ExerciseId = {0};"
        "WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < {1})"
        " INSERT INTO ExerciseQuestions (Id, ExerciseId, Question)"
        " SELECT 50000 + i, {0}, 'Things we wear ' || i FROM n;"
        "WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < {2})"
        " INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, ImagePath)"
        " SELECT q.Id, 'word ' || n.i, CASE WHEN n.i % 3 = 0 THEN '/pictures/owl.png' END"
        " FROM ExerciseQuestions q, n WHERE q.ExerciseId = {0}",
        id, size.questions, size.answers));
  }
};

// Every question becomes a bucket that the finger can reach and fill, or the teacher is told why
// the exercise is too large.
TEST_P(BucketSizes, EveryBucketTakesItsTokensOrTheCardSaysWhy) {
  const Size& size = GetParam();
  Write(size);
  Begin(size.scene);
  if (!size.plays) {
    EXPECT_TRUE(Sees("CannotOpen/Card"));
    EXPECT_THAT(Text("CannotOpen/Card/Reason"), HasSubstr("up to"));
    EXPECT_EQ(Logged("The exercise cannot be opened"), 1);
    return;
  }
  EXPECT_EQ(app().scene.Find("BucketPanel")->ChildCount(), size.questions);
  ExpectReadable("board");
  CheckScreen(fmt::format("{}x{}", size.questions, size.answers));
  Bucket(size.questions - 1);
  ExpectReadable("scrolled board");
  CheckScreen(fmt::format("{}x{}-scrolled", size.questions, size.answers));

  SortAll();
  Tap("SubmitBtn");
  Tap("ConfirmBtn");
  ExpectReadable("results");
  CheckScreen(fmt::format("{}x{}-results", size.questions, size.answers));
  EXPECT_EQ(Marks("right"), size.questions * size.answers);
  EXPECT_EQ(Marks("wrong"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , BucketSizes,
    Values(Size{"sorting", 1, 1, true}, Size{"sorting", 40, 3, true}, Size{"sorting", 41, 1, false},
           Size{"sorting", 1, 121, false}, Size{"sorting", 11, 11, false},
           Size{"sorting", 1, 10000, false}, Size{"sorting", 2000, 1, false},
           Size{"sorting-expert", 40, 3, true}, Size{"sorting-expert", 2, 61, false},
           Size{"sorting-beginner", 40, 3, true}, Size{"sorting-beginner", 41, 2, false}),
    NameOf);

// A bucket or a token that would show neither words nor a picture is refused at once, unless it is
// one that beginner sorting shows as a picture of its own. A picture that cannot be shown gives way
// to the row's words, and where there are none the card names the question and the file.
TEST_F(BucketPlaythrough, RefusesABucketOrATokenThatWouldBeBlank) {
  const struct {
    std::string scene, spoil;
    bool plays;
    std::string because;    ///< What the card says, or what the board shows.
    std::string unshown{};  ///< A picture that the log names as not shown.
  } cases[] = {
      {"sorting", "UPDATE ExerciseAnswers SET Answer = ' ' WHERE Answer = 'mango'", false,
       "An answer to the question \"Fruit\" has neither words nor a picture"},
      {"sorting", "UPDATE ExerciseQuestions SET Question = NULL WHERE Question = 'Animals'", false,
       "Question 2 has neither words nor a picture"},
      {"sorting-expert",
       "UPDATE ExerciseAnswers SET Answer = NULL, ImagePath = '' WHERE Id = (SELECT max(a.Id) "
       "FROM ExerciseAnswers a JOIN ExerciseQuestions q ON q.Id = ExerciseQuestionId WHERE "
       "ExerciseId = 2)",
       false, "has neither words nor a picture"},
      {"sorting-beginner", "UPDATE ExerciseQuestions SET Question = '' WHERE Question = 'Fruit'",
       false, "Question 1 has neither words nor a picture"},
      // The first answers show the board's own pictures.
      {"sorting-beginner",
       "UPDATE ExerciseAnswers SET Answer = NULL, ImagePath = NULL WHERE Id = (SELECT min(a.Id) "
       "FROM ExerciseAnswers a JOIN ExerciseQuestions q ON q.Id = ExerciseQuestionId WHERE "
       "ExerciseId = 3)",
       true, "Fruit"},
      // A picture alone is enough.
      {"sorting",
       "UPDATE ExerciseQuestions SET Question = NULL, ImagePath = '/pictures/owl.png' "
       "WHERE Question = 'Animals'",
       true, "mango"},
      // A question with no words is named by its place.
      {"sorting",
       "UPDATE ExerciseQuestions SET Question = NULL, ImagePath = '/pictures/owl.png' "
       "WHERE Question = 'Animals';"
       "UPDATE ExerciseAnswers SET Answer = '' WHERE Answer = 'rabbit'",
       false, "An answer to question 2 has neither words nor a picture"},
      // Pictures that cannot be shown: no file, no picture, or none at all.
      {"sorting", "UPDATE ExerciseAnswers SET ImagePath = '/missing.png' WHERE Answer = 'grapes'",
       true, "grapes", "/missing.png"},
      {"sorting", "UPDATE ExerciseQuestions SET ImagePath = '/pictures' WHERE Question = 'Animals'",
       true, "Animals", "/pictures"},
      {"sorting-expert",
       "UPDATE ExerciseAnswers SET ImagePath = '/schema.sql' WHERE Answer = 'penguin'", true,
       "penguin", "/schema.sql"},
      {"sorting-beginner",
       "UPDATE ExerciseAnswers SET Answer = NULL, ImagePath = '/missing.png' WHERE Id = (SELECT "
       "min(a.Id) FROM ExerciseAnswers a JOIN ExerciseQuestions q ON q.Id = ExerciseQuestionId "
       "WHERE ExerciseId = 3)",
       true, "Fruit"},
      {"sorting",
       "UPDATE ExerciseAnswers SET Answer = NULL, ImagePath = '/missing.png' WHERE Answer = 'owl'",
       false,
       "An answer to the question \"Animals\" has no words, and the picture \"/missing.png\" "
       "cannot be shown"},
      {"sorting-expert",
       "UPDATE ExerciseQuestions SET Question = ' ', ImagePath = '/missing.png' "
       "WHERE Question = 'Birds'",
       false, "Question 2 has no words, and the picture \"/missing.png\" cannot be shown"}};
  const std::string original = engine::ReadFile(databaseFile).value();
  std::ofstream(dataFolder / "schema.sql") << "CREATE TABLE no (picture);";
  for (const auto& [scene, spoil, plays, because, unshown] : cases) {
    SCOPED_TRACE(scene + ": " + spoil);
    ASSERT_TRUE(engine::ReplaceFile(databaseFile, original));
    Sql(spoil);
    Begin(scene);
    ASSERT_EQ(Sees("CannotOpen/Card"), !plays);
    if (plays) {
      EXPECT_TRUE(SeesText(because));
      if (!unshown.empty()) {
        EXPECT_EQ(Logged(unshown + " is not shown"), 1);
      }
      ExpectReadable("board");
      continue;
    }
    EXPECT_THAT(Text("CannotOpen/Card/Reason"), HasSubstr(because));
    CheckReadableScreen("blank-card");
  }
}

}  // namespace
}  // namespace testing
