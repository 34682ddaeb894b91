/*
 * Drives the developer screen as a user would, by typing into its fields and tapping its buttons,
 * and judges it by the scene, log, preferences and toasts that follow.
 */
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

struct Developer : Playthrough {
  Developer() { Launch("developer"); }

  void Type(const std::string& field, const std::string& text) {
    Tap(field);
    // Two hundred backspaces clear the field first, so that a second `Type` replaces the text
    // instead of adding to it.
    app().input.FeedTyped(std::string(200, '\b') + text);
    Wait(0.1f);
  }
};

TEST_F(Developer, OpensOnlyPackagesOfTheDataFolder) {
  const auto package = Pack("objects: []");  // Beside the data folder, not in it.
  Type("IdField", "5");
  // The plain name fails because its package is not in the data folder yet, the other two because
  // they point elsewhere.
  for (const std::string& name :
       {std::string("test"), std::string("../test"), (folder / "test").string()}) {
    Type("NameField", name);
    Tap("OpenBtn");
    EXPECT_EQ(app().scene.Name(), "developer");
  }
  EXPECT_EQ(Logged("Failed to load the scene package!"), 3);
  EXPECT_EQ(app().prefs.GetString("argumentsGameId"), "5");

  std::filesystem::copy(package, dataFolder);
  Type("NameField", "test");
  Tap("OpenBtn");
  EXPECT_EQ(app().scene.Name(), "test");
}

TEST_F(Developer, SurvivesAChildWhoPressesEverything) {
  for (seed = 1; seed <= 3; ++seed) {
    Launch("developer");
    Monkey(300);
  }
}

TEST_F(Developer, TellsAFileFromAFolder) {
  EXPECT_EQ(Text("RootField/Text"), dataFolder);
  for (const auto& path : {dataFolder, databaseFile}) {
    Type("PathField", path);
    Tap("CheckBtn");
  }
  EXPECT_THAT(driver->report.toasts, ElementsAre("File not found!", "File found!"));
  CheckScreen("tools");
}

}  // namespace
}  // namespace testing
