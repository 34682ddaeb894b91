/*
 * Turns contacts into events of the ride, and changes the road to suit the weather. A marker met
 * by the front wheel lays the next road piece, and the kid touching the ground puts the bicycle
 * upright. The weather handlers change pictures and motor speed, clear the effects of the last
 * weather and then start their own. PedallingLeg works apart from this, posing a leg after each
 * frame's movement.
 */
#include "activities/science/bicycle/wheel.h"

namespace activities::bicycle {
namespace {

class FrontWheel final : public Component, public ContactListener {
 public:
  void OnTriggerEnter(const Contact& contact) override {
    // The marker must be a direct child of its road piece, because PassMarker takes the parent for
    // the piece.
    if (contact.other->tag == "referenceObject") Wheel::Instance->PassMarker(contact.other);
  }
};

class Kid final : public Component, public ContactListener {
 public:
  void OnTriggerEnter(const Contact& contact) override {
    if (contact.other->tag == "surface") Wheel::Instance->KidFallDown();
  }
};

/// On a hip: bends the knee so that the foot stays on its pedal.
class PedallingLeg final : public Component {
 public:
  Ref<Object> pedal, thigh, shin, shoe;
  // Thigh and shin share this length, which makes hip, knee and ankle an isosceles triangle.
  float limbLength = 1;

  void Declare(Members& members) override { FIELDS(pedal, thigh, shin, shoe, limbLength); }
  void Validate() const override { Require(limbLength > 0, "a leg needs a length"); }

 protected:
  void LateUpdate() override {
    shoe->SetPosition(pedal->Position() + Vec2(0, 0.2f));
    const Vec2 ankle = shoe->LocalPosition();
    const float aim = glm::degrees(std::atan2(ankle.y, ankle.x));
    // Half the distance to the ankle over the limb is the cosine of the bend: a length of 1 and an
    // ankle 1 away give 60 degrees. The cap at 1 keeps acos defined when the pedal is out of
    // reach, and the leg is then straight.
    const float bend =
        glm::degrees(std::acos(std::min(1.f, glm::length(ankle) / (2 * limbLength))));
    thigh->rotation.z = aim + bend;
    shin->rotation.z = aim - bend;
    // The knee lies at the end of the thigh, so the shin starts there.
    shin->SetLocalPosition(Direction(aim + bend) * limbLength);
  }
};

}  // namespace

REGISTER(FrontWheel);
REGISTER(Kid);
REGISTER(PedallingLeg);
REGISTER(FollowCamera);

void Wheel::PassMarker(Ref<Object> marker) {
  const Ref<Object> piece = marker->Parent();
  SwitchingBackgrounds(piece);
  // This test relies on a surface keeping its name in all weathers, and ChangeSeason loads the new
  // one by that name.
  const bool isIncline = piece->Child<Image>("Surface")->sprite->name == "2";
  if (isIncline && !std::exchange(noOfTimesInclindePlaneMsgsAppear, true))
    ShowMessage(1, 3, inclindePlaneMsgsList);
}

// The pieces are laid back and forth over their list: 0 1 2 3 2 1 0 1 ...
void Wheel::SwitchingBackgrounds(Ref<Object> piece) {
  // The direction turns at either end and otherwise stays. With four pieces, index 3 leads to 2,
  // and index 0 to 1.
  const int index = piece->SiblingIndex();
  if (index == backgroundTransform->ChildCount() - 1) bgMultiplyFactor = -1;
  if (index == 0) bgMultiplyFactor = 1;
  const Ref<Object> next = backgroundTransform->Child(index + bgMultiplyFactor);
  next->SetLocalPosition(piece->LocalPosition() + Vec2(backgroundWidth, 0));
  // All the others go: a change of bicycle turns the walk round, and one of them may lie ahead.
  for (const Ref<Object>& each : backgroundTransform->Children())
    each->SetActive(each == piece || each == next);
}

void Wheel::KidFallDown() {
  // Keeping x preserves the distance ridden.
  Bicycle()->SetPosition({Bicycle()->Position().x, 0});
  Bicycle()->SetAngle(0);
  ShowMessage(1, 3, kidFallMsgsList);
}

void Wheel::ChangeSeason(const Sprite& backgroundSprite, const std::string& surfaceType,
                         const Sprite& mountainSprite) {
  for (const Ref<Object>& piece : backgroundTransform->Children()) {
    piece->Get<Image>()->sprite = backgroundSprite;
    Sprite& ground = piece->Child<Image>("Surface")->sprite;
    // Only the folder changes: surface "2" in windy weather comes from "Harnobe/WindySurface/2".
    ground = Resources::LoadSprite(app(), fmt::format("Harnobe/{}/{}", surfaceType, ground->name));
    for (const Ref<Object>& child : piece->Children()) {
      if (child->tag == "mountain") child->Get<Image>()->sprite = mountainSprite;
    }
  }
}

void Wheel::WeatherButtonsEffect(Ref<Object> buttonPressed) {
  // The exchange yields the button chosen before, which shrinks back while the new one is
  // remembered and grows.
  tween::Scale(std::exchange(InitialSelectedWeatherBtn, buttonPressed), 1, 0.5f);
  tween::Scale(buttonPressed, 1.2f, 0.5f);
  buttonPressed->BringToFront();
  weatherPane->SetActive(false);
}

void Wheel::ClearWeather() {
  if (wind) wind->Stop();
  windParticle->Stop();
  rainParticles->SetActive(false);
  rainLayer->SetActive(false);
  // FixedUpdate stops handling the mud once the rain layer is hidden, so it would otherwise stay
  // as it was.
  MudAnimationEnableDisable(false);
}

void Wheel::WindyWeather() {
  WeatherButtonsEffect(Selected());
  ChangeSeason(windyBackgroundSprite, "WindySurface", windyMountainSprite);
  // Takes effect when a press next drives the motor: a factor of 0.5 then means 225 instead of
  // 400.
  speed = 450;
  ClearWeather();
  wind = StartRoutine(Wind());
  ShowMessage(1, 3, windyMsgsList);
}

void Wheel::NormalWeather() {
  WeatherButtonsEffect(Selected());
  ChangeSeason(normalBackgroundSprite, "NormalSurface", normalMountainSprite);
  speed = 800;
  ClearWeather();
}

void Wheel::RainyWeather() {
  // Rain has the pictures and the speed of normal weather. This must come first, since its
  // ClearWeather would hide the rain again.
  NormalWeather();
  rainParticles->SetActive(true);
  rainLayer->SetActive(true);
  ShowMessage(1, 3, rainyMsgsList);
}

// Loops until ClearWeather stops it, starting the particles again about every 10 seconds.
Routine Wheel::Wind() {
  while (true) {
    co_await NextFrame();
    windParticle->Play();
    co_await Seconds(10);
  }
}

}  // namespace activities::bicycle
