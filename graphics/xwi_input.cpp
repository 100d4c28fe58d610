// The prompt line: getinp with its event loop, the block cursor and the
// one-second alarm that re-enables the repair; GetMpos and getinter.
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "graphics/xwi.h"
#include "graphics/xwi_state.h"

namespace graphics::xwi {
namespace detail {
namespace {

// The block cursor is 20 by 30 pixels, and its top sits 28 pixels above the prompt baseline yinp.
constexpr int kCursorWidth = 20;
constexpr int kCursorHeight = 30;
constexpr int kCursorRise = 28;
// 99 characters leaves one byte of the 100-byte line for the terminating zero.
constexpr int kLineLimit = kInputSize - 1;

enum class Prompt { kGoesOn, kEnds };

// Uses strlen, so g.input must always keep a zero within its 100 bytes.
int line_length() {
  return static_cast<int>(std::strlen(g.input.data()));
}

// Appends as much of `text` as the prompt line has room for.
void append(std::string_view text) {
  // For example, with 95 characters already in the line, appending "CONTROL_Z" copies only "CONT".
  const int length = line_length();
  const int n = std::min(static_cast<int>(text.size()), kLineLimit - length);
  std::copy_n(text.data(), n, g.input.data() + length);
  g.input[static_cast<std::size_t>(length + n)] = '\0';
}

// Drops everything typed after the prompt; input_len is the prompt's length.
void cut_to_prompt() {
  g.input[static_cast<std::size_t>(g.input_len)] = '\0';
}

XCharStruct measure(Font font, std::string_view text) {
  int direction, ascent, descent;
  XCharStruct overall{};
  XQueryTextExtents(g.dpy, font, text.data(), static_cast<int>(text.size()), &direction, &ascent,
                    &descent, &overall);
  return overall;
}

// Places the cursor just past the drawn text, measured in the prompt font including the prompt.
void fill_cursor(GC gc) {
  const int left = g.xinp + measure(g.font[kPromptFont], g.input.data()).width;
  XFillRectangle(g.dpy, g.window1, gc, left, g.yinp - kCursorRise, kCursorWidth, kCursorHeight);
}

void DrawCursor() {
  fill_cursor(g.gc_c_on);
}
// Must be called before the text changes, because the cursor's position comes from the current
// text width.
void EraseCursor() {
  fill_cursor(g.gc_c_off);
}

void draw_line(std::string_view line) {
  XDrawImageString(g.dpy, g.window1, g.gc, g.xinp, g.yinp, line.data(),
                   static_cast<int>(line.size()));
}

// The alarm handler; it only writes the sig_atomic_t flag.
void enable(int) {
  image = 1;
}

// SA_RESTART makes calls interrupted by the signal resume. alarm replaces any pending alarm with
// one that fires after the given number of seconds.
void timer(void (*handler)(int), unsigned int seconds) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGALRM, &action, nullptr);
  alarm(seconds);
}

// Key handling for the prompt. Return or Control_L followed by z ends the prompt; every other case
// keeps it open.
Prompt doKeyPressA(XKeyEvent& event) {
  if (event.window != g.window1) return Prompt::kGoesOn;
  char text[10];
  KeySym keysym;
  const int nbytes = XLookupString(&event, text, sizeof text, &keysym, nullptr);
  const char* found = XKeysymToString(keysym);
  if (found == nullptr) return Prompt::kGoesOn;
  const std::string_view name = found;
  const KeySym k0 = XLookupKeysym(&event, 0);

  if (name == "Return") {
    EraseCursor();
    return Prompt::kEnds;
  }
  // Deletes only typed characters, never the prompt itself.
  if ((name == "Delete" || name == "BackSpace") && line_length() > g.input_len) {
    EraseCursor();
    g.input[static_cast<std::size_t>(line_length() - 1)] = '\0';
    draw_line(std::string(g.input.data()) + "   ");  // wipes out the removed glyph
    DrawCursor();
    return Prompt::kGoesOn;
  }
  // A pending Control_L is used up by the next key that reaches this point, whether or not that
  // key is z.
  if (g.controlpressed == 1) {
    g.controlpressed = 0;
    if (name == "z" || name == "Z") {
      EraseCursor();
      cut_to_prompt();
      append("CONTROL_Z");
      return Prompt::kEnds;
    }
    return Prompt::kGoesOn;
  }
  if (name == "Control_L") {
    g.controlpressed = 1;
    return Prompt::kGoesOn;
  }
  // The key is tested on its unshifted keysym k0, but the character stored is the one
  // XLookupString produced, so shift still applies.
  if (k0 >= 32 && k0 <= 126 && nbytes > 0) {
    if (line_length() >= kLineLimit) return Prompt::kGoesOn;  // the line is full
    EraseCursor();
    append(std::string_view(text, 1));
    draw_line(g.input.data());
    DrawCursor();
  }
  return Prompt::kGoesOn;
}

void pointer_position(float& x, float& y) {
  Window root, child;
  int root_x, root_y, win_x, win_y;
  unsigned int mask;
  XQueryPointer(g.dpy, g.window1, &root, &child, &root_x, &root_y, &win_x, &win_y, &mask);
  x = static_cast<float>(win_x);
  y = static_cast<float>(g.window1H - win_y);
}

// Any button press in the window ends the prompt. Buttons 1 to 3 replace the typed text with, for
// example, "MOUSE1   12.5  300.0". Other buttons leave an empty answer.
Prompt doButtonPressA(const XButtonEvent& event) {
  if (event.window != g.window1) return Prompt::kGoesOn;
  float x, y;
  pointer_position(x, y);
  char position[32];
  std::snprintf(position, sizeof position, "%7.1f%7.1f", static_cast<double>(x),
                static_cast<double>(y));
  // Each coordinate takes at least 7 characters; a wider value is cut so that the two fields
  // together fill at most 14.
  position[14] = '\0';
  cut_to_prompt();
  if (event.button >= 1 && event.button <= 3) {
    EraseCursor();
    append("MOUSE" + std::to_string(event.button) + position);
  }
  return Prompt::kEnds;
}

// Blocks on the event queue until a key or button ends the prompt. Exposures repaint from the
// pixmap only while repair is on.
void doHandleEventsA() {
  XEvent event;
  for (;;) {
    XNextEvent(g.dpy, &event);
    Prompt prompt = Prompt::kGoesOn;
    switch (event.type) {
      case KeyPress:
        prompt = doKeyPressA(event.xkey);
        break;
      case ButtonPress:
        prompt = doButtonPressA(event.xbutton);
        break;
      case Expose:
        if (event.xexpose.window == g.window1) doExposeA();
        break;
      default:
        break;
    }
    if (prompt == Prompt::kEnds) return;
  }
}

Bool predproc(Display*, XEvent* event, XPointer) {
  return event->type == KeyPress || event->type == ButtonPress;
}

}  // namespace

