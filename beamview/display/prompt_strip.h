// The prompt strip along the top edge of the main window, from 760 to 800
// plot units high: the command prompt and the inspector's DAC prompt are
// asked there.
#pragma once

#include <span>
#include <string_view>

namespace beamview {

void clear_prompt_strip(float WX, float WY);

// One answer of the prompt line at the strip's left edge; the answer goes
// into the first characters of `answer`.
void ask_in_prompt_strip(float WY, std::string_view prompt, std::span<char> answer);

}  // namespace beamview
