/*
 * Declares the ride and the camera that follows it. Wheel is set up from scene fields and driven
 * by its handlers, while contacts and the camera reach it through `Instance`. The pedalling
 * methods and the weather methods meet in `speed`, which the weather sets and a press multiplies
 * by `speedFactor`. When the bicycle changes, `cycleTypeChangedEvent` makes FollowCamera take a
 * new target and offset.
 */
#pragma once

#include "activities/common/stored_sound_switches.h"

namespace activities::bicycle {

enum class CycleType {
  typeOne,  ///< Rolls.
  typeTwo,  ///< Only shakes.
};
inline auto EnumNames(CycleType) { return std::array{"typeOne", "typeTwo"}; }

using CycleTypeChanged = Event<>;

/// A ride along an endless road, on a choice of wheels and in a choice of weather.
class Wheel final : public Activity, public StoredSoundSwitches {
 public:
  using Messages = std::vector<std::string>;

  static inline Ref<Wheel> Instance;
  // Static, so it outlives the scene's objects, and a subscriber has to unsubscribe as
  // FollowCamera does when disabled.
  static inline CycleTypeChanged cycleTypeChangedEvent;

  // The children of both run in parallel: the button at index 2 chooses the bicycle at index 2.
  Ref<Object> biCycleTransform, cycleSelectionButtonsTransform;
  std::vector<Sprite> selectionButtonSpritesActiveList;    ///< The buttons' normal faces.
  std::vector<Sprite> selectionButtonSpritesDeactiveList;  ///< Their faces when chosen.
  // Added to the camera's position whenever a bicycle is put in place.
  Vec2 bicyclePositionOnScreen{0};
  int currentBicycle = 0;
  CycleType cycleType = CycleType::typeOne;
  float speed = 0;  ///< Of the rear wheel at a `speedFactor` of 1, in degrees a second.
  // Compared with `speedFactor`, so it is a multiple of `speed` and not degrees a second.
  float speedLimit = 0;
  AudioClip buttonClickAudioClip;
  Ref<Label> speedTxt, distanceTxt;
  Ref<Object> instructionHand, HomeCanvas, GamplayCanvas, OptionPopup, soundOffImg, musicOffImg;
  // `InitialSelectedWeatherBtn` is replaced at each choice of weather, so it holds the button that
  // is enlarged now.
  Ref<Object> weatherPane, InitialSelectedWeatherBtn, messagesPopup, rainParticles, rainLayer;
  Ref<ParticleSystem> windParticle, smokeEffect;
  Ref<Object> backgroundTransform;
  // How far ahead of the piece just reached the next one is laid, in local units.
  float backgroundWidth = 0;
  Sprite windyBackgroundSprite, windyMountainSprite, normalBackgroundSprite, normalMountainSprite;
  Messages instructionMsgsList, roundWheelMsgsList, unequalWheelMsgsList, squareWheelMsgsList,
      noPaddlingMsgsList, inclindePlaneMsgsList, windyMsgsList, rainyMsgsList, kidFallMsgsList;

  // Looked up at each call, so the result changes with `currentBicycle` and should not be kept
  // across a choice.
  Ref<Object> Bicycle() const { return biCycleTransform->Child(currentBicycle); }

  // The bicycle, in wheel.cpp.
  void SelectBicycle();
  void SetCycleType(int typeNo);
  void PaddleOn();
  // Leaves the motor as it is; RunDown slows it in the physics steps that follow.
  void PaddleOff() { isClickRelease = true; }
  /// Pedals by a touch anywhere, for a scene that calls it every frame.
  void ScreenTapping();
  void SkidEffect();

  // The world, in wheel_world.cpp.
  void PassMarker(Ref<Object> marker);
  void KidFallDown();
  void WindyWeather();
  void NormalWeather();
  void RainyWeather();

  // The menus.
  void Play();
  void Option() { OptionPopup->SetActive(true); }
  void Weather() { weatherPane->SetActive(true); }
  // The off image shows when Flip returns false, the same rule that Start uses with Apply.
  void Sound() { soundOffImg->SetActive(!Effects("sound").Flip()); }
  void Music() { musicOffImg->SetActive(!Background("music").Flip()); }
  void ButtonClickSound() { PlayEffect(buttonClickAudioClip); }
  // These three only explain the wheels; SelectBicycle makes the change.
  void EqualWheelCycle() { ShowMessage(1, 3, roundWheelMsgsList); }
  void UnEqualWheelCycle() { ShowMessage(1, 3, unequalWheelMsgsList); }
  void SquareWheelCycle() { ShowMessage(1, 3, squareWheelMsgsList); }

