#include "bridge/launch/talk_with_native_app.h"

#include "bridge/shared/utility.h"
#include "engine/scene/package.h"
#include "engine/scene/registry.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace bridge {

using namespace engine;

REGISTER(TalkWithNativeApp);
REGISTER(BackToHost);

namespace {

/// Covers the start scene with the news that the activity cannot be opened, and a way back. A
/// player installed without that card cannot tell the child, so it ends at once, as a failure.
void ShowCannotOpen(App& app) {
  const auto file = app.host.PackagedAssetsFolder() / "cannot-open.scenepack";
  try {
    Require(FileExists(file), "there is no such file");
    Package card(app, file);
    app.scene.Root()->Adopt(card.Build(app));
    Log("The child is told that the activity cannot be opened");
  } catch (const std::exception& fault) {
    Log("The child cannot be told that the activity cannot be opened, from {}: {}", file.string(),
        fault.what());
    app.host.Quit(EXIT_FAILURE);
  }
}

}  // namespace

void OpenStartScene(App& app) {
  auto contents = std::make_unique<Object>(app, "");
  contents->AddChild("Bridge")->Add<TalkWithNativeApp>();

  // Something to look at, which also has the fonts and shaders made ready during the wait.
  const Ref<Object> canvas = contents->AddChild("Canvas");
  canvas->Add<Canvas>();
  const Ref<Label> dots = canvas->Add<Label>();
  dots->text = "• • •";
  dots->fontSize = 120;
  dots->color = kWhite;
  app.scene.Replace("start", std::move(contents));
}

Routine LoadPackagedScene(App& app, std::filesystem::path package, std::string scene) {
  if (!app.LoadPackage(package)) {
    Log("Failed to load the scene package!");
    co_await EndOfFrame();
  }
  app.LoadScene(scene);
}

void ReturnToHost(App& app) {
  if (app.host.Kind() != PlatformKind::android || app.host.Quitting()) return;
  Log("Activity player is closing!");
  app.host.Quit();
}

void BackToHost::FixedUpdate() {
  if (app().input.BackHeld()) BackToVesk();
}

Routine TalkWithNativeApp::SearchForRequiredGame() {
  co_await Seconds(0.1f);
  hasExtra = app().host.LaunchExtras().contains("gameName");
  Log("Activity player has started!");
}

void TalkWithNativeApp::Update() {
  if (!hasExtra) return Log("No argument recieved from Android Native App!");

  Log("has extra");
  extras = app().host.LaunchExtras();
  argumentsGameName = extras["gameName"];
  argumentsGameId = extras["id"];
  argumentsGamePath = extras["gamePath"];
  argumentsDatabaseName = extras["databaseName"];
  selectedGameNameFromNativeApp = argumentsGameName;
  app().prefs.SetString(Utility::argumentsDatabaseName, argumentsDatabaseName);
  app().prefs.SetString(Utility::argumentsGameId, argumentsGameId);
  Log("Argument recieved from Android Native App: {}", argumentsGameName);
  SelectGame();
  hasExtra = false;
}

void TalkWithNativeApp::FixedUpdate() {
  if (app().input.BackHeld()) ReturnToHost(app());
}

void TalkWithNativeApp::SelectGame() {
  if (!FileExists(argumentsGamePath)) {
    Log("Game file not exsist!");
    Log("There is no game file at \"{}\"", argumentsGamePath);
    return ShowCannotOpen(app());
  }
  Log("Native App is selected {} game to run!", selectedGameNameFromNativeApp);
  Log("Loading your Game!");
  StartRoutine(LoadFromMemoryAsync(selectedGameNameFromNativeApp));
}

Routine TalkWithNativeApp::LoadFromMemoryAsync(std::string gameName) {
  co_await LoadPackagedScene(app(), argumentsGamePath, std::move(gameName));
  // Still here a frame later: the switch found no such scene, and the start scene stays.
  co_await NextFrame();
  ShowCannotOpen(app());
}

}  // namespace bridge
