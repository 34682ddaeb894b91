// make-sample PROJECT CACHE FOLDER
//
// Builds the stand-in for the host in FOLDER: the database from sample/*.sql, and each picture
// "/pictures/NAME.png" that it names from sample/art/NAME.svg or else the emoji NAME.
#include "bridge/content/data_repository.h"
#include "engine/storage/files.h"
#include "tools/pack/art.h"

int main(int argc, char** argv) try {
  namespace fs = std::filesystem;
  engine::Require(argc == 4, "usage: make-sample PROJECT CACHE FOLDER");
  const fs::path project = fs::canonical(argv[1]), sample = project / "sample", folder = argv[3];
  pack::Sources sources(project, sample);
  const pack::Cache cache(argv[2]);
  pack::ArtStudio studio(sources, cache);

  const fs::path file = folder / content::kHostDatabaseFolder / "sample.db";
  fs::create_directories(file.parent_path());
  // The schema is run on an empty database, not on the last build's.
  fs::remove(file);
  engine::Database database(file);
  // The transaction opened here lasts until COMMIT below, across all the exercises.
  database.RunScript("BEGIN;" + sources.Read(sample / "schema.sql"));
  // A directory is listed in no certain order. The set sorts the files, so rows go in alike
  // everywhere.
  for (const fs::path& exercise :
       std::set<fs::path>(fs::directory_iterator(sample / "exercises"), {})) {
    database.RunScript(sources.Read(exercise));
  }
  database.RunScript("COMMIT");

  // UNION drops repeats, so a shared picture is drawn once. The comparison drops NULL as well as
  // empty paths.
  for (const auto& row :
       database.Query("SELECT path FROM (SELECT ImagePath AS path FROM ExerciseQuestions"
                      " UNION SELECT ImagePath FROM ExerciseAnswers"
                      " UNION SELECT MatchingImagePath FROM ExerciseAnswers) WHERE path <> ''")) {
    const fs::path path = std::get<std::string>(row.front().second);
    const std::string name = path.stem();
    // For "/pictures/cat.png" this looks for art/cat.svg, and without it the emoji "emoji/cat@192"
    // is drawn.
    const bool drawn = !sources.Find("art/" + name + ".svg").empty();
    const std::string png = studio.Render(drawn ? name : "emoji/" + name + "@192").png;
    // relative_path() drops the leading slash, since joining an absolute path would discard the
    // folder.
    engine::Require(engine::ReplaceFile(folder / "files" / path.relative_path(), png),
                    "cannot write");
  }
} catch (const std::exception& fault) {
  fmt::print(stderr, "{}\n", fault.what());
  return 1;
}
