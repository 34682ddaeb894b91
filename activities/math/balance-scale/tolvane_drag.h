/*
 * Reports where a number card was let go, through one event shared by all cards, with null for the
 * area when no DropTolvane has awoken.
 */
#pragma once

#include "activities/common/activity.h"

namespace activities {

/// Finds the slot under the finger.
class DropTolvane final : public DropFinder {
 public:
  static inline Ref<DropTolvane> Instance;

 private:
  // The latest to awake replaces the one before.
  void Awake() override { Instance = this; }
};

/// On each number card.
class DragMeTolvane final : public DragSource {
 public:
  static inline ObjectDropped objectDropped;

 private:
  Ref<Object>& DraggingIcon() const override { return m_DraggingIcon; }
  void Released() override {
    objectDropped(object, parent,
                  DropTolvane::Instance ? DropTolvane::Instance->Dropped() : nullptr);
  }

  mutable Ref<Object> m_DraggingIcon;
};

}  // namespace activities
