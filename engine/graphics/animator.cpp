/*
 * Moves objects through timed states. Each frame Update advances the clock, Pose writes the keys
 * for that time to the targets, and the marks passed on the way then run their actions, which may
 * themselves change the state. Every change of state goes through Enter, which clears the old
 * offsets and counts the entry so that Update can notice it.
 */
#include "engine/graphics/animator.h"

#include "engine/app.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

/// How far along `count` keys the track is at `time`: 1.5 is halfway from the second to the third.
float KeyPosition(const Animator::Track& track, size_t count, float time, float length) {
  const auto& times = track.times;
  if (times.empty()) return time / length * (count - 1);
  // Finds the first key later than `time`, so equal times never divide by zero. With times 0, 1, 3
  // and time 2 it is index 2, giving 1 + (2 - 1) / (3 - 1) = 1.5.
  const size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0 || next == times.size()) return next == 0 ? 0 : count - 1;
  return next - 1 + (time - times[next - 1]) / (times[next] - times[next - 1]);
}

}  // namespace

REGISTER(Animator);

void Animator::Validate() const {
  Require(speed >= 0, "an animator cannot run backwards");
  for (const State& state : states) {
    Require(state.length >= 0.01f, "a state is too short");
    if (!state.next.empty()) IndexOf(state.next);
    for (const auto& trigger : state.triggers) IndexOf(trigger.second);
    for (const Track& track : state.tracks) {
      if (!track.sprites.empty()) TargetOf(track).Get<Image>();
      Require(std::ranges::is_sorted(track.times), "a track's times must rise");
      for (size_t count :
           {track.x.size(), track.y.size(), track.rotation.size(), track.scale.size(),
            track.scaleX.size(), track.scaleY.size(), track.opacity.size(), track.sprites.size()}) {
        Require(track.times.empty() || count == 0 || count == track.times.size(),
                "a track needs a key for each of its times");
      }
    }
  }
}

void Animator::Play(const std::string& state) { Enter(IndexOf(state)); }

void Animator::SetTrigger(const std::string& trigger) {
  const auto& triggers = states[current_].triggers;
  if (triggers.contains(trigger)) Play(triggers.at(trigger));
}

void Animator::Update() {
  if (ended_) return;
  const State& state = states[current_];
  const float from = time_, to = from + app().time.delta * speed;
  const bool finished = to >= state.length;
  time_ = std::min(to, state.length);
  Pose();

  // Entries are counted because an action may enter the same state again, which comparing states
  // would miss.
  const int entry = entries_;
  for (const Mark& mark : state.events) {
    // A mark exactly at `to` waits for the next frame, so it runs once; the last frame also takes
    // those at or beyond the end.
    if (mark.at >= from && (mark.at < to || finished)) mark.actions();
    if (entry != entries_) return;  // The event moved us on.
  }
  if (!finished) return;
  // `next` wins over `loop`, and time beyond the end is dropped either way.
  if (!state.next.empty()) return Play(state.next);
  if (state.loop) time_ = 0;
  ended_ = !state.loop;
}

void Animator::OnDisable() {
  // Hidden, it starts afresh when shown again; merely switched off, it holds its pose.
  if (!object->ActiveInHierarchy()) Reset();
}

size_t Animator::IndexOf(const std::string& state) const {
  const auto found = std::ranges::find(states, state, &State::name);
  if (found == states.end()) throw Error("{} has no state \"{}\"", object->Path(), state);
  return found - states.begin();
}

void Animator::Enter(size_t state) {
  // Without this, offsets from tracks that the new state lacks would stay. Opacity and sprites are
  // not part of the pose and keep their last value.
  for (const Track& track : states[current_].tracks) TargetOf(track).pose = {};
  current_ = state;
  time_ = 0;
  ended_ = false;
  ++entries_;
  Pose();
}

void Animator::Pose() {
  const State& state = states[current_];
  for (const Track& track : state.tracks) {
    const auto sample = [&](const std::vector<float>& keys, float& out, float rest = 0) {
      if (keys.empty()) return;
      const float position = KeyPosition(track, keys.size(), time_, state.length);
      const size_t key = std::min<size_t>(position, keys.size() - 1);
      const float t = track.linear ? position - key : glm::smoothstep(0.f, 1.f, position - key);
      // With keys 0, 30, 0 over 0.5 s, a time of 0.0625 s is position 0.25: 7.5 when linear, about
      // 4.7 when eased. Scales are stored less 1, so a key of 1 becomes 0.
      out = std::lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], t) - rest;
    };
    Object& target = TargetOf(track);
    sample(track.x, target.pose.position.x);
    sample(track.y, target.pose.position.y);
    sample(track.rotation, target.pose.rotation.z);
    sample(track.scaleX.empty() ? track.scale : track.scaleX, target.pose.scale.x, 1);
    sample(track.scaleY.empty() ? track.scale : track.scaleY, target.pose.scale.y, 1);
    sample(track.opacity, target.opacity);

    if (const size_t frames = track.sprites.size()) {
      // The extra key gives evenly spread sprites equal shares: four over one second change every
      // 0.25 s, and the last is held at the end.
      const float position = KeyPosition(track, frames + track.times.empty(), time_, state.length);
      target.Get<Image>()->sprite = track.sprites[std::min<size_t>(position, frames - 1)];
    }
  }
}

}  // namespace engine
