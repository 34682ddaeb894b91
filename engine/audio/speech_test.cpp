/*
 * Tests real synthesis with a fixture that is its own speaker: it records the clips played and the
 * voices stopped, and makes no sound. `Settle` waits for the worker and then runs one `Update`,
 * standing in for the frame loop. Pitch and length are measured from the samples of the WAV bytes,
 * so a voice setting that had no effect would show.
 */
#include "engine/audio/speech.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/sound_device.h"

namespace engine {
namespace {

struct Speaking : testing::Test, Speaker {
  Voice Play(const AudioClip& clip, float, bool) override {
    played.push_back(clip);
    // Voices are numbered from 1, in the order of playing.
    return played.size();
  }
  void Stop(Voice voice) override { stopped.push_back(voice); }

  void Settle() {
    speech.Await();
    speech.Update();
  }
  ClipData Say(const std::string& text, Speech::Manner manner) {
    speech.manner = std::move(manner);
    speech.Speak(text);
    Settle();
    return *played.at(played.size() - 1);
  }

  static int32_t RateOf(const ClipData& clip) {
    int32_t rate = 0;
    // The sample rate lies at byte 24 of the header, and the samples start at byte 44.
    std::memcpy(&rate, &clip.bytes[24], sizeof rate);
    return rate;
  }

  /// In hertz: the one at which the clip is most like itself.
  static float PitchOf(const ClipData& clip) {
    const int32_t rate = RateOf(clip);
    std::vector<int16_t> samples((clip.bytes.size() - 44) / 2);
    std::memcpy(samples.data(), &clip.bytes[44], samples.size() * 2);
    std::pair<double, size_t> best;
    // Between about 120 and 370 Hz.
    for (size_t lag = rate / 370; lag < size_t(rate / 120); ++lag) {
      double likeness = 0;
      // Compares the clip with itself `lag` samples later; the sum is largest when the lag is one
      // period of the voice. Every second sample is enough and halves the work.
      for (size_t i = lag; i < samples.size(); i += 2) likeness += samples[i] * samples[i - lag];
      best = std::max(best, {likeness, lag});
    }
    return 1.f * rate / best.second;
  }

  std::vector<AudioClip> played;
  std::vector<Voice> stopped;
  Speech speech{*this};
};

TEST_F(Speaking, FollowsThePitchAndTheRate) {
  const ClipData plain = Say("banana", {});
  EXPECT_EQ(plain.name, "speech:banana");
  EXPECT_EQ(RateOf(plain), kDeviceRate) << "so that playing it converts nothing";
  EXPECT_NEAR(plain.length, (plain.bytes.size() - 44) / 2.f / RateOf(plain), 1e-4f);
  EXPECT_NEAR(PitchOf(plain), 175, 35) << "a woman's voice";
  EXPECT_GT(PitchOf(Say("banana", {.pitch = 1.3f})), PitchOf(plain) * 1.15f);
  // Half the rate should take twice as long.
  EXPECT_NEAR(Say("banana", {.rate = 0.5f}).length, plain.length * 2, 0.2f);
}

TEST_F(Speaking, TheLatestTextWins) {
  Say("one", {});
  // "two" starts at once, "three" waits, and "four" takes its place. The first `Settle` drops
  // "two" and starts "four"; the second plays it, which stops voice 1, the one saying "one".
  for (const char* text : {"two", "three", "four"}) speech.Speak(text);
  Settle();
  Settle();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1]->name, "speech:four");
  EXPECT_EQ(stopped, std::vector{1});
}

TEST_F(Speaking, ALanguageWithoutAVoiceCostsALogLine) {
  std::string log;
  const LogCapture capture([&](LogLevel, std::string_view line) { log += line; });
  speech.manner.language = "ur-PK";
  speech.Speak("cat");
  // The worker's exception surfaces in `Update`, before anything reaches `Play`.
  Settle();
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(log, "Nothing is spoken: there is no voice for ur-PK");
}

}  // namespace
}  // namespace engine
