/*
 * Helpers for the input-tool tests. run_interrupted wraps WorkDir::run_until with a predicate that
 * counts the prompt in the output so far, and passes SIGINT to send once enough prompts have
 * appeared. Both lines overloads build newline-ended text through one shared template.
 */
#include "program_run.h"

#include <csignal>

namespace inputtools_test {
namespace {

std::size_t occurrences(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  // Each search restarts at at + 1, so overlapping matches count: "aa" is found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

template <class Items>
std::string joined_lines(const Items& items) {
  std::string joined;
  for (std::string_view item : items) {
    joined += item;
    joined += '\n';
  }
  return joined;
}

}  // namespace

suite_test::ProgramRun run_interrupted(const suite_test::WorkDir& dir, std::string_view program,
                                       std::string_view input, std::string_view prompt, int count) {
  const auto due = [&](const std::string& out) {
    return occurrences(out, prompt) >= static_cast<std::size_t>(count);
  };
  return dir.run_until(program, input, due, SIGINT);
}

std::string lines(std::initializer_list<std::string_view> items) {
  return joined_lines(items);
}

std::string lines(std::span<const std::string> items) {
  return joined_lines(items);
}

}  // namespace inputtools_test
