#pragma once

#include "engine/platform/host.h"
#include "engine/text/text_block.h"

namespace engine {

/// Stands in for the host on a desktop. It calls itself Android, so that Escape is Back.
class DesktopHost : public Host {
 public:
  DesktopHost(Extras extras, std::filesystem::path dataFolder)
      : extras_(std::move(extras)), dataFolder_(std::move(dataFolder)) {}

  /// "activity-player/files" under the user's data folder.
  static std::filesystem::path DefaultDataFolder();

  PlatformKind Kind() const override { return PlatformKind::android; }
  Extras LaunchExtras() const override { return extras_; }
  std::filesystem::path PersistentDataFolder() const override { return dataFolder_; }
  std::filesystem::path PackagedAssetsFolder() const override;

  void ShowToast(const std::string& text) override;
  void Vibrate() override;
  void Quit(int status = 0) override {
    if (!quitting_) status_ = status;
    quitting_ = true;
  }
  bool Quitting() const override { return quitting_; }
  int ExitStatus() const override { return status_; }
  void Advance(float seconds) override { toastLeft_ = std::max(0.f, toastLeft_ - seconds); }
  void DrawOver(DrawList& list) const override;

 private:
  Extras extras_;
  std::filesystem::path dataFolder_;
  bool quitting_ = false;
  int status_ = 0;
  std::shared_ptr<const TextBlock> toast_;
  float toastLeft_ = 0;
};

}  // namespace engine
