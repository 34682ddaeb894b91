#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace engine {

/// The one source of chance. A seed gives the same draws with any standard library.
class Random {
 public:
  explicit Random(uint32_t seed) : bits_(seed) {}

  /// An integer in [from, to); `from` when that range is empty.
  int Int(int from, int to) {
    if (to <= from) return from;
    const auto span = static_cast<uint64_t>(int64_t{to} - from);
    return static_cast<int>(from + static_cast<int64_t>((bits_() * span) >> 32));
  }

  /// A number between the two bounds, which may come in either order.
  float Float(float from, float to) {
    return from + (to - from) * static_cast<float>(bits_() >> 8) / float{0xffffff};
  }

  template <class List>
  auto Pick(const List& list) {
    return list.at(Int(0, std::ssize(list)));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = std::ssize(list) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
  }

 private:
  std::mt19937 bits_;
};

}  // namespace engine
