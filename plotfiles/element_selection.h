// Picking an element of the element table by an answer typed at a prompt,
// as the ellipse viewers and the sigma-matrix viewer do: a number is a z
// (0 or blank the next element, negative the previous one), other text a
// label; and the message that lists the labels when nothing matches.
#pragma once

#include <span>
#include <string_view>

#include "plotfiles/element_table_file.h"

namespace plotfiles {

// The element (from 1) that `answer` picks after element `current` (0 before
// the first), or 0 when none matches.  The answer is read as a number by
// `number_layout`; when that fails, its first four characters are a label.
// Next and previous wrap round the table.  A search takes the first element
// whose label equals the typed label or whose Z is at least the typed z (a
// typed number searches with the label "%%%%", a typed label with z 9999.0).
int select_element(std::string_view answer, std::string_view number_layout, int current,
                   std::span<const ElementColumns> elements);

// The illegal-input message on standard output: the last element's z, then
// every label that is not blank, twelve to a line.
void write_illegal_input(std::span<const ElementColumns> elements);

}  // namespace plotfiles
