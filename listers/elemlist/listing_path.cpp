/*
 * Runs the listing path. It opens FOR002.DAT, reads its title line and hands over to on_binary for
 * the binary element file. It then shows the element lines from the plotted page on, and on
 * request writes every element line to ELEMENT.DAT and prints it. Both passes read the same unit,
 * so it is rewound in between. A failure to open or read stops with the program's run-first
 * message.
 */
#include "listers/elemlist/listing_path.h"

#include "common/record.h"
#include "listers/elemlist/element_listing.h"
#include "listers/elemlist/element_report.h"
#include "listers/elemlist/type2.h"

namespace elemlist {
namespace {

constexpr int kScreenLines = 23;

[[noreturn]] void run_first_stop(const ListingProgram& program) {
  rec::message(program.run_first);
  rec::stop();
}

// The next listing line; false at the end of the file.
bool next_line(const ListingProgram& program, ListingLine& line) {
  const rec::IoStatus status = rec::read(kListingUnit, "(A)", rec::kErrEndAlt, line);
  // A read error stops with the run-first message, while the end of the file only returns false.
  if (status.error()) run_first_stop(program);
  return status.ok();
}

// A one-character answer; the end of the input stops the program.
char answer() {
  rec::Text<1> typed;
  // The end of the input stops the program.
  if (!rec::read(rec::kStdInUnit, "(A)", rec::kErrEndAlt, typed).ok()) rec::stop();
  return typed[0];
}

bool yes(char typed) {
  return typed == 'Y' || typed == 'y';
}

// From the plotted run's page on, the element lines page by page.
void screen_pass(const ListingProgram& program) {
  ListingLine line;
  bool plotted = false;
  while (!plotted && next_line(program, line)) plotted = is_plot_page_start(line);
  int count = 0;
  while (plotted && next_line(program, line)) {
    if (!is_element_line(line)) continue;
    // Column 1 holds the carriage-control character and is blanked before output.
    line[0] = ' ';
    // The count grows by what type2 returns; at 23 or more the user is asked to continue and the
    // count restarts at 0.
    count += type2(rec::kStdOutUnit, line);
    if (count >= kScreenLines) {
      rec::write(rec::kStdOutUnit, "(' <CR> for continue ',$)");
      answer();
      count = 0;
    }
  }
}

// Every element line of the listing into the report.
void file_pass(const ListingProgram& program) {
  ListingLine line;
  while (next_line(program, line)) {
    if (!is_element_line(line)) continue;
    line[0] = ' ';
    type2(kReportUnit, line);
  }
}

}  // namespace

void listing_path(const ListingProgram& program) {
  if (!rec::open(kListingUnit, kListingFileName, rec::OpenStatus::kOld, rec::Form::kFormatted,
                 rec::Access::kSequential, rec::kErrAlt)
           .ok()) {
    run_first_stop(program);
  }
  ListingLine title;
  if (!rec::read(kListingUnit, "(A)", rec::kErrAlt, title).ok()) run_first_stop(program);
  // on_binary ends the program, so the code below runs only for a formatted listing.
  if (is_binary_trace(title)) program.on_binary();

  screen_pass(program);
  rec::write(rec::kStdOutUnit, "(' ===> Output to file ELEMENT.DAT [Y/N] ? ',$)");
  if (!yes(answer())) rec::stop();

  rec::open(kReportUnit, kReportFileName, rec::OpenStatus::kUnknown);
  // Rewinding lets the file pass see every line, including those before the plotted page.
  rec::rewind(kListingUnit);
  // The title comes from the line read at the start, without the "*PLOT*" in columns 3-8.
  rec::write(kReportUnit, "(1X,A,/,/)", report_title(title));
  file_pass(program);
  rec::close(kReportUnit);

  rec::write(rec::kStdOutUnit, "(' ===> Output to printer [Y/N] ? ',$)");
  if (yes(answer())) rec::shell(kPrintReport);
  rec::stop();
}

}  // namespace elemlist
