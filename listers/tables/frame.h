// The frame every table follows: its heading by output mode, the data file
// in file mode, rows to the current output, paging on the terminal, the
// no-data lines and the end message.
#pragma once

#include <string_view>

#include "listers/tables/session.h"

namespace tables {

struct TableInfo {
  std::string_view screen_heading;  // layout with the escape character as item
  std::string_view file_heading;    // layout without items
  std::string_view data_file;       // also names the table in its end messages
  int file_end_width = 52;          // the file-mode end message is filled up to it
};

class TableFrame {
 public:
  TableFrame(Session& session, const TableInfo& info, int first_count = 0);

  // Screen: the screen heading.  Print: the file heading on OUTPUT.DAT.
  // File: the data file opened on unit 7, the title block, the file heading.
  void heading();
  // The unit that takes the rows.
  int out() const { return session_.output; }

  void count() { ++count_; }
  int counted() const { return count_; }
  // After a row: on tablist's screen, a count at a multiple of 19 asks to
  // continue.  False when that read fails: the table stops listing.
  bool paging_check();

  void no_data();
  // File mode: closes the data file and says so.  Print mode: says where the
  // table went.
  void end();

 private:
  Session& session_;
  const TableInfo& info_;
  int count_;
};

// Writes the title block that opens OUTPUT.DAT and every data file.
void write_title_block(const Session& session);

}  // namespace tables
