#include "tests/beamview/beamview_window.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <iostream>

#include "example_dir.h"
#include "tests/graphics/screenshot.h"

namespace beamview_test {
namespace {

using graphics_test::kBackground;
using graphics_test::kCyan;
using graphics_test::kRed;
using graphics_test::kWhite;

const std::string kBeamview = SUITE_BIN_DIR "/beamview";

constexpr std::string_view kLogCall =
    "#!/bin/sh\n"
    "{ printf '%s' \"$0\"; for a; do printf ' %s' \"$a\"; done; echo; } >>commands.log\n";
// Appends a line with the number of files named FOR007.DAT plus one more character. The ls errors
// are discarded, so when no such file exists the line reads "kept 0".
constexpr std::string_view kLogKeptRuns =
    "echo \"  kept $(ls FOR007.DAT.? 2>/dev/null | wc -l)\" >>commands.log\n";

// Counts newline characters, so a last line without a newline is not counted.
std::size_t line_count(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

XCharStruct extents(XFontStruct* font, std::string_view text) {
  int direction, ascent, descent;
  XCharStruct overall{};
  XTextExtents(font, text.data(), static_cast<int>(text.size()), &direction, &ascent, &descent,
               &overall);
  return overall;
}

// Scales each 8-bit channel to X's 16-bit range by multiplying by 257, so 0xFF becomes 65535 and
// 0x80 becomes 32896.
unsigned long pixel_of(Display* dpy, std::uint32_t rgb) {
  XColor c{};
  c.red = static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 257);
  c.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 257);
  c.blue = static_cast<unsigned short>((rgb & 0xFF) * 257);
  XAllocColor(dpy, DefaultColormap(dpy, DefaultScreen(dpy)), &c);
  return c.pixel;
}

// The pixels of an area of a drawable, as the server holds them.
std::vector<unsigned long> pixels(Display* dpy, Drawable d, int x, int y, int w, int h) {
  std::vector<unsigned long> result;
  XImage* image = XGetImage(dpy, d, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return result;
  // Row by row, so two results are equal only when their sizes and their pixels, in order, all
  // match.
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) result.push_back(XGetPixel(image, col, row));
  }
  XDestroyImage(image);
  return result;
}

}  // namespace

void BeamviewWindow::SetUp() {
  ASSERT_TRUE(server_.running()) << "Xvfb did not start";
  x_ = std::make_unique<graphics_test::X11Driver>(server_.display());
}

// The screenshot is taken before beamview_ is dropped, while the window may still be mapped, and
// the driver is released last.
void BeamviewWindow::TearDown() {
  if (HasFailure() && x_) {
    graphics_test::keep_screenshot_of_failure(*x_);
    std::cerr << "beamview's standard error:\n" << error_output();
  }
  beamview_.reset();
  x_.reset();
}

void BeamviewWindow::lay_out_example_run() const {
  suite_test::lay_out_example(dir_);
  const suite_test::ProgramRun run = dir_.run("./s");
  ASSERT_EQ(run.status(), 0) << run.err;
}

void BeamviewWindow::use_logging_commands() const {
  const std::string call(kLogCall);
  // n counts the log's lines after this call's own line has been appended, so the copy is named
  // after that line; on the log's third line the copy is page3.PS.
  dir_.write_script("print", call +
                                 "n=$(wc -l <commands.log)\n"
                                 "[ -f KELVA.PS ] && cp KELVA.PS \"page$n.PS\"\n"
                                 "exit 0\n");
  dir_.write_script("edit", call + std::string(kLogKeptRuns));
  dir_.write_script("i", call + std::string(kLogKeptRuns));
  // Each card of FOR024.DAT goes into the log indented by two blanks, after the call and kept-runs
  // lines.
  dir_.write_script("vemo2", call + std::string(kLogKeptRuns) +
                                 "[ -f FOR024.DAT ] && sed 's/^/  /' FOR024.DAT >>commands.log\n"
                                 "exit 0\n");
  dir_.write_script("s", call);
}

std::string BeamviewWindow::wait_for_log(std::size_t lines) const {
  // The result of wait_until is not checked, so after the timeout the log is returned as it
  // stands.
  graphics_test::wait_until([&] { return line_count(dir_.read("commands.log")) >= lines; },
                            kTimeout);
  return dir_.read("commands.log");
}

void BeamviewWindow::start(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {kBeamview};
  argv.insert(argv.end(), args.begin(), args.end());
  beamview_ = std::make_unique<suite_test::ChildProcess>(
      argv, suite_test::ChildOptions{.env = {"DISPLAY=" + server_.display()},
                                     .directory = dir_.path().string(),
                                     .error_file = dir_.file("stderr.log")});
  window_ = x_->find_window(std::string(kMainTitle), kTimeout);
  ASSERT_NE(window_, 0u) << "no main window";
  ASSERT_TRUE(x_->wait_viewable(window_, kTimeout));
  // Waiting for the prompt after the window becomes viewable means input sent next reaches a
  // window that holds the keyboard.
  wait_for_prompt();
}

void BeamviewWindow::wait_for_prompt() {
  ASSERT_TRUE(graphics_test::wait_until(
      [&] {
        const graphics_test::Geometry g = x_->geometry(window_);
        // The prompt counts as shown when the window has focus and red appears in its top
        // twentieth; for a window 800 high, that is the top 40 rows.
        return x_->focus() == window_ &&
               x_->area_shows(window_, 0, 0, g.width, g.height / 20, kRed);
      },
      kTimeout))
      << "no prompt";
}

