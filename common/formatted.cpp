#include "common/formatted.h"

#include "common/fields.h"

namespace rec {
namespace {

// The parsed layout, or the fatal end for one over the size limit.
const Layout& checked_layout(std::string_view text) {
  const Layout& layout = layout_for(text);
  if (layout.too_complicated) detail::layout_too_complicated(text);
  return layout;
}

}  // namespace

FormattedWriter::FormattedWriter(int unit, std::string_view layout) {
  statement_.emplace(detail::Transfer{unit, layout, false, true, {}});
  layout_ = &checked_layout(layout);
  if (!layout_->valid) detail::fatal(kErrFormat, "startio");
  detail::check(detail::unit_for_transfer(unit, Form::kFormatted, unit_), "startio", kNoAlt);
  detail::check(detail::start_writing(*unit_), "write start", kNoAlt);
  walker_.emplace(*layout_);
}

FormattedWriter::FormattedWriter(std::span<char> variable, std::string_view layout)
    : variable_(variable) {
  statement_.emplace(detail::Transfer{-1, layout, false, true, {}, true});
  layout_ = &checked_layout(layout);
  if (!layout_->valid) detail::fatal(kErrFormat, "startint");
  walker_.emplace(*layout_);
}

void FormattedWriter::fail(int status) {
  detail::fatal(status, unit_ == nullptr ? "inwrite" : "fmt");
}

const EditItem* FormattedWriter::next_field() {
  const EditItem* field = walker_->next_field(*this);
  if (field == nullptr) fail(kErrFormat);
  field_.clear();
  return field;
}

void FormattedWriter::append(std::string_view text) {
  if (pending_blanks_ > 0) {
    record_.append(pending_blanks_, ' ');
    pending_blanks_ = 0;
  }
  record_ += text;
}

void FormattedWriter::literal(std::string_view text) {
  append(text);
}

FormattedWriter& FormattedWriter::put(std::int32_t value) {
  const EditItem* field = next_field();
  if (field->kind != EditItem::Kind::kI) fail(kErrBadType);
  put_i(field_, value, field->width);
  append(field_);
  return *this;
}

FormattedWriter& FormattedWriter::put(float value) {
  return put(static_cast<double>(value));
}

FormattedWriter& FormattedWriter::put(double value) {
  const EditItem* field = next_field();
  switch (field->kind) {
    case EditItem::Kind::kF:
      put_f(field_, value, field->width, field->decimals);
      break;
    case EditItem::Kind::kE:
      put_e(field_, value, field->width, field->decimals);
      break;
    case EditItem::Kind::kG:
      put_g(field_, value, field->width, field->decimals);
      break;
    default:
      fail(kErrBadType);
  }
  append(field_);
  return *this;
}

FormattedWriter& FormattedWriter::put(std::string_view text) {
  const EditItem* field = next_field();
  if (field->kind != EditItem::Kind::kA) fail(kErrBadType);
  put_a(field_, text, field->width);
  append(field_);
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

FormattedReader::FormattedReader(int unit, std::string_view layout, Alt alt) : alt_(alt) {
  statement_.emplace(detail::Transfer{unit, layout, true, true, {}});
  layout_ = &checked_layout(layout);
  if (!layout_->valid) {
    fail(kErrFormat, "startio");
  } else if (int status = detail::unit_for_transfer(unit, Form::kFormatted, unit_)) {
    fail(status, "startio");
  } else if (int started = detail::start_reading(*unit_)) {
    fail(started, "read start");
  } else {
    walker_.emplace(*layout_);
    new_record();
  }
}

FormattedReader::FormattedReader(std::string_view variable, std::string_view layout, Alt alt)
    : alt_(alt), line_(variable) {
  statement_.emplace(detail::Transfer{-1, layout, true, true, {}, true});
  layout_ = &checked_layout(layout);
  if (layout_->valid) {
    walker_.emplace(*layout_);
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