  void Declare(Members& members) override {
    Activity::Declare(members);
    StoredSoundSwitches::Declare(members);
    FIELDS(biCycleTransform, cycleSelectionButtonsTransform, selectionButtonSpritesActiveList,
           selectionButtonSpritesDeactiveList, bicyclePositionOnScreen, speed, speedLimit,
           buttonClickAudioClip, speedTxt, distanceTxt, instructionHand, HomeCanvas, GamplayCanvas,
           OptionPopup, soundOffImg, musicOffImg, weatherPane, InitialSelectedWeatherBtn,
           messagesPopup, rainParticles, rainLayer, windParticle, smokeEffect, backgroundTransform,
           backgroundWidth, windyBackgroundSprite, windyMountainSprite, normalBackgroundSprite,
           normalMountainSprite, instructionMsgsList, roundWheelMsgsList, unequalWheelMsgsList,
           squareWheelMsgsList, noPaddlingMsgsList, inclindePlaneMsgsList, windyMsgsList,
           rainyMsgsList, kidFallMsgsList);
    // A scene may leave these out and so begin with bicycle 0, which rolls. If it names another
    // bicycle, `cycleType` has to fit it, since Start does not call SetCycleType.
    OPTIONAL_FIELDS(currentBicycle, cycleType);
    // PassMarker and KidFallDown are not listed, as the contact listeners call them directly.
    HANDLERS(SelectBicycle, SetCycleType, PaddleOn, PaddleOff, ScreenTapping, SkidEffect,
             WindyWeather, NormalWeather, RainyWeather, Play, Option, Weather, Sound, Music,
             ButtonClickSound, EqualWheelCycle, UnEqualWheelCycle, SquareWheelCycle);
  }
  void Validate() const override;

 protected:
  // FollowCamera reads `Instance` in its Start, so it has to be set before that.
  void Awake() override { Instance = this; }
  void Start() override;
  void FixedUpdate() override;

 private:
  void InitializeCyclePrerequisites();
  /// Turns the rear wheel and the pedals forwards, in degrees a second.
  void Drive(float motorSpeed);
  void RunDown();
  void CycleSpeed();
  void DistanceCoveredByCycle();
  void MudAnimationEnableDisable(bool status);
  void ShowMessage(float appearDuration, float stayDuration, const Messages& msg);
  Routine CreateMessage(float appearingDuration, float stayDuration, Messages textMessage);

  void SwitchingBackgrounds(Ref<Object> piece);
  void ChangeSeason(const Sprite& backgroundSprite, const std::string& surfaceType,
                    const Sprite& mountainSprite);
  void WeatherButtonsEffect(Ref<Object> buttonPressed);
  void ClearWeather();
  Routine Wind();

  // They belong to the current bicycle and are replaced together at each choice.
  Ref<WheelJoint> rearWheelJoint, axelWheelJoint;
  // `rearMotor` is in degrees a second, forwards positive; `speedFactor` is the share of `speed`
  // that the presses have built up; `timmer` spaces out the steps of RunDown.
  float rearMotor = 0, speedFactor = 0, timmer = 0;
  float startX = 0;  // Where this bicycle's ride began.
  bool isClickRelease = false;
  // Once true they stay so, even after a change of bicycle, which limits each of the two hints to
  // one showing.
  bool noOfTimesnoPaddlingMsgsAppear = false, noOfTimesInclindePlaneMsgsAppear = false;
  // 1 or -1: the direction of the walk over the road pieces.
  int bgMultiplyFactor = 1;
  // The running routines, kept so that a new message or weather can stop them.
  Ref<Task> message, wind;
};

/// Keeps the camera at height 0, and as far along from the bicycle as it was when that was set up.
class FollowCamera final : public Component {
 protected:
  void OnEnable() override {
    Wheel::cycleTypeChangedEvent.Subscribe(this, &FollowCamera::SetCameraWithRespectToCycle);
  }
  void OnDisable() override { Wheel::cycleTypeChangedEvent.Unsubscribe(this); }
  void Start() override { SetCameraWithRespectToCycle(); }
  // Runs after the frame's updates, so the camera uses the bicycle's latest place. Height is
  // ignored, and hills do not move the view up or down.
  void LateUpdate() override { object->SetPosition({target->Position().x + surfaceOffset.x, 0}); }

 private:
  // A camera at 100 with the bicycle at 97 gives an offset of 3, so at 150 the camera stands at
  // 153.
  void SetCameraWithRespectToCycle() {
    target = Wheel::Instance->Bicycle();
    surfaceOffset = object->Position() - target->Position();
  }

  Ref<Object> target;
  Vec2 surfaceOffset{0};
};

}  // namespace activities::bicycle
