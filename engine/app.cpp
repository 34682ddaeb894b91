/*
 * Drives the run frame by frame: time and input first, then fixed steps, events, components,
 * routines and tweens, and last layout, drawing and sound. Destroying objects and changing scene
 * wait until the end of the frame, so no update loses the scene under it. Packages are loaded
 * ahead and kept by scene name.
 */
#include "engine/app.h"

#include "engine/scene/package.h"

namespace engine {
namespace {

/// After a stall the game goes on from where it was; it does not leap ahead.
constexpr float kLongestFrame = 0.1f;

}  // namespace

App::App(Host& host, Speaker& speaker, uint32_t seed, std::chrono::year_month_day today)
    : host(host),
      speaker(speaker),
      today(today),
      random(seed),
      effectsRandom(~seed),
      prefs(host.PersistentDataFolder() / "preferences.json") {}

// The scene's objects go first, while the services they reach through `app()` still exist.
App::~App() { scene.Clear(); }

bool App::LoadPackage(const std::filesystem::path& file) try {
  auto package = std::make_unique<Package>(*this, file);
  const std::string name = package->SceneName();
  packages_[name] = std::move(package);
  return true;
} catch (const std::exception& fault) {
  Log("{} is not a usable package: {}", file.string(), fault.what());
  return false;
}

void App::Frame(float seconds, DrawList* list) {
  // A stall of half a second counts as 0.1, and a negative time as none.
  time.delta = std::clamp(seconds, 0.f, kLongestFrame);
  time.now += time.delta;
  ++time.frame;
  input.BeginFrame();

  scene.StartPending();
  const bool stepped = RunFixedSteps();
  events.Update();
  scene.Update();
  scheduler.Update();
  tweens.Update(time.delta);
  scene.LateUpdate();
  stage.Arrange();
  if (list) Draw(*list);
  host.Advance(time.delta);
  speech.Update();
  scheduler.EndFrame();
  scene.DestroyDoomed(time.now);
  // The request is emptied before the switch, so one made while the new scene is built survives to
  // the next frame.
  if (nextScene_) SwitchScene(*std::exchange(nextScene_, std::nullopt));

  input.EndFrame(stepped);
  prefs.Save();
}

void App::Draw(DrawList& list) {
  stage.Draw(list);
  host.DrawOver(list);
}

void App::Shutdown() {
  scene.NotifyQuit();
  prefs.Save();
}

bool App::RunFixedSteps() {
  // Fixed updates read the fixed step as `time.delta`; the frame's own length is put back below.
  const float frame = std::exchange(time.delta, kFixedStep);
  bool stepped = false;
  // The remainder carries over: from zero, a frame of 2.5 steps runs two and leaves half a step,
  // drawn at 0.5 between states.
  for (unstepped_ += frame; unstepped_ >= kFixedStep; unstepped_ -= kFixedStep) {
    physics.Interpolate(1);
    scene.FixedUpdate();
    physics.Step(kFixedStep);
    stepped = true;
  }
  physics.Interpolate(unstepped_ / kFixedStep);
  time.delta = frame;
  return stepped;
}

void App::SwitchScene(const std::string& name) {
  const auto package = packages_.find(name);
  if (package == packages_.end()) return Log("There is no scene named \"{}\".", name);
  events.CancelDrag();
  physics.Reset();
  Guarded(name, [&] { scene.Replace(name, package->second->Build(*this)); });
  stage.Arrange();
}

}  // namespace engine
