#include "common/formatted.h"

#include "common/fields.h"

namespace rec {
namespace {

// One statement runs at a time, so one buffer serves every record written.
std::string& record_buffer() {
  static std::string record;
  return record;
}

// Ends the program for a layout over the size limit.
void check_size(const Layout& layout) {
  if (layout.too_complicated) detail::layout_too_complicated(layout.text);
}

}  // namespace

FormattedWriter::FormattedWriter(int unit, const Layout& layout) : record_(record_buffer()) {
  statement_.emplace(detail::Transfer{unit, layout.text, false, true, {}});
  check_size(layout);
  if (!layout.valid) detail::fatal(kErrFormat, "startio");
  detail::check(detail::unit_for_transfer(unit, Form::kFormatted, unit_), "startio", kNoAlt);
  detail::check(detail::start_writing(*unit_), "write start", kNoAlt);
  record_.clear();
  walker_.emplace(layout);
}

FormattedWriter::FormattedWriter(std::span<char> variable, const Layout& layout)
    : variable_(variable), record_(record_buffer()) {
  statement_.emplace(detail::Transfer{-1, layout.text, false, true, {}, true});
  check_size(layout);
  if (!layout.valid) detail::fatal(kErrFormat, "startint");
  record_.clear();
  walker_.emplace(layout);
}

void FormattedWriter::fail(int status) {
  detail::fatal(status, unit_ == nullptr ? "inwrite" : "fmt");
}

const EditItem* FormattedWriter::next_field() {
  const EditItem* field = walker_->next_field(*this);
  if (field == nullptr) fail(kErrFormat);
  write_pending_blanks();
  return field;
}

void FormattedWriter::write_pending_blanks() {
  if (pending_blanks_ > 0) {
    record_.append(pending_blanks_, ' ');
    pending_blanks_ = 0;
  }
}

void FormattedWriter::literal(std::string_view text) {
  write_pending_blanks();
  record_ += text;
}

FormattedWriter& FormattedWriter::put(std::int32_t value) {
  const EditItem* field = next_field();
  if (field->kind != EditItem::Kind::kI) fail(kErrBadType);
  put_i(record_, value, field->width);
  return *this;
}

FormattedWriter& FormattedWriter::put(float value) {
  return put(static_cast<double>(value));
}

FormattedWriter& FormattedWriter::put(double value) {
  const EditItem* field = next_field();
  switch (field->kind) {
    case EditItem::Kind::kF:
      put_f(record_, value, field->width, field->decimals);
      break;
    case EditItem::Kind::kE:
      put_e(record_, value, field->width, field->decimals);
      break;
    case EditItem::Kind::kG:
      put_g(record_, value, field->width, field->decimals);
      break;
    default:
      fail(kErrBadType);
  }
  return *this;
}

FormattedWriter& FormattedWriter::put(std::string_view text) {
  const EditItem* field = next_field();
  if (field->kind != EditItem::Kind::kA) fail(kErrBadType);
  put_a(record_, text, field->width);
  return *this;
}

void FormattedWriter::new_record() {
  if (unit_ != nullptr) {
    record_ += '\n';
    detail::check(unit_->stream->write(record_.data(), record_.size()), "write sfe", kNoAlt);
    unit_->stream->end_of_record_written();
  } else if (first_record_) {
    text_assign(variable_, record_);
  }
  first_record_ = false;
  record_.clear();
  pending_blanks_ = 0;
}

void FormattedWriter::finish() {
  if (!statement_) return;
  walker_->finish(*this);
  if (unit_ != nullptr && no_newline_) {
    detail::check(unit_->stream->write(record_.data(), record_.size()), "write sfe", kNoAlt);
    detail::check(unit_->stream->flush(), "write sfe", kNoAlt);
  } else {
    new_record();
  }
  statement_.reset();
}

FormattedReader::FormattedReader(int unit, const Layout& layout, Alt alt) : alt_(alt) {
  statement_.emplace(detail::Transfer{unit, layout.text, true, true, {}});
  check_size(layout);
  if (!layout.valid) {
    fail(kErrFormat, "startio");
  } else if (int status = detail::unit_for_transfer(unit, Form::kFormatted, unit_)) {
    fail(status, "startio");
  } else if (int started = detail::start_reading(*unit_)) {
    fail(started, "read start");
  } else {
    walker_.emplace(layout);
    new_record();
  }
}

FormattedReader::FormattedReader(std::string_view variable, const Layout& layout, Alt alt)
    : alt_(alt), line_(variable) {
  statement_.emplace(detail::Transfer{-1, layout.text, true, true, {}, true});
  check_size(layout);
  if (layout.valid) {
    walker_.emplace(layout);
  } else {
    fail(kErrFormat, "startint");
  }
}

void FormattedReader::fail(int status, const char* place) {
  status_ = detail::check(status, place, alt_);
}

void FormattedReader::new_record() {
  if (status_ != 0) return;
  pos_ = 0;
  if (unit_ == nullptr) {
    // An in-memory record has no next record.
    line_.clear();
    return fail(kEndOfFile, "recend");
  }
  bool complete = false;
  if (int status = unit_->stream->read_line(line_, complete)) return fail(status, "read sfe");
  if (!complete) {
    unit_->eof = true;
    fail(kEndOfFile, "read sfe");
  }
}

const EditItem* FormattedReader::next_field() {
  if (status_ != 0) return nullptr;
  const EditItem* field = walker_->next_field(*this);
  if (status_ != 0) return nullptr;
  if (field == nullptr) fail(kErrFormat, "fmt");
  return field;
}

FormattedReader& FormattedReader::get(std::int32_t& value) {
  const EditItem* field = next_field();
  if (field == nullptr) return *this;
  if (field->kind != EditItem::Kind::kI) {
    fail(kErrBadType, "fmt");
  } else if (int status = get_i(line_, pos_, field->width, value)) {
    fail(status, "fmt");
  }
  return *this;
}

FormattedReader& FormattedReader::get(float& value) {
  const EditItem* field = next_field();
  if (field == nullptr) return *this;
  const bool real_field = field->kind == EditItem::Kind::kF || field->kind == EditItem::Kind::kE ||
                          field->kind == EditItem::Kind::kG;
  if (!real_field) {
    fail(kErrBadType, "fmt");
  } else if (int status = get_f(line_, pos_, field->width, field->decimals, value)) {
    fail(status, "fmt");
  }
  return *this;
}

FormattedReader& FormattedReader::get(std::span<char> text) {
  const EditItem* field = next_field();
  if (field == nullptr) return *this;
  if (field->kind != EditItem::Kind::kA) return fail(kErrBadType, "fmt"), *this;
  get_a(line_, pos_, field->width, text);
  return *this;
}

int FormattedReader::finish() {
  if (!statement_) return status_;
  if (status_ == 0 && walker_) walker_->finish(*this);
  statement_.reset();
  return status_;
}

}  // namespace rec
