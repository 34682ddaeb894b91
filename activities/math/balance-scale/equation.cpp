/*
 * Finds number pairs that weigh the same under one operation. RightSides lists the partners of a
 * given left side; HasEquation asks whether any left side in the limits has one, and DrawEquation
 * draws left sides until one does, so it is sure to end only for limits that Playable accepts.
 */
#include "activities/math/balance-scale/equation.h"

#include <algorithm>
#include <vector>

namespace activities::balance {
namespace {

constexpr int kHighestLimit = 100;

/// Every side that may be set against `left`; there may be none. Apart from a product, none is
/// made by drawing one of the left pan's own numbers.
std::vector<Side> RightSides(Operation operation, Side left, Limits limits) {
  const auto [a, b] = left;
  const auto fresh = [&](int number) { return number != left.first && number != left.second; };
  std::vector<Side> sides;
  switch (operation) {
    case Operation::Addition:
      for (int n = limits.lowerLimit; n < a + b; ++n) {
        if (fresh(n)) sides.push_back({n, a + b - n});
      }
      break;
    case Operation::Subtraction:
      // For 9 - 2 with a lower limit of 1, n runs from 1 to 6 without 2, giving 8 - 1, 10 - 3 and
      // so on. Equal numbers give none.
      for (int n = limits.lowerLimit; n < a - b; ++n) {
        if (fresh(n)) sides.push_back({n + a - b, n});
      }
      break;
    case Operation::Multiplication:
      for (int n = 1; n <= a * b; ++n) {
        if (a * b % n == 0) sides.push_back({n, a * b / n});
      }
      break;
    case Operation::Division:
      // Scaling both numbers keeps the quotient: 2 ÷ 3 becomes 4 ÷ 6 with k = 2. k = 1 is dropped
      // as it repeats a.
      for (int k = limits.lowerLimit; k < limits.upperLimit / 2; ++k) {
        if (fresh(k * a)) sides.push_back({k * a, k * b});
      }
      break;
  }
  return sides;
}

bool HasEquation(Operation operation, Limits limits) {
  for (int a = limits.lowerLimit; a < limits.upperLimit; ++a) {
    for (int b = limits.lowerLimit; b < limits.upperLimit; ++b) {
      if (!RightSides(operation, {a, b}, limits).empty()) return true;
    }
  }
  return false;
}

}  // namespace

std::string SignOf(Operation operation) {
  return std::array{"+", "-", "x", "÷"}.at(static_cast<int>(operation));
}

float Weigh(Operation operation, Side side) {
  const float a = side.first, b = side.second;
  // Indexed by the enum's order. Equal quotients round to the same float, so 2 / 3 and 4 / 6
  // compare equal.
  return std::array{a + b, a - b, a * b, a / b}.at(static_cast<int>(operation));
}

bool Playable(Limits limits) {
  return limits.lowerLimit >= 1 && limits.upperLimit <= kHighestLimit &&
         std::ranges::all_of(kOperations,
                             [&](Operation each) { return HasEquation(each, limits); });
}

Equation DrawEquation(Operation operation, Limits limits, engine::Random& random) {
  while (true) {
    Side left{random.Int(limits.lowerLimit, limits.upperLimit),
              random.Int(limits.lowerLimit, limits.upperLimit)};
    if (operation == Operation::Subtraction && left.first < left.second)
      std::swap(left.first, left.second);
    const auto sides = RightSides(operation, left, limits);
    if (!sides.empty()) return {left, random.Pick(sides)};
  }
}

}  // namespace activities::balance
