/*
 * Runs formatted write and read statements against a unit or an in-memory text, field by field as
 * a layout walker hands them out. Between fields the walker calls the visitor's literal, skip,
 * new_record and no_newline for the layout's other items. The field editors then convert each
 * value into or out of the current record. A constructor begins the statement, each put or get
 * takes the next field, and finish must close it with end_statement. Writes end the program on any
 * failure. Reads keep the first failure that the Alt covers, ignore every later get, and return
 * that failure from finish.
 */
#include "common/formatted.h"

#include <optional>
#include <string>

#include "common/fields.h"
#include "common/internal.h"
#include "common/layout.h"

namespace rec {

// The state of a formatted write, and the walker's visitor for it.
struct detail::FormattedOutput {
  Unit* unit = nullptr;  // null for an in-memory record
  std::span<char> variable;
  bool first_record = true;
  std::optional<LayoutWalker> walker;
  std::string record;  // the record being built
  // Skips only add to this count, and the blanks are written just before the next literal or
  // field. A record that ends on a skip therefore gets no trailing blanks, because new_record
  // drops the count.
  std::size_t pending_blanks = 0;
  // Set by the layout so that finish writes the last record without a newline and flushes it.
  bool no_newline_seen = false;

  void start(Unit* target, std::span<char> in_memory, const Layout& layout) {
    unit = target;
    variable = in_memory;
    first_record = true;
    walker.emplace(layout);
    record.clear();
    pending_blanks = 0;
    no_newline_seen = false;
  }

  void write_pending_blanks() {
    if (pending_blanks > 0) {
      record.append(pending_blanks, ' ');
      pending_blanks = 0;
    }
  }

  // The walker's visitor.
  void literal(std::string_view text) {
    write_pending_blanks();
    record += text;
  }
  void skip(int columns) { pending_blanks += static_cast<std::size_t>(columns); }
  // A unit gets every record with its newline. An in-memory target keeps only the first record,
  // and later records are built and then discarded.
  void new_record() {
    if (unit != nullptr) {
      record += '\n';
      check(unit->stream->write(record.data(), record.size()), "write sfe", kNoAlt);
      unit->stream->end_of_record_written();
    } else if (first_record) {
      text_assign(variable, record);
    }
    first_record = false;
    record.clear();
    pending_blanks = 0;
  }
  void no_newline() { no_newline_seen = true; }
};

// The state of a formatted read, and the walker's visitor for it.
struct detail::FormattedInput {
  Unit* unit = nullptr;  // null for an in-memory record
  Alt alt;
  std::optional<LayoutWalker> walker;
  std::string line;
  std::size_t pos = 0;
  IoStatus status;

  void start(Unit* source, Alt alternatives) {
    unit = source;
    alt = alternatives;
    walker.reset();
    line.clear();
    pos = 0;
    status = kOk;
  }

  // check decides from the Alt whether the failure ends the program. Whatever it returns becomes
  // the statement's status.
  void fail(IoStatus failure, const char* place) { status = check(failure, place, alt); }

