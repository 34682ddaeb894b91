/*
 * Runs the app without a real clock or sound device, for a program that acts as the user. Wait and
 * Touch advance it through Frame, each time by exactly a sixtieth of a second, while the host, the
 * speaker and the log capture write what happens into `report`. Look describes what is on the
 * stage, and Shot draws it to a file. Points given to and returned by the driver have y running
 * the other way from the stage's, so they pass through Flip at the border.
 */
#include "tools/drive/driver.h"

#include <dlfcn.h>
#include <link.h>

#include "bridge/launch/talk_with_native_app.h"
#include "engine/physics/collider.h"
#include "engine/platform/image_codec.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace drive {

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;

// Its own inverse, so it serves for both directions.
Vec2 Flip(Vec2 point) { return {point.x, kScreenHeight - point.y}; }

// Climbs from the object hit to the nearest one, itself included, that listens to the pointer;
// null if none does.
Ref<Object> Listening(Ref<Object> hit) {
  while (hit && !ListensToPointer(*hit)) hit = hit->Parent();
  return hit;
}

bool ShowsWords(const Object& object) {
  const auto label = object.Find<Label>();
  return (label && object.Active() && !label->text.empty()) ||
         std::ranges::any_of(object.ChildList(),
                             [](const auto& child) { return ShowsWords(*child); });
}

/// Whether `front` is drawn over `back`.
bool Before(const std::vector<Stage::Item>& items, const Object& back, const Object& front) {
  // An object that is not among the items gets the end position, and so counts as in front of all
  // that are.
  const auto at = [&](const Object& object) {
    return std::ranges::find(items, &object, &Stage::Item::object) - items.begin();
  };
  return at(back) < at(front);
}

/// Keeps every library loaded so far for the life of the process. The graphics driver that the
/// first shot brings in would otherwise go with its window and be loaded anew for the next, and
/// what it keeps meanwhile would be lost track of.
void KeepLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        // RTLD_NOLOAD loads nothing new: it only finds the library already there, so that
        // RTLD_NODELETE can be added to it.
        if (*library->dlpi_name)
          dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
      },
      nullptr);
}

}  // namespace

void Driver::Host::ShowToast(const std::string& text) {
  report.toasts.push_back(text);
  DesktopHost::ShowToast(text);
}

// A silent sound still gets a voice number and is checked for preparation, but is not reported as
// heard. A loop never ends by itself, hence the infinite end time.
Speaker::Voice Driver::Speaker::Play(const AudioClip& clip, float volume, bool loop) {
  if (volume > 0) report.sounds.push_back(clip->name);
  if (!prepared.contains(clip)) report.unprepared.push_back(clip->name);
  const Voice voice = ++voices;
  if (volume > 0) playing[voice] = {clip->name, loop ? HUGE_VAL : now + clip->length};
  return voice;
}

Driver::Driver(const player::Launch& launch)
    : capture_([this](LogLevel level, std::string_view line) {
        (level == LogLevel::error ? report.errors : report.log).emplace_back(line);
      }),
      host_(launch, report),
      app_(host_, speaker_, launch.seed, launch.today) {
  bridge::OpenStartScene(app_);
}

void Driver::Wait(float seconds) {
  // Rounds to whole frames: 0.1 s runs 6, and 0.005 s runs none.
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0 && !Quit(); --frames)
    Frame();
}

void Driver::Back() {
  app_.input.FeedBack(true);
  Wait(0.1f);
  // The release is only fed here; the next frame to run takes it in.
  app_.input.FeedBack(false);
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!window_) {
    window_.emplace(Window::Kind::offscreen);
    KeepLoaded();
  }
  DrawList list;
  app_.Draw(list);
  SavePng(window_->Capture(list), file);
}

std::vector<Seen> Driver::Look() {
  const auto items = app_.stage.Items();
  std::vector<Seen> all;
  for (const Stage::Item& item : items) {
    const Placement& placement = item.placement;
    const Rect box = placement.toScreen.Bounds(item.Bounds());
    const bool visible = placement.opacity > 0 && item.graphic && item.graphic->color.a > 0;
    // Skips what is clipped away entirely, and what is neither visible nor able to catch the
    // pointer.
    if (box.Intersect(placement.clip).Empty() || !(visible || item.catchesPointer)) continue;

    // An object with two graphics is still one thing.
    if (all.empty() || all.back().object.Pointer() != item.object) {
      Seen& seen = all.emplace_back();
      seen.object = item.object;
      seen.path = item.object->Path();
      // Flipping swaps top and bottom, so the upper left corner comes first.
      seen.box = {Flip(box.At({0, 1})), Flip(box.At({1, 0}))};
      const Rect shown = box.Intersect(placement.clip);
      seen.shown = {Flip(shown.At({0, 1})), Flip(shown.At({1, 0}))};
      // Behind a popup's cover, it is not in sight.
      const Ref<Object> hit = Stage::Raycast(items, box.Center());
      const Ref<Object> reached = Listening(hit);
      seen.uncovered = reached && reached == Listening(item.object);
      // The pointer at the centre must reach this very object, not a parent that listens for it,
      // and the tap must be accepted there.
      seen.control = item.catchesPointer && reached.Pointer() == item.object &&
                     app_.events.taps.Takes(*item.object, box.Center());
      // For things with a collider and words, whatever is hit at the centre matters only if it
      // lies outside the object and is drawn over it.
      seen.target = item.object->Find<Collider>() && ShowsWords(*item.object) &&
                    (!hit || hit->IsWithin(*item.object) || !Before(items, *item.object, *hit));
      seen.round = item.object->Find<CircleCollider>() != nullptr;
      seen.opacity = placement.opacity * (item.graphic ? item.graphic->color.a : 1);
    }
    if (auto* label = dynamic_cast<Label*>(item.graphic)) {
      all.back().text = label->text;
      all.back().clipped = label->Clipped();
      all.back().broken = label->Broken();
      all.back().textHeight = label->ShownFontSize() * placement.toScreen.Scale().y;
    } else if (const auto* image = dynamic_cast<Image*>(item.graphic); image && image->sprite) {
      all.back().sprite = image->sprite->name;
    }
  }
  return all;
}

bool Driver::Reaches(Vec2 at) {
  // A point with no control under it counts as reached, so Touch can ask ControlAt for a path
  // after a refusal without meeting null.
  const Ref<Object> hit = ControlAt(at);
  return !hit || app_.events.taps.Takes(*hit, Flip(at));
}

Ref<Object> Driver::ControlAt(Vec2 at) {
  return Listening(Stage::Raycast(app_.stage.Items(), Flip(at)));
}

std::vector<std::string> Driver::Sounding() const {
  std::vector<std::string> names;
  for (const auto& [voice, sound] : speaker_.playing) {
    if (sound.end > app_.time.now) names.push_back(sound.name);
  }
  return names;
}

void Driver::Frame() {
  if (Quit()) return;
  // Set one frame ahead of the clock before the app runs, so a 1 s sound begun in this frame ends
  // 1 s after that later time.
  speaker_.now = app_.time.now + 1. / kFramesPerSecond;
  app_.speech.Await();
  app_.Frame(1.f / kFramesPerSecond, nullptr);
  // Shutdown follows the frame that quits; the check at the top keeps later calls from running it
  // again.
  if (Quit()) app_.Shutdown();
}

void Driver::Touch(Input::Touch::Kind kind, Vec2 at) {
  if (kind == Input::Touch::down && !Reaches(at)) report.refused.push_back(ControlAt(at)->Path());
  finger_ = at;
  app_.input.Feed(kind, Flip(at));
  Frame();
}

}  // namespace drive
