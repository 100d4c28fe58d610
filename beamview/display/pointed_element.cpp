/*
 * Builds what the element inspector shows and the card that a typed DAC value produces.
 * inspect_element picks the element at z and gives its field as a DAC value, applying the
 * element's calibration when QUADS.CAL has an entry for it. inspector_menu formats the element
 * into eight fixed lines, and dac_prompt reuses the fifth. quad_card turns a DAC value back into a
 * field and refuses any card that cannot be written.
 */
#include "beamview/display/pointed_element.h"

#include "plotfiles/element_kind.h"

namespace beamview {

InspectedElement inspect_element(const plotfiles::ElementTableFile& table,
                                 const calibration::CalibrationTable& calibrations, float z) {
  InspectedElement shown;
  for (const plotfiles::ElementColumns& e : table.elements) {
    // The negated test also skips an element whose Z is NaN. With ends at 1.0, 2.5 and 4.0 and z =
    // 2.0, the second element is shown.
    if (!(e.Z > z)) continue;
    shown.TITEL = e.TITEL;
    shown.LABEL = e.LABEL;
    shown.LENG = e.LENG;
    shown.B = e.B;
    shown.AP = e.AP;
    // This is the field times 1000, rounded to nearest, and it is the value kept when no
    // calibration entry is found; for example, B = 0.4567 kG gives 457.
    shown.dac = calibration::nint(1000.0f * e.B);
    const calibration::CalibrationEntry* entry =
        calibration::calibration_lookup(calibrations, e.LABEL, e.LENG, e.AP);
    if (entry != nullptr) {
      shown.calibration = entry->coefficients;
      float amps = 0.0f;
      calibration::getdac(e.B, shown.dac, amps, shown.calibration);
    }
    return shown;
  }
  // When no element ends beyond z, the asterisk defaults and a DAC value of 0 are shown.
  return shown;
}

InspectorMenu inspector_menu(float z, const InspectedElement& element) {
  InspectorMenu menu;
  rec::write(menu[0], "(' Z =',F8.3,' m')", z);
  rec::write(menu[1], "(' ',A10)", element.TITEL);
  rec::write(menu[2], "(' ',A4)", element.LABEL);
  rec::write(menu[3], "(' leff =',F7.4,' m')", element.LENG);
  rec::write(menu[4], "(' B =',I6,' DAC')", element.dac);
  rec::write(menu[5], "(' a =',F7.2,' mm')", element.AP);
  menu[6] = " New Run                    R ";
  menu[7] = " New  Reference             N ";
  return menu;
}

bool offers_dac_entry(const InspectedElement& element) {
  return element.TITEL == plotfiles::kQuad;
}

rec::Text<37> dac_prompt(const InspectorMenu& menu) {
  rec::Text<37> prompt;
  // The pieces ' B =', I6 and ' DAC' fill exactly 14 characters, so the prompt carries the whole
  // current-value line without its trailing blanks.
  rec::text_join(prompt.span(), {menu[4].view().substr(0, 14), ", Enter new DAC value: "});
  return prompt;
}

TypedCard quad_card(const InspectedElement& element, std::int32_t dac) {
  if (!calibration::has_conversion(element.calibration)) {
    return {std::nullopt, "No card written: the magnet's QUADS.CAL entry has a1, jmax or dmax 0."};
  }
  const plotfiles::QuadCard card{element.LENG, calibration::getfield(dac, element.calibration),
                                 element.AP, element.LABEL};
  // The check runs after the conversion, so a DAC value is refused when the field it yields does
  // not fit, not because of the DAC value itself.
  switch (plotfiles::quad_card_overflow(card)) {
    case plotfiles::CardOverflow::kField:
      return {std::nullopt,
              "No card written: the new field does not fit columns 11-18 of the card."};
    case plotfiles::CardOverflow::kLengthOrAperture:
      return {std::nullopt,
              "No card written: the magnet's length or aperture does not fit the card."};
    case plotfiles::CardOverflow::kNone:
      break;
  }
  return {card, {}};
}

}  // namespace beamview
