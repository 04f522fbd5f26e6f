// The splash window, the player-count menu and the player names window.
#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "startup/frmInicio.h"
#include "startup/frmMenu.h"
#include "startup/frmNames.h"
#include "tests/support.h"
#include "tests/user_input.h"
#include "toolkit/toolkit.h"

using namespace basVariables;
using tk::RGB;

namespace {

// The colours the checks share. Blue is what the joined splash bars, tiles 2 and 3 at rest and a
// focused name box are expected to show, Green marks what the mouse is over, and Red is tile 1 and
// the count box at rest.
constexpr tk::Color Blue = RGB(27, 84, 227);
constexpr tk::Color Green = RGB(96, 186, 37);
constexpr tk::Color Red = RGB(207, 75, 51);
// Text colour of a name box that has no focus and no mouse over it. Its three bytes are equal, so
// the literal reads the same in whichever order a colour packs its channels.
constexpr tk::Color RestGrey = 0xC0C0C0;

}  // namespace

// Drives the three windows through their singletons and the globals of basVariables, so what one
// case leaves there could reach the next; cases set the globals they depend on before they open a
// window. QtTest runs the private slots in the order they are declared, with init() and cleanup()
// around each data row. showMenu() and openNames() are kept out of the slots section so that they
// are not run as tests.
class StartupTest : public QObject {
    Q_OBJECT

    frmMenu& showMenu() {
        frmMenu& m = frmMenu::instance();
        // On failure QVERIFY executes a bare return, which does not compile in a function
        // returning a reference, so it sits in a lambda returning void. A failure is recorded, but
        // only the lambda is left: showMenu() still returns the menu and the calling test goes on.
        [&] { QVERIFY(support::showAndWait(m)); }();
        return m;
    }

    // The board disabled behind the names window, as "Editar jugadores"
    // leaves it, and the names window opened for the given players.
    frmNames& openNames(int16_t phraseByPlayer, int16_t count) {
        // The globals are in place before either window is created, so whatever a window reads
        // while loading is already this test's. PlayerCount and PlayerTotal get the same number,
        // as they do after a choice in the menu.
        PhraseByPlayer = phraseByPlayer;
        PlayerCount = count;
        PlayerTotal = count;
        CurrentPlayer = 1;
        frmVesko& board = frmVesko::instance();
        board.Show();
        // Disabling the board here gives the later Enabled() checks their meaning: accepting or
        // closing the names window has to enable it again.
        board.setEnabled(false);
        frmNames& n = frmNames::instance();
        n.Show();
        n.activateWindow();
        // Keyboard focus inside a window needs that window to be active, so the focus checks
        // depend on this wait. The lambda is there for the same reason as in showMenu().
        [&] { QVERIFY(QTest::qWaitForWindowActive(&n)); }();
        return n;
    }

private slots:
    // QtTest calls this once, before the first test.
    void initTestCase() { support::initSuite(); }

    void init() { support::initCase(); }

    // QtTest calls this after each test and data row, also when the test failed. A window that put
    // up a message box therefore fails the case that caused it, without a check in the tests
    // themselves.
    void cleanup() {
        QVERIFY2(support::msgBoxes().empty(), "no window here asks anything");
        support::cleanupCase();
    }

    // ---------------------------------------------------------------- splash

    void splashLoadGivesDefaultNames() {
        // A name other than the default, so that the loop below proves the splash overwrote the
        // names and did not merely find them at their defaults.
        PlayerName[3] = "ANA";
        // Called for its effect alone: creating the splash is what has to reset the names, without
        // showing it or letting its timer tick.
        frmInicio::instance();
        for (int i = 1; i <= MaxPlayers; ++i) QCOMPARE(PlayerName[size_t(i)], QString("Jugador %1").arg(i));
    }

    // The expected picture after a number of ticks. Per tick the green bar grows by 120, the logo
    // moves right by 60, and the red bar moves left by 190 while widening by 190, so its right
    // edge stays at 6135. At tick 24 that is 15 + 24 * 120 = 2895, 720 + 24 * 60 = 2160, and 6120
    // - 24 * 190 = 1560 with width 15 + 4560 = 4575. The grey level drops to 240 on the first
    // tick, then by 10 each tick, reaching 0 at tick 25.
    void splashCourse_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("grey");  // the title's grey level
        QTest::addColumn<bool>("fadeFinished");
        QTest::addColumn<int>("greenHeight");
        QTest::addColumn<int>("cornerHeight");
        QTest::addColumn<bool>("cornerShown");
        QTest::addColumn<int>("redLeft");
        QTest::addColumn<int>("redWidth");
        QTest::addColumn<int>("logoLeft");
        QTest::addColumn<bool>("barsBlue");
        QTest::addColumn<int>("endCount");

