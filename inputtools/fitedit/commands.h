// The actions behind the codes of the fitedit prompt.  Each returns the
// prompt that follows it.
#pragma once

#include <string_view>

#include "inputtools/card_store.h"
#include "inputtools/fitedit/str3int.h"

namespace fitedit {

enum class Next { kFullPrompt, kShortPrompt };

// The prompt for a free line, in the new-sequence dialog and when inserting.
inline constexpr std::string_view kArbitraryLinePrompt =
    "('  Enter entire arbitrary line:           ',$)";

void write_help();
void status_display(const inputtools::CardStore& store);
// " Input doesn't make sense, ..." for a code that does not parse.
Next nonsense();

// "P" codes, the letter already blanked.
Next print_code(const inputtools::CardStore& store, const Code& code);
// "D" and "A" codes, the letter already blanked.
Next switch_code(inputtools::CardStore& store, const Code& code, bool activate);
// Codes made of numbers: deleting sequences and lines, inserting lines and
// new sequences.
Next numeric_code(inputtools::CardStore& store, const Code& code);

// The new-sequence dialog after sequence nr.
Next new_sequence(inputtools::CardStore& store, int nr);

}  // namespace fitedit
