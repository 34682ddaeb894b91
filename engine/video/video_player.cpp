/*
 * Drives a VideoDecoder by the game's time and puts its pictures into the shared texture. Play
 * builds the decoder if needed, Update advances the time, and Stop discards the decoder, so that
 * the next Play starts from the beginning.
 */
#include "engine/video/video_player.h"

#include "engine/app.h"
#include "engine/scene/registry.h"
#include "engine/video/decoder.h"

namespace engine {

REGISTER(RawImage);
REGISTER(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() try {
  if (!decoder_ && clip.data) decoder_ = std::make_unique<VideoDecoder>(*clip.data);
} catch (const Error& fault) {
  Log("The video {} cannot be played: {}", clip.data->name, fault.what());
  // With the clip gone, later calls do not try again and log the same failure.
  clip = {};
}

void VideoPlayer::Play() {
  Prepare();
  if (!decoder_ || std::exchange(playing_, true)) return;
  if (target) target->texture = texture;
  ShowFrame();
  if (!audioSource) return;
  audioSource->clip = decoder_->SoundTrack();
  audioSource->Play();
}

void VideoPlayer::Stop() {
  // The source is stopped only if the video was playing, so a Stop while idle leaves it alone.
  if (std::exchange(playing_, false) && audioSource) audioSource->Stop();
  time_ = 0;
  decoder_.reset();
  *texture = nullptr;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  time_ += app().time.delta * playbackSpeed;
  if (time_ >= decoder_->Length()) {
    if (!isLooping) return Stop();
    time_ = 0;
    if (audioSource) audioSource->Play();
  }
  ShowFrame();
}

void VideoPlayer::ShowFrame() {
  const auto picture = decoder_->FrameAt(time_);
  if (picture) *texture = std::make_shared<SpriteData>("video", picture, picture->Size());
}

}  // namespace engine
