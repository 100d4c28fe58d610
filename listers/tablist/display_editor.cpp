/*
 * Runs the display-parameter editor. edit_display reads typed lines until a blank first column or
 * a failed read, and apply_line checks each line against the accepted names and the session's
 * display list before writing the value into the last matching entry. After each change the list
 * is redrawn under its header. When at least one change was made, the whole list goes back to
 * FOR004.DAT through rewrite_display_file.
 */
#include "listers/tablist/display_editor.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "listers/tables/screen.h"
#include "listers/tablist/display_file_rewrite.h"
#include "plotfiles/display_parameter_file.h"

namespace tablist {
namespace {

using tables::kEsc;

// The names the editor accepts.
constexpr std::array<std::string_view, 19> item = {
    "ZMIN",  "ZMAX",  "XMPL",  "YMPL",  "APFAC", "SPEZ", "DISP", "YDISP", "RAX",  "RAY",
    "MEASX", "MEASY", "MEASD", "CUMAX", "SPEZ2", "CSX",  "CSY",  "YTIT",  "STEER"};

// Every accepted name has at most five letters, so it fits before the comma. A longer word gives
// kWrongFormat, not kNotFound.
constexpr std::size_t kNameColumns = 6;  // the comma must stand in columns 1 to 6

void write_header() {
  rec::write(rec::kStdOutUnit,
             "(' ',A1,'[2;0H',A1,'[7mDISPLAY PARAMETERS   ',A1,'[0m',50(' '),/,' ',A1,"
             "'[7menter keyword, value:',A1,'[0m',50(' '))",
             kEsc, kEsc, kEsc, kEsc, kEsc);
}

void write_value_field() {
  rec::write(rec::kStdOutUnit, "(' ',A1,'[3;30H',15(' '),A1,'[3;30H',$)", kEsc, kEsc);
}

void write_keyword_not_found() {
  rec::write(rec::kStdOutUnit, "(' ',A1,'[2;25H',A1,'[5mkeyword not found, try again. ',A1,'[0m')",
             kEsc, kEsc, kEsc);
}

void write_wrong_format() {
  rec::write(rec::kStdOutUnit, "(' ',A1,'[2;25H',A1,'[5mwrong input format, try again.',A1,'[0m')",
             kEsc, kEsc, kEsc);
}

void list_entries(const tables::DisplayList& list) {
  rec::write(rec::kStdOutUnit, "(' ',A1,'[0J')", kEsc);
  for (const tables::DisplayEntry& e : list) {
    rec::write(rec::kStdOutUnit, "(A10,F10.2)", e.keyword, e.value);
  }
}

// The last entry with that keyword, or null when the list has none.
tables::DisplayEntry* entry_named(tables::DisplayList& list, const rec::Text<10>& name) {
  // Searching from the back picks the last of duplicate keywords in list order.
  auto found = std::find_if(list.rbegin(), list.rend(),
                            [&](const tables::DisplayEntry& e) { return e.keyword == name; });
  return found == list.rend() ? nullptr : &*found;
}

enum class Edit { kChanged, kWrongFormat, kNotFound };

// One typed line "name,value" applied to the list.
Edit apply_line(tables::DisplayList& list, const rec::Text<20>& line) {
  const std::string_view text = line.view();
  const std::size_t comma = text.substr(0, kNameColumns).find(',');
  if (comma == std::string_view::npos) return Edit::kWrongFormat;
  const rec::Text<10> name(text.substr(0, comma));
  // The name is trimmed for this lookup, so "ZMIN,5" and "ZMIN ,5" both match.
  if (std::find(item.begin(), item.end(), name.trimmed()) == item.end()) return Edit::kNotFound;
  // A name of the editor without a line in the file has no entry to take the value.
  tables::DisplayEntry* entry = entry_named(list, name);
  if (entry == nullptr) return Edit::kNotFound;
  const std::string_view value_text = rec::text_trimmed(text.substr(comma + 1));
  rec::Text<10> field;
  // A value longer than ten characters is a format error. A shorter one, say "2.5", becomes seven
  // blanks then "2.5", right-justified for the F10.1 read.
  if (value_text.size() > field.size()) return Edit::kWrongFormat;
  field = std::string(field.size() - value_text.size(), ' ') + std::string(value_text);
  float value = 0.0f;
  if (!rec::read(field.view(), "(F10.1)", rec::kErrAlt, value).ok()) return Edit::kWrongFormat;
  // A value the file's line cannot hold would make FOR004.DAT unreadable.
  if (!plotfiles::display_parameter_value_fits(value)) return Edit::kWrongFormat;
  entry->value = value;
  return Edit::kChanged;
}

}  // namespace

tables::Next edit_display(tables::Session& session) {
  int changes = 0;
  write_header();
  for (;;) {
    write_value_field();
    rec::Text<20> line;
    if (!rec::read(rec::kStdInUnit, "(A)", rec::kErrEndAlt, line).ok()) break;
    tables::toupper(line.span());
    // A line whose first column is blank ends the editing.
    if (line[0] == ' ') break;
    // An error only shows a message and leaves the list as it was. The value field is cleared for
    // the next line at the top of the loop.
    switch (apply_line(session.display, line)) {
      case Edit::kWrongFormat:
        write_wrong_format();
        break;
      case Edit::kNotFound:
        write_keyword_not_found();
        break;
      case Edit::kChanged:
        ++changes;
        // The whole list is redrawn after every change, so the screen shows the current values.
        list_entries(session.display);
        write_header();
        break;
    }
  }
  // With no change FOR004.DAT is not touched.
  if (changes != 0) {
    rewrite_display_file(session.display);
    // Blanks the message area on row two, where the error messages were written.
    rec::write(rec::kStdOutUnit, "(' ',A1,'[2;25H',30(' '))", kEsc);
  }
  return tables::Next::kFullPrompt;
}

}  // namespace tablist
