#include "activities/common/looks.h"

#include <gtest/gtest.h>

namespace testing {
namespace {

using activities::ReadsAlike;

// Texts that show the same read the same, however they were typed; what shows differently does
// not.
TEST(Reading, IsWhatShowsOnScreen) {
  const struct {
    const char *one, *other;
    bool alike;
  } cases[]{
      {"caf\u00e9", "cafe\u0301", true},                         // An accent whole or apart.
      {"\u062c\u0627\u0624", "\u062c\u0627\u0648\u0654", true},  // A waw with its hamza.
      {" hat\t", "hat", true},                                   // Blanks around it show nothing.
      {"\u00a0hat\u3000", "hat", true},                          // Nor do blanks of other widths.
      {"a parrot", "a parrot", true},
      {"Hat", "hat", false},             // A capital shows.
      {"a  parrot", "a parrot", false},  // Space within is seen.
      {"cafe", "caf\u00e9", false},
      {"\u062c\u0627\u0648", "\u062c\u0627\u0624", false},
      {"", "  ", true},
  };
  for (const auto& [one, other, alike] : cases) {
    EXPECT_EQ(ReadsAlike(one, other), alike) << '"' << one << "\" and \"" << other << '"';
  }
}

}  // namespace
}  // namespace testing
