// The toolkit's semantics that the windows rely on, each proved once.
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "tests/support.h"
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

using namespace tk;

namespace {

// A window with one control of each kind the cases need, counting events.
class Probe : public FormOf<Probe> {
public:
    // Sizes are in twips, 15 to a pixel: the client area is 400 by 300 pixels and the label sits
    // at pixel (8, 8), 100 by 33. Several cases aim the mouse at these places or put other
    // controls over them, so moving one here shifts what those cases hit.
    Probe() {
        setClientSize(6000, 4500);
        setBackColor(RGB(200, 200, 200));
        lbl.Move(120, 120, 1500, 495);
        cmd.Move(2000, 120, 1200, 495);
        txt.Move(120, 1200, 2000, 375);
        cmd.MouseMove = [this] { ++cmdMoves; };
        lbl.MouseMove = [this] { ++lblMoves; };
    }
    void Form_Load() override { ++loads; }
    // Counts every attempt, a refused one included, then hands the case's wish back through
    // Cancel. Any value but 0 keeps the window loaded.
    void Form_Unload(int& Cancel) override {
        ++unloads;
        Cancel = cancelUnload;
    }
    void Form_MouseMove() override { ++formMoves; }
    void Form_KeyPress(int& KeyAscii) override { formKeys.push_back(KeyAscii); }

    // Set by a case to steer Form_Unload. It starts at 0, so a window that no case has touched
    // lets itself be unloaded.
    int loads = 0, unloads = 0, cancelUnload = 0;
    int formMoves = 0, cmdMoves = 0, lblMoves = 0;
    std::vector<int> formKeys;

    // The controls are declared after the counters. Members are destroyed in reverse order, so the
    // counters that the handlers reach through this outlive the controls.
    Label lbl{this};
    CommandButton cmd{this};
    TextBox txt{this};
    // Made stopped, with an interval of 1, so that it ticks in no case but the one that enables
    // it.
    Timer tmrFast{this, 1, false};
};

// Moves the mouse, with no button down, to a point of a control, through the
// window so that the toolkit decides who receives it.
void hover(Form& f, QWidget& w, QPoint at = {}) {
    // A null point means "the centre". QPoint(0, 0) is null too, so the top left corner itself
    // cannot be asked for.
    if (at.isNull()) at = w.rect().center();
    // The window must have been shown first, since windowHandle() is null until the native window
    // exists. The control must be a descendant of f for mapTo() to work.
    QTest::mouseMove(f.windowHandle(), w.mapTo(&f, at));
}

// Draws the window with its children into an image and reads one pixel, given in the control's own
// coordinates. The point is used as an image pixel as it stands, which holds at a device pixel
// ratio of 1.
QRgb pixelAt(Form& f, QWidget& w, QPoint at) {
    return f.grab().toImage().pixel(w.mapTo(&f, at));
}

}  // namespace

// QtTest runs the slots in the order declared here and pairs each name with its "_data" slot.
// init() and cleanup() run around each data row, not just each function, so every row gets its own
// Probe. Controls made as locals of a case are gone before cleanup() unloads their window, so a
// parent never deletes an object that lives on the stack.
class ToolkitSuite : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { support::initSuite(); }
    void init() { support::initCase(); }
    void cleanup() { support::cleanupCase(); }

    void twipsToPixels_data();
    void twipsToPixels();
    void controlEdgesFollowTwips();
    void formHeightReadsBackWhatWasSet();
    void colourRoundTrip_data();
    void colourRoundTrip();
    void settingTheSameValueRepaintsNothing();
    void chainsFromCode();
    void optionGroupIsOneContainer();
    void keyPressCodes_data();
    void keyPressCodes();
    void keyPressSwallowAndReplace();
    void formKeyPressOnlyWithoutFocusedControl();
    void disabledControlPassesMouseBehind();
    void linesAndShapesPassMouseToForm_data();
    void linesAndShapesPassMouseToForm();
    void graphicalControlsLieBelowWindowed();
    void mergePenLightensWhatIsBelow();
    void disabledWindowKeepsControlsLook();
    void setFocusRunsGotFocusAtOnce();
    void timerEnablingStartsFreshInterval();
    void menuShortcutOnlyWhileEnabledAndNoToggle();
    void singleInstanceLoadAndCancelledUnload();
    void msgBoxResponderAndOpenFlag();
    void msgBoxShowsButtonsIconAndDefault();
    void textBoxLimitsAndMask();
    void disabledWindowTakesNoShortcutNorClose();
    void folderListChangeAndFileList();
    void folderListOpeningCanBeCancelled();
    void textMeasuresKeepTheirBound();
};

// Rounding goes to the nearest pixel. 7 / 15 is 0.47 and gives 0, 8 / 15 is 0.53 and gives 1, -23
// / 15 is -1.53 and gives -2. As 15 is odd, no whole number of twips falls exactly on a half.
void ToolkitSuite::twipsToPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("below half") << 7 << 0;
    QTest::newRow("half rounds up") << 8 << 1;
    QTest::newRow("exact") << 735 << 49;
    QTest::newRow("1.47") << 22 << 1;
    QTest::newRow("1.53") << 23 << 2;
    QTest::newRow("negative") << -23 << -2;
}

