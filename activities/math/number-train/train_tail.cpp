/*
 * Lays the compartments along the path the head has taken. Update adds a point once the head is
 * more than a compartment's length from the newest and drops the oldest, while adding and removing
 * compartments changes both lists together, so that index i + 1 stays in range.
 */
#include "activities/math/number-train/train_tail.h"

namespace activities {

REGISTER(TrainTail);

void TrainTail::Update() {
  const Vec2 toHead = trainHead->Position() - positions.front();
  float distance = glm::length(toHead);
  if (distance > compartmentLenght) {
    positions.push_front(positions.front() + Normalized(toHead) * compartmentLenght);
    positions.pop_back();
    distance -= compartmentLenght;
  }
  // With a length of 2 and the head 0.5 past the newest point, each compartment stands a quarter
  // of the way to the point ahead.
  const float along = std::min(distance / compartmentLenght, 1.f);
  for (size_t i = 0; i < trainCompartments.size(); ++i)
    trainCompartments[i]->SetPosition(glm::mix(positions[i + 1], positions[i], along));
}

void TrainTail::AddCompartments(int length) {
  for (int i = 0; i < length; ++i) {
    const Ref<Object> compartment = compartmentTemplate->Clone(object, positions.back());
    compartment->Get<Image>()->sprite = app().random.Pick(compartmentSprite);
    trainCompartments.push_back(compartment);
    positions.push_back(positions.back());
  }
}

void TrainTail::RemoveCompartments() {
  if (trainCompartments.empty()) return;
  trainCompartments.back()->Destroy();
  trainCompartments.pop_back();
  positions.pop_back();
}

void TrainTail::ClearTrainCompartments() {
  while (!trainCompartments.empty()) RemoveCompartments();
}

}  // namespace activities
