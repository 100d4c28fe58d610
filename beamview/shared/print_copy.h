// A printed copy of what the window shows: the terminal gets the keyboard,
// the page is written to KELVA.PS and handed to the print command, and the
// window takes the keyboard back with its picture restored.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace beamview {

inline constexpr std::string_view kPageFileName = "KELVA.PS";

// The print commands, each handing the page over in its mode.
inline constexpr std::string_view kPrintDev1 = "./print dev1 KELVA.PS";
inline constexpr std::string_view kPrintDev2 = "./print dev2 KELVA.PS";
inline constexpr std::string_view kPrintPx = "./print px KELVA.PS";
inline constexpr std::string_view kPrintBw = "./print bw KELVA.PS";
inline constexpr std::string_view kPrintColour = "./print c KELVA.PS";

// A printed copy of the main display: what its page holds and the command
// that prints it.
struct PrintJob {
  std::int32_t icolor = 0;              // 1: colour page, 0: black and white
  std::int32_t igauss = 0;              // with the field table
  std::int32_t idac = 0;                // with the converter-value table
  std::string_view print_command = {};  // one of the print commands
};

// `print_command` is one of the print commands; its status is not looked
// at.
void print_copy(std::string_view print_command, const std::function<void()>& write_page);

}  // namespace beamview