void ToolkitSuite::twipsToPixels() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(toPixels(twips), pixels);
}

void ToolkitSuite::controlEdgesFollowTwips() {
    auto& f = Probe::instance();
    // Keys 735 wide every 720 twips overlap by one pixel and leave no gap.
    Label a{f}, b{f};
    // In pixels, a covers columns 0 to 48 and b starts at 720 / 15 = 48, so column 48 is the
    // shared one.
    a.Move(0, 480, 735, 495);
    b.Move(720, 480, 735, 495);
    QCOMPARE(a.geometry(), QRect(0, 32, 49, 33));
    QCOMPARE(b.geometry(), QRect(48, 32, 49, 33));
    QCOMPARE(b.Left(), 720);
    QCOMPARE(b.Width(), 735);
    // 7 twips round to pixel 0, yet Left() must still say 7. The position is therefore kept in
    // twips; reading it back from the widget would give 0 and lose the remainder.
    b.setLeft(7);
    QCOMPARE(b.x(), 0);
    QCOMPARE(b.Left(), 7);
}

// The outer size is the client size plus a fixed frame, 600 twips in height and 120 in width, plus
// the menu bar's height once there is one.
void ToolkitSuite::formHeightReadsBackWhatWasSet() {
    auto& f = Probe::instance();
    f.setClientSize(2175, 6735);
    QCOMPARE(f.ScaleWidth(), 2175);
    QCOMPARE(f.ScaleHeight(), 6735);
    QCOMPARE(f.Height(), 6735 + 600);
    QCOMPARE(f.Width(), 2175 + 120);
    // The menu bar goes above the client area, which keeps its size.
    Menu m{&f, "&Juego"};
    QCOMPARE(f.ScaleHeight(), 6735);
    // The bar's height depends on font and style, so it is measured and turned into twips. It has
    // to be above 0, or the sums below would hold without the menu counting at all.
    const int menu = f.menuBar()->height() * TwipsPerPixel;
    QVERIFY(menu > 0);
    QCOMPARE(f.Height(), 6735 + menu + 600);
    f.setHeight(9000);
    QCOMPARE(f.Height(), 9000);
    // Setting the outer height leaves frame and menu alone and takes the difference from the
    // client area.
    QCOMPARE(f.ScaleHeight(), 9000 - 600 - menu);
    f.setWidth(12360);
    QCOMPARE(f.Width(), 12360);
    // Read again once the window is on screen, because showing it lays it out and must not change
    // either size.
    QVERIFY(support::showAndWait(f));
    QCOMPARE(f.Height(), 9000);
    QCOMPARE(f.Width(), 12360);
    // A borderless window has no frame to count.
    f.setBorderStyle(vbBSNone);
    f.setClientSize(6000, 3000);
    // Both frame allowances fall away, but the menu bar still counts towards the height.
    QCOMPARE(f.Height(), 3000 + menu);
    QCOMPARE(f.Width(), 6000);
}

void ToolkitSuite::colourRoundTrip_data() {
    // The column is uint, so each value is cast to it: a data row accepts only the exact type of
    // its column.
    QTest::addColumn<uint>("colour");
    QTest::newRow("blue") << uint(RGB(27, 84, 227));
    QTest::newRow("green") << uint(RGB(96, 186, 37));
    QTest::newRow("dark grey") << uint(0x00404040);
    QTest::newRow("highlight") << uint(vbHighlight);
    QTest::newRow("white") << uint(vbWhite);
}

