#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/graphics/draw_list.h"

namespace engine {

enum class PlatformKind { android, other };

/// The app that started the player, and the device around it.
class Host {
 public:
  using Extras = std::map<std::string, std::string>;

  virtual ~Host() = default;
  virtual PlatformKind Kind() const = 0;
  /// The text extras of the launch request.
  virtual Extras LaunchExtras() const = 0;
  virtual std::filesystem::path PersistentDataFolder() const = 0;
  /// The files that were installed with the player.
  virtual std::filesystem::path PackagedAssetsFolder() const = 0;

  virtual void ShowToast(const std::string& text) = 0;
  virtual void Vibrate() = 0;
  /// Ends the player after this frame, which returns the child to the host. A `status` other than
  /// 0 tells the host that the player failed.
  virtual void Quit(int status = 0) = 0;
  virtual bool Quitting() const = 0;
  virtual int ExitStatus() const = 0;

  // For a host that has no toast of its own, and so draws one over the frame.
  virtual void Advance(float /*seconds*/) {}
  virtual void DrawOver(DrawList& /*list*/) const {}
};

}  // namespace engine
