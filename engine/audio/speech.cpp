/*
 * Makes speech with Flite on a worker thread and hands it to the speaker as a WAV clip. `Speak`
 * starts the work or, while some is under way, leaves its text waiting; `Update` collects the
 * result on a later frame, without blocking. Failures on the worker travel through the future and
 * end as a log line in `Update`.
 */
#include "engine/audio/speech.h"

#include <dlfcn.h>
#include <flite/flite.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/sound_device.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// A little slower than the voice likes to talk, which makes single words clearer.
constexpr float kStretch = 1.2f;

std::string WavFile(const std::vector<int16_t>& samples, int32_t rate) {
  std::string file;
  // Writes each number at the width of its own type, so the types of the arguments lay out the
  // header.
  const auto put = [&](auto... numbers) {
    (file.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  };
  const auto size = static_cast<int32_t>(samples.size() * 2);
  const int16_t pcm = 1, channels = 1, bytesPerSample = 2, bitsPerSample = 16;
  file += "RIFF";
  // The header is 44 bytes, and this field counts all but the first eight: 1000 samples give 2000
  // bytes of data and 2036 here.
  put(size + 36);
  file += "WAVEfmt ";
  put(16, pcm, channels, rate, rate * 2, bytesPerSample, bitsPerSample);
  file += "data";
  put(size);
  return file.append(reinterpret_cast<const char*>(samples.data()), size);
}

/// Flite with its slt voice: megabytes that are opened here, not linked, to spare every launch.
class Flite {
 public:
  Flite() {
    Function<int()>("flite_init")();
    voice_ = Function<cst_voice*(const char*)>("register_cmu_us_slt")(nullptr);
  }

  AudioClip Say(const std::string& text, const Speech::Manner& manner) {
#define FLITE(name) Function<decltype(name)>(#name)
    // The settings live in the one shared voice, so they must not change until the text is spoken.
    const std::scoped_lock lock(mutex_);
    // Half the rate doubles the stretch, from 1.2 to 2.4.
    const auto set = FLITE(flite_feat_set_float);
    set(voice_->features, "f0_shift", std::clamp(manner.pitch, 0.5f, 2.f));
    set(voice_->features, "duration_stretch", kStretch / std::clamp(manner.rate, 0.25f, 4.f));
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(
        FLITE(flite_text_to_wave)(text.c_str(), voice_), FLITE(delete_wave));
    Require(wave && wave->num_samples > 0, "there is nothing to say");
#undef FLITE
    // At the device's rate, so that the main thread has nothing to convert. Not by Flite's own
    // resampler, which copies between overlapping buffers.
    const std::vector<int16_t> samples =
        Resample({wave->samples, static_cast<size_t>(wave->num_samples)}, wave->sample_rate);
    return std::make_shared<ClipData>(ClipData{"speech:" + text, WavFile(samples, kDeviceRate),
                                               1.f * samples.size() / kDeviceRate});
  }

 private:
  template <class Signature>
  Signature* Function(const char* name) const {
    void* found = library_ ? dlsym(library_, name) : nullptr;
    Require(found, "the voice is not installed");
    return reinterpret_cast<Signature*>(found);
  }

  void* library_ = dlopen("libflite_cmu_us_slt.so.1", RTLD_NOW);
  cst_voice* voice_ = nullptr;
  std::mutex mutex_;
};

AudioClip Synthesise(const std::string& text, const Speech::Manner& manner) {
  if (!manner.language.starts_with("en")) throw Error("there is no voice for {}", manner.language);
  // Loaded at first use. If the constructor throws, the next text tries again.
  static Flite flite;
  return flite.Say(text, manner);
}

}  // namespace

void Speech::Speak(std::string text) {
  if (making_.valid()) {
    // Overwrites an earlier waiting text, so only the latest is said.
    waiting_ = std::move(text);
  } else {
    making_ = std::async(std::launch::async, Synthesise, std::move(text), manner);
  }
}

void Speech::Update() try {
  if (!making_.valid() || making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  // Moving the future out leaves `making_` invalid, which lets the `Speak` below start work at
  // once. The finished clip is then dropped unheard, since a newer text has replaced it.
  std::future<AudioClip> made = std::move(making_);
  if (waiting_) return Speak(*std::exchange(waiting_, std::nullopt));

  if (voice_) speaker_.Stop(*voice_);
  // Rethrows whatever stopped the worker.
  said_ = made.get();
  voice_ = speaker_.Play(said_, 1, false);
} catch (const std::exception& fault) {
  Log("Nothing is spoken: {}", fault.what());
}

void Speech::Await() const {
  if (making_.valid()) making_.wait();
}

}  // namespace engine
