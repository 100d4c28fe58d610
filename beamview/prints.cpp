/*
 * Looks up a print command's row and hands print_copy the row's print command, with a drawing step
 * that calls displaps with the state's codes and the row's colour and table flags. Commands
 * missing from the table print nothing.
 */
#include "beamview/prints.h"

#include <cstdint>
#include <string_view>

#include "beamview/picture.h"
#include "beamview/print_copy.h"

namespace beamview {
namespace {

struct PrintJob {
  Command command;
  std::int32_t icolor;  // 1: colour page, 0: black and white
  std::int32_t igauss;  // with the field table
  std::int32_t idac;    // with the converter-value table
  std::string_view print_command;
};

// PX and PG share one print command and differ only in which table flag is set.
constexpr PrintJob kPrintJobs[] = {
    {Command::kPrintDev1, 1, 0, 0, kPrintDev1},      // P1
    {Command::kPrintDev2, 0, 0, 0, kPrintDev2},      // P2
    {Command::kPrintDac, 1, 0, 1, kPrintPx},         // PX
    {Command::kPrintGauss, 1, 1, 0, kPrintPx},       // PG
    {Command::kPrintBw, 0, 0, 0, kPrintBw},          // L
    {Command::kPrintColour, 1, 0, 0, kPrintColour},  // C
};

const PrintJob* job_of(Command command) {
  for (const PrintJob& job : kPrintJobs) {
    if (job.command == command) return &job;
  }
  return nullptr;
}

}  // namespace

void print(Command command, const DisplayState& state) {
  const PrintJob* job = job_of(command);
  if (job == nullptr) return;
  print_copy(job->print_command,
             [&] { displaps(state.secord, state.inf, job->icolor, job->igauss, job->idac); });
}

}  // namespace beamview
