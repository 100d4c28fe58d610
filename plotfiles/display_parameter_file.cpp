/*
 * Reads the display parameter file into DisplayParameters and writes lines back in the editor's
 * form. read_display_parameters reads and applies one line at a time until the end of the file,
 * then calls finish_display_parameters once. That way the derived ICOMP, IENV and MOD see the
 * final values of all lines.
 */
#include "plotfiles/display_parameter_file.h"

namespace plotfiles {

std::int32_t truncate_to_integer(float value) {
  // -2147483904 is the next float below INT32_MIN, so every float strictly between the bounds
  // truncates into range. A NaN fails both comparisons.
  if (!(value > -2147483904.0F && value < 2147483648.0F)) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

rec::IoStatus read_display_parameter_line(int unit, DisplayParameterLine& line) {
  line.text = "";
  const rec::IoStatus status = rec::read(unit, "(A)", rec::kErrEndAlt, line.text);
  if (!status.ok()) return status;
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    // Blanking carriage returns and line feeds keeps a line ending out of the number field.
    if (line.text[i] == '\r' || line.text[i] == '\n') line.text[i] = ' ';
  }
  return rec::read(line.text.view(), "(A10,F10.0)", rec::kErrAlt, line.keyword, line.value);
}

namespace {

constexpr std::string_view kEditedLineLayout = "(A10,F10.2)";

}  // namespace

void write_display_parameter_line(int unit, const rec::Text<10>& keyword, float value) {
  rec::write(unit, kEditedLineLayout, keyword, value);
}

bool display_parameter_value_fits(float value) {
  rec::Text<20> line;
  // The check formats with a blank keyword into a 20-character buffer. An asterisk shows that
  // F10.2 overflowed; for example, 1.0E9 needs 13 columns.
  rec::write(line.span(), kEditedLineLayout, rec::Text<10>(), value);
  return line.view().find('*') == std::string_view::npos;
}

void rewrite_display_parameter_line(int unit, const rec::Text<10>& keyword, float value,
                                    const rec::Text<10>& value_as_read) {
  if (display_parameter_value_fits(value))
    return write_display_parameter_line(unit, keyword, value);
  rec::write(unit, "(A10,A10)", keyword, value_as_read);
}

void apply_display_parameter_line(DisplayParameters& p, const DisplayParameterLine& line) {
  const rec::Text<10>& key = line.keyword;
  const float v = line.value;
  const std::int32_t n = truncate_to_integer(v);
  if (key == "ZMIN") p.ZMIN = v;
  if (key == "ZMAX") p.ZMAX = v;
  if (key == "XMPL") p.XMPL = v;
  if (key == "YMPL") p.YMPL = v;
  if (key == "APFAC") p.APFAC = v;
  if (key == "SPEZ") p.ISPEZ = n;
  if (key == "SPEZ2") p.ISPEZ2 = n;
  if (key == "DISP") p.IDISP = n;
  if (key == "YDISP") p.KDISP = n;
  if (key == "RAX") p.IRAX = n;
  if (key == "RAY") p.IRAY = n;
  if (key == "MEASX") p.MEASX = n;
  if (key == "MEASY") p.MEASY = n;
  if (key == "MEASD") p.MEASD = n;
  if (key == "CSX") p.ICSX = n;
  if (key == "CSY") p.ICSY = n;
  if (key == "YTIT") p.IYTIT = n;
  // The value is nudged by 0.05 away from zero before truncating: 2.96 gives 3, 2.94 gives 2, and
  // -2.96 gives -3.
  if (key == "STEER") p.ILABS = truncate_to_integer(v >= 0.0F ? v + 0.05F : v - 0.05F);
  // This runs after every line, so once CSX is nonzero, a later DISP or RAX line setting 0 is
  // overridden back to 1.
  if (p.ICSX != 0) p.IDISP = p.IRAX = 1;
  if (p.ICSY != 0) p.KDISP = p.IRAY = 1;
}

void finish_display_parameters(DisplayParameters& p) {
  p.ICOMP = 0;
  if (p.APFAC < 0.0F) {
    p.ICOMP = 1;
    p.APFAC = -p.APFAC;
  }
  if (p.IRAX == 1 || p.IRAY == 1 || p.ICSX != 0 || p.ICSY != 0) p.IENV = 0;
  // Integer division truncates toward zero. ISPEZ2 23 gives MOD 2 and ISPEZ2 3; -23 gives MOD -2
  // and ISPEZ2 -3.
  p.MOD = p.ISPEZ2 / 10;
  p.ISPEZ2 -= 10 * p.MOD;
}

rec::IoStatus read_display_parameters(int unit, DisplayParameters& parameters) {
  DisplayParameterLine line;
  for (;;) {
    const rec::IoStatus status = read_display_parameter_line(unit, line);
    // End of file ends the loop normally. Any other failure returns at once, without finishing the
    // parameters.
    if (status.end_of_file()) break;
    if (!status.ok()) return status;
    apply_display_parameter_line(parameters, line);
  }
  finish_display_parameters(parameters);
  return rec::kOk;
}

}  // namespace plotfiles
