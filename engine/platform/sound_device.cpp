/*
 * Plays clips through SDL_mixer: most are decoded whole and mixed on a fixed set of channels,
 * while a long one is streamed as the mixer's single music. Play numbers its voices upwards and
 * notes what each one took, and SetVolume and Stop look the number up again, so a voice whose
 * channel has passed to another sound is ignored. Resample stands apart and uses SDL's converter
 * alone.
 */
#include "engine/platform/sound_device.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/platform/sdl.h"

#ifdef ENGINE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine {
namespace {

constexpr int kChannels = 24;
/// A longer clip is streamed, since decoding it whole would stall a frame.
constexpr float kLongestDecodedSeconds = 12;

#ifdef ENGINE_ALSA
void Unheard(const char*, int, const char*, int, const char*, ...) {}
#endif

/// Keeps what the sound library writes of its own while a device is opened out of the log: a
/// machine with no sound card fills it with lines, and the reason for playing without sound is
/// logged anyway.
class QuietOpening {
 public:
#ifdef ENGINE_ALSA
  QuietOpening() { snd_lib_error_set_handler(&Unheard); }
  // A null handler puts ALSA's own back.
  ~QuietOpening() { snd_lib_error_set_handler(nullptr); }
#else
  QuietOpening() = default;
#endif
  QuietOpening(const QuietOpening&) = delete;
};

// The fraction is dropped, so 0.3 of 128 gives 38. A negative volume must not get through, as
// SDL_mixer takes it for a question and changes nothing.
int MixerVolume(float volume) { return std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME; }

// The reader points into the clip's bytes without copying them, so the clip has to outlive it.
SDL_RWops* Reader(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip->bytes.data(), clip->bytes.size());
}

class Mixer final : public Speaker {
 public:
  Mixer() {
    const QuietOpening quiet;
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, 1024) != 0) throw Error("{}", SDL_GetError());
    Mix_AllocateChannels(kChannels);
  }

  ~Mixer() override {
    // Music and chunks are freed while the mixer is still open, and it closes before audio_, which
    // as a member is destroyed after this body.
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
  }

  Voice Play(const AudioClip& clip, float volume, bool loop) override {
    const Voice voice = ++lastVoice_;
    // With the music taken, a second long clip falls through to a channel and is decoded whole
    // after all.
    if (clip->length > kLongestDecodedSeconds && !Mix_PlayingMusic()) {
      // The reset frees the old stream before musicClip_ lets go of the bytes that it read from,
      // so these two steps keep this order.
      music_.reset(Mix_LoadMUSType_RW(Reader(clip),
                                      clip->bytes.starts_with("RIFF") ? MUS_WAV : MUS_OGG, true));
      musicClip_ = clip;
      musicVoice_ = voice;
      Mix_VolumeMusic(MixerVolume(volume));
      // Mix_PlayMusic counts plays but Mix_PlayChannel counts repeats, hence 1 here and 0 below
      // for playing once.
      if (music_) Mix_PlayMusic(music_.get(), loop ? -1 : 1);
    } else if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
      voices_[channel] = voice;
      Mix_Volume(channel, MixerVolume(volume));
      if (Mix_Chunk* chunk = Decoded(clip)) Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }
    return voice;
  }

  void Prepare(const AudioClip& clip) override {
    if (clip && clip->length <= kLongestDecodedSeconds) Decoded(clip);
  }

  void SetVolume(Voice voice, float volume) override {
    if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(volume));
    if (const int channel = ChannelOf(voice); channel < kChannels)
      Mix_Volume(channel, MixerVolume(volume));
  }

  void Stop(Voice voice) override {
    if (voice == musicVoice_) Mix_HaltMusic();
    if (const int channel = ChannelOf(voice); channel < kChannels) Mix_HaltChannel(channel);
  }

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  // Gives kChannels when no channel has the voice. Voices count from 1, so the zeros of unused
  // slots match none that was handed out.
  int ChannelOf(Voice voice) const { return std::ranges::find(voices_, voice) - voices_.begin(); }

  Mix_Chunk* Decoded(const AudioClip& clip) {
    // Mix_FreeChunk halts a channel that is playing the chunk, so a clip must be held for as long
    // as it is to be heard.
    std::erase_if(chunks_, [](const auto& entry) { return entry.first.expired(); });
    const auto [entry, isNew] = chunks_.try_emplace(clip);
    // A failed clip keeps its null entry, so it is logged once and not decoded again.
    if (isNew) {
      entry->second.reset(Mix_LoadWAV_RW(Reader(clip), true));
      if (!entry->second) Log("The sound {} cannot be played: {}", clip->name, SDL_GetError());
    }
    return entry->second.get();
  }

  sdl::Subsystem audio_{SDL_INIT_AUDIO};
  std::map<std::weak_ptr<const ClipData>, std::unique_ptr<Mix_Chunk, Free>, std::owner_less<>>
      chunks_;
  std::array<Voice, kChannels> voices_{};
  AudioClip musicClip_;  // The stream reads from its bytes.
  std::unique_ptr<Mix_Music, Free> music_;
  Voice musicVoice_ = 0, lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<Speaker> OpenSoundDevice() try {
  return std::make_unique<Mixer>();
} catch (const Error& fault) {
  Log("Playing without sound: {}", fault.what());
  return std::make_unique<Speaker>();
}

std::vector<int16_t> Resample(std::span<const int16_t> samples, int from, int to) {
  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, 1, from, AUDIO_S16SYS, 1, to), SDL_FreeAudioStream);
  if (!stream) throw Error("{}", SDL_GetError());
  // The flush brings out the tail that the converter holds back in case more input follows.
  if (SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(samples.size_bytes())) !=
          0 ||
      SDL_AudioStreamFlush(stream.get()) != 0)
    throw Error("{}", SDL_GetError());
  // SDL counts bytes here: 200 available make 100 samples.
  std::vector<int16_t> resampled(SDL_AudioStreamAvailable(stream.get()) / sizeof(int16_t));
  const int got = SDL_AudioStreamGet(stream.get(), resampled.data(),
                                     static_cast<int>(resampled.size() * sizeof(int16_t)));
  if (got < 0) throw Error("{}", SDL_GetError());
  resampled.resize(got / sizeof(int16_t));
  return resampled;
}

}  // namespace engine
