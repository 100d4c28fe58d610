// Messages: text written without a layout.
//
// Each record begins with one blank; the items follow without separator at
// their full length.  Before an item, when the record already holds an item
// and would reach 80 characters with it, the record is written and a new one
// begun.  So rec::message("Plot files and data tables written.") writes the
// line " Plot files and data tables written.".
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/units.h"

namespace rec {

void message_items(int unit, std::initializer_list<std::string_view> items);

// A message on standard output.
template <class... Items>
void message(const Items&... items) {
  message_items(kStdOutUnit, {std::string_view(items)...});
}

// A message on any formatted unit.
template <class... Items>
void message_to(int unit, const Items&... items) {
  message_items(unit, {std::string_view(items)...});
}

}  // namespace rec
