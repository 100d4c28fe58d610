// A printed copy of what the window shows: the terminal gets the keyboard,
// the page is written to KELVA.PS and handed to the print command, and the
// window takes the keyboard back with its picture restored.
#pragma once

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

// `print_command` is one of the print commands; its status is not looked
// at.
void print_copy(std::string_view print_command, const std::function<void()>& write_page);

}  // namespace beamview
