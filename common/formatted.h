// Text records written and read by layouts, on a unit or on a text variable
// (an in-memory record).
//
//   rec::write(6, "(1X,A10,A4,F8.3)", titel, label, z);
//   if (rec::read(5, "(F10.2)", rec::kErrEndAlt, value) != 0) ...
//   rec::write(buffer.span(), "(F10.5)", x);          // in-memory
//   rec::read(line.view(), "(A10,F10.0)", rec::kErrAlt, key, value);
//
// A layout is given by its text or by the parsed layout that a call site
// keeps (rec::layout_for), which spares the lookup of the text per statement.
// FormattedWriter and FormattedReader serve statements whose items are
// produced in a loop.  Write failures are always fatal; reads take Alt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/framed.h"
#include "common/internal.h"
#include "common/layout.h"
#include "common/status.h"
#include "common/text.h"

namespace rec {

// A layout by its text, or parsed and kept by the caller.
template <class L>
concept LayoutArgument = std::convertible_to<const L&, std::string_view> || std::same_as<L, Layout>;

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

  void finish();

  // Visitor interface of the layout walker.
  void literal(std::string_view text);
  void skip(int columns) { pending_blanks_ += static_cast<std::size_t>(columns); }
  void new_record();
  void no_newline() { no_newline_ = true; }

 private:
  // The next field, with the blanks of the positionings before it written.
  const EditItem* next_field();
  void write_pending_blanks();
  void fail(int status);

  detail::Unit* unit_ = nullptr;  // null for an in-memory record
  std::span<char> variable_;
  bool first_record_ = true;
  std::optional<LayoutWalker> walker_;
  std::optional<detail::Statement> statement_;
  std::string& record_;  // the record being built
  std::size_t pending_blanks_ = 0;
  bool no_newline_ = false;
};

class FormattedReader {
 public:
  FormattedReader(int unit, std::string_view layout, Alt alt = kNoAlt)
      : FormattedReader(unit, layout_for(layout), alt) {}
  FormattedReader(int unit, const Layout& layout, Alt alt = kNoAlt);
  // In-memory: `variable` is the only record.
  FormattedReader(std::string_view variable, std::string_view layout, Alt alt = kNoAlt)
      : FormattedReader(variable, layout_for(layout), alt) {}
  FormattedReader(std::string_view variable, const Layout& layout, Alt alt = kNoAlt);
  ~FormattedReader() { finish(); }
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

  // The first nonzero status of the statement, or 0.
  int finish();
  int status() const { return status_; }

  // Visitor interface of the layout walker.
  void literal(std::string_view) {}
  void skip(int columns) { pos_ += static_cast<std::size_t>(columns); }
  void new_record();
  void no_newline() {}

 private:
  const EditItem* next_field();
  void fail(int status, const char* place);

  detail::Unit* unit_ = nullptr;  // null for an in-memory record
  Alt alt_;
  std::optional<LayoutWalker> walker_;
  std::optional<detail::Statement> statement_;
  std::string line_;
  std::size_t pos_ = 0;
  int status_ = 0;
};

template <LayoutArgument L, class... Items>
void write(int unit, const L& layout, const Items&... items) {
  FormattedWriter writer(unit, layout);
  (writer.put(items), ...);
  writer.finish();
}

template <LayoutArgument L, class... Items>
void write(std::span<char> variable, const L& layout, const Items&... items) {
  FormattedWriter writer(variable, layout);
  (writer.put(items), ...);
  writer.finish();
}

template <std::size_t N, LayoutArgument L, class... Items>
void write(Text<N>& variable, const L& layout, const Items&... items) {
  write(variable.span(), layout, items...);
}

template <LayoutArgument L, class... Items>
int read(int unit, const L& layout, Alt alt, Items&&... items) {
  FormattedReader reader(unit, layout, alt);
  (reader.get(std::forward<Items>(items)), ...);
  return reader.finish();
}

template <LayoutArgument L, class... Items>
int read(std::string_view variable, const L& layout, Alt alt, Items&&... items) {
  FormattedReader reader(variable, layout, alt);
  (reader.get(std::forward<Items>(items)), ...);
  return reader.finish();
}

}  // namespace rec
