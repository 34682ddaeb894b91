#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"

namespace bridge {

/// The mechanism of every drag source: lifts its object to the top of its canvas and carries it
/// under the finger. It stays where it is let go until somebody moves it.
class DragSource : public engine::Component, public engine::DragListener {
 public:
  /// The object takes the tilt of what the finger is over, and not the canvas's.
  bool dragOnSurfaces = true;

  void Declare(engine::Members& members) override { OPTIONAL_FIELDS(dragOnSurfaces); }
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void OnCancelDrag() override { DraggingIcon() = nullptr; }

 protected:
  void Start() override { parent = object->Parent(); }
  /// Where this kind of source tells everybody what is being dragged.
  virtual engine::Ref<engine::Object>& DraggingIcon() const = 0;
  virtual void Released() = 0;

  engine::Ref<engine::Object> parent;  ///< The one it started with; never updated.

 private:
  engine::Ref<engine::Object> m_DraggingPlane;
};

/// The mechanism of every drop-area finder.
class DropFinder : public engine::Component {
 public:
  std::vector<std::string> droppingAreaNameList;

  /// The front-most object under the finger whose name is listed, or null.
  engine::Ref<engine::Object> Dropped() const;

  void Declare(engine::Members& members) override { FIELDS(droppingAreaNameList); }
};

/// (droppedObject, droppedObjectParent, droppingContainer); the last is null over no drop area.
using ObjectDropped = engine::Event<engine::Ref<engine::Object>, engine::Ref<engine::Object>,
                                    engine::Ref<engine::Object>>;

class DragMe final : public DragSource {
 public:
  static inline engine::Ref<engine::Object> m_DraggingIcon;
  static inline ObjectDropped objectDropped;

  /// Ends the press or drag in progress without a drop. Returns what was being dragged, if any.
  static engine::Ref<engine::Object> Cancel(engine::App& app);

 protected:
  engine::Ref<engine::Object>& DraggingIcon() const override { return m_DraggingIcon; }
  void Released() override;
};

class Drop final : public DropFinder {
 public:
  static inline engine::Ref<Drop> Instance;

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace bridge
