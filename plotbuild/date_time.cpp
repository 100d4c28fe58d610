#include "plotbuild/date_time.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace plotbuild {
namespace {

// The blank-separated words of the text, without its line end.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    at = text.find_first_not_of(" \n", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// The text filled with blanks and a zero byte last, then `value` copied over
// its start without a terminator.
void fill(std::span<char> target, std::string_view value) {
  if (target.empty()) return;
  std::fill(target.begin(), target.end(), ' ');
  target.back() = '\0';
  std::copy_n(value.begin(), std::min(value.size(), target.size()), target.begin());
}

std::string calendar_now() {
  const std::time_t now = std::time(nullptr);
  char text[64] = {};
  if (ctime_r(&now, text) == nullptr) return {};
  return text;
}

}  // namespace

void date_from(std::string_view calendar, std::span<char> DAT) {
  const std::vector<std::string_view> w = words_of(calendar);
  std::string date;
  if (w.size() >= 5) {
    const std::string_view year = w[4].substr(w[4].size() >= 2 ? w[4].size() - 2 : 0);
    date = std::string(w[2]) + "-" + std::string(w[1]) + "-" + std::string(year);
  }
  fill(DAT, date);
}

void time_from(std::string_view calendar, std::span<char> TIM) {
  const std::vector<std::string_view> w = words_of(calendar);
  fill(TIM, w.size() >= 4 ? w[3] : std::string_view());
}

void getdat(std::span<char> DAT, int /*length*/) {
  date_from(calendar_now(), DAT);
}

void gettim(std::span<char> TIM, int /*length*/) {
  time_from(calendar_now(), TIM);
}

}  // namespace plotbuild
