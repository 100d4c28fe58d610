/*
 * Shows the eight-entry print menu at the mouse pointer of an answer and turns the picked entry
 * into its command. kEntries pairs each label with its command, a compile-time check holds every
 * label to the menu's entry width, and labels() copies the label column in table order for the
 * menu call. print_menu keeps showing the menu until a pick names an entry.
 */
#include "beamview/display/print_menu.h"

#include <array>
#include <string_view>

#include "graphics/xwi.h"

namespace beamview {
namespace {

// Both the width that every label must have and the entry width passed to the menu.
constexpr int kEntryLength = 30;

struct Entry {
  std::string_view label;
  Command command;
};

constexpr std::array<Entry, 8> kEntries = {{
    {" Print with Dev1 (via GS)  P1 ", Command::kPrintDev1},
    {" Print with Dev2 (via GS)  P2 ", Command::kPrintDev2},
    {" Postscript Laser Copy (bw) L ", Command::kPrintBw},
    {" Colored PS-Laser Copy      C ", Command::kPrintColour},
    {" Edit Input and new Run    NE ", Command::kEditRun},
    {" I-Editor and new Run      NI ", Command::kInputRun},
    {" Exit without new Action  <CR>", Command::kEnd},
    {" No Action                    ", Command::kNothing},
}};

constexpr bool all_of_entry_length() {
  for (const Entry& e : kEntries) {
    if (e.label.size() != kEntryLength) return false;
  }
  return true;
}
// Compilation stops if an edited label is not exactly 30 characters long.
static_assert(all_of_entry_length());

// Built at compile time so that menu entry i is kEntries[i - 1].
constexpr std::array<std::string_view, kEntries.size()> labels() {
  std::array<std::string_view, kEntries.size()> result;
  for (std::size_t i = 0; i < kEntries.size(); ++i) result[i] = kEntries[i].label;
  return result;
}

}  // namespace

Command print_menu(const Answer& answer) {
  static constexpr auto kLabels = labels();
  const Pointer p = pointer_of(answer);
  // A pick outside 1 to 8 shows the menu again, so the function returns only with an entry's
  // command.
  for (;;) {
    const int pick =
        graphics::xwi::menu(p.x, p.y, kEntryLength, static_cast<int>(kLabels.size()), kLabels);
    if (pick >= 1 && pick <= static_cast<int>(kEntries.size())) {
      // Picks count from 1: pick 3 gives kEntries[2], the black-and-white copy.
      return kEntries[static_cast<std::size_t>(pick - 1)].command;
    }
  }
}

}  // namespace beamview
