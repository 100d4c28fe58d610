// The VT100 screen of the table listers: every record holds its control
// sequences in its layout, with the escape character passed as an item.
//
// Rows: 1 the plot title, 2 and 3 the keyword prompt with the keyword field
// at column 70 of row 3, 4 messages, 5 to 24 the scroll region for tables.
#pragma once

#include <span>
#include <string_view>

#include "common/record.h"

namespace tables {

constexpr std::string_view kEsc = "\x1b";

void write_screen_setup();
void write_title_row(std::string_view title);
void write_keyword_prompt();
// Clears the keyword field and leaves the cursor at its start.
void write_keyword_field();
void write_no_match();
void write_mode_switch();
void write_exit_record();

// Reads one keyword line into `keyword`; false at the end of the input (or
// on a line that does not read).
bool read_keyword(rec::Text<10>& keyword);

// Upper-cases the first 10 characters of a text of at least 10 characters.
void toupper(std::span<char> text);

}  // namespace tables
