// Pop-up menus: a column of panes inside the graphics window that
// highlights the entry under the pointer and closes when one is clicked.
#include <algorithm>
#include <array>
#include <string>

#include "graphics/xwi.h"
#include "graphics/xwi_state.h"

namespace graphics::xwi {
namespace detail {
namespace {

// Width of the strip to the right of the panes that holds the triangle markers; plain menus have
// no strip.
constexpr int kMarkerStrip = 20;
// Titles longer than this are rejected by menu3.
constexpr std::size_t kMaxTitle = 47;
constexpr int kBorder = 4;

// kPick closes on any click. kSelect toggles marks, and its last entry closes the menu. kTitled
// adds a title pane above the entries and a marker at current.
enum class Kind { kPick, kSelect, kTitled };

// All pane sizes come from the first label only.
struct Menu {
  Kind kind = Kind::kPick;
  int n = 0;
  int pane_width = 0;   // W
  int pane_height = 0;  // PH
  int ascent = 0;       // a
  int width = 0;        // MW
  Window window = 0;
  Window title_pane = 0;
  std::string title;
  int current = 0;                       // menu3: the entry with the marker
  std::array<bool, kMaxPanes> marked{};  // menu2: the marked entries
};

XCharStruct measure(std::string_view text) {
  int direction, ascent, descent;
  XCharStruct overall{};
  XQueryTextExtents(g.dpy, g.fontm, text.data(), static_cast<int>(text.size()), &direction, &ascent,
                    &descent, &overall);
  return overall;
}

// A titled menu shifts every entry down by one pane. For example, with PH 20, entry index 2 starts
// at 60.
int pane_top(const Menu& m, int i) {
  return (i + (m.kind == Kind::kTitled ? 1 : 0)) * m.pane_height;
}

// A highlighted pane has colour 2 as its background with text in colour 5; a normal pane has the
// reverse.
int paint_pane(const Menu& m, int i, bool highlighted) {
  const Window pane = g.panes[static_cast<std::size_t>(i)];
  XSetWindowBackground(g.dpy, pane, highlighted ? g.menu_col_b : g.menu_col_f);
  XClearWindow(g.dpy, pane);
  const std::string& label = g.labels[static_cast<std::size_t>(i)];
  XDrawString(g.dpy, pane, highlighted ? g.rgc : g.ngc, 2, m.ascent + 2, label.c_str(),
              static_cast<int>(label.size()));
  return i;
}

// entry is 1-based. For example, with W 100 and PH 20, entry 1 of a titled menu has t 20, so the
// triangle is (115,22), (115,32), (105,27), pointing left.
void fill_marker(const Menu& m, int entry, GC gc) {
  const int t = pane_top(m, entry - 1);
  XPoint corners[3] = {
      {static_cast<short>(m.pane_width + 15), static_cast<short>(t + 2)},
      {static_cast<short>(m.pane_width + 15), static_cast<short>(t + 12)},
      {static_cast<short>(m.pane_width + 5), static_cast<short>(t + 7)},
  };
  XFillPolygon(g.dpy, m.window, gc, corners, 3, Convex, CoordModeOrigin);
}

void DrawMarker(const Menu& m, int entry) {
  fill_marker(m, entry, g.ngc);
}
// Erases by painting in menu_col_f, the menu window's background colour.
void EraseMarker(const Menu& m, int entry) {
  fill_marker(m, entry, g.rgc);
}

// Centres the title over the full menu width, never closer than 2 pixels to the left edge.
void paint_title(const Menu& m) {
  XSetWindowBackground(g.dpy, m.title_pane, g.menu_col_b);
  XClearWindow(g.dpy, m.title_pane);
  const int x = std::max(2, (m.width - measure(m.title).width) / 2);
  XDrawString(g.dpy, m.title_pane, g.rgc, x, m.ascent + 2, m.title.c_str(),
              static_cast<int>(m.title.size()));
}

// Panes are borderless children of the menu window, each one pane high.
Window create_pane(const Menu& m, int y, int width, long events) {
  const Window pane = XCreateSimpleWindow(g.dpy, m.window, 0, y, static_cast<unsigned>(width),
                                          static_cast<unsigned>(m.pane_height), 0, 0, g.menu_col_f);
  XSelectInput(g.dpy, pane, events);
  return pane;
}

// Places the menu with the middle of its top edge at (x, y), kept inside
// the window where it fits.
XPoint place_menu(const Menu& m, float x, float y, int height) {
  // x marks the middle of the pane column. The menu is then clamped into the window. For example,
  // with window1W 800, width 120 and x 790, left goes from 740 to 680.
  int left = cut(x) - m.pane_width / 2;
  left = std::max(left, 0);
  if (left > g.window1W - m.width) left = g.window1W - m.width;
  // Flips y like the drawing calls, then clamps top so the whole menu height fits.
  int top = g.window1H - cut(y);
  top = std::max(top, 0);
  if (top > g.window1H - height) top = g.window1H - height;
  return {static_cast<short>(left), static_cast<short>(top)};
}

// Copies the labels into the shared arrays. Labels longer than the first one are clipped by its
// pane width.
void open_menu(Menu& m, float x, float y, std::span<const std::string_view> labels) {
  for (int i = 0; i < m.n; ++i) {
    g.labels[static_cast<std::size_t>(i)] = upto_zero(labels[static_cast<std::size_t>(i)]);
  }
  const XCharStruct first = measure(g.labels[0]);
  m.pane_width = first.width + 4;
  m.pane_height = first.ascent + first.descent + 8;
  m.ascent = first.ascent;
  m.width = m.pane_width + (m.kind == Kind::kPick ? 0 : kMarkerStrip);
  // For example, 5 titled entries with PH 20 give a height of 120.
  const int height = (m.n + (m.kind == Kind::kTitled ? 1 : 0)) * m.pane_height;
  const XPoint place = place_menu(m, x, y, height);
  m.window = XCreateSimpleWindow(g.dpy, g.window1, place.x, place.y, static_cast<unsigned>(m.width),
                                 static_cast<unsigned>(height), kBorder, g.colind[1], g.menu_col_f);
  for (int i = 0; i < m.n; ++i) {
    g.panes[static_cast<std::size_t>(i)] =
        create_pane(m, pane_top(m, i), m.pane_width,
                    ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ExposureMask);
  }
  // The title pane is created after the entry panes and receives only exposures.
  if (m.kind == Kind::kTitled) m.title_pane = create_pane(m, 0, m.width, ExposureMask);
  XMapSubwindows(g.dpy, m.window);
  XMapWindow(g.dpy, m.window);
}

// Returns -1 for the menu window, the title pane or any other window.
int pane_of(const Menu& m, Window window) {
  for (int i = 0; i < m.n; ++i) {
    if (g.panes[static_cast<std::size_t>(i)] == window) return i;
  }
  return -1;
}

// In a select menu the last entry is never marked, because it closes the menu. A titled menu
// redraws its current marker on every pane exposure.
void expose_pane(const Menu& m, int i) {
  paint_pane(m, i, false);
  if (m.kind == Kind::kSelect && i < m.n - 1 && m.marked[static_cast<std::size_t>(i)]) {
    DrawMarker(m, i + 1);
  }
  if (m.kind == Kind::kTitled) DrawMarker(m, m.current);
}

// Runs the menu until it closes; the entry clicked, 1-based.
int run_menu(Menu& m) {
  int highlighted = -1;
  XEvent event;
  for (;;) {
    XNextEvent(g.dpy, &event);
    switch (event.type) {
      case MotionNotify: {
        const int pane = pane_of(m, event.xmotion.window);
        if (pane != highlighted) {
          if (highlighted >= 0) paint_pane(m, highlighted, false);
          if (pane >= 0) paint_pane(m, pane, true);
          highlighted = pane;
        }
        break;
      }
      case ButtonPress: {
        const int pane = pane_of(m, event.xbutton.window);
        if (pane < 0) break;
        if (m.kind != Kind::kSelect || pane == m.n - 1) return pane + 1;
        bool& mark = m.marked[static_cast<std::size_t>(pane)];
        mark = !mark;
        if (mark) {
          DrawMarker(m, pane + 1);
        } else {
          EraseMarker(m, pane + 1);
        }
        break;
      }
      case Expose: {
        const Window window = event.xexpose.window;
        if (window == g.window1) {
          if (image == 1) restore_whole();
        } else if (window == m.title_pane && m.kind == Kind::kTitled) {
          paint_title(m);
        } else if (const int pane = pane_of(m, window); pane >= 0) {
          expose_pane(m, pane);
        }
        break;
      }
      default:
        break;
    }
  }
}

// Destroying the menu window removes its panes with it. The graphics window is then repaired from
// the pixmap if repair is on, since the menu covered part of it.
void close_menu(Menu& m) {
  take_focus();
  XUnmapWindow(g.dpy, m.window);
  XDestroyWindow(g.dpy, m.window);
  for (int i = 0; i < m.n; ++i) g.labels[static_cast<std::size_t>(i)].clear();
  if (image == 1) restore_whole();
}

// Accepts 1 to 100 entries, and only when at least that many labels are given.
bool acceptable(int n, std::span<const std::string_view> labels) {
  return n >= 1 && n <= kMaxPanes && static_cast<std::size_t>(n) <= labels.size();
}

int run(Menu& m, float x, float y, std::span<const std::string_view> labels) {
  open_menu(m, x, y, labels);
  const int entry = run_menu(m);
  close_menu(m);
  return entry;
}

}  // namespace
}  // namespace detail

// Returns the clicked entry counted from 1, or 0 when the arguments are rejected.
int menu(float x, float y, int /*len*/, int n, std::span<const std::string_view> labels) {
  if (!detail::acceptable(n, labels)) return 0;
  detail::Menu m;
  m.kind = detail::Kind::kPick;
  m.n = n;
  return detail::run(m, x, y, labels);
}

// sel holds the entries preselected, and on return the marked entries in ascending order after
// zeroed slots. For example, n 4 and sel {3,1,0} start with 1 and 3 marked; toggling 2 then
// closing leaves sel {1,2,3} and returns 3.
int menu2(float x, float y, int /*len*/, int n, std::span<const std::string_view> labels,
          std::span<std::int32_t> sel) {
  if (!detail::acceptable(n, labels)) return 0;
  // At most n - 1 entries can be marked, because entry n closes the menu.
  const std::size_t list = std::min(static_cast<std::size_t>(n - 1), sel.size());
  detail::Menu m;
  m.kind = detail::Kind::kSelect;
  m.n = n;
  // Numbers outside 1 to n - 1 mark nothing.
  for (std::size_t i = 0; i < list; ++i) {
    if (sel[i] >= 1 && sel[i] <= n - 1) m.marked[static_cast<std::size_t>(sel[i] - 1)] = true;
  }
  detail::run(m, x, y, labels);
  std::fill_n(sel.begin(), list, 0);
  std::size_t marked = 0;
  for (int i = 0; i < n - 1; ++i) {
    if (m.marked[static_cast<std::size_t>(i)] && marked < list) sel[marked++] = i + 1;
  }
  return static_cast<int>(marked);
}

// Returns the clicked entry counted from 1, or 0 for rejected arguments or a title over 47
// characters.
int menu3(float x, float y, int /*len*/, int n, std::span<const std::string_view> labels,
          std::string_view title, int current) {
  const std::string_view text = detail::upto_zero(title);
  if (!detail::acceptable(n, labels) || text.size() > detail::kMaxTitle) return 0;
  detail::Menu m;
  m.kind = detail::Kind::kTitled;
  m.n = n;
  m.title = text;
  m.current = current;
  return detail::run(m, x, y, labels);
}

}  // namespace graphics::xwi
