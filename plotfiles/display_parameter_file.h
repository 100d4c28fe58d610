// FOR004.DAT, the display parameters (DisplayParameterFile): text lines with
// a keyword in columns 1-10 and a number in columns 11-20, read by
// "(A10,F10.0)"; columns 21 on are ignored.
//
// The builder folds the lines into DisplayParameters; the display editor of
// the table lister keeps the lines themselves (keyword and value in file
// order) and writes them back with rewrite_display_parameter_line.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/record.h"

namespace plotfiles {

inline constexpr int kDisplayParameterUnit = 4;
inline constexpr std::string_view kDisplayParameterFileName = "FOR004.DAT";

// One line as read: the first 90 characters with every carriage return and
// line feed blanked, and the keyword and value read from them.
struct DisplayParameterLine {
  rec::Text<90> text;
  rec::Text<10> keyword;
  float value = 0.0F;
};

// Reads the next line: 0; -1 at the end of the file; a positive status when
// the line cannot be read or its keyword and value cannot be read by the
// layout.  Never fatal.
rec::IoStatus read_display_parameter_line(int unit, DisplayParameterLine& line);

// Writes keyword and value by "(A10,F10.2)" (the editor's form of a line).
void write_display_parameter_line(int unit, const rec::Text<10>& keyword, float value);

// True when that form can hold the value: a wider one would be written as
// asterisks, which no reader of the file takes.
bool display_parameter_value_fits(float value);

// Writes a line of the editor's list back in that form; a value the form
// cannot hold (only a line of the file can have one, the editor takes none)
// keeps the value columns 11-20 of its line as read.
void rewrite_display_parameter_line(int unit, const rec::Text<10>& keyword, float value,
                                    const rec::Text<10>& value_as_read);

// The parameters with their defaults, as the builder uses them.
struct DisplayParameters {
  float ZMIN = 0.0F;
  float ZMAX = 50.0F;
  float XMPL = 10.0F;
  float YMPL = 10.0F;
  float APFAC = 1.0F;
  std::int32_t ISPEZ = 0;
  std::int32_t ISPEZ2 = 0;  // after finish: the units digit (with the value's sign)
  std::int32_t IDISP = 0;
  std::int32_t KDISP = 0;
  std::int32_t IRAX = 0;
  std::int32_t IRAY = 0;
  std::int32_t MEASX = 0;
  std::int32_t MEASY = 0;
  std::int32_t MEASD = 0;
  std::int32_t ICSX = 0;
  std::int32_t ICSY = 0;
  std::int32_t IYTIT = 730;
  std::int32_t ILABS = 0;  // keyword "STEER"
  // Derived at the end of the file.
  std::int32_t ICOMP = 0;
  std::int32_t IENV = 1;
  std::int32_t MOD = 0;
};

// Takes one line's keyword and value (a keyword of no parameter changes
// nothing), then lets the ray modes set their curve flags.
void apply_display_parameter_line(DisplayParameters& parameters, const DisplayParameterLine& line);

// The derivations after the last line: ICOMP and APFAC, IENV, MOD and ISPEZ2.
void finish_display_parameters(DisplayParameters& parameters);

// Reads every line of the open unit into `parameters` and finishes them: 0,
// or the positive status of the line that failed.
rec::IoStatus read_display_parameters(int unit, DisplayParameters& parameters);

// A real truncated toward zero to a 32-bit integer; a value outside the
// integer range (or not a number) gives the most negative integer, as the
// hardware conversion does.
std::int32_t truncate_to_integer(float value);

}  // namespace plotfiles