// The focus flag records that this layer holds the keyboard; vt220_pop clears it when handing
// focus back.
void take_focus() {
  if (g.focus != 0) return;
  XSetInputFocus(g.dpy, g.window1, RevertToParent, CurrentTime);
  g.focus = 1;
}

}  // namespace detail

using detail::g;

// The order matters. The prompt is drawn and saved into the pixmap before the cursor is drawn, so
// the cursor is never part of the saved picture. Repair then stays off until the one-second alarm
// turns it back on.
void getinp(float x, float y, std::string_view prompt, std::span<char> answer) {
  // A prompt of 99 characters or more is cut so that the line keeps its zero.
  const std::string_view shown =
      detail::upto_zero(prompt).substr(0, static_cast<std::size_t>(detail::kLineLimit));
  g.input_len = static_cast<int>(shown.size());
  const XCharStruct extents = detail::measure(g.font[detail::kPromptFont], shown);
  g.xinp = detail::cut(x);
  // The baseline lies below the given point by the text height. For example, with window1H 600, y
  // 100, ascent 20 and descent 5, yinp is 525.
  g.yinp = g.window1H - detail::cut(y) + extents.ascent + extents.descent;
  std::copy(shown.begin(), shown.end(), g.input.begin());
  g.input[shown.size()] = '\0';
  detail::set_font(g.font[detail::kPromptFont]);
  detail::draw_line(g.input.data());
  grasave();
  detail::DrawCursor();
  detail::image = 0;
  detail::timer(detail::enable, 1);
  detail::take_focus();
  detail::doHandleEventsA();
  // Restores the text font that text_out last chose, since the prompt font replaced it.
  if (g.nrsave != -1) detail::set_font(g.font[static_cast<std::size_t>(g.nrsave)]);
  // The answer is the text after the prompt. It is cut to the size of answer; no zero is added,
  // and the rest of answer is left unchanged.
  const std::string_view typed(g.input.data() + g.input_len,
                               static_cast<std::size_t>(detail::line_length() - g.input_len));
  std::copy_n(typed.begin(), std::min(typed.size(), answer.size()), answer.begin());
}

// Discards every other event, including key presses and exposures, until a button is pressed in
// the window. ibutton is left unchanged for buttons above 3.
void GetMpos(float& x, float& y, int& ibutton) {
  XEvent event;
  do {
    XNextEvent(g.dpy, &event);
  } while (event.type != ButtonPress || event.xbutton.window != g.window1);
  detail::pointer_position(x, y);
  if (event.xbutton.button >= 1 && event.xbutton.button <= 3) {
    ibutton = static_cast<int>(event.xbutton.button);
  }
}

// Never blocks. It takes up to 10 queued key or button presses, counting each button 1 and each s
// or S. count accumulates across calls and is never reset here.
int getinter() {
  if (g.focus != 1) {
    XSetInputFocus(g.dpy, g.window1, RevertToParent, CurrentTime);
    g.focus = 1;
  }
  for (int i = 0; i < 10; ++i) {
    XEvent event;
    if (!XCheckIfEvent(g.dpy, &event, detail::predproc, nullptr)) continue;
    // The keysym is looked up here, outside the predicate, which must not
    // talk to the server.
    g.evnr = event.type == KeyPress ? static_cast<int>(XLookupKeysym(&event.xkey, 0))
                                    : static_cast<int>(event.xbutton.button);
    if (g.evnr == 1 || g.evnr == XK_s || g.evnr == XK_S) ++g.count;
  }
  return g.count;
}

}  // namespace graphics::xwi
