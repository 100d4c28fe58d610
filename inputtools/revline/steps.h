// The steps of the beam-line reversal, in the order the program takes them.
// Lines are numbered from 1; h is the last line of the beam-line head, and
// the element part is lines h+1 to the last.  A step that meets a limit of
// the card store ends the program with a message, FOR001.DAT unchanged.
#pragma once

#include <string_view>

#include "inputtools/card.h"

namespace revline {

using inputtools::Card;
using inputtools::CardLines;

// Writes the message (a layout) and ends with status 0.
[[noreturn]] void give_up(std::string_view layout);

// The basic sequence of FOR001.DAT, each card moved so that its first
// non-blank character stands in column 2; type-8 cards, and type-6 cards
// before the first "16. 14." card, are left out.
CardLines read_basic_sequence();

// The last line of the beam-line head, or 0 when no line ends it.
int head_end(const CardLines& lines);

// Removes the cards of types 13 and 1.x and turns the axis shifts around.
void clean_up(CardLines& lines, int h);

// Wraps every run of pole face, bend and pole face in a pair of rotation
// cards, or takes away the pair a former reversal put there.
void bend_pass(CardLines& lines, int h);

// Moves the bend-parameter cards behind every later bend group, with the
// parameters 12 and 13 exchanged.
void parameter_pass(CardLines& lines, int h);

void remove_blank_lines(CardLines& lines);
void reverse_elements(CardLines& lines, int h);

// Each drift of a run of drifts takes the label of the drift after it.
void move_drift_labels(CardLines& lines, int h);

// Puts the start marker of each block back in front of its end marker.
void order_block_markers(CardLines& lines, int h);

// Writes "*PLOT*" after the "/" in column 2 of the title card.
void mark_title(Card& title);

}  // namespace revline
