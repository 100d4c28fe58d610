/*
 * Maps a print command to its print job, then writes and prints the copy. kPrintJobs pairs each
 * command with its colour, Gauss and DAC flags and its print command, job_of finds the entry, and
 * print draws the page through displaps inside print_copy. A command without a job does nothing.
 */
#include "beamview/display/prints.h"

#include "beamview/display/picture.h"
#include "beamview/shared/print_copy.h"

namespace beamview {
namespace {

struct CommandJob {
  Command command;
  PrintJob job;  // icolor, igauss, idac, print command
};

// PX and PG share the print command kPrintPx and differ only in the DAC and Gauss flags.
constexpr CommandJob kPrintJobs[] = {
    {Command::kPrintDev1, {1, 0, 0, kPrintDev1}},      // P1
    {Command::kPrintDev2, {0, 0, 0, kPrintDev2}},      // P2
    {Command::kPrintDac, {1, 0, 1, kPrintPx}},         // PX
    {Command::kPrintGauss, {1, 1, 0, kPrintPx}},       // PG
    {Command::kPrintBw, {0, 0, 0, kPrintBw}},          // L
    {Command::kPrintColour, {1, 0, 0, kPrintColour}},  // C
};

// Points into the static table; nullptr for any command not listed there.
const PrintJob* job_of(Command command) {
  for (const CommandJob& entry : kPrintJobs) {
    if (entry.command == command) return &entry.job;
  }
  return nullptr;
}

}  // namespace

void print(Command command, const DisplayState& state) {
  const PrintJob* job = job_of(command);
  if (job == nullptr) return;
  print_copy(job->print_command, [&] { displaps(state.secord, state.inf, *job); });
}

}  // namespace beamview