        // clang-format off
        // ticks, grey, fade over, green height, corner height, corner shown, red left, red width,
        // logo left, bars blue, end count
        QTest::newRow("before the first tick")           <<  0 << 255 << false <<   15 <<  15 << false <<  6120 <<   15 <<  720 << false << 0;
        QTest::newRow("tick 1")                          <<  1 << 240 << false <<  135 <<  15 << false <<  5930 <<  205 <<  780 << false << 0;
        QTest::newRow("tick 2")                          <<  2 << 230 << false <<  255 <<  15 << false <<  5740 <<  395 <<  840 << false << 0;
        QTest::newRow("tick 24")                         << 24 <<  10 << false << 2895 <<  15 << false <<  1560 << 4575 << 2160 << false << 0;
        QTest::newRow("tick 25: black")                  << 25 <<   0 << false << 3015 <<  15 << false <<  1370 << 4765 << 2220 << false << 0;
        // Black is reached at tick 25, but the flag follows one tick later, so the two rows pin
        // the levels and the flag apart.
        QTest::newRow("tick 26: fade over")              << 26 <<   0 <<  true << 3135 <<  15 << false <<  1180 << 4955 << 2280 << false << 0;
        QTest::newRow("tick 28")                         << 28 <<   0 <<  true << 3375 <<  15 << false <<   800 << 5335 << 2400 << false << 0;
        // The corner piece starts here and gains 120 per tick from 15: 135, 255, 375 and 495 at
        // tick 32. It is still hidden at this tick and appears at the next one, together with the
        // change to blue.
        QTest::newRow("tick 29: corner grows")           << 29 <<   0 <<  true << 3495 << 135 << false <<   610 << 5525 << 2460 << false << 0;
        QTest::newRow("tick 30: bars join")              << 30 <<   0 <<  true << 3615 << 255 <<  true <<   420 << 5715 << 2520 <<  true << 0;
        QTest::newRow("tick 31")                         << 31 <<   0 <<  true << 3735 << 375 <<  true <<   230 << 5905 << 2580 <<  true << 0;
        QTest::newRow("tick 32")                         << 32 <<   0 <<  true << 3855 << 495 <<  true <<    40 << 6095 << 2640 <<  true << 0;
        // The red bar and the logo make their last step here, the bar from 40 to -150. The green
        // bar and the corner already stopped at tick 32.
        QTest::newRow("tick 33: red bar past the edge")  << 33 <<   0 <<  true << 3855 << 495 <<  true <<  -150 << 6285 << 2700 <<  true << 0;
        // With all movement over, the end count begins: 1 at tick 34, so 37 - 33 = 4 at tick 37.
        QTest::newRow("tick 34")                         << 34 <<   0 <<  true << 3855 << 495 <<  true <<  -150 << 6285 << 2700 <<  true << 1;
        QTest::newRow("tick 37")                         << 37 <<   0 <<  true << 3855 << 495 <<  true <<  -150 << 6285 << 2700 <<  true << 4;
        // clang-format on
    }

    void splashCourse() {
        QFETCH(int, ticks);
        QFETCH(int, grey);
        QFETCH(bool, fadeFinished);
        QFETCH(int, greenHeight);
        QFETCH(int, cornerHeight);
        QFETCH(bool, cornerShown);
        QFETCH(int, redLeft);
        QFETCH(int, redWidth);
        QFETCH(int, logoLeft);
        QFETCH(bool, barsBlue);
        QFETCH(int, endCount);

        frmInicio& s = frmInicio::instance();
        s.Timer1.setEnabled(false);  // stepped by hand
        // Calling the handler directly makes the result depend on the number of ticks and not on
        // the clock, so each row can name an exact position.
        for (int t = 0; t < ticks; ++t) s.Timer1_Timer();

        QCOMPARE(s.lblWord.ForeColor(), grey == 255 ? tk::vbWhite : RGB(grey, grey, grey));
        QCOMPARE(s.FadeFinished == True, fadeFinished);
        QCOMPARE(s.Shape2.Height(), greenHeight);
        QCOMPARE(s.Shape3.Height(), cornerHeight);
        QCOMPARE(s.Shape3.Visible(), cornerShown);
        // Place and width of the corner piece are compared only once it can be seen. Its width of
        // 495 equals its final height, so it ends as a square.
        if (cornerShown) {
            QCOMPARE(s.Shape3.Left(), 0);
            QCOMPARE(s.Shape3.Width(), 495);
        }
        QCOMPARE(s.Shape1.Left(), redLeft);
        QCOMPARE(s.Shape1.Width(), redWidth);
        QCOMPARE(s.Frame1.Left(), logoLeft);
        // Both bars keep their pure red and green until they join; from then on fill and border of
        // both must be the same blue, or the joint would show.
        const tk::Color red = barsBlue ? Blue : RGB(255, 0, 0);
        const tk::Color green = barsBlue ? Blue : RGB(0, 255, 0);
        QCOMPARE(s.Shape1.BackColor(), red);
        QCOMPARE(s.Shape1.BorderColor(), red);
        QCOMPARE(s.Shape2.BackColor(), green);
        QCOMPARE(s.Shape2.BorderColor(), green);
        QCOMPARE(int(s.EndCount), endCount);
        // The picture that does not move stays where it was designed.
        QCOMPARE(s.Frame2.Left(), 600);
        // Holds for the longest row too: after 37 ticks the splash is still up and the menu has
        // not been created.
        QVERIFY(frmInicio::isLoaded());
        QVERIFY(!frmMenu::isLoaded());
    }

    // Takes up where the last row of splashCourse ends: 37 ticks leave the splash standing and one
    // more replaces it with the menu. After that tick the splash is asked about only through the
    // static isLoaded(), not through s, since the window has been unloaded.
    void splashHandsOverAtTick38() {
        frmInicio& s = frmInicio::instance();
        s.Show();
        s.Timer1.setEnabled(false);
        for (int t = 0; t < 37; ++t) s.Timer1_Timer();
        QVERIFY(!frmMenu::isLoaded());
        s.Timer1_Timer();
        QVERIFY(!frmInicio::isLoaded());
        QVERIFY(frmMenu::isLoaded());
        QVERIFY(frmMenu::instance().Visible());
    }

    void splashTakesNoInput() {
        frmInicio& s = frmInicio::instance();
        s.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // With the timer stopped, anything that changes below can come only from the click and the
        // keys.
        s.Timer1.setEnabled(false);
        QVERIFY(s.windowFlags().testFlag(Qt::FramelessWindowHint));
        input::click(s.lblWord);
        input::key(s, Qt::Key_Return, "\r");
        input::key(s, Qt::Key_Escape);
        QVERIFY(frmInicio::isLoaded());
        QVERIFY(!frmMenu::isLoaded());
        // 6120 is the red bar's place at zero ticks, so the input did not move the course forward
        // either.
        QCOMPARE(s.Shape1.Left(), 6120);
    }

    // ---------------------------------------------------------------- menu

    void menuChoices_data() {
        // The action is a small script read by menuChoices(). The column byPlayer tells who sets
        // the phrase: tile 1 and key 1 both give one player, yet the tile leaves the flag False
        // and the key sets it True.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("byPlayer");
        QTest::newRow("tile 1") << "tile 1" << 1 << false;
        QTest::newRow("tile 2") << "tile 2" << 2 << true;
        QTest::newRow("tile 3") << "tile 3" << 3 << true;
        QTest::newRow("+ filled with 4 by the mouse") << "plus" << 4 << true;
        QTest::newRow("digit typed into the box, then a click") << "box 6" << 6 << true;
        QTest::newRow("key 1: one player who sets the phrase") << "key 1" << 1 << true;
        QTest::newRow("key 2") << "key 2" << 2 << true;
        QTest::newRow("key 7") << "key 7" << 7 << true;
        QTest::newRow("key 9") << "key 9" << 9 << true;
        // The box already offers 4 when the key arrives; the key's own digit has to win.
        QTest::newRow("key 7 while the box shows 4") << "plus, key 7" << 7 << true;
    }

    void menuChoices() {
        QFETCH(QString, action);
        QFETCH(int, count);
        QFETCH(bool, byPlayer);
        SetDefaultPlayerNames();
        // A turn that is not 1, so the check for player 1 at the end shows that the choice resets
        // it.
        CurrentPlayer = 5;
        frmMenu& m = showMenu();

        if (action == "tile 1") input::click(m.cmdOption1);
        if (action == "tile 2") input::click(m.cmdOption2);
        if (action == "tile 3") input::click(m.cmdOption3);
        // The action "plus, key 7" enters this block and the key block further down, but not the
        // click for exactly "plus". So the box is filled with 4, the pointer leaves, and key 7
        // makes the choice.
        if (action.startsWith("plus") || action.startsWith("box")) {
            input::moveOver(m.lblMask);
            QVERIFY(m.cmdOption4.Visible());
            // Moving over the label brings up the box; a second move, now inside the box, comes
            // before its text is expected to be 4.
            input::moveTo(m.cmdOption4, m.cmdOption4.rect().center() + QPoint(3, 3));
            QCOMPARE(m.cmdOption4.Text(), QString("4"));
        }
        if (action == "plus") input::click(m.cmdOption4);
        if (action == "box 6") {
            input::key(m, Qt::Key_Tab);
            QVERIFY(input::hasFocus(m.cmdOption4));
            input::type(m, "6");
            // The box takes a single character, yet 6 is not refused as a second one: after Tab a
            // typed digit takes the place of the 4 that the mouse put there.
            QCOMPARE(m.cmdOption4.Text(), QString("6"));
            QVERIFY2(frmMenu::isLoaded(), "a digit typed into the box does not choose");
            input::click(m.cmdOption4);
        }
        if (action.contains("key ")) {
            if (action.startsWith("plus")) input::moveTo(m, QPoint(4, 4));  // back on the background
            // The last character of the action is the digit, so "key 2" sends 2 and "plus, key 7"
            // sends 7.
            const QString digit = action.right(1);
            input::key(m, input::keyOf(digit[0]), digit);
        }

        // From here on m is left alone, because the choice has unloaded the menu; the rest is read
        // from the board and the globals.
        QVERIFY(!frmMenu::isLoaded());
        QVERIFY(frmVesko::isLoaded());
        QVERIFY(frmVesko::instance().Visible());
        QCOMPARE(int(PlayerCount), count);
        QCOMPARE(int(PlayerTotal), count);
        // One player fewer than the count guesses. For a single player that is 0, also when the
        // phrase is drawn and the flag is False.
        QCOMPARE(int(GuesserCount), count - 1);
        QCOMPARE(int(CurrentPlayer), 1);
        QCOMPARE(PhraseByPlayer, byPlayer ? True : False);
    }

    // Key code and text are separate columns because a key event carries both. 0 is the edge case
    // among the digits: it lies just below the 1 to 9 that choose a count.
    void menuKeysThatDoNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << int(Qt::Key_0) << "0";
        QTest::newRow("a") << int(Qt::Key_A) << "a";
        QTest::newRow("Z") << int(Qt::Key_Z) << "Z";
        QTest::newRow("space") << int(Qt::Key_Space) << " ";
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b";
    }

    void menuKeysThatDoNothing() {
        QFETCH(int, key);
        QFETCH(QString, text);
        frmMenu& m = showMenu();
        input::key(m, Qt::Key(key), text);
        QVERIFY(frmMenu::isLoaded());
        QVERIFY(!frmVesko::isLoaded());
        QCOMPARE(int(PlayerCount), 0);
        // The key must not end up in the hidden count box either, where a later click could take
        // it as a choice.
        QCOMPARE(m.cmdOption4.Text(), QString());
        QCOMPARE(m.lblLeyend.Caption(), QString("BIENVENIDOS"));
    }

    // An empty box must not be read as a number of players. The first click goes straight to the
    // label widget, with no mouse move before it; the second goes through the helper and so
    // includes the pointer's arrival.
    void menuPlusClickBeforeHoverDoesNothing() {
        frmMenu& m = showMenu();
        // The press lands on the "+" label itself: the box was never filled.
        QTest::mouseClick(&m.lblMask, Qt::LeftButton);
        QVERIFY(frmMenu::isLoaded());
        QVERIFY(!frmVesko::isLoaded());
        // The same through the window, where the pointer arrives first.
        input::click(m.lblMask);
        QVERIFY(frmMenu::isLoaded());
        QVERIFY(!frmVesko::isLoaded());
        QCOMPARE(int(PlayerCount), 0);
    }

    // Follows the box through one editing session: 8 replaces the 4, x is refused because the box
    // is full, Backspace empties it, and 0 can be typed but is not accepted by the click.
    void menuBoxKeys() {
        frmMenu& m = showMenu();
        input::moveOver(m.lblMask);
        input::moveTo(m.cmdOption4, m.cmdOption4.rect().center() + QPoint(2, 1));
        input::key(m, Qt::Key_Tab);
        QVERIFY(input::hasFocus(m.cmdOption4));
        input::type(m, "8");
        QCOMPARE(m.cmdOption4.Text(), QString("8"));
        input::type(m, "x");
        QCOMPARE(m.cmdOption4.Text(), QString("8"));  // one character only
        input::key(m, Qt::Key_Backspace, "\b");
        QCOMPARE(m.cmdOption4.Text(), QString());
        input::type(m, "0");
        QCOMPARE(m.cmdOption4.Text(), QString("0"));
        input::click(m.cmdOption4);  // "0" is no count
        QVERIFY(frmMenu::isLoaded());
        QVERIFY(!frmVesko::isLoaded());
    }

    // Expected look after a move away from tile 2, which starts green with its legend set. At rest
    // tile 1 is red and tiles 2 and 3 are blue; a tile under the mouse is green. boxShown also
    // settles the "+" label, which is visible exactly when the box is not.
    void menuHover_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("legend");
        QTest::addColumn<tk::Color>("tile1");
        QTest::addColumn<tk::Color>("tile2");
        QTest::addColumn<tk::Color>("tile3");
        QTest::addColumn<bool>("boxShown");

        // Each row starts with the mouse over tile "2".
        QTest::newRow("tile 1") << "tile 1"
                                << "Juega Solo." << Green << Blue << Blue << false;
        QTest::newRow("tile 2") << "tile 2"
                                << "Juega con 1 amigo." << Red << Green << Blue << false;
        QTest::newRow("tile 3") << "tile 3"
                                << "Juega con 2 amigos." << Red << Blue << Green << false;
        // The label reacts only by giving way to the box. Tile 2 stays green and its legend stays,
        // because the pointer has not yet reached anything that resets them.
        QTest::newRow("+ label: legend and tiles as before")
            << "plus"
            << "Juega con 1 amigo." << Red << Green << Blue << true;
        QTest::newRow("the box") << "box"
                                 << "Juega con varios amigos." << Red << Blue << Blue << true;
        // The question brings back the greeting, whereas the background in the next row empties
        // the legend; both reset the tiles.
        QTest::newRow("the question") << "question"
                                      << "BIENVENIDOS" << Red << Blue << Blue << false;
        QTest::newRow("the background") << "background"
                                        << "" << Red << Blue << Blue << false;
        QTest::newRow("background after the box") << "box, background"
                                                  << "" << Red << Blue << Blue << false;
    }

    void menuHover() {
        QFETCH(QString, target);
        QFETCH(QString, legend);
        QFETCH(tk::Color, tile1);
        QFETCH(tk::Color, tile2);
        QFETCH(tk::Color, tile3);
        QFETCH(bool, boxShown);
        frmMenu& m = showMenu();
        // Starting over tile 2 gives each row something to undo: a tile that is green and a legend
        // that is set.
        input::moveOver(m.cmdOption2);

        if (target == "tile 1") input::moveOver(m.cmdOption1);
        // The pointer is already on this tile, so this is a second move within it, which must
        // change nothing.
        if (target == "tile 2") input::moveTo(m.cmdOption2, QPoint(3, 3));
        if (target == "tile 3") input::moveOver(m.cmdOption3);
        if (target == "plus") input::moveOver(m.lblMask);
        // The prefix covers "box" and "box, background"; the second also matches the endsWith()
        // below and then moves on to the background, which hides the box.
        if (target.startsWith("box")) {
            input::moveOver(m.lblMask);
            input::moveTo(m.cmdOption4, QPoint(5, 5));
        }
        if (target == "question") input::moveOver(m.lblMenu);
        if (target.endsWith("background")) input::moveTo(m, QPoint(4, 4));

        QCOMPARE(m.lblLeyend.Caption(), legend);
        QCOMPARE(m.cmdOption1.BackColor(), tile1);
        QCOMPARE(m.cmdOption2.BackColor(), tile2);
        QCOMPARE(m.cmdOption3.BackColor(), tile3);
        QCOMPARE(m.cmdOption4.Visible(), boxShown);
        QCOMPARE(m.lblMask.Visible(), !boxShown);
        QCOMPARE(m.lblMask.BackColor(), Blue);
        if (target.startsWith("box")) {
            QCOMPARE(m.cmdOption4.BackColor(), Green);  // and stays so
            QCOMPARE(m.cmdOption4.Text(), QString("4"));
        } else {
            // In these rows the pointer never moved onto the box itself, so it keeps its resting
            // colour, even in the "plus" row where it is visible.
            QCOMPARE(m.cmdOption4.BackColor(), Red);
        }
    }

    // Tries a change of both sides, of the height alone and of the width alone. resize() takes Qt
    // pixels, while Height(), setHeight() and their width counterparts are the toolkit's, so the
    // numbers are not on one scale; what counts is the return to h and w.
    void menuKeepsItsSize() {
        frmMenu& m = showMenu();
        const int h = m.Height(), w = m.Width();
        QCOMPARE(int(m.RecordedHeight), h);
        QCOMPARE(int(m.RecordedWidth), w);
        m.resize(m.width() + 60, m.height() + 40);
        // The size is put back while events are processed, so the check has to retry and let the
        // event loop run.
        QTRY_COMPARE(m.Height(), h);
        QCOMPARE(m.Width(), w);
        m.setHeight(h - 300);
        QTRY_COMPARE(m.Height(), h);
        m.setWidth(w + 450);
        QTRY_COMPARE(m.Width(), w);
    }

    // Leaves traces in a first menu (box shown and filled, colours changed), unloads it and
    // expects none of them in the next. first is not used after Unload(), since instance() is
    // asked for the menu anew.
    void menuLoadStartsAfresh() {
        frmMenu& first = showMenu();
        input::moveOver(first.lblMask);
        input::moveTo(first.cmdOption4, QPoint(6, 6));
        QCOMPARE(first.cmdOption4.Text(), QString("4"));
        first.Unload();
        QVERIFY(!frmMenu::isLoaded());

        // Set by hand so that the check after loading shows that the load itself clears the flag.
        BackToMenu = True;
        frmMenu& m = showMenu();
        QCOMPARE(BackToMenu, False);
        QCOMPARE(m.cmdOption4.Text(), QString());
        QVERIFY(!m.cmdOption4.Visible());
        QVERIFY(m.lblMask.Visible());
        QCOMPARE(m.lblLeyend.Caption(), QString("BIENVENIDOS"));
        QCOMPARE(m.lblLeyend.BackColor(), RGB(0, 120, 240));
        QCOMPARE(m.cmdOption1.BackColor(), Red);
        QCOMPARE(m.cmdOption4.BackColor(), Red);
    }

    void menuCloseBoxEndsTheProgram() {
        frmMenu& m = showMenu();
        m.close();
        QVERIFY(!frmMenu::isLoaded());
        QVERIFY(!frmVesko::isLoaded());
        QCOMPARE(int(PlayerCount), 0);
        QCOMPARE(int(CurrentPlayer), 0);
        // With no window left, the program's event loop ends.
        QEventLoop loop;
        // Tells the two endings apart. When the last window closes, the application quits and ends
        // this loop with 0; if that does not happen, the timer ends it with 1 after three seconds,
        // so the test fails instead of hanging.
        QTimer::singleShot(3000, &loop, [&] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
    }

    // ---------------------------------------------------------------- names

    void namesRows_data() {
        // The height is 1335 + 600 * rows: 1935 for one row, 4335 for five, 6735 for nine. The
        // count sets the rows only when a player sets the phrase, and a count of 0 still shows one
        // row.
        QTest::addColumn<bool>("byPlayer");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::newRow("drawn phrase, one player") << false << 1 << 1 << 1935;
        QTest::newRow("drawn phrase ignores the count") << false << 4 << 1 << 1935;
        QTest::newRow("one player who sets the phrase") << true << 1 << 1 << 1935;
        QTest::newRow("the lone setter sits out") << true << 0 << 1 << 1935;
        QTest::newRow("five players") << true << 5 << 5 << 4335;
        QTest::newRow("nine players") << true << 9 << 9 << 6735;
    }

    void namesRows() {
        QFETCH(bool, byPlayer);
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, height);
        SetDefaultPlayerNames();
        frmNames& n = openNames(byPlayer ? True : False, int16_t(count));
        // Goes through all rows up to MaxPlayers, so a row shown too many fails just as a missing
        // one does. Rows, like players, count from 1.
        for (int i = 1; i <= MaxPlayers; ++i) QCOMPARE(n.Frame[i].Visible(), i <= rows);
        // Both buttons sit right below the last shown row: at 720 for one row, at 5520 for nine.
        QCOMPARE(n.cmdOk.Top(), 120 + 600 * rows);
        QCOMPARE(n.cmdChange.Top(), 120 + 600 * rows);
        QCOMPARE(n.Height(), height);
        QVERIFY(n.cmdOk.isVisible());
    }

    void namesFillFromRoster() {
        SetDefaultPlayerNames();
        PlayerName[2] = "ANA";
        PlayerName[3] = "";  // an empty stored name leaves the design text
        frmNames& n = openNames(True, 3);
        QCOMPARE(n.txtPlayer[2].Text(), QString("ANA"));
        QCOMPARE(n.txtPlayer[3].Text(), QString("Jugador 3"));
        // Row 9 is hidden with three players, but its box is filled all the same.
        QCOMPARE(n.txtPlayer[9].Text(), QString("Jugador 9"));
    }

    // Focus empties a box that holds its row's default name, and leaving it empty puts that name
    // back; any other text is kept. Row 1 shows the first case, rows 2 and 3 the second, with a
    // name typed here and one that came from the roster.
    void namesFocusAndDefaultName() {
        SetDefaultPlayerNames();
        PlayerName[3] = "ANA";
        frmNames& n = openNames(True, 3);
        // The first box gets the focus as the window settles after opening, so the check retries.
        QTRY_VERIFY(input::hasFocus(n.txtPlayer[1]));
        QCOMPARE(n.txtPlayer[1].Text(), QString());
        QCOMPARE(n.txtPlayer[1].ForeColor(), tk::vbWhite);
        QCOMPARE(n.txtPlayer[1].BackColor(), Blue);
        QCOMPARE(int(n.LastFocusedRow), 1);

        input::key(n, Qt::Key_Tab);
        QVERIFY(input::hasFocus(n.txtPlayer[2]));
        QCOMPARE(n.txtPlayer[1].Text(), QString("Jugador 1"));
        QCOMPARE(n.txtPlayer[1].ForeColor(), RestGrey);
        QCOMPARE(n.txtPlayer[1].BackColor(), tk::vbWhite);
        QCOMPARE(n.txtPlayer[2].Text(), QString());

        input::type(n, "LUIS");
        input::key(n, Qt::Key_Tab);
        QCOMPARE(n.txtPlayer[2].Text(), QString("LUIS"));
        QVERIFY(input::hasFocus(n.txtPlayer[3]));
        QCOMPARE(n.txtPlayer[3].Text(), QString("ANA"));  // a typed name stays
        QCOMPARE(int(n.LastFocusedRow), 3);

        input::click(n.txtPlayer[2]);
        QCOMPARE(n.txtPlayer[2].Text(), QString("LUIS"));
        QCOMPARE(PlayerName[2], QString("Jugador 2"));  // nothing stored yet
    }

    // The expected order runs through the names, the accept button, the ticks and the exchange
    // button. Row 1 has the focus at the start and closes the list, so the wrap-around is checked
    // as well, and the hidden rows must be skipped.
    void namesTabOrder() {
        SetDefaultPlayerNames();
        frmNames& n = openNames(True, 2);
        QTRY_VERIFY(input::hasFocus(n.txtPlayer[1]));
        QList<QWidget*> order{&n.txtPlayer[2], &n.cmdOk,     &n.Check[1],
                              &n.Check[2],     &n.cmdChange, &n.txtPlayer[1]};
        for (QWidget* w : order) {
            input::key(n, Qt::Key_Tab);
            QVERIFY(input::hasFocus(*w));
        }
    }

    void namesEnter_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        // The row that has the focus after Enter; 0 is free to mean "accepted" because rows start
        // at 1.
        QTest::addColumn<int>("next");  // 0: accepted
        QTest::newRow("row 3 of 5 moves on") << 5 << 3 << 4;
        QTest::newRow("row 1 of 2 moves on") << 2 << 1 << 2;
        QTest::newRow("last shown row accepts") << 5 << 5 << 0;
        QTest::newRow("the only row accepts") << 1 << 1 << 0;
        QTest::newRow("row 9 accepts") << 9 << 9 << 0;
    }

    void namesEnter() {
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(int, next);
        SetDefaultPlayerNames();
        frmNames& n = openNames(True, int16_t(rows));
        input::click(n.txtPlayer[row]);
        QVERIFY(input::hasFocus(n.txtPlayer[row]));
        QCOMPARE(n.txtPlayer[row].Text(), QString());  // its default name was cleared
        input::enter(n);
        if (next) {
            QVERIFY(frmNames::isLoaded());
            QVERIFY(input::hasFocus(n.txtPlayer[next]));
            // Moving on counts as leaving the box, so the emptied row has its default name again.
            QCOMPARE(n.txtPlayer[row].Text(), QString("Jugador %1").arg(row));
        } else {
            QVERIFY(!frmNames::isLoaded());
            // Left empty, the box gave its default name back before storing.
            for (int i = 1; i <= MaxPlayers; ++i)
                QCOMPARE(PlayerName[size_t(i)], QString("Jugador %1").arg(i));
            QVERIFY(frmVesko::instance().Enabled());
        }
    }

    // Two ticks are the limit because an exchange needs exactly two rows. With 2 and 5 ticked, 7
    // is refused; once 5 is cleared, 7 is accepted, and then 1 is refused because 2 and 7 fill the
    // limit again.
    void namesAtMostTwoTicks() {
        SetDefaultPlayerNames();
        frmNames& n = openNames(True, 9);
        input::click(n.Check[2]);
        input::click(n.Check[5]);
        input::click(n.Check[7]);
        QCOMPARE(n.Check[2].Value(), int(tk::vbChecked));
        QCOMPARE(n.Check[5].Value(), int(tk::vbChecked));
        QCOMPARE(n.Check[7].Value(), int(tk::vbUnchecked));
        // 0 stands for no name row: the focus has gone to a tick box, while a focused name box
        // would give its own number.
        QCOMPARE(int(n.LastFocusedRow), 0);
        input::click(n.Check[5]);  // unticking is always allowed
        QCOMPARE(n.Check[5].Value(), int(tk::vbUnchecked));
        input::click(n.Check[7]);
        QCOMPARE(n.Check[7].Value(), int(tk::vbChecked));
        input::click(n.Check[1]);
        QCOMPARE(n.Check[1].Value(), int(tk::vbUnchecked));
    }

    // The exchange swaps the texts of the two ticked rows and leaves the ticks alone, so pressing
    // the button a second time restores the first order.
    void namesExchange() {
        SetDefaultPlayerNames();
        PlayerName[2] = "ANA";
        PlayerName[5] = "LUIS";
        frmNames& n = openNames(True, 5);
        input::click(n.Check[2]);
        input::click(n.cmdChange);  // one tick: nothing
        QCOMPARE(n.txtPlayer[2].Text(), QString("ANA"));
        input::click(n.Check[5]);
        input::click(n.cmdChange);
        QCOMPARE(n.txtPlayer[2].Text(), QString("LUIS"));
        QCOMPARE(n.txtPlayer[5].Text(), QString("ANA"));
        QCOMPARE(n.Check[2].Value(), int(tk::vbChecked));  // the ticks stay
        input::click(n.cmdChange);
        QCOMPARE(n.txtPlayer[2].Text(), QString("ANA"));
        QCOMPARE(n.txtPlayer[5].Text(), QString("LUIS"));
        QCOMPARE(n.cmdChange.ToolTipText(), QString(" Cambiar Posiciones "));
        QCOMPARE(PlayerName[2], QString("ANA"));  // stored only on accept
    }

    // The exchange works on the text in the boxes, so the name just typed in row 1 moves to row 2,
    // and accepting stores that new order in the roster.
    void namesAcceptRefreshesTheBoard() {
        SetDefaultPlayerNames();
        frmNames& n = openNames(True, 3);
        QTRY_VERIFY(input::hasFocus(n.txtPlayer[1]));
        input::type(n, "ANA");
        input::click(n.Check[1]);
        input::click(n.Check[2]);
        input::click(n.cmdChange);
        QCOMPARE(n.txtPlayer[1].Text(), QString("Jugador 2"));
        input::click(n.cmdOk);
        QVERIFY(!frmNames::isLoaded());
        QCOMPARE(PlayerName[1], QString("Jugador 2"));
        QCOMPARE(PlayerName[2], QString("ANA"));
        QCOMPARE(PlayerName[3], QString("Jugador 3"));
        QCOMPARE(int(CurrentPlayer), 1);  // the turn does not move
        frmVesko& board = frmVesko::instance();
        // The turn stays with player 1, whose name is now "Jugador 2", so the board's label has to
        // change although the player does not.
        QCOMPARE(board.lblPlayer.Caption(), QString("Jugador 2"));
        QVERIFY(board.Enabled());
    }

    // Makes both kinds of change, a typed name and an exchange, and then closes the window without
    // accepting: neither may reach the roster, and the board must be usable and active again.
    void namesCloseBoxKeepsNames() {
        SetDefaultPlayerNames();
        PlayerName[1] = "ANA";
        frmNames& n = openNames(True, 2);
        QTRY_VERIFY(input::hasFocus(n.txtPlayer[1]));
        input::type(n, "ZOE");
        input::click(n.Check[1]);
        input::click(n.Check[2]);
        input::click(n.cmdChange);
        n.close();
        QTRY_VERIFY(!frmNames::isLoaded());
        QCOMPARE(PlayerName[1], QString("ANA"));
        QCOMPARE(PlayerName[2], QString("Jugador 2"));
        frmVesko& board = frmVesko::instance();
        QVERIFY(board.Enabled());
        // The window system hands over activation in its own time, hence the retry.
        QTRY_VERIFY(board.isActiveWindow());
    }

    // Eleven letters are typed and the last, K, is dropped. Enter in the only row accepts, so the
    // stored name shows the same limit.
    void namesTenCharacters() {
        SetDefaultPlayerNames();
        frmNames& n = openNames(True, 1);
        QTRY_VERIFY(input::hasFocus(n.txtPlayer[1]));
        input::type(n, "ABCDEFGHIJK");
        QCOMPARE(n.txtPlayer[1].Text(), QString("ABCDEFGHIJ"));
        input::enter(n);
        QCOMPARE(PlayerName[1], QString("ABCDEFGHIJ"));
    }

    // Follows the mouse across the window while row 1 keeps the focus. A hovered box turns green
    // and stays so when the pointer goes to another box; reaching a button or the background
    // resets it. The focused row stays blue throughout.
    void namesHover() {
        SetDefaultPlayerNames();
        frmNames& n = openNames(True, 3);
        QTRY_VERIFY(input::hasFocus(n.txtPlayer[1]));
        input::moveOver(n.txtPlayer[2]);
        QCOMPARE(n.txtPlayer[2].BackColor(), Green);
        QCOMPARE(n.txtPlayer[2].ForeColor(), tk::vbWhite);
        input::moveOver(n.txtPlayer[1]);  // the focused row keeps its colours
        QCOMPARE(n.txtPlayer[1].BackColor(), Blue);
        QCOMPARE(n.txtPlayer[2].BackColor(), Green);  // until the background
        input::moveOver(n.cmdOk);
        QCOMPARE(n.cmdOk.BackColor(), Blue);
        QCOMPARE(n.txtPlayer[2].BackColor(), tk::vbWhite);
        QCOMPARE(n.txtPlayer[2].ForeColor(), RestGrey);
        QCOMPARE(n.txtPlayer[1].BackColor(), Blue);
        input::moveOver(n.txtPlayer[3]);
        QCOMPARE(n.cmdOk.BackColor(), tk::vbWhite);
        QCOMPARE(n.txtPlayer[3].BackColor(), Green);
        // A point two pixels inside the bottom right corner, used as bare background.
        input::moveTo(n, QPoint(n.width() - 2, n.height() - 2));
        QCOMPARE(n.txtPlayer[3].BackColor(), tk::vbWhite);
        QCOMPARE(n.txtPlayer[1].BackColor(), Blue);
    }
};

// Expands to a main() that creates the application and runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
