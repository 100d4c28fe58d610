// Runs of the input-file tools: interrupted at a prompt, and the lines of
// their decks and inputs.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "work_dir.h"

namespace inputtools_test {

// Runs build/bin/<program> in `dir` with `input` on a standard input that
// stays open, and interrupts it (SIGINT) once its output holds `prompt`
// `count` times.
suite_test::ProgramRun run_interrupted(const suite_test::WorkDir& dir, std::string_view program,
                                       std::string_view input, std::string_view prompt, int count);

// Lines joined, each ended by a newline.
std::string lines(std::initializer_list<std::string_view> items);
std::string lines(std::span<const std::string> items);

}  // namespace inputtools_test
