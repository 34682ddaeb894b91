// What joins the lesson's animation to the finger and to the manager.
#include "activities/science/hand-washing/covid_manager.h"

namespace activities {
namespace {

class AnimationEvents final : public Component {
 public:
  void StartWaterAnimation() { COVIDManager::Instance->StartWaterAnimation(); }
  void ShowSoapInstruction() { COVIDManager::Instance->ChangeInstruction(); }
  void ShowhandsInstruction() { COVIDManager::Instance->ChangeInstruction(); }
  void EnableKeyboard() { COVIDManager::Instance->ShowKeyboard(0); }
  void StopAnimator() { object->Get<Animator>()->SetEnabled(false); }
  void TickSound() { COVIDManager::Instance->TickSound(); }
  void PopSound() { COVIDManager::Instance->PopupSound(); }

  void Declare(Members& members) override {
    HANDLERS(StartWaterAnimation, ShowSoapInstruction, ShowhandsInstruction, EnableKeyboard,
             StopAnimator, TickSound, PopSound);
  }
};

/// A thing in the world that can be tapped once, to set the lesson's trigger of its own name.
class ClickableSprite final : public Component, public PointerListener {
 public:
  void OnPointerUp(const PointerEvent& event) override {
    const auto hits = app().physics.OverlapPoint(ScreenToWorld(*object, event.position));
    if (hits.empty()) return;
    COVIDManager::Instance->ButtonClickSound();
    hits.front()->SetEnabled(false);
    handWashActivity->Get<Animator>()->SetTrigger(hits.front()->object->name);
  }

 protected:
  void Start() override { handWashActivity = COVIDManager::Instance->handWashActivity; }

 private:
  Ref<Object> handWashActivity;
};

}  // namespace

REGISTER(AnimationEvents);
REGISTER(ClickableSprite);

}  // namespace activities
