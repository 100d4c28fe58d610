/*
 * Runs an ellipse viewer's prompt cycle in its window: it reads the viewer table once, then asks
 * for an answer, turns a left-button click into a menu pick, classifies the answer and prints,
 * shows help, changes the frames per page, quits or selects an element. Dialogue keeps the table,
 * the page of up to four element numbers, the current scale and font size derived from the base
 * scale, and the current and last-selected elements. A selection pushes its element to the front
 * of the page and redraws. A change of frames per page redraws only once an element is on the
 * page.
 */
#include "beamview/ellipses/ellipse_dialogue.h"

#include "beamview/ellipses/ellipse_answers.h"
#include "beamview/ellipses/ellipse_page.h"
#include "beamview/ellipses/ellipse_scale.h"
#include "beamview/shared/answer.h"
#include "beamview/shared/print_copy.h"
#include "beamview/shared/unusable_table.h"
#include "beamview/shared/window_scale.h"
#include "common/record.h"
#include "graphics/xwi.h"
#include "plotfiles/element_selection.h"
#include "plotfiles/element_table.h"

namespace beamview {
namespace {

class Dialogue {
 public:
  // The dialogue starts at full scale, with the font size for that scale.
  Dialogue(const EllipseViewer& viewer, float SCALX0, float SCALY0)
      : viewer_(viewer),
        SCALX0_(SCALX0),
        SCALY0_(SCALY0),
        SCALX_(SCALX0),
        SCALY_(SCALY0),
        SIZE_(ifontsize(SCALX0)) {}

  void run();

 private:
  bool read_table();
  bool pick_from_menu(ViewerAnswer& input) const;
  void print(const ViewerRequest& request, const ViewerAnswer& input) const;
  void help() const;
  void illegal_input() const;
  void frames_per_page(int frames);
  void select(ViewerAnswer& input);
  void draw_page();

