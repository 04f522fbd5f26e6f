// The gallows panel: the figure follows the strike boxes on every tick, and
// the eighth box runs the loss.
#include "board/board_internal.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"

using namespace basVariables;
using tk::RGB;

namespace {

struct Segment {
    int x1, y1, x2, y2;
};

// The moving parts as built and after the drop: knot, head, body, arms and
// legs 120 lower, the arms closed in to 120 either side of the body, the
// face 180 lower.
struct Pose {
    Segment knot, body, armLeft, armRight, legLeft, legRight;
    // Head and face only change height; their left edge and size stay as setupFigure gives them.
    int headTop, faceTop;
};
// The parts join at shared points: body and arms start at the knot's height, 2280, and the legs
// start where the body ends, 3120. The feet end at 4320, the top of the stool prt8, so a change to
// one part usually needs its neighbours changed too.
constexpr Pose Standing{{1860, 2280, 1980, 2280},
                        {1920, 2280, 1920, 3120},
                        {1920, 2280, 1680, 3240},
                        {1920, 2280, 2160, 3240},
                        {1920, 3120, 1800, 4320},
                        {1920, 3120, 2040, 4320},
                        1680,
                        1800};
// The feet now reach 4440, which is below the stool's top at 4320 but still above the platform's
// at 4680. The loss therefore hides the stool when it uses this pose.
constexpr Pose Dropped{{1860, 2400, 1980, 2400},
                       {1920, 2400, 1920, 3240},
                       {1920, 2400, 1800, 3360},
                       {1920, 2400, 2040, 3360},
                       {1920, 3240, 1800, 4440},
                       {1920, 3240, 2040, 4440},
                       1800,
                       1980};

const board::Scheme LossScheme{
    .strikes = RGB(207, 75, 51),
    .players = RGB(255, 0, 0),
    .keyAndOk = RGB(255, 0, 0),
    .lines = RGB(255, 0, 0),
    .theme = RGB(237, 28, 36),
    .letter = RGB(255, 192, 192),
    .frames = RGB(255, 0, 0),
    .status = RGB(255, 0, 0),
};

constexpr tk::Color Gallows = RGB(64, 0, 0);
constexpr tk::Color Rope = RGB(192, 192, 0);
constexpr tk::Color Stroke = RGB(0, 0, 128);

void place(tk::Line& l, const Segment& s) {
    l.setPoints(s.x1, s.y1, s.x2, s.y2);
}

// With filled false the back is transparent and the fill colour does not show, as for shpMarco,
// which is only a frame.
void shape(tk::Shape& s, int left, int top, int width, int height, int kind, tk::Color fill, bool filled,
           int border) {
    s.Move(left, top, width, height);
    s.setShape(kind);
    s.setBackColor(fill);
    s.setBackStyle(filled ? tk::vbOpaque : tk::vbTransparent);
    s.setBorderWidth(border);
}

void line(tk::Line& l, int x1, int y1, int x2, int y2, tk::Color color, int width) {
    l.setPoints(x1, y1, x2, y2);
    l.setBorderColor(color);
    l.setBorderWidth(width);
}

}  // namespace

namespace board {

// Moves only the parts held in a Pose. The stool and the strokes Line4 to Line6 stay where they
// are, so the loss hides them itself.
void PlaceFigure(frmVesko& b, bool dropped) {
    const Pose& p = dropped ? Dropped : Standing;
    place(b.LnSoga2, p.knot);
    place(b.prt2, p.body);
    place(b.prt3, p.armLeft);
    place(b.prt4, p.armRight);
    place(b.prt5, p.legLeft);
    place(b.prt6, p.legRight);
    b.prt1.setTop(p.headTop);
    b.prt7.setTop(p.faceTop);
}

}  // namespace board

