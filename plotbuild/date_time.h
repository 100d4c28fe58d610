// The current local date and time as texts for the plot header.
#pragma once

#include <span>
#include <string_view>

namespace plotbuild {

// DAT: nine blanks and a zero byte, then the date (day without a leading
// zero, month abbreviation, last two digits of the year, joined by "-")
// over its start.  The length passed is not used.
void getdat(std::span<char> DAT, int length);
// TIM: eight blanks and a zero byte, then hh:mm:ss over its start.
void gettim(std::span<char> TIM, int length);

// The same from a calendar text in the ctime form
// ("Thu Jun  3 12:04:59 1993\n").
void date_from(std::string_view calendar, std::span<char> DAT);
void time_from(std::string_view calendar, std::span<char> TIM);

}  // namespace plotbuild