  // The walker's visitor.
  void literal(std::string_view) {}
  void skip(int columns) { pos += static_cast<std::size_t>(columns); }
  void new_record() {
    // After a failure no further lines are read, so the first failure stays the reported one.
    if (!status.ok()) return;
    pos = 0;
    if (unit == nullptr) {
      // An in-memory record has no next record.
      line.clear();
      // The in-memory text is the only record, so any request for a next one is end of file.
      return fail(kEndOfFile, "recend");
    }
    bool complete = false;
    if (int error = unit->stream->read_line(line, complete))
      return fail(IoStatus(error), "read sfe");
    // A line that read without completing marks the unit at end of file and fails the statement.
    if (!complete) {
      unit->eof = true;
      fail(kEndOfFile, "read sfe");
    }
  }
  void no_newline() {}
};

namespace {

// One statement runs at a time (a second is error 131), so one state serves
// every formatted write and one every read, and their buffers keep their size.
detail::FormattedOutput& output_state() {
  // Static, so each statement reuses the same walker slot and string buffers.
  static detail::FormattedOutput state;
  return state;
}

detail::FormattedInput& input_state() {
  static detail::FormattedInput state;
  return state;
}

// Ends the program for a layout over the size limit.
void check_size(const Layout& layout) {
  if (layout.too_complicated) detail::layout_too_complicated(layout.text);
}

[[noreturn]] void write_failure(const detail::FormattedOutput& out, IoStatus status) {
  detail::fatal(status, out.unit == nullptr ? "inwrite" : "fmt");
}

// The next field, with the blanks of the positionings before it written.
const EditItem& next_field(detail::FormattedOutput& out) {
  const EditItem* field = out.walker->next_field(out);
  // A null field means the layout gives no field for this value, which is a format error.
  if (field == nullptr) write_failure(out, kErrFormat);
  out.write_pending_blanks();
  return *field;
}

}  // namespace

FormattedWriter::FormattedWriter(int unit, const Layout& layout) : out_(&output_state()) {
  detail::begin_statement(detail::Transfer{unit, layout.text, false, true, {}});
  check_size(layout);
  if (!layout.valid) detail::fatal(kErrFormat, "startio");
  detail::Unit* target = nullptr;
  detail::check(detail::unit_for_transfer(unit, Form::kFormatted, target), "startio", kNoAlt);
  detail::start_writing(*target);
  out_->start(target, {}, layout);
}

FormattedWriter::FormattedWriter(std::span<char> variable, const Layout& layout)
    : out_(&output_state()) {
  detail::begin_statement(detail::Transfer{-1, layout.text, false, true, {}, true});
  check_size(layout);
  if (!layout.valid) detail::fatal(kErrFormat, "startint");
  out_->start(nullptr, variable, layout);
}

FormattedWriter& FormattedWriter::put(std::int32_t value) {
  const EditItem& field = next_field(*out_);
  if (field.kind != EditItem::Kind::kI) write_failure(*out_, kErrBadType);
  put_i(out_->record, value, field.width);
  return *this;
}

FormattedWriter& FormattedWriter::put(float value) {
  // Widened, so float and double values take the same F, E or G path.
  return put(static_cast<double>(value));
}

FormattedWriter& FormattedWriter::put(double value) {
  const EditItem& field = next_field(*out_);
  switch (field.kind) {
    case EditItem::Kind::kF:
      put_f(out_->record, value, field.width, field.decimals);
      break;
    case EditItem::Kind::kE:
      put_e(out_->record, value, field.width, field.decimals);
      break;
    case EditItem::Kind::kG:
      put_g(out_->record, value, field.width, field.decimals);
      break;
    default:
      write_failure(*out_, kErrBadType);
  }
  return *this;
}

FormattedWriter& FormattedWriter::put(std::string_view text) {
  const EditItem& field = next_field(*out_);
  if (field.kind != EditItem::Kind::kA) write_failure(*out_, kErrBadType);
  put_a(out_->record, text, field.width);
  return *this;
}

void FormattedWriter::finish() {
  // The second and later calls do nothing, because the first sets out_ to null.
  if (out_ == nullptr) return;
  detail::FormattedOutput& out = *out_;
  out.walker->finish(out);
  if (out.unit != nullptr && out.no_newline_seen) {
    detail::check(out.unit->stream->write(out.record.data(), out.record.size()), "write sfe",
                  kNoAlt);
    detail::check(out.unit->stream->flush(), "write sfe", kNoAlt);
  } else {
    // Writes the last record, or for an in-memory target stores it if it is the first.
    out.new_record();
  }
  out_ = nullptr;
  detail::end_statement();
}

FormattedReader::FormattedReader(int unit, const Layout& layout, Alt alt) : in_(&input_state()) {
  detail::begin_statement(detail::Transfer{unit, layout.text, true, true, {}});
  check_size(layout);
  detail::Unit* source = nullptr;
  // Started without a unit so that a failure below is reported through alt. The unit and walker
  // are set only once every step succeeds.
  in_->start(nullptr, alt);
  if (!layout.valid) {
    in_->fail(kErrFormat, "startio");
  } else if (const IoStatus status = detail::unit_for_transfer(unit, Form::kFormatted, source);
             !status.ok()) {
    in_->fail(status, "startio");
  } else if (const IoStatus started = detail::start_reading(*source); !started.ok()) {
    in_->fail(started, "read start");
  } else {
    in_->unit = source;
    in_->walker.emplace(layout);
    // Reads the first record now, so the first get already has a line to work on.
    in_->new_record();
  }
}

FormattedReader::FormattedReader(std::string_view variable, const Layout& layout, Alt alt)
    : in_(&input_state()) {
  detail::begin_statement(detail::Transfer{-1, layout.text, true, true, {}, true});
  check_size(layout);
  in_->start(nullptr, alt);
  // The text is the record itself, so nothing is read at the start and pos stays 0.
  in_->line = variable;
  if (layout.valid) {
    in_->walker.emplace(layout);
  } else {
    in_->fail(kErrFormat, "startint");
  }
}

namespace {

// The next field, or null once the statement has failed.
const EditItem* next_field(detail::FormattedInput& in) {
  if (!in.status.ok()) return nullptr;
  const EditItem* field = in.walker->next_field(in);
  // The walker may call new_record while looking for the field, and that read can fail, so the
  // status is checked again.
  if (!in.status.ok()) return nullptr;
  if (field == nullptr) in.fail(kErrFormat, "fmt");
  return field;
}

}  // namespace

FormattedReader& FormattedReader::get(std::int32_t& value) {
  const EditItem* field = next_field(*in_);
  if (field == nullptr) return *this;
  if (field->kind != EditItem::Kind::kI) {
    in_->fail(kErrBadType, "fmt");
  } else if (int status = get_i(in_->line, in_->pos, field->width, value)) {
    in_->fail(IoStatus(status), "fmt");
  }
  return *this;
}

FormattedReader& FormattedReader::get(float& value) {
  const EditItem* field = next_field(*in_);
  if (field == nullptr) return *this;
  const bool real_field = field->kind == EditItem::Kind::kF || field->kind == EditItem::Kind::kE ||
                          field->kind == EditItem::Kind::kG;
  if (!real_field) {
    in_->fail(kErrBadType, "fmt");
  } else if (int status = get_f(in_->line, in_->pos, field->width, field->decimals, value)) {
    in_->fail(IoStatus(status), "fmt");
  }
  return *this;
}

FormattedReader& FormattedReader::get(std::span<char> text) {
  const EditItem* field = next_field(*in_);
  if (field == nullptr) return *this;
  if (field->kind != EditItem::Kind::kA) {
    in_->fail(kErrBadType, "fmt");
  } else {
    get_a(in_->line, in_->pos, field->width, text);
  }
  return *this;
}

IoStatus FormattedReader::finish() {
  if (in_ == nullptr) return status_;
  // The walker is absent when the constructor failed, so finish runs only on a statement that is
  // still good.
  if (in_->status.ok() && in_->walker) in_->walker->finish(*in_);
  // Kept so that a repeated finish returns the same status.
  status_ = in_->status;
  in_ = nullptr;
  detail::end_statement();
  return status_;
}

}  // namespace rec
