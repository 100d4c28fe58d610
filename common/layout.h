// Record layouts: the parenthesised notation that says, field by field, how
// values become the characters of a text record and back, for example
// "(1X,A10,A4,F8.3,1X,A2,F8.1,1X,A2,F10.5,1X,A2)".
//
// A layout text is parsed once into a flat list of edit items and kept by its
// text (rec::layout_for); the library's statements walk that list against
// their items.  Machinery of the record library, not for its callers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rec {

struct EditItem {
  enum class Kind : std::uint8_t {
    kLiteral,     // quoted text or nH: `text` of `literals`
    kSkip,        // nX: move `width` columns right
    kNewRecord,   // /
    kNoNewline,   // $
    kA,           // A (width -1: as wide as the item) or Aw
    kI,           // Iw
    kF,           // Fw.d
    kE,           // Ew.d
    kG,           // Gw.d
    kGroupOpen,   // r( : `partner` is the index of its close
    kGroupClose,  // )  : `partner` is the index of its open
  };
  Kind kind;
  int repeat = 1;
  int width = -1;
  int decimals = 0;
  int partner = 0;
  std::uint32_t text_start = 0;
  std::uint32_t text_length = 0;

  bool is_field() const { return kind >= Kind::kA && kind <= Kind::kG; }
};

struct Layout {
  std::string text;             // as written, for the fatal report
  std::vector<EditItem> items;  // the contents of the outer parentheses
  std::string literals;         // characters of all literal items
  int reversion = 0;            // index where a reverting walk restarts
  bool has_field = false;
  bool valid = false;            // false: "error in format"
  bool too_complicated = false;  // over the compiled-size limit

  std::string_view literal(const EditItem& item) const {
    return std::string_view(literals).substr(item.text_start, item.text_length);
  }
};

// Parses a layout text (text after the closing parenthesis is ignored).
Layout parse_layout(std::string_view text);

// Walks a layout: hands out field items one by one, performing the
// non-field items on the way through the `Visitor`, which provides
// literal(text), skip(n), new_record() and no_newline().
class LayoutWalker {
 public:
  explicit LayoutWalker(const Layout& layout) : layout_(layout) {}

  // The next field item, performing what lies before it.  At the end of the
  // layout the record ends and the walk reverts.  Null when the layout has
  // no field at all, or none from the point where it reverts (the walk
  // would never take another item).
  template <class Visitor>
  const EditItem* next_field(Visitor& visitor) {
    if (field_left_ > 0) {
      --field_left_;
      return &layout_.items[static_cast<std::size_t>(pc_ - 1)];
    }
    if (const EditItem* field = advance(visitor)) return field;
    if (!layout_.has_field) return nullptr;
    visitor.new_record();
    pc_ = layout_.reversion;
    depth_ = 0;
    return advance(visitor);
  }

  // Performs the items up to the next field or the end of the layout.
  template <class Visitor>
  void finish(Visitor& visitor) {
    if (field_left_ == 0) advance(visitor);
  }

 private:
  // Steps to the next field (returned, its repeats counted) or the end (null).
  template <class Visitor>
  const EditItem* advance(Visitor& visitor) {
    const auto end = static_cast<int>(layout_.items.size());
    while (pc_ < end) {
      const EditItem& item = layout_.items[static_cast<std::size_t>(pc_)];
      ++pc_;
      switch (item.kind) {
        case EditItem::Kind::kLiteral:
          visitor.literal(layout_.literal(item));
          break;
        case EditItem::Kind::kSkip:
          visitor.skip(item.width);
          break;
        case EditItem::Kind::kNewRecord:
          visitor.new_record();
          break;
        case EditItem::Kind::kNoNewline:
          visitor.no_newline();
          break;
        case EditItem::Kind::kGroupOpen:
          left_[depth_++] = item.repeat;
          break;
        case EditItem::Kind::kGroupClose:
          if (--left_[depth_ - 1] > 0) {
            pc_ = item.partner + 1;
          } else {
            --depth_;
          }
          break;
        default:
          field_left_ = item.repeat - 1;
          return &item;
      }
    }
    return nullptr;
  }

  static constexpr int kMaxDepth = 100;
  const Layout& layout_;
  int pc_ = 0;
  int field_left_ = 0;
  int depth_ = 0;
  int left_[kMaxDepth] = {};
};

}  // namespace rec
