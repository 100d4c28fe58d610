/*
 * Writes messages to a formatted unit. Each record starts with one blank and its items follow with
 * no separator. Before an item that would bring the record to 80 characters, the record is written
 * and a new one begun.
 */
#include <string>

#include "common/internal.h"
#include "common/record.h"

namespace rec {
namespace {

constexpr std::size_t kLineLength = 80;

void write_line(detail::Unit& unit, std::string& record) {
  record += '\n';
  detail::check(unit.stream->write(record.data(), record.size()), "list output start", kNoAlt);
  unit.stream->end_of_record_written();
  record.assign(1, ' ');
}

}  // namespace

void message_items(int unit, std::initializer_list<std::string_view> items) {
  detail::Statement statement(detail::Transfer{unit, {}, false, true, {}});
  detail::Unit* target = nullptr;
  detail::check(detail::unit_for_transfer(unit, Form::kFormatted, target), "list output start",
                kNoAlt);
  detail::start_writing(*target);
  std::string record(1, ' ');
  bool holds_item = false;
  for (std::string_view item : items) {
    // With 71 characters held, a 9-character item makes 80, so the record is written first. The
    // first item of a record is never moved on, even when it runs past 80.
    if (holds_item && record.size() + item.size() >= kLineLength) write_line(*target, record);
    record += item;
    holds_item = true;
  }
  write_line(*target, record);
}

}  // namespace rec
