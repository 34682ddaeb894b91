// The wrong numbers offered beside a question's answer.
#pragma once

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace activities {

/// `N` different numbers of [from, to), none of them the answer, in the order drawn, so that
/// exactly one option of a question is right.
template <size_t N>
std::array<int, N> Distractors(engine::Random& random, int answer, int from, int to) {
  const int others = to - from - (from <= answer && answer < to);
  if (others < static_cast<int>(N))
    throw engine::Error("{} numbers besides {} cannot come from [{}, {})", N, answer, from, to);
  std::array<int, N> drawn;
  drawn.fill(answer);  // So the place being drawn for rules out the answer too.
  for (int& each : drawn) {
    int number = answer;
    while (std::ranges::count(drawn, number) > 0) number = random.Int(from, to);
    each = number;
  }
  return drawn;
}

}  // namespace activities
