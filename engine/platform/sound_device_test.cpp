#include "engine/platform/sound_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(SoundDevice, OpensWithoutTheSoundLibraryWritingLinesOfItsOwn) {
  // On a machine with no sound card the library names every device that it failed to find.
  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::internal::CaptureStderr();
  const std::unique_ptr<Speaker> speaker = OpenSoundDevice();
  const std::string written = testing::internal::GetCapturedStderr();
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_TRUE(speaker);
  EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
}

}  // namespace
}  // namespace engine