void BeamviewWindow::type(std::string_view text) {
  Display* dpy = x_->dpy();
  for (char c : text) {
    // For printable ASCII, Latin-1 keysyms equal the character codes. The cast through unsigned
    // char keeps bytes above 127 from turning negative.
    const auto keysym = static_cast<KeySym>(static_cast<unsigned char>(c));
    const KeyCode code = XKeysymToKeycode(dpy, keysym);
    // When the key's unshifted keysym is not the character itself, as for 'A' on the 'a' key, the
    // character is typed with Shift held.
    if (XkbKeycodeToKeysym(dpy, code, 0, 0) == keysym) {
      x_->key(keysym);
    } else {
      x_->key(keysym, {XK_Shift_L});
    }
  }
}

void BeamviewWindow::answer(std::string_view text) {
  type(text);
  x_->key(XK_Return);
}

void BeamviewWindow::control_z() {
  x_->key(XK_z, {XK_Control_L});
}

void BeamviewWindow::click(int x, int y, unsigned int button) {
  x_->click(window_, x, y, button);
}

std::vector<Window> BeamviewWindow::wait_for_menu(std::size_t entries) {
  std::vector<Window> panes = x_->menu_panes(window_, entries, kTimeout);
  EXPECT_EQ(panes.size(), entries) << "no menu of " << entries << " entries";
  return panes;
}

void BeamviewWindow::pick(const std::vector<Window>& panes, int entry) {
  ASSERT_GE(entry, 1);
  ASSERT_LE(static_cast<std::size_t>(entry), panes.size());
  const Window pane = panes[static_cast<std::size_t>(entry - 1)];
  const graphics_test::Geometry g = x_->geometry(pane);
  x_->click(pane, g.width / 2, g.height / 2, 1);
  // The menu counts as closed once the main window has no child windows left.
  ASSERT_TRUE(graphics_test::wait_until([&] { return x_->children(window_).empty(); }, kTimeout))
      << "the menu stays open";
}

bool BeamviewWindow::shows_text(Window window, int x, int baseline, const char* font,
                                std::string_view text, std::uint32_t ink, std::uint32_t paper,
                                int cell_top, int cell_height) {
  Display* dpy = x_->dpy();
  XFontStruct* f = XLoadQueryFont(dpy, font);
  if (f == nullptr) return false;
  const graphics_test::Geometry area = x_->geometry(window);
  // Clips the cell to the window: the top is at least 0, and the height stops at the window's
  // bottom edge.
  const int top = std::max(cell_top, 0);
  const int height = std::min(cell_top + cell_height, area.height) - top;
  // The pixmap spans columns 0 to the end of the text, but only columns from x on are compared, so
  // the pixmap's untouched left part is never checked.
  const int width = std::min(x + extents(f, text).width, area.width);
  const Pixmap expected =
      XCreatePixmap(dpy, window, static_cast<unsigned>(width), static_cast<unsigned>(height),
                    static_cast<unsigned>(DefaultDepth(dpy, 0)));
  const GC gc = XCreateGC(dpy, expected, 0, nullptr);
  XSetForeground(dpy, gc, pixel_of(dpy, paper));
  XFillRectangle(dpy, expected, gc, 0, 0, static_cast<unsigned>(width),
                 static_cast<unsigned>(height));
  XSetForeground(dpy, gc, pixel_of(dpy, ink));
  XSetFont(dpy, gc, f->fid);
  // Pixmap row 0 stands for window row top, so the baseline is moved up by top.
  XDrawString(dpy, expected, gc, x, baseline - top, text.data(), static_cast<int>(text.size()));
  const bool same = pixels(dpy, expected, x, 0, width - x, height) ==
                    pixels(dpy, window, x, top, width - x, height);
  XFreeGC(dpy, gc);
  XFreePixmap(dpy, expected);
  XFreeFont(dpy, f);
  return same;
}

bool BeamviewWindow::pane_shows(Window pane, std::string_view label, std::string_view first_label) {
  XFontStruct* f = XLoadQueryFont(x_->dpy(), kMenuFont);
  if (f == nullptr) return false;
  // The baseline is the first label's ascent plus 2, and the text starts at x 2. The label is
  // checked red on cyan over the pane's whole height.
  const int ascent = extents(f, first_label).ascent;
  XFreeFont(x_->dpy(), f);
  const graphics_test::Geometry g = x_->geometry(pane);
  return shows_text(pane, 2, ascent + 2, kMenuFont, label, kRed, kCyan, 0, g.height);
}

bool BeamviewWindow::prompt_shows(std::string_view prompt) {
  XFontStruct* f = XLoadQueryFont(x_->dpy(), kPromptFont);
  if (f == nullptr) return false;
  const XCharStruct e = extents(f, prompt);
  // The baseline is the prompt's own ink height. With ink ascent 17, ink descent 5 and font ascent
  // 22, the baseline is 22 and cell_top is 0; a negative cell_top is clipped in shows_text.
  const int baseline = e.ascent + e.descent;
  const int cell_top = baseline - f->ascent;
  const int cell_height = f->ascent + f->descent;
  XFreeFont(x_->dpy(), f);
  return shows_text(window_, 5, baseline, kPromptFont, prompt, kWhite, kBackground, cell_top,
                    cell_height);
}

std::optional<int> BeamviewWindow::wait_exit() {
  return beamview_->wait_exit(kTimeout);
}

}  // namespace beamview_test
