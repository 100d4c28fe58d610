/*
 * Splits a code of the form NR, NR,MR or NR,MR:LR into up to three fields of at most four
 * characters, each right-justified and read with an I4 layout. A field that is too wide, a colon
 * before the comma, or an unreadable number sets ierr to 1.
 */
#include "inputtools/fitedit/str3int.h"

#include "common/record.h"

namespace fitedit {
namespace {

using Field = rec::Text<4>;

char code_column(const Code& code, int column) {
  return column >= 1 && column <= 12 ? code[static_cast<std::size_t>(column - 1)] : ' ';
}

// Columns from..to of the code right-justified in a field of four; false
// when they do not fit.
bool take_field(const Code& code, int from, int to, Field& field) {
  const int length = to - from + 1;
  field = "";
  if (length > 4) return false;
  for (int i = 0; i < length; ++i) {
    field[static_cast<std::size_t>(4 - length + i)] = code_column(code, from + i);
  }
  return true;
}

}  // namespace

void str3int(const Code& code, std::int32_t& nr, std::int32_t& mr, std::int32_t& lr,
             std::int32_t& ierr) {
  ierr = 0;
  nr = mr = lr = 0;
  int p = 0;
  int q = 0;
  int e = 13;
  // A leading blank, left where a letter was cleared, is skipped. The scan stops at the next
  // blank, so e is one past the code, or 13 when the code fills all 12 columns.
  for (int column = code_column(code, 1) == ' ' ? 2 : 1; column <= 12; ++column) {
    const char c = code_column(code, column);
    if (c == ',') p = column;
    if (c == ':') q = column;
    if (c == ' ') {
      e = column;
      break;
    }
  }
  Field f1;
  Field f2;
  Field f3;
  bool fits = true;
  if (p > 0) {
    if (q == 0) {
      // Without a colon, the second field ends before the blank; "3,5" gives q 4 and e 6.
      q = e;
      e = e + 2;
    }
    if (q < p) {
      ierr = 1;
      return;
    }
    fits = take_field(code, 1, p - 1, f1) && take_field(code, p + 1, q - 1, f2) &&
           take_field(code, q + 1, e - 1, f3);
  } else {
    fits = take_field(code, 1, e - 1, f1);
  }
  if (!fits) {
    ierr = 1;
    return;
  }
  const Field* fields[] = {&f1, &f2, &f3};
  std::int32_t* numbers[] = {&nr, &mr, &lr};
  for (int i = 0; i < 3; ++i) {
    if (!rec::read(fields[i]->view(), "(I4)", rec::kErrAlt, *numbers[i]).ok()) ierr = 1;
  }
}

}  // namespace fitedit
