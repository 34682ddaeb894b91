#pragma once

#include <future>
#include <optional>

#include "engine/audio/speaker.h"

namespace engine {

/// Says texts aloud, as clips named "speech:<text>". The voice is loaded by the first of them, and
/// all of its work is done on another thread.
class Speech {
 public:
  struct Manner {
    std::string language = "en-US";  ///< Only English has a voice.
    float pitch = 1, rate = 1;       ///< Times the voice's own.
  };

  explicit Speech(Speaker& speaker) : speaker_(speaker) {}

  Manner manner;

  /// Takes the place of whatever is still being said. What cannot be said costs a log line.
  void Speak(std::string text);

  /// Plays what has become ready; for the frame loop.
  void Update();
  /// Blocks until the next `Update` has its clip; for a virtual clock, which can afford to wait.
  void Await() const;

 private:
  Speaker& speaker_;
  std::future<AudioClip> making_;
  std::optional<std::string> waiting_;  // Asked for while the voice was busy.
  AudioClip said_;                      // The speaker plays from it.
  std::optional<Speaker::Voice> voice_;
};

}  // namespace engine
