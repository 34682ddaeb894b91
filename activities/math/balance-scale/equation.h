#pragma once

#include <array>
#include <string>

#include "engine/core/random.h"

namespace activities::balance {

enum class Operation { Addition, Subtraction, Multiplication, Division };
inline constexpr std::array kOperations{Operation::Addition, Operation::Subtraction,
                                        Operation::Multiplication, Operation::Division};

std::string SignOf(Operation operation);

/// The two numbers on a pan.
struct Side {
  int first, second;
};
float Weigh(Operation operation, Side side);

struct Equation {
  Side left, right;
};

/// The left pan's numbers are drawn from [lowerLimit, upperLimit).
struct Limits {
  int lowerLimit = 0, upperLimit = 0;
};

/// Whether every operation has an equation within the limits.
bool Playable(Limits limits);
/// Two sides of equal weight. The limits must be playable.
Equation DrawEquation(Operation operation, Limits limits, engine::Random& random);

}  // namespace activities::balance
