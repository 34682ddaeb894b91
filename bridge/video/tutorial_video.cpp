#include "engine/engine.h"
#include "engine/video/video_player.h"

namespace bridge {

using namespace engine;

/// Opens a tutorial panel, and starts and stops a video that the scene has set up.
class VideoManager final : public Component {
 public:
  Ref<Object> tutorialPanel;
  Ref<RawImage> myRawImage;
  Ref<VideoPlayer> videoPlayer;

  void OpenPanel() { tutorialPanel->SetActive(true); }
  void ClosePanel() { tutorialPanel->SetActive(false); }

  void playVideo() {
    myRawImage->object->SetActive(true);
    videoPlayer->Play();
  }

  void stopVideo() {
    videoPlayer->Stop();
    myRawImage->object->SetActive(false);
  }

  void Declare(Members& members) override {
    FIELDS(tutorialPanel, myRawImage, videoPlayer);
    HANDLERS(OpenPanel, ClosePanel, playVideo, stopVideo);
  }
};

/// Loops a clip, with its sound, from the moment it is enabled.
class StreamVideo final : public Component {
 public:
  Ref<RawImage> image;
  VideoClip videoToPlay;

  void CloseTutorial() {
    if (videoPlayer) videoPlayer->Stop();
  }

  void Declare(Members& members) override {
    FIELDS(image, videoToPlay);
    HANDLERS(CloseTutorial);
  }

 private:
  void OnEnable() override { StartRoutine(playVideo()); }

  Routine playVideo() {
    CloseTutorial();  // An earlier player stays on the object, but must not play on.
    videoPlayer = object->Add<VideoPlayer>();
    audioSource = object->Add<AudioSource>();
    videoPlayer->audioSource = audioSource;
    videoPlayer->clip = videoToPlay;
    videoPlayer->Prepare();
    if (!videoPlayer->IsPrepared()) {
      Log("Preparing Video");
      co_await Seconds(1);
    }
    Log("Done Preparing Video");

    videoPlayer->isLooping = true;
    image->texture = videoPlayer->texture;
    videoPlayer->Play();
    Log("Playing Video");
    while (videoPlayer->IsPlaying()) {
      WriteLog(LogLevel::warning, fmt::format("Video Time: {}", std::floor(videoPlayer->Time())));
      co_await NextFrame();
    }
    Log("Done Playing Video");
  }

  Ref<VideoPlayer> videoPlayer;
  Ref<AudioSource> audioSource;
};

REGISTER(VideoManager);
REGISTER(StreamVideo);

}  // namespace bridge
