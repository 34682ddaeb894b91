#pragma once

#include <chrono>
#include <optional>

#include "engine/audio/speech.h"
#include "engine/core/random.h"
#include "engine/graphics/stage.h"
#include "engine/physics/physics.h"
#include "engine/platform/host.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweener.h"
#include "engine/ui/pointer.h"

namespace engine {

class Package;

/// The running player: the services that components reach through `app()`, and the frame that
/// steps them. Time, chance and the date all come from outside, so a seed replays a run exactly.
class App {
 public:
  App(Host& host, Speaker& speaker, uint32_t seed, std::chrono::year_month_day today);
  ~App();

  Host& host;
  Speaker& speaker;
  const std::chrono::year_month_day today;
  Time time;
  Speech speech{speaker};
  Random random;
  /// For shakes and sparks, so that decoration never changes a game's draws.
  Random effectsRandom;
  Preferences prefs;
  Input input;
  Physics physics;
  Scene scene{*this};
  Scheduler scheduler{time};
  Tweener tweens;
  Stage stage{*scene.Root()};
  EventSystem events{*this};

  /// Makes the package's scene available for the rest of the run. Logs why when it cannot.
  bool LoadPackage(const std::filesystem::path& file);
  /// Replaces the open scene at the end of the frame.
  void LoadScene(std::string name) { nextScene_ = std::move(name); }
  void ReloadScene() { LoadScene(scene.Name()); }

  /// Runs a frame that is `seconds` long. It is drawn only if it is given a list to draw into.
  void Frame(float seconds, DrawList* list);
  void Draw(DrawList& list);
  /// Tells the components that the player is about to end, and saves what they changed.
  void Shutdown();

 private:
  bool RunFixedSteps();
  void SwitchScene(const std::string& name);

  std::map<std::string, std::unique_ptr<Package>> packages_;
  std::optional<std::string> nextScene_;
  float unstepped_ = 0;
};

}  // namespace engine
