#pragma once

#include "engine/app.h"

namespace bridge {

/// Opens the start scene, which holds the launch bridge.
void OpenStartScene(engine::App& app);

/// Loads a package and asks for the switch to its scene, even when the loading fails.
engine::Routine LoadPackagedScene(engine::App& app, std::filesystem::path package,
                                  std::string scene);

/// On Android, ends the player and so returns the child to the host.
void ReturnToHost(engine::App& app);

/// For a screen that is no activity: Back, or a button bound to `BackToVesk`, returns to the host.
class BackToHost final : public engine::Component {
 public:
  void BackToVesk() { ReturnToHost(app()); }
  void Declare(engine::Members& members) override { HANDLERS(BackToVesk); }

 protected:
  void FixedUpdate() override;
};

/// Reads the host's launch request, records it for the activities and opens the scene it names.
class TalkWithNativeApp final : public engine::Component {
 protected:
  void Start() override { StartRoutine(SearchForRequiredGame()); }
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Routine SearchForRequiredGame();
  void SelectGame();
  engine::Routine LoadFromMemoryAsync(std::string gameName);

  bool hasExtra = false;
  engine::Host::Extras extras;
  std::string argumentsGameName, argumentsGameId, argumentsGamePath, argumentsDatabaseName;
  std::string selectedGameNameFromNativeApp;
};

}  // namespace bridge
