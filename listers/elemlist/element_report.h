// ELEMENT.DAT, the element rows that elemlist and elemlist2 write for the
// printer, and the command that prints it.
#pragma once

#include <string_view>

namespace elemlist {

inline constexpr int kReportUnit = 7;
inline constexpr std::string_view kReportFileName = "ELEMENT.DAT";
inline constexpr std::string_view kPrintReport = "./print text ELEMENT.DAT";

}  // namespace elemlist