void frmVesko::setupFigure() {
    // The gallows, which never changes.
    shape(shpMarco, 120, 1080, 3015, 3975, tk::vbShapeRectangle, tk::vbWhite, false, 1);
    shape(shpBase, 120, 4800, 3015, 255, tk::vbShapeRectangle, Gallows, true, 1);
    shape(Plataforma, 240, 4680, 2775, 255, tk::vbShapeRectangle, RGB(128, 64, 0), true, 2);
    line(lnPalo1, 960, 1800, 1440, 1320, Gallows, 7);
    line(lnPalo2, 1330, 1320, 960, 1695, tk::vbBlack, 2);
    line(lnPalo3, 950, 1880, 1510, 1320, tk::vbBlack, 2);
    shape(Palo1, 840, 1320, 135, 3375, tk::vbShapeRectangle, Gallows, true, 2);
    shape(Palo2, 840, 1200, 1575, 135, tk::vbShapeRectangle, Gallows, true, 2);
    // The rope ends at 1800. The standing head starts at 1680 and, being higher in the stack and
    // opaque, covers the last 120; the dropped head starts at 1800, exactly where the rope ends.
    line(LnSoga1, 1920, 1200, 1920, 1800, Rope, 5);

    // The figure, hidden but for the stool until the first miss.
    shape(prt1, 1560, 1680, 735, 615, tk::vbShapeCircle, tk::vbWhite, true, 3);
    // Only the width is set here; the end points come from PlaceFigure below.
    for (tk::Line* limb : {&prt2, &prt3, &prt4, &prt5, &prt6}) limb->setBorderWidth(3);
    LnSoga2.setBorderColor(Rope);
    LnSoga2.setBorderWidth(7);
    line(Line4, 2040, 1800, 2040, 1560, Stroke, 2);
    line(Line5, 2100, 1620, 2100, 1860, Stroke, 2);
    line(Line6, 2160, 1920, 2160, 1680, Stroke, 2);
    prt7.Move(1680, 1800, 495, 375);
    prt7.setCaption("- -");
    prt7.setAlignment(tk::vbCenter);
    prt7.setBackStyle(tk::vbTransparent);
    prt7.setFontSpec("Comic Sans MS", 12, true);
    board::PlaceFigure(*this, false);
    for (tk::Control* part : std::initializer_list<tk::Control*>{&prt1, &prt2, &prt3, &prt4, &prt5, &prt6,
                                                                 &prt7, &LnSoga2, &Line4, &Line5, &Line6}) {
        part->setVisible(false);
    }
    // Placed after the loop that hides the figure, and left out of its list, so the stool stays in
    // view.
    shape(prt8, 1680, 4320, 495, 375, tk::vbShapeRectangle, RGB(192, 64, 0), true, 2);

    // A transparent label over the same rectangle as shpMarco, above the drawing in the stack, so
    // one tooltip serves the whole panel.
    lblMono.Move(120, 1080, 3015, 3975);
    lblMono.setBackStyle(tk::vbTransparent);
    lblMono.setToolTipText(" El Ahorcado ");

    // "RESPUESTA:" beside the phrase after a loss, or beside the answer box.
    lblRe.Move(3480, 1680, 1935, 375);
    lblRe.setCaption("RESPUESTA:");
    lblRe.setBackStyle(tk::vbTransparent);
    lblRe.setForeColor(RGB(0, 0, 64));
    lblRe.setFontSpec(palette::RoundedFace, 12.75, true);
    lblRe.setVisible(false);

    tmrTarvik.Tick = [this] { tmrTarvik_Timer(); };
}

// One part per filled strike box; the eighth runs the loss, once.
void frmVesko::tmrTarvik_Timer() {
    // The caption is the whole state: any text counts as a miss, whether a single strike or
    // Analiza wrote it. Strike gives null outside 1 to 8, so k must stay in that range.
    auto filled = [this](int k) { return !Strike(k)->Caption().isEmpty(); };

    // Box 1 brings head, face and knot together. Visibility follows the box both ways, so clearing
    // the captions hides them again.
    const bool head = filled(1);
    prt1.setVisible(head);
    prt7.setVisible(head);
    LnSoga2.setVisible(head);
    tk::Line* const limbs[] = {&prt2, &prt3, &prt4, &prt5, &prt6};
    // Box k drives prt k: box 2 gives limbs[0], which is prt2, and box 6 gives limbs[4], which is
    // prt6.
    for (int k = 2; k <= 6; ++k) limbs[k - 2]->setVisible(filled(k));
    // This runs again on each tick while box 7 is filled; the status test keeps it from
    // overwriting the face once the player is saved.
    if (filled(7) && lblGame.Caption() != QStringLiteral("¡SALVADO!")) {
        prt7.setCaption("o o");
        for (tk::Line* l : {&Line4, &Line5, &Line6}) l->setVisible(true);
    }
    // After a wrong whole-phrase answer all eight boxes fill at once, so a single tick draws every
    // part and goes straight on to the loss.
    if (!filled(StrikeCount)) return;

    // The loss.
    prt8.setVisible(false);
    lblGame.setCaption("¡MUERTO!");
    cmdOk.setEnabled(false);
    // tmrPermit_Timer copies this state to the keyboard's "!" key.
    cmdMore.setEnabled(false);
    txtLetter.setEnabled(false);
    board::PlaceFigure(*this, true);
    // Must follow the box 7 branch, which has just set "o o" in this same tick.
    prt7.setCaption("x x");
    for (tk::Line* l : {&Line4, &Line5, &Line6}) l->setVisible(false);
    board::Paint(*this, LossScheme);
    // Lasts because txtLetter was disabled above: with an enabled, empty box tmrPermit_Timer would
    // put StepLetter back.
    Step = StepPlay;
    lblRe.setVisible(true);
    lblRe.setForeColor(RGB(192, 0, 0));
    lblWords.setVisible(true);
    // Fails while the board is disabled and the keyboard played the eighth
    // miss; the loss is complete without it.
    cmdGame.SetFocus();
    // Box 8 stays filled, so a running timer would repeat the loss every 100 ms and keep pulling
    // the focus to cmdGame.
    tmrTarvik.setEnabled(false);
    frmKey& keys = frmKey::instance();
    keys.shpVisible.setVisible(false);
    // Hiding the pad uncovers the "not available" label behind it and makes the keyboard's
    // Form_KeyPress ignore typed keys.
    keys.Frame1.setVisible(false);
}
