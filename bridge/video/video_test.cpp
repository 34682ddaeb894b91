/*
 * Plays the "video-demo" package through its buttons and judges the video by the colour on show,
 * the log lines and the sounds heard. The clip shows red, green and blue for a second each, so a
 * colour tells the playing time. The last test damages the clip inside the package and expects a
 * logged refusal.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/archive.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

struct Video : Playthrough {
  /// The strongest colour in the corner of the picture on show.
  std::string Colour() {
    const engine::Sprite sprite = One("Screen").object->Get<engine::Image>()->sprite;
    if (!sprite) return "none";
    const uint32_t pixel = sprite->picture->Render(1).data.front();
    // A channel counts from 128 upwards, and red is asked before green and green before blue.
    return pixel & 0x800000 ? "red" : pixel & 0x8000 ? "green" : pixel & 0x80 ? "blue" : "black";
  }
};

TEST_F(Video, AStreamShowsItsFramesInTimeAndLoopsWithItsSound) {
  Launch("video-demo");
  Tap("LoopBtn");
  EXPECT_EQ(Logged("Playing Video"), 1);
  for (const char* colour : {"red", "green", "blue", "red"}) {
    // Each pass lasts one second and looks at 0.1 and 0.9 of it, clear of the colour changes. The
    // fourth pass is the loop's second red.
    Wait(0.1f);
    EXPECT_EQ(Colour(), colour);
    Wait(0.8f);
    EXPECT_EQ(Colour(), colour);
    Wait(0.1f);
  }
  CheckScreen("loop");
  EXPECT_EQ(Heard("videos/colours"), 2);
  EXPECT_NEAR(Logged("Video Time: 0"), 120, 2);
  Tap("StopBtn");
  Wait(0.1f);
  EXPECT_EQ(Logged("Done Playing Video"), 1);
}

TEST_F(Video, TheManagerPlaysItOnceFromTheStartEachTime) {
  Launch("video-demo");
  Tap("OnceBtn");
  Wait(1.5f);
  EXPECT_EQ(Colour(), "green");
  Tap("CloseBtn");
  Tap("OnceBtn");
  EXPECT_EQ(Colour(), "red");
  Wait(3.1f);
  EXPECT_EQ(Colour(), "none");
}

TEST_F(Video, SurvivesAChildWhoPressesEverything) {
  for (seed = 1; seed <= 3; ++seed) {
    Launch("video-demo");
    Monkey(300);
  }
}

TEST_F(Video, ADamagedClipIsLoggedAndPlaysNothing) {
  engine::Archive package = engine::ReadArchive(PackageOf("video-demo"), SIZE_MAX);
  // A reference into the package, so assigning to it changes what is written out; `whole` keeps
  // the good bytes.
  std::string& clip =
      package.at(nlohmann::json::parse(package["scene.json"])["clips"]["videos/colours"]["file"]);
  const std::string whole = clip;
  for (const std::string& damaged :
       {whole.substr(0, whole.size() / 2), whole.substr(9), std::string()}) {
    clip = damaged;
    engine::WriteArchive("damaged", package);
    LaunchWith({{"gameName", "video-demo"}, {"gamePath", "damaged"}});
    Tap("LoopBtn");
    // Outlasts the second that StreamVideo waits for an unprepared player.
    Wait(1.1f);
    EXPECT_EQ(Logged("cannot be played"), 1);
    EXPECT_EQ(Logged("Done Playing Video"), 1);
    EXPECT_EQ(Colour(), "none");
  }
}

}  // namespace
}  // namespace testing
