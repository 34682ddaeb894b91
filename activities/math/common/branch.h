#pragma once

#include "activities/common/activity.h"

namespace activities {

/// The first component of its type on `object` or under it, shown or not; null when there is none.
template <class T>
Ref<T> FirstInBranch(const Object& object) {
  Ref<T> found = object.Find<T>();
  for (const auto& child : object.ChildList()) {
    if (!found) found = FirstInBranch<T>(*child);
  }
  return found;
}

/// The text that `object` shows, on itself or on a child.
inline std::string& CaptionOf(const Ref<Object>& object) {
  return FirstInBranch<Label>(*object)->text;
}

}  // namespace activities