// Each setter must give back the very number it was given, not one rebuilt from what the widget
// paints with.
void ToolkitSuite::colourRoundTrip() {
    QFETCH(uint, colour);
    auto& f = Probe::instance();
    Shape shp{f};
    f.lbl.setBackColor(colour);
    f.lbl.setForeColor(colour);
    f.txt.setBackColor(colour);
    f.cmd.setBackColor(colour);
    shp.setBackColor(colour);
    f.setBackColor(colour);
    QCOMPARE(f.lbl.BackColor(), colour);
    QCOMPARE(f.lbl.ForeColor(), colour);
    QCOMPARE(f.txt.BackColor(), colour);
    QCOMPARE(f.cmd.BackColor(), colour);
    QCOMPARE(shp.BackColor(), colour);
    QCOMPARE(f.BackColor(), colour);
    // And it is the colour on screen: 0x00BBGGRR.
    QVERIFY(support::showAndWait(f));
    f.lbl.setBackStyle(vbOpaque);
    const QColor seen(pixelAt(f, f.lbl, {2, 2}));
    // Red is the lowest byte. RGB(27, 84, 227) is 0x00E3541B, so the masks give 0x1B = 27, 0x54 =
    // 84 and 0xE3 = 227, while QRgb keeps red in its third byte.
    QCOMPARE(seen, QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
}

void ToolkitSuite::settingTheSameValueRepaintsNothing() {
    auto& f = Probe::instance();
    Shape shp{f};
    Line ln{f};
    CheckBox chk{f};
    shp.Move(3500, 1200, 600, 600);
    ln.setPoints(100, 3000, 3000, 3000);
    chk.Move(3500, 2000, 1500, 300);
    f.lbl.setCaption("JUGAR");
    f.lbl.setBackColor(RGB(27, 84, 227));
    f.txt.setText("A");
    f.txt.setBackColor(RGB(27, 84, 227));
    QVERIFY(support::showAndWait(f));
    // Delivers the paints still pending from showing the window. Left in the queue, they would be
    // counted after the starting value is taken.
    QCoreApplication::processEvents();
    const long before = PaintCount();
    // This copy shares its data with the edit's palette, which is what the isCopyOf() check below
    // depends on.
    const QPalette palette = f.txt.edit()->palette();

    // Everything a board tick sets, set again to what it already is.
    f.lbl.setCaption("JUGAR");
    f.lbl.setBackColor(RGB(27, 84, 227));
    f.lbl.setForeColor(vbBlack);
    f.lbl.setBackStyle(vbOpaque);
    f.lbl.setBorderStyle(vbBSNone);
    f.lbl.setVisible(true);
    f.lbl.setEnabled(true);
    f.lbl.Move(120, 120, 1500, 495);
    f.lbl.setToolTipText("");
    // White here, like the black text and vbCopyPen nearby, was never set above. The case thus
    // also relies on these being the values the controls start with.
    f.cmd.setBackColor(vbWhite);
    f.txt.setText("A");
    f.txt.setBackColor(RGB(27, 84, 227));
    f.txt.setForeColor(vbBlack);
    shp.setBackColor(vbWhite);
    shp.setDrawMode(vbCopyPen);
    ln.setPoints(100, 3000, 3000, 3000);
    ln.setBorderColor(vbBlack);
    chk.setValue(vbUnchecked);
    f.setBackColor(RGB(200, 200, 200));
    // Repaints that Qt has been asked for wait in the event queue. Without this call the count
    // would stay the same even if a setter had asked for one.
    QCoreApplication::processEvents();
    QCOMPARE(PaintCount(), before);
    // isCopyOf() compares the shared data and not the colours, so even a new palette with equal
    // colours would fail here.
    QVERIFY(f.txt.edit()->palette().isCopyOf(palette));

    // A real change paints.
    f.lbl.setBackColor(RGB(96, 186, 37));
    // The paint comes through the event loop, so the count is polled rather than read once.
    QTRY_VERIFY(PaintCount() > before);
}

void ToolkitSuite::chainsFromCode() {
    auto& f = Probe::instance();
    CheckBox chk{f};
    OptionButton opt{f};
    int chkClicks = 0, optClicks = 0, cmdClicks = 0, changes = 0;
    chk.Click = [&] { ++chkClicks; };
    opt.Click = [&] { ++optClicks; };
    f.cmd.Click = [&] { ++cmdClicks; };
    f.txt.Change = [&] { ++changes; };

    // Assigning a value runs the handler only if the value changes: the second vbChecked is
    // silent, and going back to vbUnchecked counts as a click too.
    chk.setValue(vbChecked);
    chk.setValue(vbChecked);
    QCOMPARE(chkClicks, 1);
    chk.setValue(vbUnchecked);
    QCOMPARE(chkClicks, 2);

    opt.setValue(true);
    opt.setValue(true);
    QCOMPARE(optClicks, 1);

    // For a button, setting the value to true is itself the click.
    f.cmd.setValue(true);
    QCOMPARE(cmdClicks, 1);

    f.txt.setText("HOLA");
    f.txt.setText("HOLA");
    QCOMPARE(changes, 1);
    QVERIFY(support::showAndWait(f));
    QVERIFY(f.txt.SetFocus());
    // Getting "HOL" also shows that the cursor stands at the end with nothing selected after
    // SetFocus(). With the whole text selected, Backspace would leave it empty.
    QTest::keyClick(f.txt.edit(), Qt::Key_Backspace);
    QCOMPARE(f.txt.Text(), QString("HOL"));
    QCOMPARE(changes, 2);

    // A user's click runs the same chain as code.
    QTest::mouseClick(&chk, Qt::LeftButton);
    QCOMPARE(chk.Value(), int(vbChecked));
    QCOMPARE(chkClicks, 3);
    // Only the left button clicks; any button presses.
    int downs = 0;
    f.cmd.MouseDown = [&] { ++downs; };
    // The right button reaches MouseDown but leaves cmdClicks at 1.
    QTest::mouseClick(&f.cmd, Qt::RightButton);
    QCOMPARE(downs, 1);
    QCOMPARE(cmdClicks, 1);
    QTest::mouseClick(&f.cmd, Qt::LeftButton);
    QCOMPARE(cmdClicks, 2);
    // Released outside: no click.
    QTest::mousePress(&f.cmd, Qt::LeftButton);
    // The release is sent to the button itself, at a point up and to the left of it, as happens
    // when the mouse is dragged off before letting go.
    QTest::mouseRelease(&f.cmd, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(cmdClicks, 2);
}

void ToolkitSuite::optionGroupIsOneContainer() {
    auto& f = Probe::instance();
    Frame fra{f};
    OptionButton a{f}, b{f}, inFrame{fra};
    int aClicks = 0, bClicks = 0;
    a.Click = [&] { ++aClicks; };
    b.Click = [&] { ++bClicks; };
    // Chosen before a and b, so that a group spanning the whole window would have cleared it by
    // the time it is checked.
    inFrame.setValue(true);
    a.setValue(true);
    b.setValue(true);
    QVERIFY(!a.Value());
    QVERIFY(b.Value());
    QVERIFY(inFrame.Value());  // another container, another group
    QCOMPARE(aClicks, 1);      // going up runs no Click
    QCOMPARE(bClicks, 1);
}

// Codes are those of the Windows ANSI code page, not Unicode. The euro sign is U+20AC but gives
// 128, and a letter with no place in the page gives 63, the question mark. Keys that carry no text
// give no KeyPress at all.
void ToolkitSuite::keyPressCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");  // -1: no KeyPress
    QTest::newRow("a") << int(Qt::Key_A) << "a" << 0 << 97;
    QTest::newRow("A") << int(Qt::Key_A) << "A" << int(Qt::ShiftModifier) << 65;
    QTest::newRow("ñ") << int(Qt::Key_Ntilde) << "ñ" << 0 << 241;
    QTest::newRow("Ñ") << int(Qt::Key_Ntilde) << "Ñ" << int(Qt::ShiftModifier) << 209;
    QTest::newRow("!") << int(Qt::Key_Exclam) << "!" << int(Qt::ShiftModifier) << 33;
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << 0 << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << 13;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << 0 << 8;
    QTest::newRow("euro") << int(Qt::Key_unknown) << "€" << 0 << 128;
    QTest::newRow("outside the code page") << int(Qt::Key_unknown) << "ő" << 0 << 63;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << "" << 0 << -1;
    QTest::newRow("F2") << int(Qt::Key_F2) << "" << 0 << -1;
}

void ToolkitSuite::keyPressCodes() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    auto& f = Probe::instance();
    std::vector<int> seen;
    f.txt.KeyPress = [&](int& k) { seen.push_back(k); };
    QVERIFY(support::showAndWait(f));
    QVERIFY(f.txt.SetFocus());
    // The text is passed by hand because Qt::Key_unknown has no character of its own. The event
    // goes straight to the inner line edit, and only the press is sent, so one key makes at most
    // one code.
    QTest::sendKeyEvent(QTest::Press, f.txt.edit(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    if (code < 0)
        QVERIFY(seen.empty());
    else
        QCOMPARE(seen, std::vector<int>{code});
    QVERIFY(f.formKeys.empty());  // a control's key is not the window's
}

void ToolkitSuite::keyPressSwallowAndReplace() {
    auto& f = Probe::instance();
    // The handler changes the code in place and the box types whatever is left in it. Of "xnax",
    // both x become 0 and vanish, n becomes 209 and a becomes 65, which leaves "ÑA".
    f.txt.KeyPress = [](int& k) {
        if (k == 'x') k = 0;    // swallowed
        if (k == 'n') k = 209;  // types "Ñ" instead
        if (k == 'a') k = 'A';
    };
    QVERIFY(support::showAndWait(f));
    QVERIFY(f.txt.SetFocus());
    QTest::keyClicks(f.txt.edit(), "xnax");
    QCOMPARE(f.txt.Text(), QString("ÑA"));
    QCOMPARE(AnsiCode(f.txt.Text().at(0)), 209);
    QCOMPARE(AnsiChar(241), QChar(0xF1));
    // Upper case has to reach beyond ASCII, or the ñ and ú would stay as they are.
    QCOMPARE(UCase("ñandú"), QString("ÑANDÚ"));
}

void ToolkitSuite::formKeyPressOnlyWithoutFocusedControl() {
    auto& f = Probe::instance();
    // The text box and the button are the controls here that can take the focus. With both hidden,
    // it can rest on the window itself.
    f.txt.setVisible(false);
    f.cmd.setVisible(false);
    QVERIFY(support::showAndWait(f));
    QVERIFY(f.SetFocus());
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == &f);
    QTest::keyClick(&f, Qt::Key_Exclam, Qt::ShiftModifier);
    QTest::keyClick(&f, Qt::Key_F5);
    // Only "!" is recorded, as 33. F5 carries no character, so it adds nothing for the window
    // either.
    QCOMPARE(f.formKeys, std::vector<int>{33});
}

void ToolkitSuite::disabledControlPassesMouseBehind() {
    auto& f = Probe::instance();
    QVERIFY(support::showAndWait(f));
    hover(f, f.cmd);
    QCOMPARE(f.cmdMoves, 1);
    QCOMPARE(f.formMoves, 0);  // a control keeps its mouse events

    f.cmd.setEnabled(false);
    // Each hover goes to a new point, so that it is a real move of the mouse.
    hover(f, f.cmd, {5, 5});
    QCOMPARE(f.cmdMoves, 1);
    QCOMPARE(f.formMoves, 1);

    // Over a label lying behind the disabled button, the label gets it.
    f.lbl.Move(2000, 120, 1200, 495);
    hover(f, f.cmd, {6, 6});
    QCOMPARE(f.lblMoves, 1);
    QCOMPARE(f.formMoves, 1);
}

void ToolkitSuite::linesAndShapesPassMouseToForm_data() {
    QTest::addColumn<bool>("line");
    QTest::newRow("shape") << false;
    QTest::newRow("line") << true;
}

void ToolkitSuite::linesAndShapesPassMouseToForm() {
    QFETCH(bool, line);
    auto& f = Probe::instance();
    Shape shp{f};
    Line ln{f};
    shp.Move(3000, 2000, 1500, 1500);
    shp.setBackStyle(vbOpaque);
    ln.setBorderWidth(7);
    // The line runs below the shape, whose bottom edge is at 3500 twips, so neither covers the
    // centre of the other.
    ln.setPoints(3000, 4000, 5000, 4000);
    QVERIFY(support::showAndWait(f));
    // Line and Shape are different types, so one side is cast to the common base to give the
    // conditional a single type.
    QWidget& target = line ? static_cast<QWidget&>(ln) : shp;
    hover(f, target);
    QCOMPARE(f.formMoves, 1);
}

void ToolkitSuite::graphicalControlsLieBelowWindowed() {
    auto& f = Probe::instance();
    // Made after the button and over it, the label still lies below it.
    Label late{f};
    late.Move(2000, 120, 1200, 495);
    Label later{f};
    later.Move(2000, 120, 1200, 495);
    // The button's geometry is relative to its parent, and childAt() is asked of the client area,
    // so the point needs no mapping.
    const QPoint at = f.cmd.geometry().center();
    QCOMPARE(f.client()->childAt(at), &f.cmd);
    f.cmd.setVisible(false);
    QCOMPARE(f.client()->childAt(at), &later);  // later-made lies above
    // ZOrder() lifts a label above other labels only. Once the button is visible again, it still
    // lies on top of the lifted one.
    late.ZOrder();
    QCOMPARE(f.client()->childAt(at), &late);
    f.cmd.setVisible(true);
    QCOMPARE(f.client()->childAt(at), &f.cmd);
}

void ToolkitSuite::mergePenLightensWhatIsBelow() {
    auto& f = Probe::instance();
    Label key{f};
    key.Move(120, 2400, 1500, 500);
    key.setBackColor(RGB(27, 84, 227));
    // No caption, so that no letter can fall on the pixel that is read.
    key.setCaption("");
    Shape wash{f};
    wash.Move(0, 2250, 3000, 900);
    wash.setBackStyle(vbOpaque);
    wash.setBorderStyle(0);
    wash.setBackColor(0x00C0C0C0);
    wash.setDrawMode(vbMergePen);
    QVERIFY(support::showAndWait(f));
    // The pen is joined to the colour below by a bitwise OR, channel by channel: 27 becomes 219,
    // 84 becomes 212, and 227 stays 227 because it already holds both bits of 0xC0.
    QCOMPARE(QColor(pixelAt(f, key, {20, 20})), QColor(27 | 0xC0, 84 | 0xC0, 227 | 0xC0));
    wash.setDrawMode(vbCopyPen);
    QCOMPARE(QColor(pixelAt(f, key, {20, 20})), QColor(0xC0, 0xC0, 0xC0));
}

void ToolkitSuite::disabledWindowKeepsControlsLook() {
    auto& f = Probe::instance();
    f.lbl.setCaption("JUGAR");
    f.txt.setText("HOLA");
    QVERIFY(support::showAndWait(f));
    f.setFocus();  // no focus frame on any control to compare
    const QImage before = f.client()->grab().toImage();
    f.setEnabled(false);
    // Enabled() tells the control's own setting. Qt's isEnabled() would say false here, since it
    // also takes the disabled window into account.
    QVERIFY(f.lbl.Enabled());
    QVERIFY(f.txt.Enabled());
    // Qt by itself greys the children of a disabled window, so identical pictures mean that the
    // toolkit keeps them from being drawn that way.
    QCOMPARE(f.client()->grab().toImage(), before);
    QVERIFY(!f.txt.SetFocus());  // no input while the window is disabled
    // Unlike a disabled control, a disabled window passes the mouse on to nothing: neither the
    // label nor the window counts a move.
    hover(f, f.lbl);
    QCOMPARE(f.lblMoves, 0);
    QCOMPARE(f.formMoves, 0);
    f.setEnabled(true);
    QVERIFY(f.txt.SetFocus());
    // A control disabled on its own is drawn greyed.
    f.lbl.setEnabled(false);
    QVERIFY(f.client()->grab().toImage() != before);
}

void ToolkitSuite::setFocusRunsGotFocusAtOnce() {
    auto& f = Probe::instance();
    int got = 0, lost = 0;
    f.txt.GotFocus = [&] { ++got; };
    f.txt.LostFocus = [&] { ++lost; };
    QVERIFY(!f.txt.SetFocus());  // window not shown
    QVERIFY(support::showAndWait(f));
    // The counters are read right after SetFocus() returns, with no event loop in between, so the
    // handlers must have run inside the call.
    QVERIFY(f.txt.SetFocus());
    QCOMPARE(got, 1);
    QVERIFY(f.cmd.SetFocus());
    QCOMPARE(lost, 1);
    // The button has the focus from here on. SetFocus() must answer false for a hidden and for a
    // disabled text box, and run no handler, so got stays at 1.
    f.txt.setVisible(false);
    QVERIFY(!f.txt.SetFocus());
    f.txt.setVisible(true);
    f.txt.setEnabled(false);
    QVERIFY(!f.txt.SetFocus());
    QCOMPARE(got, 1);
}

void ToolkitSuite::timerEnablingStartsFreshInterval() {
    auto& f = Probe::instance();
    {
        Timer tmr{&f, 10000, true};
        QTimer* qt = tmr.timer();
        QVERIFY(qt->isActive());
        // Lets some of the 10000 ms pass, so that a timer left running and one started afresh can
        // be told apart by the time remaining.
        QTest::qWait(30);
        const int left = qt->remainingTime();
        tmr.setEnabled(true);  // already enabled: keeps running as it was
        QVERIFY(qt->remainingTime() <= left);
        tmr.setEnabled(false);
        QVERIFY(!qt->isActive());
        tmr.setEnabled(true);
        QVERIFY(qt->remainingTime() > left);
        // A running timer starts over with a new interval.
        tmr.setInterval(20000);
        // More than 10000 can remain only if the new interval counts from now.
        QVERIFY(qt->remainingTime() > 10000);
    }
    // Ticks really arrive, and stop with the window.
    int ticks = 0;
    f.tmrFast.Tick = [&] { ++ticks; };
    f.tmrFast.setEnabled(true);
    QTRY_VERIFY(ticks > 0);
    QTimer* qt = f.tmrFast.timer();
    QVERIFY(f.Unload());
    QVERIFY(!qt->isActive());
    const int seen = ticks;
    // With an interval of 1, a timer still running would tick many times during this wait.
    QTest::qWait(20);
    QCOMPARE(ticks, seen);
}

void ToolkitSuite::menuShortcutOnlyWhileEnabledAndNoToggle() {
    auto& f = Probe::instance();
    Menu mnu{&f, "&Juego"};
    MenuItem mnuNew{mnu, "&Nuevo juego", "F2"};
    mnu.addSeparator();
    MenuItem mnuSounds{mnu, "&Sonidos", "Ctrl+S"};
    int news = 0, sounds = 0;
    mnuNew.Click = [&] { ++news; };
    mnuSounds.Click = [&] { ++sounds; };
    mnuSounds.setChecked(true);
    QVERIFY(support::showAndWait(f));
    QVERIFY(f.SetFocus());

    QTest::keyClick(&f, Qt::Key_F2);
    QCOMPARE(news, 1);
    mnuNew.setEnabled(false);
    QTest::keyClick(&f, Qt::Key_F2);
    // Being disabled stops both ways in, the shortcut and a direct trigger().
    mnuNew.trigger();
    QCOMPARE(news, 1);

    // Choosing a ticked entry leaves the tick to its handler.
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(sounds, 1);
    // Qt flips a checkable action when it is triggered. The toolkit's answer and the QAction
    // behind it must both still show the tick.
    QVERIFY(mnuSounds.Checked());
    QVERIFY(mnuSounds.action()->isChecked());
    mnuSounds.setChecked(false);
    mnuSounds.trigger();
    QCOMPARE(sounds, 2);
    QVERIFY(!mnuSounds.Checked());
}

void ToolkitSuite::singleInstanceLoadAndCancelledUnload() {
    // isLoaded() only looks, whereas instance() builds the window, which is why this question has
    // to come first.
    QVERIFY(!Probe::isLoaded());
    auto& f = Probe::instance();
    QVERIFY(Probe::isLoaded());
    QCOMPARE(f.loads, 1);
    QVERIFY(!f.isVisible());  // loaded hidden
    QCOMPARE(&Probe::instance(), &f);
    QCOMPARE(f.loads, 1);

    f.cancelUnload = 1;
    QVERIFY(!f.Unload());
    QVERIFY(Probe::isLoaded());
    // The close box unloads, and a cancel keeps the window.
    QVERIFY(support::showAndWait(f));
    f.close();
    QVERIFY(f.isVisible());
    // Two attempts, one from Unload() and one from the close box, both refused. The close box
    // therefore goes through the same Form_Unload.
    QCOMPARE(f.unloads, 2);

    f.cancelUnload = 0;
    f.close();
    QVERIFY(!Probe::isLoaded());
    QVERIFY(!f.isVisible());
    // The next touch builds a fresh window and loads it again.
    auto& g = Probe::instance();
    QCOMPARE(g.loads, 1);
    QCOMPARE(g.unloads, 0);
}

void ToolkitSuite::msgBoxResponderAndOpenFlag() {
    bool openDuring = false;
    // Answers vbNo only if the title is the application's own, so the one comparison below also
    // proves which title a box gets when none is passed.
    platform::SetMsgBoxResponder([&](const QString&, int, const QString& title) {
        openDuring = MsgBoxOpen();
        return title == platform::AppTitle() ? vbNo : vbYes;
    });
    QVERIFY(!MsgBoxOpen());
    QCOMPARE(MsgBox("¿Salir?", vbYesNo + vbQuestion), int(vbNo));
    QVERIFY(openDuring);
    QVERIFY(!MsgBoxOpen());
    // The suite's own responder records and answers from its queue.
    support::installMsgBoxResponder();
    support::answerNextMsgBox(vbNo);
    QCOMPARE(MsgBox("uno", vbYesNo), int(vbNo));
    // The queue is empty by now, so the answer follows the kind of box: vbYes even though the
    // second button is its default.
    QCOMPARE(MsgBox("dos", vbYesNo + vbDefaultButton2), int(vbYes));
    QCOMPARE(MsgBox("tres", vbExclamation), int(vbOK));
    // Three and not four, as the first box went to the case's own responder, which records
    // nothing.
    QCOMPARE(support::msgBoxes().size(), size_t(3));
    QCOMPARE(support::msgBoxes()[1].style, vbYesNo + vbDefaultButton2);
    QCOMPARE(support::msgBoxes()[2].title, QString("Plinvoro Ostrevan"));
}

void ToolkitSuite::msgBoxShowsButtonsIconAndDefault() {
    // With no responder a real QMessageBox opens. MsgBox() then blocks until it is answered, while
    // its event loop keeps the timer below firing.
    platform::SetMsgBoxResponder(nullptr);
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton def = QMessageBox::NoButton;
    bool open = false;
    // Plays the person: reads the box once it is up, then takes its default.
    QTimer person;
    person.setInterval(5);
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped before the click, so that the timer cannot fire on the box again. The click
        // comes last because it closes the box that the lines above read from.
        person.stop();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        def = box->standardButton(box->defaultButton());
        open = MsgBoxOpen();
        box->defaultButton()->click();
    });
    person.start();
    QCOMPARE(MsgBox("¿Desea salir?", vbYesNo + vbQuestion + vbDefaultButton2), int(vbNo));
    QCOMPARE(title, platform::AppTitle());
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(def, QMessageBox::No);
    QVERIFY(open);
    QVERIFY(!MsgBoxOpen());
}

