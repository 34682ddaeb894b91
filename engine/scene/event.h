#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// Calls its subscribers in the order they subscribed. A subscription ends with its subscriber.
template <class... Args>
class Event {
 public:
  template <class Subscriber, class Method>
  void Subscribe(Subscriber* subscriber, Method method) {
    subscriptions_.push_back({subscriber, std::bind_front(method, subscriber)});
  }

  void Unsubscribe(const Tracked* subscriber) {
    std::erase_if(subscriptions_, [&](const Subscription& each) {
      return !each.subscriber || each.subscriber.Pointer() == subscriber;
    });
  }

  void operator()(const Args&... args) const {
    // A copy, since a handler may subscribe or unsubscribe.
    for (const Subscription& each : std::vector(subscriptions_)) {
      if (each.subscriber) each.call(args...);
    }
  }

 private:
  struct Subscription {
    Ref<Tracked> subscriber;
    std::function<void(const Args&...)> call;
  };
  std::vector<Subscription> subscriptions_;
};

}  // namespace engine
