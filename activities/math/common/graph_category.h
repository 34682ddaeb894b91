#pragma once

#include "activities/common/activity.h"

namespace activities {

/// What a graph is about: its items and the two questions on them.
struct GraphCategory {
  virtual ~GraphCategory() = default;

  std::string categoryName, categoryHeading;
  std::string questionA;  ///< "{0}" takes an item's name.
  std::string questionB;  ///< "{0}" takes a word of `questionBType`.
  /// The first asks for the largest value, any other for the smallest.
  std::vector<std::string> questionBType;

  virtual std::vector<std::string> ItemNames() const = 0;

  void Declare(Members& members) {
    FIELDS(questionA, questionB, questionBType);
    OPTIONAL_FIELDS(categoryName, categoryHeading);
  }
};

/// A category whose items are pictures, each named after its sprite.
struct PictureCategory : GraphCategory {
  std::vector<Sprite> itemSpriteList;

  std::vector<std::string> ItemNames() const override {
    std::vector<std::string> names;
    for (const Sprite& sprite : itemSpriteList) names.push_back(sprite->name);
    return names;
  }

  void Declare(Members& members) {
    GraphCategory::Declare(members);
    FIELDS(itemSpriteList);
  }
};

/// For bars and pictures.
struct PlovikPictographCategories final : PictureCategory {};

/// A kind of its own for bar graphs, although the bar graph reads the one above.
struct PlovikBargraphCategory final : PictureCategory {};

struct PlovikLinegraphCategory final : GraphCategory {
  std::vector<std::string> itemNameList;  ///< Months, in their order.

  std::vector<std::string> ItemNames() const override { return itemNameList; }

  void Declare(Members& members) {
    GraphCategory::Declare(members);
    FIELDS(itemNameList);
  }
};

using GraphCategories = std::vector<const GraphCategory*>;

template <class Category>
GraphCategories ListCategories(const std::vector<Category>& categories) {
  GraphCategories list;
  for (const Category& category : categories) list.push_back(&category);
  return list;
}

}  // namespace activities
