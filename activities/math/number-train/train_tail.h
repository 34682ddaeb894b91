#pragma once

#include <deque>

#include "activities/common/activity.h"

namespace activities {

/// Keeps a trail of evenly spaced points behind the head, and a compartment between each two.
class TrainTail final : public Component {
 public:
  /// They start on top of the last one, and unroll as the train moves.
  void AddCompartments(int length);
  /// Takes off the last one, if there is any.
  void RemoveCompartments();
  void ClearTrainCompartments();

  void Declare(Members& members) override {
    FIELDS(trainHead, compartmentTemplate, compartmentLenght, compartmentSprite);
  }
  void Validate() const override { Require(compartmentLenght > 0, "compartments need a length"); }

 private:
  void Start() override { positions = {trainHead->Position()}; }
  void Update() override;

  Ref<Object> trainHead, compartmentTemplate;
  float compartmentLenght = 1;
  std::vector<Sprite> compartmentSprite;

  std::vector<Ref<Object>> trainCompartments;  // Front first.
  std::deque<Vec2> positions;                  // Always one more than the compartments.
};

}  // namespace activities
