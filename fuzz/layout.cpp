// The layout parser and the walks of a layout: the bytes up to the first
// zero byte are a layout text, the bytes after it the values of the items.
// A layout that parses is walked once without output to learn the kinds of
// its first fields; then items of those kinds are written by it into an
// in-memory record, and read back from that record by the same layout.
#include "common/layout.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/formatted.h"
#include "fuzz/support/byte_source.h"

namespace {

using rec::EditItem;

constexpr std::size_t kMaxItems = 16;
// A layout is program text, and one that asks for more columns and steps
// than this takes that long to walk by design.
constexpr std::uint64_t kMaxWalk = 1'000'000;

// An upper bound of the steps and columns of one walk through the layout:
// every item once per repeat of the groups around it, a group's end once
// per repeat of the group, a field or nX as wide as it is, a literal as
// long.
std::uint64_t walk_size(const rec::Layout& layout) {
  std::vector<std::uint64_t> times{1};
  std::uint64_t size = 0;
  for (const EditItem& item : layout.items) {
    const std::uint64_t repeats = times.back() * static_cast<std::uint64_t>(item.repeat);
    switch (item.kind) {
      case EditItem::Kind::kGroupOpen:
        size += repeats;
        times.push_back(std::min(repeats, kMaxWalk + 1));
        break;
      case EditItem::Kind::kGroupClose:
        times.pop_back();
        break;
      default:
        size +=
            repeats * (1 + static_cast<std::uint64_t>(std::max(item.width, 0)) + item.text_length);
    }
    if (size > kMaxWalk) return size;
  }
  return size;
}

struct NoOutput {
  void literal(std::string_view) {}
  void skip(int) {}
  void new_record() {}
  void no_newline() {}
};

// The kinds of the fields that the first items of a statement meet.
std::vector<EditItem::Kind> field_kinds(const rec::Layout& layout) {
  std::vector<EditItem::Kind> kinds;
  rec::LayoutWalker walker(layout);
  NoOutput visitor;
  while (kinds.size() < kMaxItems) {
    const EditItem* field = walker.next_field(visitor);
    if (field == nullptr) break;
    kinds.push_back(field->kind);
  }
  return kinds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [layout_bytes, value_bytes] = fuzz::split_at_zero({data, size});
  const std::string_view text = fuzz::as_text(layout_bytes);
  const rec::Layout layout = rec::parse_layout(text);
  if (!layout.valid || layout.too_complicated || walk_size(layout) > kMaxWalk) return 0;
  const std::vector<EditItem::Kind> kinds = field_kinds(layout);

  fuzz::ByteSource values(value_bytes);
  std::string record(values.byte(), ' ');
  {
    rec::FormattedWriter writer(std::span<char>(record), layout);
    for (const EditItem::Kind kind : kinds) {
      if (kind == EditItem::Kind::kA) {
        writer.put(values.text(values.byte()));
      } else if (kind == EditItem::Kind::kI) {
        writer.put(values.integer());
      } else {
        writer.put(values.real());
      }
    }
  }
  rec::FormattedReader reader(std::string_view(record), layout, rec::kErrEndAlt);
  for (const EditItem::Kind kind : kinds) {
    std::int32_t integer = 0;
    float real = 0;
    std::array<char, 16> chars{};
    if (kind == EditItem::Kind::kA) {
      reader.get(std::span<char>(chars));
    } else if (kind == EditItem::Kind::kI) {
      reader.get(integer);
    } else {
      reader.get(real);
    }
  }
  return 0;
}
