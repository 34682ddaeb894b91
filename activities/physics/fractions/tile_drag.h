#pragma once

#include "activities/common/activity.h"

namespace activities {

/// Finds the slot, the answer panel or the background under the finger.
class DropOld final : public DropFinder {
 public:
  static inline Ref<DropOld> Instance;

  DropOld() { droppingAreaNameList = {"Container", "AnswersContainer", "Background"}; }
  /// The three names are the game's own, not the scene's.
  void Declare(Members&) override {}

 private:
  void Awake() override { Instance = this; }
};

/// On each fraction tile. A slot takes it while it has room; anything else sends it back to the
/// panel that it started in. Let go over nothing, it stays where it is.
class DragMeOld final : public DragSource {
 public:
  /// (droppedObject, droppingContainer): the slot it entered, or the panel it went back to.
  static inline Event<Ref<Object>, Ref<Object>> objectDropped;

  /// Lists in the log what lies under the finger, front-most first: a help in laying out a scene.
  void Dropp() const;

 private:
  Ref<Object>& DraggingIcon() const override { return m_DraggingIcon; }
  void Released() override;

  mutable Ref<Object> m_DraggingIcon;
};

}  // namespace activities
