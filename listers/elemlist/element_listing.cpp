/*
 * Column tests on listing lines that recognise the binary element file, the plotted run's page,
 * the element lines and the title.
 */
#include "listers/elemlist/element_listing.h"

namespace elemlist {

namespace {

// Columns first..last (counted from 1) of a line.
std::string_view columns(const ListingLine& line, std::size_t first, std::size_t last) {
  // Columns are counted from 1; for example, columns(line, 9, 10) is substr(8, 2).
  return line.view().substr(first - 1, last - first + 1);
}

}  // namespace

bool is_binary_trace(const ListingLine& first_line) {
  return columns(first_line, 9, 10) == "MR" && columns(first_line, 17, 18) == "MR";
}

bool is_plot_page_start(const ListingLine& line) {
  return columns(line, 1, 7) == "1*PLOT*";
}

bool is_element_line(const ListingLine& line) {
  // line[1] is column 2, where an element keyword's "*" stands.
  return line[1] == '*' && columns(line, 3, 11) != "TRANSFORM" &&
         columns(line, 3, 11) != "2ND ORDER" && columns(line, 3, 13) != "CORRECTIONS";
}

std::string_view report_title(const ListingLine& title) {
  // Column 79 is the last one taken in both cases, so column 80 is never part of the title.
  return columns(title, 3, 8) == "*PLOT*" ? columns(title, 9, 79) : columns(title, 3, 79);
}

}  // namespace elemlist
