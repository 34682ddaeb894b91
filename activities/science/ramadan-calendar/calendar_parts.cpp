// The calendar's dates and its two characters.
#include "activities/common/activity.h"
#include "engine/graphics/sprite_mesh.h"

namespace activities {
namespace {

/// Dates its children, a day each from the first, since Ramadan begins earlier every year.
class RamadanDates final : public Component {
 public:
  int year = 0, month = 0, day = 0;
  std::vector<std::string> monthNames;

  void Declare(Members& members) override { FIELDS(year, month, day, monthNames); }
  void Validate() const override {
    // Refuses a date such as 30 February before Awake counts on from it.
    Require(First().ok(), "there is no such date");
    Require(monthNames.size() == 12, "a year has twelve months");
  }

 protected:
  void Awake() override {
    // Counting in `sys_days` carries the dates over the ends of months and years: from 8 February
    // 2027, the 22nd child becomes 1 March.
    for (std::chrono::sys_days next = First(); const auto& button : object->Children()) {
      const std::chrono::year_month_day date = std::exchange(next, next + std::chrono::days(1));
      const unsigned monthNumber{date.month()};
      // The name is the day of the month alone, so it need not be unique: thirty days from 8
      // February include both an 8 February and an 8 March.
      button->name = std::to_string(unsigned{date.day()});
      button->Child<Label>("Year")->text = std::to_string(int{date.year()});
      button->Child<Label>("Month")->text = std::to_string(monthNumber);
      // Months count from 1 and the list from 0, so February, month 2, takes entry 1.
      button->Child<Label>("Date")->text = button->name + " " + monthNames[monthNumber - 1];
    }
  }

 private:
  std::chrono::year_month_day First() const { return std::chrono::year(year) / month / day; }
};

// Two independent handlers for a pair of characters: one gives both the same tint, the other sets
// both animators going.
class RamadanAnimationEvents final : public Component {
 public:
  Ref<SpriteMesh> boy, girl;
  Ref<Animator> boyAnimator, girlAnimator;
  Color defaultMaterial;  ///< A mesh's material is no more than its tint.

  void ChangeCharactersMaterial() { boy->color = girl->color = defaultMaterial; }
  void PlayCharactersAnimation() {
    boyAnimator->SetEnabled(true);
    girlAnimator->SetEnabled(true);
  }

  void Declare(Members& members) override {
    FIELDS(boy, girl, boyAnimator, girlAnimator, defaultMaterial);
    HANDLERS(ChangeCharactersMaterial, PlayCharactersAnimation);
  }
};

}  // namespace

REGISTER(RamadanDates);
REGISTER(RamadanAnimationEvents);

}  // namespace activities
