/*
 * Exercises the record classes and DataRepository against a real SQLite file. The fixture launches
 * an empty scene, tests shape the tables with Sql or a second connection, and a repository then
 * reads or writes them. Beyond the round trip of every operation, the tests pin down how columns
 * and active rows are matched, what a missing table column or database reports, how locks are
 * waited out and when the packaged database is copied.
 */
#include <thread>

#include "bridge/content/catalogue_records.h"
#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

namespace fs = std::filesystem;
using namespace content;
using engine::Error;

struct Content : Playthrough {
  Content() { LaunchSource("objects: []"); }

  /// Makes `T`'s table and puts a record through every operation that writes.
  template <class T>
  void RoundTrip() {
    // Names the table in any failure, since one test runs this for many record types.
    SCOPED_TRACE(T::kTable);
    T record;
    std::string columns;
    for (const Column& column : record.GetColumns()) {
      const bool counted = std::holds_alternative<int*>(column.property);
      // INTEGER PRIMARY KEY makes SQLite number the rows when an insert leaves the key out. The
      // other columns get no declared type, so cells come back in the kind in which they were
      // written.
      columns += fmt::format(",[{}] {}", column.name,
                             column.name != "Id" ? ""
                             : counted           ? "INTEGER PRIMARY KEY"
                                                 : "PRIMARY KEY");
      // One text serves every kind of property: an int reads 1, a bool true, and a Decimal or Text
      // keeps "1.25". Active gets "1" because SelectActive accepts only 1 or '1'.
      column.Set(column.name == "Active" ? "1" : "1.25");
    }
    Sql(fmt::format("DROP TABLE IF EXISTS {0}; CREATE TABLE {0} ({1})", T::kTable,
                    columns.substr(1)));

    DataRepository<T> repository(app());
    EXPECT_EQ(repository.Insert(record), 1);
    // The column at index 1 has to be the key. It is read after Insert, which stores the number
    // given by SQLite in an int key.
    const auto key = record.GetColumns()[1].Get();
    T read = repository.GetByFilter(key);
    for (size_t i = 0; i < read.GetColumns().size(); ++i) {
      EXPECT_EQ(read.GetColumns()[i].Get(), record.GetColumns()[i].Get())
          << read.GetColumns()[i].name;
    }
    record.Active = false;
    EXPECT_EQ(repository.Update(record), 1);
    EXPECT_THAT(repository.GetAll(), IsEmpty());
    EXPECT_EQ(repository.GetByFilter(key).Id, T().Id) << "an inactive row reads as a blank record";
    // The copy in `read` is still active and has the same key, so it replaces the inactive row
    // instead of adding a second one.
    EXPECT_EQ(repository.InsertOrReplace(read), 1);
    EXPECT_THAT(repository.GetAll(), SizeIs(1));
    EXPECT_EQ(repository.Delete(record), 1);
    // Deleting an absent row just counts 0, whereas looking it up by key throws.
    EXPECT_EQ(repository.Delete(record), 0);
    EXPECT_THROW(repository.GetByFilter(key), Error);
  }
  template <class... Records>
  void RoundTrips() {
    (RoundTrip<Records>(), ...);
  }
};

TEST_F(Content, EveryRecordSurvivesTheDatabase) {
  RoundTrips<ExerciseQuestions, ExerciseAnswers, Exercises, Topics, SubTopic, Subjects, Grades,
             ExerciseTypes, Tag, QuizType, ModeTypes, VideoType, BaseContentMedia, Audio, Image,
             ImageGroup, ExerciseModeDetail>();
  EXPECT_THAT(Tag().CreatedDate, Optional(Not(IsEmpty())));
}

TEST_F(Content, ColumnsAreMatchedByNameAndFiltersAreBound) {
  // The columns differ from the record in order and case, with one extra and several absent. Of
  // the four rows, 2 is inactive and 3 has a NULL ExerciseId, which leaves 9 and 4 for the filter
  // on 7.
  Sql("DROP TABLE ExerciseQuestions;"
      "CREATE TABLE ExerciseQuestions (Extra, question, Active, ExerciseId, Id);"
      "INSERT INTO ExerciseQuestions VALUES (0, 'b', 1, 7, 9), (0, 'off', 0, 7, 2), (0, 'none', 1, "
      "NULL, 3),"
      " (0, NULL, 1, 7, 4)");
  DataRepository<ExerciseQuestions> repository(app());
  const auto rows = repository.GetAll(Where(&ExerciseQuestions::ExerciseId, 7));
  ASSERT_THAT(rows, SizeIs(2));
  EXPECT_EQ(rows[0].Question, "b");
  EXPECT_EQ(rows[1].Id, 4);
  EXPECT_EQ(rows[1].Question, std::nullopt);
  // The table has no ImagePath, so Fill never touches the property and it keeps its initial value.
  EXPECT_EQ(rows[1].ImagePath, std::nullopt);
  EXPECT_THAT(repository.GetAll(Where(&ExerciseQuestions::Question, "x' OR '1'='1")), IsEmpty());
  // A limit keeps the first active rows only.
  const auto first = repository.GetAll(Where(&ExerciseQuestions::ExerciseId, 7), 1);
  ASSERT_THAT(first, SizeIs(1));
  EXPECT_EQ(first[0].Id, 9);
  EXPECT_THAT(repository.GetAll({}, 0), IsEmpty());
  // GetQuery runs the statement as given, without the condition on Active, so the inactive row is
  // returned.
  EXPECT_FALSE(repository.GetQuery("SELECT * FROM ExerciseQuestions WHERE Id = 2").at(0).Active);
}

