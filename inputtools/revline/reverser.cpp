/*
 * Runs the reversal. It reads the basic sequence, asks the user, then applies the steps in a fixed
 * order and writes FOR001.DAT back followed by two SENTINEL cards. The bend pass comes before the
 * parameter pass because the parameter pass looks for the rotation cards the bend pass inserts.
 */
#include "inputtools/revline/reverser.h"

#include "common/record.h"
#include "inputtools/revline/steps.h"
#include "inputtools/write_back.h"

namespace revline {
namespace {

// True unless the answer is "N" or "n".
bool user_agrees() {
  rec::message("==>> Beamline will be reversed <<==");
  rec::message("All fit sequences will be deleted.");
  rec::message("Type codes 6 (update) and 8 will be deleted.");
  rec::message("Caution: Not all features may be treated correctly!");
  rec::write(rec::kStdOutUnit, "(' Modify FOR001.DAT [Y/N] ? ',$)");
  rec::Text<1> answer;
  rec::read(rec::kStdInUnit, "(A1)", answer);
  return answer[0] != 'N' && answer[0] != 'n';
}

}  // namespace

void run() {
  CardLines lines = read_basic_sequence();
  if (!user_agrees()) rec::exit_program(0);
  const int h = head_end(lines);
  // Without a head end there is no element part to reverse, and the file stays as it was.
  if (h == 0) rec::exit_program(0);
  clean_up(lines, h);
  bend_pass(lines, h);
  parameter_pass(lines, h);
  // Cards blanked by the clean-up and both passes are removed before the reversal, so the later
  // steps see only real cards.
  remove_blank_lines(lines);
  reverse_elements(lines, h);
  move_drift_labels(lines, h);
  order_block_markers(lines, h);
  mark_title(lines.front());
  inputtools::write_back(lines, inputtools::Column80Check::kOff, 2);
  rec::exit_program(0);
}

}  // namespace revline
