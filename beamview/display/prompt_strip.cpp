/*
 * Erases and asks in the window's top strip, with plot units scaled by the window factors WX and
 * WY.
 */
#include "beamview/display/prompt_strip.h"

#include "graphics/xwi.h"

namespace beamview {

void clear_prompt_strip(float WX, float WY) {
  graphics::xwi::eraser(0.0f, 760.0f * WY, 1000.0f * WX, 800.0f * WY);
}

void ask_in_prompt_strip(float WY, std::string_view prompt, std::span<char> answer) {
  graphics::xwi::getinp(5.0f, 800.0f * WY, prompt, answer);
}

}  // namespace beamview