void ToolkitSuite::textBoxLimitsAndMask() {
    auto& f = Probe::instance();
    f.txt.setMaxLength(3);
    f.txt.setPasswordChar("?");
    QVERIFY(support::showAndWait(f));
    QVERIFY(f.txt.SetFocus());
    QTest::keyClicks(f.txt.edit(), "abcd");
    // The fourth letter is refused, and Text() gives what was typed while the screen shows only
    // the mask.
    QCOMPARE(f.txt.Text(), QString("abc"));
    QCOMPARE(f.txt.edit()->displayText(), QString("???"));
    QCOMPARE(f.txt.SelStart(), 3);
    // Puts the cursor behind the "a", so Backspace takes that letter and not the last one.
    f.txt.setSelStart(1);
    QTest::keyClick(f.txt.edit(), Qt::Key_Backspace);
    QCOMPARE(f.txt.Text(), QString("bc"));
    f.txt.setPasswordChar("");
    QCOMPARE(f.txt.edit()->displayText(), QString("bc"));
}

void ToolkitSuite::disabledWindowTakesNoShortcutNorClose() {
    auto& f = Probe::instance();
    Menu mnu{&f, "&Juego"};
    MenuItem mnuNew{mnu, "&Nuevo juego", "F2"};
    int news = 0;
    mnuNew.Click = [&] { ++news; };
    QVERIFY(support::showAndWait(f));
    QVERIFY(f.SetFocus());
    f.setEnabled(false);
    // A key click is a press and a release, and each is refused with its own warning. One
    // ignoreMessage() covers one message, and QtTest fails the case if an expected message never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, "Keyboard event not accepted by receiving widget");
    QTest::ignoreMessage(QtWarningMsg, "Keyboard event not accepted by receiving widget");
    QTest::keyClick(&f, Qt::Key_F2);
    QCOMPARE(news, 0);
    f.close();
    // Form_Unload is not even asked, so a disabled window stays loaded whatever cancelUnload says.
    QCOMPARE(f.unloads, 0);
    QVERIFY(Probe::isLoaded());
    f.setEnabled(true);
    QVERIFY(f.SetFocus());
    QTest::keyClick(&f, Qt::Key_F2);
    QCOMPARE(news, 1);
}

