#include "activities/common/activity.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

/// A manager with a sound and no audio source of its own, as a new scene's first one may be.
struct Chime final : activities::Activity {
  engine::AudioClip chime;
  void Declare(engine::Members& members) override {
    Activity::Declare(members);
    OPTIONAL_FIELDS(chime);
  }
};
REGISTER(Chime);

using SharedSounds = Playthrough;

TEST_F(SharedSounds, AManagerThatPlaysThemNeedsTheSoundManager) {
  EXPECT_THAT([&] { Pack("objects: [{name: Game, Chime: {chime: pop}}]"); },
              ThrowsMessage<engine::Error>(
                  HasSubstr("Game plays chime on the shared sound manager, which the scene lacks: "
                            "add the sound-manager prefab")));
  EXPECT_NO_THROW(
      Pack("objects: [{name: Game, Chime: {chime: pop}},"
           " {prefab: sound-manager, with: {music: music/stroll}}]"));
  EXPECT_NO_THROW(Pack("objects: [{name: Game, Chime: {}}]")) << "a manager with no sound";
}

}  // namespace
}  // namespace testing
