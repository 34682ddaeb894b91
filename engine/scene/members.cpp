/*
 * Works on the table of fields and handlers that a type's `Declare` fills in: reads fields from a
 * scene, copies them into a clone and finds handlers by name.
 */
#include "engine/scene/members.h"

namespace engine {

void Members::ReadFields(const Value& values) const {
  for (const auto& entry : values.Entries()) {
    const Value& value = entry.second;
    value.Blame([&] {
      const auto field = std::ranges::find(fields_, entry.first, &Field::name);
      if (field == fields_.end()) throw Error("unknown field \"{}\"", entry.first);
      field->decode(value, field->data);
    });
  }
  // Checked against the description, not the decoded data, so a required field cannot lean on its
  // initial value.
  for (const Field& field : fields_) {
    if (!field.required) continue;
    const auto value = values.Find(field.name);
    if (!value || value->Items().empty()) throw Error("required field \"{}\" is unset", field.name);
  }
}

// Pairs fields by position, which holds because both tables come from the same `Declare`. Each
// copy then relinks its references through `copies`.
void Members::CopyFields(const Members& original, const Copies& copies) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i].copy(original.fields_[i].data, fields_[i].data, copies);
  }
}

const Members::Handler* Members::FindHandler(std::string_view name) const {
  const auto found = std::ranges::find(handlers_, name, &Handler::name);
  return found == handlers_.end() ? nullptr : &*found;
}

std::vector<std::string_view> Members::SoundFields() const {
  std::vector<std::string_view> names;
  for (const Field& field : fields_) {
    if (field.holdsSound(field.data)) names.push_back(field.name);
  }
  return names;
}

}  // namespace engine