  const EllipseViewer& viewer_;
  const float SCALX0_;
  const float SCALY0_;
  plotfiles::ElementTableFile table_;
  EllipsePage page_;
  float SCALX_;
  float SCALY_;
  std::int32_t SIZE_;
  int J_ = 0;   // the current element, from which next and previous step
  int J1_ = 0;  // the element of the last selection
};

void Dialogue::run() {
  if (!read_table()) {
    graphics::xwi::vt220_pop();
    return;
  }
  graphics::xwi::set_col(1);
  for (;;) {
    ViewerAnswer input;
    // The prompt stands at plot point (20, 765), scaled by the base factors and not the current
    // ones.
    graphics::xwi::getinp(20.0f * SCALX0_, 765.0f * SCALY0_, "Input or HELP<CR> ", input.span());
    store_window_size(viewer_.stored_width_factor);
    // A pick that ends the dialogue pops the terminal and returns; any other pick leaves a
    // rewritten answer for the classification below.
    if (input.view().starts_with("MOUSE1") && !pick_from_menu(input)) {
      graphics::xwi::vt220_pop();
      return;
    }
    const ViewerRequest request = classify_answer(input);
    switch (request.kind) {
      case AnswerKind::kPrint:
        print(request, input);
        break;
      case AnswerKind::kHelp:
        help();
        // The label list that illegal_input writes is the message that the help's last line
        // announces.
        illegal_input();
        break;
      case AnswerKind::kFrames:
        frames_per_page(request.frames);
        break;
      case AnswerKind::kQuit:
        graphics::xwi::vt220_pop();
        return;
      case AnswerKind::kSelect:
        select(input);
        break;
    }
  }
}

bool Dialogue::read_table() {
  const plotfiles::TableRead outcome = read_ellipse_table(viewer_.reach, table_);
  // Any outcome but kRead is reported, and the dialogue does not start.
  if (outcome != plotfiles::TableRead::kRead) {
    report_unusable_table(outcome);
    return false;
  }
  // The units are replaced by their shown forms once, before any page uses them.
  table_.header.DIM1 = plotfiles::shown_length_unit(table_.header.DIM1);
  table_.header.DIM2 = plotfiles::shown_transverse_unit(table_.header.DIM2);
  return true;
}

// The menu at the pointer; false when its pick ends the dialogue.  A typed
// "MOUSE1" without a position goes on as label text.
bool Dialogue::pick_from_menu(ViewerAnswer& input) const {
  const std::optional<Pointer> p = read_pointer(input.view());
  // Without a position the input stays "MOUSE1..." and is classified as it stands.
  if (!p) return true;
  return apply_menu_pick(graphics::xwi::menu(p->x, p->y, 21, 11, kViewerMenu), input);
}

void Dialogue::print(const ViewerRequest& request, const ViewerAnswer& input) const {
  if (request.echo_second) rec::write(rec::kStdOutUnit, "(A)", input.view().substr(1, 1));
  print_copy(request.command, [&] {
    // The ratios are 0.5 with several frames per page and 1 with one.
    write_ellipse_page(viewer_, table_, page_, SCALX_ / SCALX0_, SCALY_ / SCALY0_, SIZE_,
                       request.colour);
  });
}

void Dialogue::help() const {
  rec::message("Legal inputs are:");
  rec::message("z-coordinate in meters or desired label at which the (x,x')-");
  rec::message("and (y,y')-ellipses have to be drawn.  Enter <CR> or -1<CR>");
  rec::message("for drawing the ellipses of the next or of the previous", " element");
  rec::message("respectively. Entering *n<CR> (with 1 < n < 5) means that", " up to n");
  rec::message("previously displayed or the next n selected ellipse paires", " will be");
  rec::message("drawn together on screen with half the size.  *1<CR>", " restores the");
  rec::message("standard representation. Enter HALT or QUIT to exit the", " program.");
  rec::message("In case the input is illegal, the following message appears:");
}

// The labels on the terminal; the window stays empty until the next page.
void Dialogue::illegal_input() const {
  // The terminal is brought forward for the label list and the pause, then pushed back and the
  // window erased.
  graphics::xwi::vt220_pop();
  plotfiles::write_illegal_input(table_.elements);
  rec::write(rec::kStdOutUnit, "(' <CR> for continue ',$)");
  rec::Text<1> line;
  (void)rec::read(rec::kStdInUnit, "(A)", rec::kErrEndAlt, line);  // the end of input continues too
  graphics::xwi::vt220_push();
  graphics::xwi::erase();
}

void Dialogue::frames_per_page(int frames) {
  // Any count above 1 halves the scale: "*3" gives 0.5 times SCALX0.
  const float factor = frames == 1 ? 1.0f : 0.5f;
  SCALX_ = factor * SCALX0_;
  SCALY_ = factor * SCALY0_;
  page_.NNR = frames;
  SIZE_ = ifontsize(SCALX_);
  // NRJ[0] stays 0 until the first selection, and until then there is nothing to redraw.
  if (page_.NRJ[0] != 0) draw_page();
}

void Dialogue::select(ViewerAnswer& input) {
  // The middle button steps to the next element as an empty answer, the right button to the
  // previous one as "-1.".
  if (input.view().starts_with("MOUSE2")) input = "";
  if (input.view().starts_with("MOUSE3")) input = "-1.";
  const int J = plotfiles::select_element(input, "(F20.1)", J_, table_.elements);
  // A result of 0 means the answer matched no element, so the labels are listed instead.
  if (J == 0) {
    illegal_input();
    return;
  }
  // The new element goes first and the oldest of the four drops out.
  page_.NRJ = {J, page_.NRJ[0], page_.NRJ[1], page_.NRJ[2]};
  // Next and previous now step from this element.
  J_ = J1_ = J;
  draw_page();
}

void Dialogue::draw_page() {
  draw_window_page(viewer_, table_, page_, SCALX_, SCALY_, SIZE_);
  // After each draw, next and previous step again from the last selection.
  J_ = J1_;
}

}  // namespace

void run_ellipse_dialogue(const EllipseViewer& viewer, float SCALX0, float SCALY0) {
  Dialogue(viewer, SCALX0, SCALY0).run();
}

}  // namespace beamview
