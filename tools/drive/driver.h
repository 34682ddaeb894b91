#pragma once

#include <map>
#include <set>

#include "engine/app.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/window.h"
#include "player/arguments.h"

namespace drive {

/// What has happened.
struct Report {
  std::vector<std::string> errors, log, sounds, toasts;
  std::vector<std::string> unprepared;  ///< Sounds played without being readied ahead.
  std::vector<std::string> refused;     ///< The controls that a press came down on in vain.
};

/// Something on screen. Coordinates here are pixels from the top left.
struct Seen {
  engine::Ref<engine::Object> object;
  std::string path;
  engine::Rect box;
  engine::Rect shown;  ///< The part of its box that is not cut off by a list it scrolls in.
  std::optional<std::string> text, sprite;
  bool clipped = false;  ///< Its text does not fit.
  bool broken = false;   ///< A word of its text is split between lines.
  float textHeight = 0;  ///< The size that its letters are shown at, in pixels.
  bool control = false;  ///< A press at its centre reaches it, and it reacts.
  /// A press at its centre reaches the control that it is or lies in, whether or not that reacts.
  bool uncovered = false;
  float opacity = 0;
  /// It is aimed at, as a body that shows words: a ball or a finger decides by touching it.
  bool target = false;
  bool round = false;  ///< Its body is a circle within its box.
};

/// The player on a virtual clock, with no display or sound device.
class Driver {
 public:
  explicit Driver(const player::Launch& launch);

  void Wait(float seconds);
  // The finger; one frame each.
  void Down(engine::Vec2 at) { Touch(engine::Input::Touch::down, at); }
  void Move(engine::Vec2 to) { Touch(engine::Input::Touch::move, to); }
  void Up() { Touch(engine::Input::Touch::up, finger_); }
  void Back();
  void Shot(const std::filesystem::path& file);
  /// Back to front.
  std::vector<Seen> Look();
  /// Whether a press at `at` would reach what lies there, if anything listens there at all.
  bool Reaches(engine::Vec2 at);
  /// What listens to a press at `at`, whether or not it would take it.
  engine::Ref<engine::Object> ControlAt(engine::Vec2 at);
  /// The clips that would be heard now, in the order they began.
  std::vector<std::string> Sounding() const;

  bool Quit() const { return host_.Quitting(); }
  engine::App& app() { return app_; }

  Report report;

 private:
  struct Host final : engine::DesktopHost {
    Host(const player::Launch& launch, Report& report)
        : DesktopHost(launch.extras, launch.dataFolder), report(report) {}
    void ShowToast(const std::string& text) override;
    Report& report;
  };
  struct Speaker final : engine::Speaker {
    explicit Speaker(Report& report) : report(report) {}
    Voice Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Prepare(const engine::AudioClip& clip) override { prepared.insert(clip); }
    void Stop(Voice voice) override { playing.erase(voice); }
    Report& report;
    double now = 0;  // The time of the frame being run.
    struct Playing {
      std::string name;
      double end;
    };
    std::map<Voice, Playing> playing;
    Voice voices = 0;
    std::set<engine::AudioClip> prepared;  // Kept, so that no other clip takes one's place.
  };

  void Frame();
  void Touch(engine::Input::Touch::Kind kind, engine::Vec2 at);

  engine::LogCapture capture_;
  Host host_;
  Speaker speaker_{report};
  engine::App app_;
  std::optional<engine::Window> window_;
  engine::Vec2 finger_{0};
};

}  // namespace drive
