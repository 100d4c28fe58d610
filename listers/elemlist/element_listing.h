// ZEM's formatted listing FOR002.DAT as the element listers read it: lines of
// up to 130 columns, column 1 a carriage-control character ("1" for a new
// page), the echoed title card as line 1.
#pragma once

#include <string_view>

#include "common/record.h"
#include "plotfiles/element_trace_file.h"

namespace elemlist {

// The listing stands under the name of Kelvarion's binary element file and
// is read through the same unit.
inline constexpr int kListingUnit = plotfiles::kElementTraceUnit;
inline constexpr std::string_view kListingFileName = plotfiles::kElementTraceFileName;

using ListingLine = rec::Text<130>;

// Kelvarion's binary element file read as text: its first line holds the
// unit words "MR" in columns 9-10 and 17-18.
bool is_binary_trace(const ListingLine& first_line);

// The page on which the plotted run starts.
bool is_plot_page_start(const ListingLine& line);

// An element line: its keyword starts with "*" in column 2, apart from the
// transform, second-order and correction headings.
bool is_element_line(const ListingLine& line);

// The report title from the title line: columns 3 to 79, or 9 to 79 when
// "*PLOT*" stands in columns 3-8.
std::string_view report_title(const ListingLine& title);

}  // namespace elemlist