TEST_F(Content, ATableWithoutAColumnItMustHaveNamesIt) {
  struct Case {
    const char* table;
    const char* columns;  // What the table has.
    const char* missing;
  };
  for (const auto& [table, columns, missing] : {
           Case{"ExerciseQuestions", "Active, ExerciseId, Question", "Id"},
           Case{"ExerciseQuestions", "Id, ExerciseId, Question", "Active"},
           Case{"ExerciseQuestions", "Id, Active, Question", "ExerciseId"},
           Case{"ExerciseAnswers", "Active, ExerciseQuestionId, Answer", "Id"},
           Case{"ExerciseAnswers", "Id, ExerciseQuestionId, Answer", "Active"},
           Case{"ExerciseAnswers", "Id, Active, Answer", "ExerciseQuestionId"},
       }) {
    Sql(fmt::format("DROP TABLE IF EXISTS {0}; CREATE TABLE {0} ({1});", table, columns));
    const auto read = [&] {
      // One side must be a string_view, as comparing two char pointers would compare addresses.
      if (table == std::string_view("ExerciseQuestions")) {
        DataRepository<ExerciseQuestions>(app()).GetAll(Where(&ExerciseQuestions::ExerciseId, 7));
      } else {
        DataRepository<ExerciseAnswers>(app()).GetAll(
            Where(&ExerciseAnswers::ExerciseQuestionId, 7));
      }
    };
    EXPECT_THAT(read, ThrowsMessage<Error>(HasSubstr(
                          fmt::format("{} cannot be read: no such column: {}", table, missing))));
  }
}

TEST_F(Content, ARowIsActiveWhenItHoldsOneAsANumberOrAsText) {
  // The declared type decides how SQLite stores a value: INTEGER turns '1' into 1, TEXT turns 1
  // into '1', and an empty declaration converts neither.
  for (const char* declared : {"INTEGER", "TEXT", "BOOLEAN", ""}) {
    Sql(
        fmt::format("DROP TABLE ExerciseAnswers; CREATE TABLE ExerciseAnswers (Id INTEGER PRIMARY "
                    "KEY, Active {})",
                    declared));
    engine::Database host(databaseFile);
    // Rows are numbered from 1 in this order, so the expected ids 1 and 2 are the number 1 and the
    // text "1"; 2, 1.5, "yes" and NULL do not count as active.
    for (const engine::Database::Cell& active : std::vector<engine::Database::Cell>{
             int64_t{1}, "1", int64_t{0}, {}, "yes", int64_t{2}, "", 1.5}) {
      host.Execute("INSERT INTO ExerciseAnswers (Active) VALUES (?)", {active});
    }
    EXPECT_THAT(DataRepository<ExerciseAnswers>(app()).GetAll(),
                ElementsAre(Field(&ExerciseAnswers::Id, 1), Field(&ExerciseAnswers::Id, 2)))
        << "declared " << declared;
  }
}

TEST_F(Content, ANameThatIsNoPlainFileIsAMissingDatabase) {
  for (const char* name : {"", "absent.db", "../databases/sample.db", "./sample.db"}) {
    app().prefs.SetString("argumentsDatabaseName", name);
    EXPECT_THROW(DataRepository<ExerciseAnswers>(app()).GetAll(), Error) << name;
  }
  // One line for each name: a name with a folder part is reported just like a file that is absent.
  EXPECT_EQ(Logged("Database file not exsist!"), 4);
}

TEST_F(Content, ALockIsWaitedForAndConnectionsClose) {
  // Listing the folder opens a descriptor itself, but both counts include it, so they remain
  // comparable.
  const auto openFiles = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); };
  const auto before = openFiles();
  {
    engine::Database host(databaseFile);
    host.RunScript("BEGIN EXCLUSIVE");
    // Declared after `host`, the thread is joined before that connection is destroyed. GetAll
    // meets the lock while the thread sleeps and has to wait for the COMMIT instead of throwing.
    const std::jthread unlock([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      host.RunScript("COMMIT");
    });
    EXPECT_THAT(DataRepository<ExerciseAnswers>(app()).GetAll(), Not(IsEmpty()));
  }
  EXPECT_EQ(openFiles(), before);
}

TEST_F(Content, ThePackagedDatabaseIsCopiedOnceForEachVersion) {
  const fs::path packaged = app().host.PackagedAssetsFolder() / kPackagedDatabase;
  ASSERT_TRUE(engine::ReplaceFile(packaged, engine::ReadFile(databaseFile).value()));
  // The first launch copies the file, the second finds the copy, and the third names version 2,
  // which deletes the copy and makes a new one necessary.
  for (const auto& [version, line] :
       {std::pair{1.5, "File Not Exsist !"}, {1.5, "File Exsist!"}, {2, "File Not Exsist !"}}) {
    LaunchSource(
        fmt::format("objects: [{{LoadDBPathInMainThread: {{currentDBVersion: {}}}}}]", version));
    app().prefs.SetString("argumentsDatabaseName", "");
    DataRepository<ExerciseAnswers> repository(app());
    repository.LoadFromStreaming();
    EXPECT_EQ(Logged(line), 1);
    EXPECT_THAT(repository.GetAll(), Not(IsEmpty()));
  }
  // Logged counts from the latest launch, where version 2 found the 1.5 stored before it.
  EXPECT_EQ(Logged("Previous DB version 1.5"), 1);
  fs::remove(packaged);
}

}  // namespace
}  // namespace testing
