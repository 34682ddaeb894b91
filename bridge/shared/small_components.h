#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"

namespace bridge {

/// (selectedObject, selectedObjectParent)
using PointerEnterDelegate =
    engine::Event<engine::Ref<engine::Object>, engine::Ref<engine::Object>>;
using PointerUpDelegate = engine::Event<>;

/// On each tile of a grid, so that one manager can follow a swipe across them all.
class EventTriggerHandler final : public engine::Component, public engine::PointerListener {
 public:
  static inline PointerEnterDelegate pointerEnterEvent;
  static inline PointerUpDelegate pointerUpEvent;

  void OnPointerEnter(const engine::PointerEvent& event) override {
    pointerEnterEvent(event.entered, event.entered->Parent());
  }
  void OnPointerUp(const engine::PointerEvent&) override { pointerUpEvent(); }
};

/// Shrinks its button for a moment at each click.
class ButtonClick final : public engine::Component {
 public:
  engine::Vec3 from{1}, to{0.95f};

  void Declare(engine::Members& members) override { OPTIONAL_FIELDS(from, to); }

 protected:
  void Start() override;

 private:
  engine::Routine Scaling();
};

/// Menu tweens for buttons and animation events to call.
class AnimationManager final : public engine::Component {
 public:
  engine::Ref<engine::Object> gameLogo, easyButton, mediumButton, hardButton, home, Vesk;
  engine::Ref<engine::Object> gamePlayHome, gamePlayVesk, selectLevelPlayButton;

  void mainMenuAnimation();
  void easyButtonAnimation();
  void mediumButtonAnimation();
  void hardButtonAnimation();
  void gameplayAnimation();
  void doScale();
  void backToHomeAnimation();
  void selectLevelAnimations();

  void Declare(engine::Members& members) override {
    FIELDS(gameLogo, easyButton, mediumButton, hardButton, home, Vesk, gamePlayHome, gamePlayVesk,
           selectLevelPlayButton);
    HANDLERS(mainMenuAnimation, easyButtonAnimation, mediumButtonAnimation, hardButtonAnimation,
             gameplayAnimation, doScale, backToHomeAnimation, selectLevelAnimations);
  }

 protected:
  void Start() override { mainMenuAnimation(); }
};

class MoveContent final : public engine::Component {
 public:
  /// Along the world's x axis.
  void MoveContentPane(float value) {
    object->SetPosition(object->Position() + engine::Vec2(value, 0));
  }

  void Declare(engine::Members& members) override { HANDLERS(MoveContentPane); }
};

/// Keeps its object across scene loads; later copies remove themselves.
class DontDestroy final : public engine::Component {
 public:
  static engine::Ref<DontDestroy> Instance() { return instance; }

 protected:
  void Awake() override;

 private:
  static inline engine::Ref<DontDestroy> instance;
};

}  // namespace bridge
