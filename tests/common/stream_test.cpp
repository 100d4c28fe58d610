// The buffered stream: lines of any length, and a signal whose handler
// pushes out pending output.
#include "common/stream.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

namespace {

rec::Stream* g_stream = nullptr;

void push_out_pending(int) {
  g_stream->flush_for_signal();
}

// A flush blocked on a full pipe is interrupted by a signal whose handler
// pushes out what is pending, as the program-end handlers do: the bytes
// must reach the reader once, not once more from the handler.
TEST(Stream, SignalDuringFlushSendsNoByteTwice) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // The pipe already holds some bytes, so a flush of a full buffer blocks.
  const std::string before(1000, 'a');
  ASSERT_EQ(::write(fds[1], before.data(), before.size()), 1000);
  rec::Stream stream(fds[1], false, rec::Stream::Buffering::kFull);
  g_stream = &stream;
  struct sigaction action {};
  struct sigaction old {};
  action.sa_handler = push_out_pending;
  action.sa_flags = SA_RESTART;
  ASSERT_EQ(::sigaction(SIGINT, &action, &old), 0);
  const std::string bytes(65536, 'x');
  ASSERT_EQ(stream.write(bytes.data(), bytes.size()), 0);
  const pthread_t writer = ::pthread_self();
  std::size_t received = 0;
  std::thread reader([&] {
    // Bytes beyond the first 1000 come from the flush, whose write cannot
    // end before the reader makes room.
    for (int queued = 0; queued <= 1000;) ::ioctl(fds[0], FIONREAD, &queued);
    ::pthread_kill(writer, SIGINT);
    char buffer[65536];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
      received += static_cast<std::size_t>(n);
    }
  });
  EXPECT_EQ(stream.flush(), 0);
  ::close(fds[1]);
  reader.join();
  ::close(fds[0]);
  ::sigaction(SIGINT, &old, nullptr);
  EXPECT_EQ(received, before.size() + bytes.size());
}

// A line longer than the stream's buffer keeps its first characters; the
// rest is skipped, and the next line starts after its newline.
TEST(Stream, LongLineKeepsItsFirstCharactersAndSkipsTheRest) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const std::string head(rec::kLongestLineKept, 'h');
  const std::string lines = head + std::string(200000, 't') + "\nnext\n" + head + "tail";
  ASSERT_EQ(std::fwrite(lines.data(), 1, lines.size(), file), lines.size());
  std::fflush(file);
  ::lseek(::fileno(file), 0, SEEK_SET);
  rec::Stream stream(::fileno(file), false, rec::Stream::Buffering::kFull);
  const struct {
    std::string line;
    bool complete;
  } expected[] = {{head, true}, {"next", true}, {head, false}};
  for (const auto& e : expected) {
    std::string line = "old";
    bool complete = !e.complete;
    ASSERT_EQ(stream.read_line(line, complete), 0);
    EXPECT_EQ(line, e.line);
    EXPECT_EQ(complete, e.complete);
  }
  std::fclose(file);
}

}  // namespace
