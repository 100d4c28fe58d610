// Text records written or read item by item, for statements whose items come
// from a loop (rec::write and rec::read in common/record.h serve the
// others), on a unit or on a text variable (an in-memory record).
//
// A layout is given by its text or by the parsed layout that a call site
// keeps (rec::layout_for), which spares the lookup of the text per statement.
// Write failures are always fatal; reads take an Alt.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/framed.h"
#include "common/status.h"
#include "common/text.h"

namespace rec {

// A layout text parsed once into its edit items.
struct Layout;

// The parsed layout for a text, parsed on first use and kept.  A call site
// that keeps the result writes and reads without looking its text up again:
//   static const rec::Layout& row = rec::layout_for("(1X,A10,A4,F8.3)");
//   rec::write(6, row, titel, label, z);
const Layout& layout_for(std::string_view text);

// A layout by its text, or parsed and kept by the caller.
template <class L>
concept LayoutArgument = std::same_as<L, Layout> || std::convertible_to<const L&, std::string_view>;

namespace detail {
struct FormattedOutput;
struct FormattedInput;
}  // namespace detail

class FormattedWriter {
 public:
  FormattedWriter(int unit, std::string_view layout) : FormattedWriter(unit, layout_for(layout)) {}
  FormattedWriter(int unit, const Layout& layout);
  // In-memory: the output fills `variable` from its start, cut at its
  // length and blank-padded; records after the first are dropped.
  FormattedWriter(std::span<char> variable, std::string_view layout)
      : FormattedWriter(variable, layout_for(layout)) {}
  FormattedWriter(std::span<char> variable, const Layout& layout);
  ~FormattedWriter() { finish(); }
  FormattedWriter(const FormattedWriter&) = delete;
  FormattedWriter& operator=(const FormattedWriter&) = delete;

  FormattedWriter& put(std::int32_t value);
  FormattedWriter& put(float value);
  FormattedWriter& put(double value);
  FormattedWriter& put(std::string_view text);
  FormattedWriter& put(const char* text) { return put(std::string_view(text)); }
  template <std::size_t N>
  FormattedWriter& put(const Text<N>& text) {
    return put(text.view());
  }
  template <ItemRange R>
  FormattedWriter& put(const R& items) {
    for (const auto& item : items) put(item);
    return *this;
  }

  // Writes the record; later calls do nothing.
  void finish();

 private:
  detail::FormattedOutput* out_;  // the statement's state while it runs; null after it
};

class FormattedReader {
 public:
  FormattedReader(int unit, std::string_view layout, Alt alt)
      : FormattedReader(unit, layout_for(layout), alt) {}
  FormattedReader(int unit, const Layout& layout, Alt alt);
  // In-memory: `variable` is the only record.
  FormattedReader(std::string_view variable, std::string_view layout, Alt alt)
      : FormattedReader(variable, layout_for(layout), alt) {}
  FormattedReader(std::string_view variable, const Layout& layout, Alt alt);
  ~FormattedReader() { (void)finish(); }
  FormattedReader(const FormattedReader&) = delete;
  FormattedReader& operator=(const FormattedReader&) = delete;

  FormattedReader& get(std::int32_t& value);
  FormattedReader& get(float& value);
  FormattedReader& get(std::span<char> text);
  template <std::size_t N>
  FormattedReader& get(Text<N>& text) {
    return get(text.span());
  }
  template <ItemRange R>
  FormattedReader& get(R&& items) {
    for (auto& item : items) get(item);
    return *this;
  }

  // The first failure of the statement, or success.
  [[nodiscard]] IoStatus finish();

 private:
  detail::FormattedInput* in_;  // the statement's state while it runs; null after it
  IoStatus status_;             // the statement's outcome once it has ended
};

}  // namespace rec
