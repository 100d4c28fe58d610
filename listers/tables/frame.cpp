/*
 * Runs the frame each lister follows. The constructor binds the session and table info, heading()
 * prepares the output for the mode, rows are counted and paged, and end() closes the data file or
 * reports where the table went. The frame holds references to the session and info, so both must
 * outlive it.
 */
#include "listers/tables/frame.h"

#include <string>

#include "listers/tables/screen.h"

namespace tables {
namespace {

// With first_count 0 the continue prompt comes after rows 19, 38, 57 and so on.
constexpr int kPageRows = 19;

}  // namespace

TableFrame::TableFrame(Session& session, const TableInfo& info, int first_count)
    : session_(session), info_(info), count_(first_count) {}

void write_title_block(const Session& session) {
  rec::write(kReportUnit, "(/,1X,A79,/,/)", session.title);
}

void TableFrame::heading() {
  switch (session_.mode) {
    case OutputMode::kScreen:
      rec::write(rec::kStdOutUnit, info_.screen_heading, kEsc);
      break;
    case OutputMode::kPrint:
      rec::write(kReportUnit, info_.file_heading);
      break;
    case OutputMode::kFile:
      rec::open(kReportUnit, info_.data_file, rec::OpenStatus::kUnknown);
      write_title_block(session_);
      rec::write(kReportUnit, info_.file_heading);
      break;
  }
}

bool TableFrame::paging_check() {
  // Only tablist pages, and only on the screen; tabshow and the print and file modes list without
  // stopping.
  if (session_.program != Program::kTablist || !session_.screen_mode()) return true;
  // A count of 0 never prompts; e.g. count 38 gives 38 % 19 = 0, so it prompts.
  if (count_ == 0 || count_ % kPageRows != 0) return true;
  rec::write(rec::kStdOutUnit, "(' <CR> for continue ',$)");
  rec::Text<20> ignored;
  // The typed line is discarded; only a failed or ended read stops the table.
  return rec::read(rec::kStdInUnit, "(A)", rec::kErrEndAlt, ignored).ok();
}

void TableFrame::no_data() {
  rec::write(out(), "(/,25X,'no data found.',/)");
}

void TableFrame::end() {
  const std::string name(info_.data_file);
  if (session_.mode == OutputMode::kFile) {
    rec::close(kReportUnit);
    std::string text = name + " data_file generated.";
    // The message is padded with blanks or cut to file_end_width; e.g. "QUADS.DAT data_file
    // generated." is 30 characters and is padded to 52.
    text.resize(static_cast<std::size_t>(info_.file_end_width), ' ');
    rec::message(text);
  } else if (session_.mode == OutputMode::kPrint) {
    // Tablist writes a cursor record before its print-mode message; tabshow writes only the
    // message.
    if (session_.program == Program::kTablist) {
      rec::write(rec::kStdOutUnit, "(70(' '),A1,'[4;0H',$)", kEsc);
      rec::message(name + " appended on print_file OUTPUT.DAT.");
    } else {
      rec::message(name + " written to print_file OUTPUT.DAT.");
    }
  }
}

}  // namespace tables
