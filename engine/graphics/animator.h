#pragma once

#include "engine/scene/actions.h"

namespace engine {

/// Plays one of its named states at a time; the first when it is enabled.
///
///   Animator:
///     states:
///       - name: Idle
///       - name: Hop
///         length: 0.5
///         next: Idle
///         tracks: [{target: Body, y: [0, 30, 0], scaleY: [1, 1.1, 0.9, 1]}]
///         events: [{at: 0.25, do: Game.Squeak}]
class Animator final : public Component {
 public:
  /// The keys of each list are spread evenly over the state, or placed at `times` (in seconds).
  /// Moves, turns and scales are on top of the target's own values, so they never fight with
  /// code or a layout. `sprites` are shown in turn, without blending.
  struct Track {
    Ref<Object> target;  ///< The animator's own object when unset.
    std::vector<float> times, x, y, rotation, scale, scaleX, scaleY, opacity;
    std::vector<Sprite> sprites;
    bool linear = false;  ///< Otherwise it eases in and out of every key.

    void Declare(Members& members) {
      OPTIONAL_FIELDS(target, times, x, y, rotation, scale, scaleX, scaleY, opacity, sprites,
                      linear);
    }
  };

  struct Mark {
    float at = 0;
    Actions actions;

    void Declare(Members& members) {
      FIELDS(at);
      members.AddField("do", actions, true);
    }
  };

  struct State {
    std::string name;
    float length = 1;
    bool loop = false;
    std::string next;                             ///< Entered when this one ends.
    std::map<std::string, std::string> triggers;  ///< The state that each trigger leads to.
    std::vector<Track> tracks;
    std::vector<Mark> events;

    void Declare(Members& members) {
      FIELDS(name);
      OPTIONAL_FIELDS(length, loop, next, triggers, tracks, events);
    }
  };

  std::vector<State> states;
  float speed = 1;

  /// From its start. Throws when there is no such state.
  void Play(const std::string& state);
  /// Back to the start of the first state.
  void Reset() { Enter(0); }
  /// Follows the current state's trigger of that name, if it has one.
  void SetTrigger(const std::string& trigger);
  const std::string& CurrentState() const { return states[current_].name; }

  void Declare(Members& members) override {
    FIELDS(states);
    OPTIONAL_FIELDS(speed);
    HANDLERS(Play, SetTrigger);
  }
  void Validate() const override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  size_t IndexOf(const std::string& state) const;
  void Enter(size_t state);
  void Pose();
  Object& TargetOf(const Track& track) const { return track.target ? *track.target : *object; }

  size_t current_ = 0;
  float time_ = 0;
  int entries_ = 0;
  bool ended_ = false;
};

}  // namespace engine
