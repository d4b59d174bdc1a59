#pragma once
// The text forms of a value field: how scripted play's `get` writes one and its `set` reads one.
// The save tool shows and edits the save file's fields in the same forms.
#include <string>
#include <string_view>

#include "base/ParseNumber.h"
#include "engine/Component.h"

namespace tf {

// The value in its form: the shortest text of a number, `true` or `false`, a whole number, a
// JSON string or `null`.
std::string ValueText(const ValueField& field);

// Reads a value in the field's form into the field; false, with the field untouched, when the
// text is not one.
bool SetValue(const ValueField& field, std::string_view text);

// The value as a JSON value: its form, but a number that JSON cannot write (infinite, not a
// number) as a JSON string of its form, which `set` takes back.
std::string ValueJson(const ValueField& field);

}  // namespace tf
