/*
 * Aims and throws a ball by an impulse, and previews its flight with a row of dots.
 * InitialSetup(true) makes the dots and the ball; while isRingPressed is set, Update turns the
 * object and lays out the dots after the finger from press to release, and the release calls
 * throwBall. From the next frame the dots are gone, and nothing more can be thrown until
 * InitialSetup runs again.
 */
#include "activities/common/activity.h"

namespace activities {

/// Throws one ball towards the finger, with dots along the way it will fly. A scene that uses it
/// sets `isRingPressed` and has something call `InitialSetup(true)` for the ball.
class CannonScript final : public Component {
 public:
  static inline Ref<CannonScript> Instance;

  Ref<Object> TrajectoryPointPrefeb, BallPrefb, dotsContainer, ring;
  bool isRingPressed = false;  ///< Aiming is allowed.

  void InitialSetup(bool isBall) {
    DestroyDots();
    isPressed = isBallThrown = false;
    for (int i = 0; i < numOfTrajectoryPoints; ++i) {
      trajectoryPoints.push_back(TrajectoryPointPrefeb->Clone(dotsContainer)->Get<Image>());
      trajectoryPoints.back()->SetEnabled(false);
    }
    if (isBall) createBall();
  }

  void Declare(Members& members) override {
    FIELDS(TrajectoryPointPrefeb, BallPrefb, dotsContainer, ring);
    OPTIONAL_FIELDS(isRingPressed);
    HANDLERS(InitialSetup);
  }

 private:
  static constexpr float power = 25;  // Impulse for each world unit from the ball to the finger.
  static constexpr int numOfTrajectoryPoints = 30;
  static constexpr float kBallHeight = -1.98f;

  void Awake() override { Instance = this; }
  void Start() override { InitialSetup(false); }

  void Update() override {
    if (!isRingPressed) return;
    if (isBallThrown) return DestroyDots();
    // Start sets up the dots without a ball, so there may be none to aim yet.
    if (!bal) return;
    if (app().input.Pressed()) isPressed = true;
    if (app().input.Released()) {
      isPressed = false;
      throwBall();
    }
    if (!isPressed) return;
    const Vec2 force = GetForceFrom(bal->Position(), Finger());
    object->SetAngle(AngleOf(force));
    // An impulse divided by the mass is the velocity the ball will get, so the dots follow the
    // flight that throwBall gives it.
    setTrajectoryPoints(object->Position(), force / bal->Get<Rigidbody>()->mass);
  }

  void createBall() {
    bal = BallPrefb->Clone(app().scene.Root(), {object->Position().x, kBallHeight});
    bal->depth = 1;
    bal->SetActive(true);
    ring->Child(0)->SetLocalPosition({0.6f, 0.46f});
  }

  void DestroyDots() {
    trajectoryPoints.clear();
    dotsContainer->DestroyChildren();
  }

  Vec2 Finger() const { return app().stage.GetView().ScreenToWorld(app().input.Position()); }
  static Vec2 GetForceFrom(Vec2 fromPos, Vec2 toPos) { return (toPos - fromPos) * power; }

  void setTrajectoryPoints(Vec2 pStartPosition, Vec2 pVelocity) {
    // The dots start where createBall puts the ball.
    const Vec2 start{pStartPosition.x, kBallHeight}, fall{0, -glm::length(app().physics.gravity)};
    float t = 0;
    for (const Ref<Image>& dot : trajectoryPoints) {
      // The dots stand 0.1 s apart, up to 3 s. With velocity (5, 10) and gravity 10, the fifth is
      // at t = 0.5, which is start + (2.5, 3.75).
      t += 0.1f;
      dot->object->SetPosition(start + pVelocity * t + fall * (t * t / 2));
      dot->object->depth = 2;
      dot->object->SetAngle(AngleOf(pVelocity + fall * t));
      dot->SetEnabled(true);
    }
  }

  void throwBall() {
    bal->SetActive(true);
    const Ref<Rigidbody> body = bal->Get<Rigidbody>();
    body->gravityScale = 1;
    body->AddImpulse(GetForceFrom(bal->Position(), Finger()));
    isBallThrown = true;
    bal->Destroy(4);
  }

  Ref<Object> bal;
  std::vector<Ref<Image>> trajectoryPoints;
  bool isPressed = false, isBallThrown = false;
};

REGISTER(CannonScript);

}  // namespace activities
