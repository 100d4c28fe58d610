// What the element inspector shows of the element under the pointer: its
// kind, label, length, field as a DAC value and aperture, in the lines of
// its menu.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calibration/quad_calibration_file.h"
#include "common/record.h"
#include "plotfiles/element_table_file.h"
#include "plotfiles/quad_card_file.h"

namespace beamview {

struct InspectedElement {
  rec::Text<10> TITEL = "**********";  // no element: beyond the last one's end
  rec::Text<4> LABEL = "****";
  float LENG = 0.0f;  // effective length, m
  float B = 0.0f;     // field, kG
  float AP = 0.0f;    // aperture, mm
  std::int32_t dac = 0;
  // The element's calibration entry, or the default calibration; a typed
  // DAC value becomes a field with it.
  calibration::Calibration calibration;
};

// The first element in table order whose end Z lies beyond z (m), with the
// DAC value of its field.
InspectedElement inspect_element(const plotfiles::ElementTableFile& table,
                                 const calibration::CalibrationTable& calibrations, float z);

using InspectorMenu = std::array<rec::Text<30>, 8>;

// Line 1 shows z itself, not the element's end.
InspectorMenu inspector_menu(float z, const InspectedElement& element);

// Entry 5 takes a DAC value only for a quadrupole of kind "*QUAD*    ", not
// for an "*EQUAD*   ".
bool offers_dac_entry(const InspectedElement& element);

// The first 14 characters of line 5 and ", Enter new DAC value: ".
rec::Text<37> dac_prompt(const InspectorMenu& menu);

// The card of a typed DAC value: the element's length, aperture and label
// with the field that the value gives by the element's calibration; or,
// without a card, the message line that says why.  An entry without a
// conversion gives no field, and a card whose columns cannot hold its
// numbers would reach the new run as asterisks.
struct TypedCard {
  std::optional<plotfiles::QuadCard> card;
  std::string_view refusal;
};
TypedCard quad_card(const InspectedElement& element, std::int32_t dac);

}  // namespace beamview
