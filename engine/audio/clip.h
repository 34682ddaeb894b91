#pragma once

#include <memory>
#include <string>

namespace engine {

struct ClipData {
  std::string name;
  std::string bytes;  ///< A whole Ogg or WAV file.
  float length = 0;   ///< In seconds.
};

/// Null is no sound.
using AudioClip = std::shared_ptr<const ClipData>;

}  // namespace engine
