/*
 * Each Pen call appends one string to calls. Point calls share add_point's format, and text
 * appends its trimmed text to the line add_point has just added.
 */
#include "recording_pen.h"

#include <cstdio>

#include "common/record.h"

namespace suite_test {

void RecordingPen::move(float x, float y) {
  add_point("move", x, y);
}

void RecordingPen::draw(float x, float y) {
  add_point("draw", x, y);
}

void RecordingPen::text(float x, float y, std::string_view text) {
  add_point("text", x, y);
  calls.back() += " " + std::string(rec::text_trimmed(text));
}

void RecordingPen::colour(int index) {
  calls.push_back("colour " + std::to_string(index));
}

void RecordingPen::text_size(float size) {
  // std::to_string prints six decimals, so size 1 gives "size 1.000000".
  calls.push_back("size " + std::to_string(size));
}

void RecordingPen::line_width(float width) {
  calls.push_back("width " + std::to_string(width));
}

void RecordingPen::flush() {
  calls.push_back("flush");
}

void RecordingPen::erase() {
  calls.push_back("erase");
}

void RecordingPen::add_point(const char* what, float x, float y) {
  char buffer[64];
  // %.2f rounds to two decimals: x 16, y 21.05 gives "text 16.00 21.05".
  std::snprintf(buffer, sizeof buffer, "%s %.2f %.2f", what, static_cast<double>(x),
                static_cast<double>(y));
  calls.emplace_back(buffer);
}

}  // namespace suite_test