void ToolkitSuite::folderListChangeAndFileList() {
    QTemporaryDir root;
    QDir(root.path()).mkpath("fotos/viejas");
    for (const char* name : {"b.jpg", "A.JPG", "c.png"}) {
        QFile file(root.filePath(QString("fotos/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto& f = Probe::instance();
    DirListBox dir{f};
    FileListBox files{f};
    files.setPattern("*.jpg");
    int changes = 0, picks = 0;
    // The usual pairing of the two lists: choosing a folder makes the file list follow. The checks
    // on files below depend on this handler, since nothing else sets its path.
    dir.Change = [&] {
        ++changes;
        files.setPath(dir.Path());
    };
    files.Click = [&] { ++picks; };
    QVERIFY(dir.setPath(root.filePath("fotos")));
    QVERIFY(dir.setPath(root.filePath("fotos") + "/"));  // the same folder
    // Only the first call counts. A trailing slash names the same folder, and a folder that does
    // not exist is refused with false and leaves the path alone.
    QCOMPARE(changes, 1);
    QVERIFY(!dir.setPath(root.filePath("nada")));
    QCOMPARE(changes, 1);
    QCOMPARE(dir.Path(), QDir(root.filePath("fotos")).absolutePath());
    QCOMPARE(dir.List(0), QString("/"));
    QCOMPARE(dir.List(dir.ListCount() - 1), QString("viejas"));
    // The pattern ignores case, so "A.JPG" matches "*.jpg" while "c.png" is left out.
    QCOMPARE(files.ListCount(), 2);
    QCOMPARE(files.List(0), QString("A.JPG"));
    QCOMPARE(files.List(1), QString("b.jpg"));
    // Choosing a row from code runs Click, just as setting an option button does.
    files.setListIndex(1);
    QCOMPARE(picks, 1);
    QCOMPARE(files.FileName(), QString("b.jpg"));
}

// A double click asks Opening first; a cancelled one leaves the list on its
// own folder, that folder's row picked out again, and runs no Change.
void ToolkitSuite::folderListOpeningCanBeCancelled() {
    QTemporaryDir root;
    QDir(root.path()).mkpath("fotos/viejas");
    const QString fotos = QDir(root.filePath("fotos")).absolutePath();
    auto& f = Probe::instance();
    DirListBox dir{f};
    dir.Move(120, 1800, 3000, 2400);
    QVERIFY(support::showAndWait(f));
    QVERIFY(dir.setPath(fotos));
    // Any value but 0 refuses. -1 is used for the first double click and 0 for the second.
    int changes = 0, cancel = -1;
    QStringList asked;
    dir.Change = [&] { ++changes; };
    dir.Opening = [&](const QString& path, int& Cancel) {
        asked << path;
        Cancel = cancel;
    };
    // Sends the events of a real double click in their order, to the viewport, where an item view
    // receives its mouse events. The row is looked up on each call because opening a folder
    // refills the list. It needs the window shown, so that the rows have a place.
    const auto openLastRow = [&] {
        QListWidget* v = dir.list();
        const QPoint at = v->visualItemRect(v->item(v->count() - 1)).center();
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, at);
    };

    openLastRow();
    QCOMPARE(asked, QStringList{fotos + "/viejas"});
    QCOMPARE(changes, 0);
    QCOMPARE(dir.Path(), fotos);
    // The first press had already moved the selection to "viejas", so finding "fotos" shows that
    // the refusal put it back.
    QCOMPARE(dir.List(dir.ListIndex()), QString("fotos"));

    cancel = 0;
    openLastRow();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(changes, 1);
    QCOMPARE(dir.Path(), fotos + "/viejas");
}

// Ever new texts never grow what the toolkit keeps of their measures: the
// moves of texts drawn whole, and the rows of a folder of names that are
// measured each as a whole (combining marks) or hold characters beyond the
// first scripts (one ideograph each).
void ToolkitSuite::textMeasuresKeepTheirBound() {
    auto& f = Probe::instance();
    // Lower than a line, so that every text is measured.
    f.lbl.Move(120, 120, 1500, 150);
    QImage image(f.lbl.size(), QImage::Format_RGB32);
    for (int i = 0; i < 2 * detail::MaxShiftsKept; ++i) {
        f.lbl.setCaption(QString("Texto %1").arg(i));
        // Draws straight into the image, so each caption is painted at once. Through the event
        // loop, many changes could end in a single paint.
        f.lbl.render(&image);
    }
    // Without this check the bound would also hold if nothing were ever kept.
    QVERIFY(detail::shiftsKept() > 0);
    QVERIFY(detail::shiftsKept() <= detail::MaxShiftsKept);

    QTemporaryDir root;
    QStringList names;
    // Twice as many names as may be kept, all different through their number, so the store has to
    // let go of some. The ideographs below do the same for single characters.
    for (int i = 0; i < 2 * detail::MaxNamesKept; ++i)
        names << QString("A\u0301rbol %1.jpg").arg(i, 4, 10, QLatin1Char('0'));
    for (int i = 0; i < 2 * detail::MaxCharactersKept; ++i)
        names << QString("%1.jpg").arg(QChar(char16_t(0x4E00 + i)));
    for (const QString& name : names) {
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    FileListBox files{f};
    files.Move(120, 1800, 3000, 2400);
    files.setPattern("*.jpg");
    files.setPath(root.path());
    QVERIFY(support::showAndWait(f));
    QCOMPARE(files.ListCount(), int(names.size()));
    // Lays the rows out now, so that their measures are taken before the counts are read.
    files.list()->doItemsLayout();
    const detail::RowMeasuresKept kept = detail::rowMeasuresKept(files);
    QVERIFY(kept.names > 0);
    QVERIFY(kept.names <= detail::MaxNamesKept);
    QVERIFY(kept.characters > 0);
    QVERIFY(kept.characters <= detail::MaxCharactersKept);
}

// Makes the application object and runs the suite. The moc file is included after it because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ToolkitSuite)
#include "tk_controls_test.moc"
