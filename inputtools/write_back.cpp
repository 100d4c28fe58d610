#include "inputtools/write_back.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/record.h"
#include "inputtools/card_store.h"

namespace inputtools {
namespace {

constexpr const char* kFileName = "FOR001.DAT";

// Ends without touching FOR001.DAT; the temporary file, if any, is removed.
[[noreturn]] void give_up(const char* temporary, int error) {
  if (temporary != nullptr) ::unlink(temporary);
  rec::message_to(rec::kStdErrUnit, "FOR001.DAT not rewritten: ", std::strerror(error));
  rec::exit_program(1);
}

void write_card(Card& card, Column80Check check) {
  if (check == Column80Check::kOn && column_char(card, kCardWidth) != ' ' &&
      column_char(card, kCardWidth) != '/') {
    card[kCardWidth - 1] = '/';
    rec::write(rec::kStdOutUnit, "(' Caution, title_card truncated.')");
  }
  const std::string width = std::to_string(card_width(card));
  const std::string layout = (card[0] == ' ' ? "(A" : "(1X,A") + width + ")";
  rec::write(kCardUnit, layout, card);
}

// Pushes the written file to the disk before it replaces the old one.
int sync_file(const char* name) {
  const int fd = ::open(name, O_RDONLY);
  if (fd < 0) return errno;
  const int status = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return status;
}

}  // namespace

void write_back(std::span<Card> lines, Column80Check check, int sentinel_cards) {
  struct stat old_file {};
  const bool keep_mode = ::stat(kFileName, &old_file) == 0;
  rec::close(kCardUnit);
  char temporary[] = "FOR001.DAT.XXXXXX";
  const int fd = ::mkstemp(temporary);
  if (fd < 0) give_up(nullptr, errno);
  ::close(fd);
  rec::open(kCardUnit, temporary, rec::OpenStatus::kOld);
  for (Card& card : lines) write_card(card, check);
  for (int i = 0; i < sentinel_cards; ++i) rec::write(kCardUnit, "(' SENTINEL')");
  rec::close(kCardUnit);
  if (int error = sync_file(temporary)) give_up(temporary, error);
  if (keep_mode && ::chmod(temporary, old_file.st_mode & 07777) != 0) give_up(temporary, errno);
  if (::rename(temporary, kFileName) != 0) give_up(temporary, errno);
}

}  // namespace inputtools
