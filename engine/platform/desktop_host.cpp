/*
 * Plays the host's part on a desktop, finding the folders and drawing toasts over the frame
 * itself. ShowToast sets a text and a countdown that Advance runs down, and DrawOver paints only
 * while time is left, so there is a text whenever it draws.
 */
#include "engine/platform/desktop_host.h"

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr float kToastSeconds = 2, kToastFadeSeconds = 0.25f;
constexpr Rect kToastBox{{190, 40}, {1090, 100}};

}  // namespace

fs::path DesktopHost::DefaultDataFolder() {
  const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
  const fs::path base =
      data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share";
  return base / "activity-player/files";
}

fs::path DesktopHost::PackagedAssetsFolder() const {
  // Found from the running executable, so the working directory does not matter.
  return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

void DesktopHost::ShowToast(const std::string& text) {
  toast_ = std::make_shared<TextBlock>(text, TextStyle{.fontSize = 28, .color = kWhite},
                                       kToastBox.Size());
  toastLeft_ = kToastSeconds;
}

void DesktopHost::Vibrate() { Log("Vibrate"); }

void DesktopHost::DrawOver(DrawList& list) const {
  if (toastLeft_ == 0) return;
  // Full until the last quarter second: with 0.125 s left, the opacity is 0.5.
  Painter painter{.list = list,
                  .toScreen = {.origin = kToastBox.min},
                  .opacity = std::min(1.f, toastLeft_ / kToastFadeSeconds)};
  const Rect text = toast_->Bounds();
  const float height = kToastBox.Size().y;
  const std::array ends{Vec2(text.min.x, height / 2), Vec2(text.max.x, height / 2)};
  painter.Stroke(ends, height, height, kInk, kInk);
  painter.Quad(text, kWhite, toast_);
}

}  // namespace engine
