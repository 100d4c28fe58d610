// Preloaded into a program under test: the program gets an interrupt at the
// moment it renames a file, so that a test sees what an interrupt leaves
// behind between a finished temporary file and its rename.
#include <dlfcn.h>

#include <csignal>

extern "C" int rename(const char* from, const char* to) {
  std::raise(SIGINT);
  using Rename = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}
