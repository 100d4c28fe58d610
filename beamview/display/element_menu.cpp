/*
 * Runs the element inspector: it reads the element table, finds the element at the pointer's z,
 * shows the menu and maps the picked entry to an InspectorResult. The table lives in a static
 * inside getpar and is refilled only when open is nonzero, while the quadrupole calibrations are
 * read once per process. A DAC entry on a quadrupole asks for a value in the prompt strip and
 * appends a card to the quad card unit, which must already be open.
 */
#include "beamview/display/element_menu.h"

#include <array>
#include <optional>
#include <string_view>

#include "beamview/display/dac_answer.h"
#include "beamview/display/pointed_element.h"
#include "beamview/display/prompt_strip.h"
#include "beamview/shared/unusable_table.h"
#include "common/record.h"
#include "graphics/xwi.h"
#include "plotfiles/quad_card_file.h"

namespace beamview {
namespace {

// These are the one-based entry numbers that graphics::xwi::menu returns: entry 5 is the B line,
// and entries 7 and 8 are the two commands.
constexpr int kDacEntry = 5;
constexpr int kNewRunEntry = 7;
constexpr int kNewReferenceEntry = 8;

// Ends the program when FOR015.DAT holds no element table that fits (an
// absent or cut file takes the fatal path in the reading).
[[noreturn]] void no_element_table(plotfiles::TableRead outcome) {
  graphics::xwi::vt220_pop();
  report_unusable_table(outcome);
  rec::exit_program(1);
}

void read_elements(plotfiles::ElementTableFile& table) {
  constexpr int unit = plotfiles::kElementTableUnit;
  rec::open(unit, plotfiles::kElementTableFileName, rec::OpenStatus::kOld, rec::Form::kUnformatted);
  const plotfiles::TableRead outcome =
      plotfiles::read_element_table_status(unit, plotfiles::HeaderPart::kPrefix, table);
  // Any outcome other than kRead ends the program, so the unit is closed only after a good read.
  if (outcome != plotfiles::TableRead::kRead) no_element_table(outcome);
  rec::close(unit);
}

// QUADS.CAL is read at the first call of the process only.
const calibration::CalibrationTable& calibrations() {
  static calibration::CalibrationTable table;
  static bool read = false;
  if (!read) {
    calibration::read_quad_calibration_file(table, rec::kNoAlt);
    read = true;
  }
  return table;
}

// Asks for a DAC value and appends the quadrupole card of its field.
void enter_dac(const InspectorMenu& menu, const InspectedElement& element, float WX, float WY) {
  clear_prompt_strip(WX, WY);
  DacAnswer answer;
  ask_in_prompt_strip(WY, dac_prompt(menu), answer.span());
  clear_prompt_strip(WX, WY);
  const std::optional<std::int32_t> dac = dac_answer(answer);
  // A blank or non-integer answer writes no card, and getpar still returns kInspectorDone.
  if (!dac) return;
  const TypedCard typed = quad_card(element, *dac);
  if (typed.card) {
    plotfiles::write_quad_card(plotfiles::kQuadCardUnit, *typed.card);
  } else {
    rec::message(typed.refusal);
  }
}

}  // namespace

std::int32_t getpar(float x, float y, float z, std::int32_t open, float WX, float WY) {
  static plotfiles::ElementTableFile table;
  if (open != 0) read_elements(table);
  const InspectedElement element = inspect_element(table, calibrations(), z);
  const InspectorMenu menu = inspector_menu(z, element);
  // The labels only view the menu's texts, so they stay valid only while the local menu lives,
  // which covers the menu call below.
  std::array<std::string_view, menu.size()> labels;
  for (std::size_t i = 0; i < menu.size(); ++i) labels[i] = menu[i].view();
  constexpr int kLineLength = static_cast<int>(InspectorMenu::value_type::size());
  const int pick = graphics::xwi::menu(x, y, kLineLength, static_cast<int>(labels.size()), labels);
  if (pick == kNewRunEntry) return kInspectorNewRun;
  if (pick == kNewReferenceEntry) return kInspectorNewReference;
  // Entry 5 on anything but a plain quadrupole, and any entry other than 7 and 8, does nothing
  // beyond closing the menu.
  if (pick == kDacEntry && offers_dac_entry(element)) enter_dac(menu, element, WX, WY);
  return kInspectorDone;
}

}  // namespace beamview
