// The player with a stopwatch: scripts/benchmark runs it on each scene. It prints "shown" at the
// activity's first picture, and then one line of figures.
#include <malloc.h>

#include <fstream>

#include "player/player.h"

namespace {

using namespace engine;
using player::Player;

constexpr int kFramesPerSecond = 60;

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double Mebibytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word && word != field;) {
  }
  status >> kibibytes;
  return kibibytes / 1024;
}

/// What the program holds on the heap. Unlike the resident size, it does not count the pages that
/// the allocator keeps back for later, so it grows only when something is kept.
double HeapMebibytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Presses a control, the play button if there is one, and never one that leaves the game.
void PressSomething(App& app, Random& random) {
  const auto items = app.stage.Items();
  std::vector<Vec2> controls;
  for (const Stage::Item& item : items) {
    const Vec2 center = item.placement.toScreen(item.Bounds().Center());
    const std::string& name = item.object->name;
    if (!ListensToPointer(*item.object) || Stage::Raycast(items, center) != item.object) continue;
    if (name == "HomeBtn" || name == "HostBtn" || name == "GiveUpBtn") continue;
    controls.insert(controls.end(), name == "PlayBtn" ? 1000 : 1, center);
  }
  if (controls.empty()) return;
  const Vec2 at = random.Pick(controls);
  app.input.Feed(Input::Touch::down, at);
  app.input.Feed(Input::Touch::up, at);
}

}  // namespace

int main(int argc, char** argv) {
  const LogCapture quiet([](LogLevel, std::string_view) {});
  Player player(player::ParseArguments(argc, argv, true));
  const auto run = [&](int frames) {
    while (frames-- > 0) player.Frame();
  };
  // The launch bridge stays in the start scene when there is nothing to open.
  for (int frame = 0; player.app().scene.Name() == "start"; ++frame) {
    if (frame == 10 * kFramesPerSecond) {
      std::fputs("The scene never opened.\n", stderr);
      return 1;
    }
    run(1);
  }
  run(1);
  std::puts("shown");
  std::fflush(stdout);

  run(4 * kFramesPerSecond);  // For the menu to come to rest, if it ever does: some take 3 s.
  const double idleFrom = ProcessorSeconds();
  run(kFramesPerSecond);
  const double idlePercent = (ProcessorSeconds() - idleFrom) * 100;

  Random random(1);
  std::vector<double> work;
  const auto playingFrom = Player::Clock::now();
  for (int frame = 0; frame < 7 * kFramesPerSecond; ++frame) {
    if (frame % (kFramesPerSecond / 2) == 0) PressSomething(player.app(), random);
    run(1);
    work.push_back(std::chrono::duration<double, std::milli>(player.Work()).count());
  }
  const double rate =
      work.size() / std::chrono::duration<double>(Player::Clock::now() - playingFrom).count();
  std::ranges::sort(work);
  const double peak = Mebibytes("VmHWM:");

  const auto reload = [&](int times) {
    for (; times > 0; --times) player.app().ReloadScene(), run(2);
    return HeapMebibytes();
  };
  const double settled = reload(20);
  fmt::print("{:.2f} {:.2f} {:.1f} {:.1f} {:.0f} {:.2f}\n", work[work.size() / 2],
             work[work.size() * 99 / 100], rate, idlePercent, peak, reload(200) - settled);
}
