// The board around play: the cell styles, the options, the menu bar with
// help and About, the return to the menu, the sounds, the theme editor and
// the hover highlights.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "appearance/frmDiseno.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "board_fixture.h"
#include "game_data/basVariables.h"
#include "platform/about.h"
#include "platform/browser.h"
#include "platform/network.h"
#include "platform/paths.h"
#include "startup/frmMenu.h"
#include "startup/frmNames.h"
#include "tests/support.h"

using namespace basVariables;

namespace {

// Blue is the resting colour and Green the lit colour of the hover tests at the end of the class;
// nothing else here uses them.
constexpr tk::Color Blue = tk::RGB(27, 84, 227);
constexpr tk::Color Green = tk::RGB(96, 186, 37);

// Line n (1-based) of the settings file.
QString SettingsLine(int n) {
    QFile file(platform::SettingsFilePath());
    // A failure comes back as a marker text, so the caller's comparison fails and prints the
    // reason instead of an empty string.
    if (!file.open(QIODevice::ReadOnly)) return "<no file>";
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (n > lines.size()) return "<short>";
    // The carriage return is dropped so that a file with CRLF endings compares like one with plain
    // newlines.
    return QString::fromLatin1(lines[n - 1]).remove('\r');
}

// Two null pixmaps would give equal null images, so the null test keeps a pair of missing pictures
// from counting as a match. The comparison is by pixels, not by identity of the pixmap.
bool SamePicture(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && a.toImage() == b.toImage();
}

}  // namespace

// QtTest runs each private slot as a test, once per row where a matching _data slot fills a table,
// with init and cleanup around every run. The tests work on the single board from
// frmVesko::instance() and on the global game variables, so state is shared and each test sets
// what it depends on. Many call the board's handlers directly, such as a timer's tick, and others
// send real keys and mouse moves.
class BoardExtrasTest : public QObject {
    Q_OBJECT

    // An options entry by its name, with the flag it switches.
    static std::pair<tk::MenuItem*, int16_t*> OptionEntry(frmVesko& board, const QString& name) {
        // The map is built on every call because it holds addresses inside the given board, which
        // a later board would not share. The flags are globals. A name that is not listed makes
        // at() throw std::out_of_range.
        const std::map<QString, std::pair<tk::MenuItem*, int16_t*>> entries = {
            {"mnuMenuLessons", {&board.mnuMenuLessons, &OptShowSteps}},
            {"mnuSounds", {&board.mnuSounds, &OptSounds}},
            {"mnuMenuAuto", {&board.mnuMenuAuto, &OptAutoWord}},
            {"mnuMenuTime", {&board.mnuMenuTime, &OptAnimatedStatus}}};
        return entries.at(name);
    }

private slots:
    void initTestCase() { support::initSuite(); }
    // Runs before every test and every data row. The roster of three players is what the tooltip
    // text in hoverPlayerShowsName counts.
    void init() {
        support::initCase();
        fixture::InitRoster(3);
    }
    // help and about install lambdas that refer to their own local lists, so these must not
    // outlive the test. QtTest calls cleanup after a failed check too, where the rest of the test
    // body is skipped.
    void cleanup() {
        platform::SetAboutResponder(nullptr);
        platform::SetNetworkProbe(nullptr);
        platform::SetBrowserOpener(nullptr);
        support::cleanupCase();
    }

    // ---------------------------------------------------------- cell styles

    void styles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("whiteLetters");
        QTest::addColumn<bool>("whiteLines");
        QTest::addColumn<int>("backStyle");
        QTest::addColumn<tk::Color>("fore");
        QTest::addColumn<tk::Color>("line");
        const char* names[] = {"LIBRE", "NORMAL", "COLORES", "NEGRO"};
        // All 32 combinations are built: four styles times eight flag patterns. The style number
        // doubles as the index into names.
        for (int style = 0; style <= 3; ++style)
            for (int flags = 0; flags < 8; ++flags) {
                // The loop counter is read as three bits: 4 is transparent, 2 white letters, 1
                // white lines. With flags 5 and style 0 the row is "LIBRE t1 l0 w1" and expects a
                // transparent back, black letters and white lines.
                const bool t = flags & 4, l = flags & 2, w = flags & 1;
                int backStyle = tk::vbOpaque;
                tk::Color fore = tk::vbBlack;
                // Only the free style obeys the transparent and white letter flags. Normal is
                // transparent with black letters, the colour style keeps the opaque and black
                // defaults, and black is opaque with white letters. The line colour follows its
                // flag in all four.
                if (style == CellStyleFree) {
                    backStyle = t ? tk::vbTransparent : tk::vbOpaque;
                    fore = l ? tk::vbWhite : tk::vbBlack;
                } else if (style == CellStyleNormal) {
                    backStyle = tk::vbTransparent;
                } else if (style == CellStyleBlack) {
                    fore = tk::vbWhite;
                }
                QTest::addRow("%s t%d l%d w%d", names[style], t, l, w)
                    << style << t << l << w << backStyle << fore << (w ? tk::vbWhite : tk::vbBlack);
            }
    }
    void styles() {
        QFETCH(int, style);
        QFETCH(bool, transparent);
        QFETCH(bool, whiteLetters);
        QFETCH(bool, whiteLines);
        QFETCH(int, backStyle);
        QFETCH(tk::Color, fore);
        QFETCH(tk::Color, line);
        frmVesko& board = frmVesko::instance();
        DesignStyle = int16_t(style);
        DesignTransparent = transparent ? True : False;
        DesignWhiteLetters = whiteLetters ? True : False;
        DesignWhiteLines = whiteLines ? True : False;
        board.lblLetter[20].setVisible(true);  // shown and hidden cells alike
        // The tick is called directly, so the result is there at once and does not depend on the
        // timer's interval.
        board.tmrDiseño_Timer();
        for (int i = 1; i <= MaxPhraseLength; ++i) {
            QCOMPARE(board.lblLetter[i].BackStyle(), backStyle);
            QCOMPARE(board.lblLetter[i].ForeColor(), fore);
            QCOMPARE(board.lnLetter[i].BorderColor(), line);
        }
        // The colour style's cycle runs on across the rows.
        const std::map<int, tk::Color> cycle = {
            {1, 0x000000FF}, {14, 0x0000FF00}, {15, 0x00FF0000}, {29, 0x0000FF00}, {42, 0x000080FF}};
        for (const auto& [cell, colour] : cycle) {
            // Outside the colour style the back colour is the same for every cell tested: black
            // for the black style, white for free and normal. It is expected even where the back
            // style is transparent and the colour would not show.
            const tk::Color expected = style == CellStyleColors  ? colour
                                       : style == CellStyleBlack ? tk::vbBlack
                                                                 : tk::vbWhite;
            QCOMPARE(board.lblLetter[cell].BackColor(), expected);
        }
        // The flags are read, never written.
        QCOMPARE(DesignWhiteLetters, whiteLetters ? True : False);
        QCOMPARE(DesignTransparent, transparent ? True : False);
    }

    void styleTimerRuns() {
        frmVesko& board = frmVesko::instance();
        DesignStyle = CellStyleBlack;
        // Here the handler is not called by hand. The macro keeps the event loop running until the
        // cell turns black or the time is up, so the test passes only if the timer itself is
        // running and connected.
        QTRY_COMPARE(board.lblLetter[7].BackColor(), tk::vbBlack);
    }

    // ---------------------------------------------------------- options

    // Each entry twice, chosen as a player chooses it: by its shortcut, from
    // the menu, or with the sound button.
    void options_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("via");  // a shortcut, "menu" or "button"
        // The 1-based line of the settings file that holds the flag: 7 for the steps, 8 for the
        // sounds, 9 for the automatic word and 10 for the animated status.
        QTest::addColumn<int>("line");
        QTest::newRow("Señalar pasos, Ctrl+P") << "mnuMenuLessons"
                                               << "Ctrl+P" << 7;
        QTest::newRow("Señalar pasos, menu") << "mnuMenuLessons"
                                             << "menu" << 7;
        QTest::newRow("Mostrar sonidos, Ctrl+S") << "mnuSounds"
                                                 << "Ctrl+S" << 8;
        QTest::newRow("Mostrar sonidos, menu") << "mnuSounds"
                                               << "menu" << 8;
        QTest::newRow("sound button") << "mnuSounds"
                                      << "button" << 8;
        QTest::newRow("Palabra automática, Ctrl+A") << "mnuMenuAuto"
                                                    << "Ctrl+A" << 9;
        QTest::newRow("Estado animado, menu") << "mnuMenuTime"
                                              << "menu" << 10;
        // The letter box has the focus for most of a round; the edit must not
        // take the menu's keys as its own (Ctrl+A is its "select all").
        QTest::newRow("Palabra automática, Ctrl+A in the letter box") << "mnuMenuAuto"
                                                                      << "letter box Ctrl+A" << 9;
    }
    void options() {
        QFETCH(QString, entry);
        QFETCH(QString, via);
        QFETCH(int, line);
        frmVesko& board = frmVesko::instance();
        auto [item, flag] = OptionEntry(board, entry);
        // The flag's address identifies the sounds entry, so its extra checks run for the
        // shortcut, the menu and the button rows alike.
        const bool sounds = flag == &OptSounds;
        board.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        const bool inLetterBox = via.startsWith("letter box ");
        if (inLetterBox) {
            // A drawn round comes first so that the letter box can take the focus, as in play.
            roundstart::Drawn("CASA");
            QVERIFY(board.txtLetter.SetFocus());
        }
        // The first use must switch on and the second off, so every flag has to start as False; a
        // flag left on by earlier state would fail at the first comparison.
        for (const bool on : {true, false}) {
            // The prefix "letter box " is 11 characters long, so mid(11) turns "letter box Ctrl+A"
            // into "Ctrl+A". The keys go to the inner edit, which is where they could be
            // swallowed.
            if (inLetterBox)
                QTest::keySequence(board.txtLetter.edit(), QKeySequence(via.mid(11)));
            else if (via == "button")
                QTest::mouseClick(&board.cmdVoz, Qt::LeftButton);
            else if (via == "menu")
                item->trigger();
            else
                QTest::keySequence(&board, QKeySequence(via));
            // Each switch is checked in three places: the global flag, the check mark and the file
            // on disk. The file is read straight away, so saving must happen within the action and
            // not later.
            QCOMPARE(*flag, on ? True : False);
            QCOMPARE(item->Checked(), on);
            QCOMPARE(SettingsLine(line), QString(on ? "1" : "0"));
            if (sounds) {
                // The visible button borrows its picture from one of two hidden buttons. Its
                // tooltip names what the next click will do, so with sounds on it offers to hide
                // them.
                QVERIFY(
                    SamePicture(board.cmdVoz.Picture(), on ? board.cmdON.Picture() : board.cmdOFF.Picture()));
                QCOMPARE(board.cmdVoz.ToolTipText(), QString(on ? " Ocultar Sonidos " : " Mostrar Sonidos "));
            }
        }
        QVERIFY(fixture::Messages().isEmpty());
    }

    void soundPictures() {
        frmVesko& board = frmVesko::instance();
        // The sizes come first because SamePicture returns false for a null first picture; without
        // them a missing picture would pass as a different one.
        QCOMPARE(board.cmdON.Picture().size(), QSize(20, 16));
        QCOMPARE(board.cmdOFF.Picture().size(), QSize(20, 16));
        QVERIFY(!SamePicture(board.cmdON.Picture(), board.cmdOFF.Picture()));
        // These two buttons only store the pictures for cmdVoz, so they must neither show nor
        // react.
        QVERIFY(!board.cmdON.Visible() && !board.cmdON.Enabled());
        QVERIFY(!board.cmdOFF.Visible() && !board.cmdOFF.Enabled());
        QCOMPARE(board.cmdVoz.Width(), 345);
        QCOMPARE(board.cmdVoz.Height(), 285);
    }

    // After a red settings load a flag may be on with its entry unchecked:
    // the check-mark entries follow the mark, "Mostrar sonidos" the flag.
    void optionsAfterRedLoad_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("firstFlag");
        QTest::addColumn<bool>("firstCheck");
        // From flag on and mark off, the first trigger sets the mark and the flag follows it, so
        // the flag stays True. The sounds entry inverts the flag instead: True becomes False, and
        // the mark, already off, stays off.
        QTest::newRow("Señalar pasos") << "mnuMenuLessons" << true << true;
        QTest::newRow("Palabra automática") << "mnuMenuAuto" << true << true;
        QTest::newRow("Estado animado") << "mnuMenuTime" << true << true;
        QTest::newRow("Mostrar sonidos") << "mnuSounds" << false << false;
    }
    void optionsAfterRedLoad() {
        QFETCH(QString, entry);
        QFETCH(bool, firstFlag);
        QFETCH(bool, firstCheck);
        frmVesko& board = frmVesko::instance();
        auto [item, flag] = OptionEntry(board, entry);
        // The flag is written after the mark, so the mismatch holds even if changing the mark were
        // to touch the flag.
        item->setChecked(false);
        *flag = True;
        item->trigger();
        QCOMPARE(*flag, firstFlag ? True : False);
        QCOMPARE(item->Checked(), firstCheck);
        item->trigger();
        // By now mark and flag agree again, so the second trigger is an ordinary switch: off for
        // the first three rows, on for the sounds.
        QCOMPARE(*flag, firstFlag ? False : True);
    }

    void saveFailureKeepsTheSwitch() {
        frmVesko& board = frmVesko::instance();
        // A folder where the settings file should be makes every save fail.
        QDir().mkpath(platform::SettingsFilePath());
        board.mnuMenuTime.trigger();
        // The option still takes effect for the session: a failed save gives one message and does
        // not undo the switch.
        QCOMPARE(OptAnimatedStatus, True);
        QCOMPARE(
            fixture::Messages(),
            QStringList{QString("No se pudo guardar, intente más tarde|%1").arg(platform::vbInformation)});
    }

    // ---------------------------------------------------------- menu bar

    void menuBar_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");  // "-" for a separator
        QTest::addColumn<QString>("shortcut");
        // Each list starts with the menu's own title, followed by its entries in order as
        // "caption|shortcut". A bare "-" is a separator and an empty part after the bar means no
        // shortcut.
        const QList<QStringList> bar = {
            {"Menu", "Nuevo juego|F2", "Mostrar teclado|F3", "Volver al menu|", "-", "Salir|"},
            {"Opciones", "Señalar pasos|Ctrl+P", "Mostrar sonidos|Ctrl+S", "Palabra automática|Ctrl+A",
             "Estado animado|", "-", "Editar jugadores|Ctrl+J", "Cambiar diseño|"},
            {"Ayuda", "Ver la Ayuda|F1", "-", "Acerca de Plinvoro OV|"}};
        for (int m = 0; m < bar.size(); ++m) {
            // Position -1 stands for the menu title itself. Entry p of the list sits at position p
            // - 1, so "Salir|", fifth after the title, is looked up at 4.
            QTest::addRow("%s", qPrintable(bar[m][0])) << m << -1 << bar[m][0] << "";
            for (int p = 1; p < bar[m].size(); ++p) {
                const QStringList parts = bar[m][p].split('|');
                QTest::addRow("%s %d", qPrintable(bar[m][0]), p)
                    << m << p - 1 << parts[0] << (parts.size() > 1 ? parts[1] : "");
            }
        }
    }
    void menuBar() {
        QFETCH(int, menu);
        QFETCH(int, position);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        frmVesko& board = frmVesko::instance();
        const QList<QAction*> menus = board.menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        QMenu* m = menus[menu]->menu();
        QVERIFY(m);
        // The title row ends here, because -1 must not be used as an index into the entries below.
        if (position < 0) {
            QCOMPARE(menus[menu]->text(), caption);
            return;
        }
        const QList<QAction*> entries = m->actions();
        // Guards the index when the menu has fewer entries than expected. Surplus entries go
        // unnoticed here and are caught by menuEntryCounts.
        QVERIFY(position < entries.size());
        QAction* a = entries[position];
        if (caption == "-") {
            QVERIFY(a->isSeparator());
            return;
        }
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut().toString(), shortcut);
        // Holds for a freshly loaded board, where no option is on yet and the keyboard is not
        // open.
        QVERIFY(a->isEnabled());
        QVERIFY(!a->isChecked());
    }

    void menuEntryCounts() {
        frmVesko& board = frmVesko::instance();
        const QList<QAction*> menus = board.menuBar()->actions();
        // Separators are actions too and are counted: the first menu has four entries and one
        // separator.
        QCOMPARE(menus[0]->menu()->actions().size(), 5);
        QCOMPARE(menus[1]->menu()->actions().size(), 7);
        QCOMPARE(menus[2]->menu()->actions().size(), 3);
    }

    // F3 shows the keyboard and disables itself; "+" then brings the window
    // to the front; closing the keyboard makes F3 usable again.
    void keyboardEntries() {
        frmVesko& board = frmVesko::instance();
        board.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QCOMPARE(board.lblKey.Caption(), QString("+"));
        QCOMPARE(board.lblKey.ToolTipText(), QString(" Mostrar teclado "));
        board.mnuKeyBoard.trigger();
        QVERIFY(frmKey::instance().isVisible());
        QVERIFY(!board.mnuKeyBoard.Enabled());
        board.mnuKeyBoard.trigger();  // disabled: nothing
        QVERIFY(frmKey::instance().isVisible());
        // The "+" label does not go through the menu entry, so it still works while that entry is
        // disabled, and it must leave the entry disabled.
        board.lblKey_Click();
        QVERIFY(frmKey::instance().isVisible());
        QVERIFY(!board.mnuKeyBoard.Enabled());
        frmKey::instance().Unload();
        QVERIFY(board.mnuKeyBoard.Enabled());
        // Once the keyboard has been unloaded, a tick of this timer must not bring it back.
        board.tmrPermit_Timer();
        QVERIFY(!frmKey::instance().isVisible());
        board.lblKey_Click();
        QVERIFY(frmKey::instance().isVisible());
        QVERIFY(!board.mnuKeyBoard.Enabled());
    }

    void namesAndDesign() {
        frmVesko& board = frmVesko::instance();
        board.Show();
        board.mnuNames.trigger();
        QVERIFY(!board.Enabled());
        QVERIFY(frmNames::isLoaded() && frmNames::instance().isVisible());
        frmNames::instance().Unload();
        // The players window has disabled the board. It is enabled by hand here so that the last
        // check can show that the design window, unlike the players window, leaves it enabled.
        board.setEnabled(true);
        board.mnuMenuColors.trigger();
        QVERIFY(frmDiseño::isLoaded() && frmDiseño::instance().isVisible());
        QVERIFY(board.Enabled());
    }

    void backToMenuDuringRound() {
        frmVesko& board = roundstart::Drawn("LA CASA");
        board.Show();
        // The keyboard and the design window are opened first, so that leaving has to close three
        // windows and not only the board.
        board.mnuKeyBoard.trigger();
        board.mnuMenuColors.trigger();
        board.mnuMenuBack.trigger();
        // Objects released with deleteLater are destroyed only when their posted event is handled,
        // so those events are delivered now. The board reference must not be used afterwards; the
        // checks go through the static isLoaded().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmVesko::isLoaded());
        QVERIFY(!frmKey::isLoaded());
        QVERIFY(!frmDiseño::isLoaded());
        QVERIFY(frmMenu::isLoaded() && frmMenu::instance().isVisible());
        QVERIFY(fixture::Messages().isEmpty());  // no question on the way out
        // The menu's Load has put the flag back for the next board.
        QCOMPARE(BackToMenu, False);
        QCOMPARE(PlayerName[1], QString("Jugador 1"));
        // The next board starts afresh, with its sounds loaded again.
        frmVesko& next = frmVesko::instance();
        QCOMPARE(next.cmdGame.Caption(), frmVesko::PlayCaption);
        // The same byte count as the win sound has in soundBank.
        QCOMPARE(next.Sound(SoundWin).size(), 285228);
        // The old board's entry was disabled when the keyboard opened; that state must not carry
        // over to the new board.
        QVERIFY(next.mnuKeyBoard.Enabled());
    }

    void backToMenuWithoutAppearance() {
        // The design window was never opened here. Leaving must not load it just to close it,
        // which is why isLoaded() is asked and not instance().
        frmVesko::instance().mnuMenuBack.trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmVesko::isLoaded());
        QVERIFY(!frmDiseño::isLoaded());
        QVERIFY(frmMenu::isLoaded());
    }

    void exitEndsAtOnce() {
        roundstart::Drawn("CASA");
        // The ended mark is global, so it is cleared before the action to make the check
        // meaningful, and again below so that later tests do not see it.
        tk::ResetEnded();
        frmVesko::instance().mnuMenuExit.trigger();
        QVERIFY(tk::Ended());
        QVERIFY(fixture::Messages().isEmpty());
        tk::ResetEnded();
    }

    void help_data() {
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("browser");
        QTest::newRow("network up") << true << true;
        QTest::newRow("network up, no browser") << true << false;
        // Without a network the browser must not even be asked, so the browser column has no
        // influence in this row.
        QTest::newRow("no network") << false << true;
    }
    void help() {
        QFETCH(bool, network);
        QFETCH(bool, browser);
        QStringList opened;
        platform::SetNetworkProbe([network] { return network; });
        // The opener records the address and reports success or failure as the row says. When it
        // reports failure, the address must still have been asked for once and no message appears.
        platform::SetBrowserOpener([&opened, browser](const QString& address) {
            opened << address;
            return browser;
        });
        frmVesko::instance().mnuHelpAyuda.trigger();
        if (network) {
            QCOMPARE(opened, QStringList{platform::HelpAddress()});
            QVERIFY(platform::HelpAddress().startsWith("http://"));
            QVERIFY(platform::HelpAddress().endsWith("/plinv-ov-help.html"));
            QVERIFY(fixture::Messages().isEmpty());
        } else {
            QVERIFY(opened.isEmpty());
            QCOMPARE(fixture::Messages(),
                     QStringList{QString("Se requiere una conexión a Internet, intente más tarde.|%1")
                                     .arg(platform::vbInformation)});
        }
    }

    void about() {
        QStringList shown;
        // Title and text are put in one flat list, so the single comparison below also proves that
        // the box was shown exactly once.
        platform::SetAboutResponder(
            [&shown](const QString& title, const QString& text) { shown << title << text; });
        frmVesko::instance().mnuHelpAbout.trigger();
        QCOMPARE(shown, (QStringList{"Plinvoro Ostrevan", "QUELVO\r\nPlinvoro Ostrevan: Versión 4.2"}));
    }

    // ---------------------------------------------------------- sounds

    void soundBank() {
        frmVesko& board = frmVesko::instance();
        const int sizes[] = {26716, 23060, 159276, 94252, 285228, 15744};
        // The sizes are indexed by distance from the first id, so the six ids must be consecutive,
        // with SoundSeventhMiss first and SoundHit last. A new sound needs its size at the
        // matching place.
        for (int id = SoundSeventhMiss; id <= SoundHit; ++id) {
            QCOMPARE(board.Sound(id).size(), sizes[id - SoundSeventhMiss]);
            // WAV data begins with the tag "RIFF", so this tells a loaded sound from arbitrary
            // bytes of the right length.
            QVERIFY(board.Sound(id).startsWith("RIFF"));
        }
    }

    void request_data() {
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("timer");
        QTest::newRow("seventh miss") << int(SoundSeventhMiss) << 1;
        QTest::newRow("round start") << int(SoundRoundStart) << 2;
        QTest::newRow("loss") << int(SoundLoss) << 3;
        QTest::newRow("miss") << int(SoundMiss) << 4;
        QTest::newRow("win") << int(SoundWin) << 5;
        QTest::newRow("hit") << int(SoundHit) << 6;
    }
    void request() {
        QFETCH(int, sound);
        QFETCH(int, timer);
        frmVesko& board = frmVesko::instance();
        tk::Timer* timers[] = {&board.tmrSound1, &board.tmrSound2, &board.tmrSound3,
                               &board.tmrSound4, &board.tmrSound5, &board.tmrSound6};
        OptSounds = False;
        board.RequestSound(sound);
        // With sounds off the request is dropped at once: no timer starts, so nothing is left to
        // play later.
        for (tk::Timer* t : timers) QVERIFY(!t->Enabled());
        OptSounds = True;
        board.RequestSound(sound);
        // Exactly one timer may run, the one that belongs to the sound. No event loop turn lies
        // between request and check, so it cannot have ticked yet.
        for (int k = 1; k <= 6; ++k) QCOMPARE(timers[k - 1]->Enabled(), k == timer);
        QCOMPARE(timers[timer - 1]->Interval(), 50);
    }

    // Two requests 10 ms apart: one pending sound, one play, then idle.
    void twoRequestsOnePlay() {
        frmVesko& board = frmVesko::instance();
        OptSounds = True;
        board.RequestSound(SoundMiss);
        // Well inside the 50 ms interval, so the second request meets a timer that is still
        // pending.
        QTest::qWait(10);
        board.RequestSound(SoundMiss);
        QVERIFY(board.tmrSound4.Enabled());
        QTRY_VERIFY(!board.tmrSound4.Enabled());
        QCOMPARE(support::soundsPlayed(), QList<int>{SoundMiss});
        // Three intervals long, enough for a second play to show up if the repeated request had
        // been queued.
        QTest::qWait(150);
        QCOMPARE(support::soundsPlayed(), QList<int>{SoundMiss});
    }

    // Sounds pending at the same moment play one after the other, in the
    // order in which their timers tick, each only after its request returned.
    void pendingSoundsPlayInTheirOrder() {
        frmVesko& board = frmVesko::instance();
        OptSounds = True;
        board.RequestSound(SoundWin);
        board.RequestSound(SoundMiss);
        // A request only starts a timer; nothing plays inside the call itself.
        QVERIFY(support::soundsPlayed().isEmpty());
        QTRY_COMPARE(support::soundsPlayed(), (QList<int>{SoundWin, SoundMiss}));
    }

    // The hit sound is tested at its tick: the letter that completed the
    // phrase is heard through the win.
    void hitSoundAtItsTick_data() {
        QTest::addColumn<int>("revealed");
        QTest::addColumn<bool>("played");
        QTest::newRow("phrase not complete") << 2 << true;
        QTest::newRow("phrase complete") << 4 << false;
    }
    void hitSoundAtItsTick() {
        QFETCH(int, revealed);
        QFETCH(bool, played);
        frmVesko& board = frmVesko::instance();
        OptSounds = True;
        LettersToReveal = 4;
        board.RequestSound(SoundHit);
        // Set after the request on purpose: the count that matters is the one at the tick. With 4
        // letters to reveal, 2 revealed lets the hit sound and 4 keeps it silent.
        board.RevealedCount = int16_t(revealed);
        board.tmrSound6_Timer();
        // The timer must stop in both cases, also when the sound is skipped, or it would tick
        // again.
        QVERIFY(!board.tmrSound6.Enabled());
        QCOMPARE(support::soundsPlayed(), played ? QList<int>{SoundHit} : QList<int>{});
    }

    void soundsOffAfterRequestStillPlays() {
        frmVesko& board = frmVesko::instance();
        OptSounds = True;
        board.RequestSound(SoundWin);
        board.mnuSounds.trigger();
        QCOMPARE(OptSounds, False);
        // The option is looked at when the sound is requested, not at the tick, so a sound already
        // pending is still heard after the switch.
        board.tmrSound5_Timer();
        QCOMPARE(support::soundsPlayed(), QList<int>{SoundWin});
    }

    // ---------------------------------------------------------- theme editor

    void themeClickDoesNothing_data() {
        QTest::addColumn<bool>("random");
        QTest::addColumn<int>("step");
        QTest::newRow("drawn phrase") << true << int(StepLetter);
        QTest::newRow("after a win or loss") << false << int(StepPlay);
    }
    void themeClickDoesNothing() {
        QFETCH(bool, random);
        QFETCH(int, step);
        frmVesko& board = roundstart::Drawn("CASA");
        // Set after the round has been prepared, so that these values are the ones the click sees.
        // Each row has one reason to refuse: a drawn phrase in the first, the wrong step in the
        // second.
        RandomMode = random ? True : False;
        Step = int16_t(step);
        board.lblTheme_Click();
        QVERIFY(!board.txtTheme.Visible());
    }

    void themeTyping() {
        frmVesko& board = openThemeEditor("COSAS");
        QCOMPARE(board.txtTheme.Text(), QString("COSAS"));
        board.txtTheme_DblClick();
        QCOMPARE(board.lblTheme.Caption(), QString("COSAS"));
        const QString typed = "MAR";
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClick(board.txtTheme.edit(), typed[i].toLatin1());
            // After the double click the first key replaces the old theme instead of extending it:
            // the label reads "M", then "MA", then "MAR". Label, Theme and step are updated at
            // each key, without waiting for Enter.
            QCOMPARE(board.lblTheme.Caption(), typed.left(i + 1));
            QCOMPARE(Theme, typed.left(i + 1));
            QCOMPARE(Step, int16_t(StepLetter));
        }
    }

    void themeDoubleClickThenEnter() {
        frmVesko& board = openThemeEditor("COSAS");
        board.txtTheme_DblClick();
        QTest::keyClick(board.txtTheme.edit(), Qt::Key_Return);
        // Label and variable part here: Enter right after a double click empties the label, while
        // Theme keeps the old value. Leaving by focus, as in the next test, keeps both.
        QCOMPARE(board.lblTheme.Caption(), QString(""));
        QCOMPARE(Theme, QString("COSAS"));
        QVERIFY(!board.txtTheme.Visible());
        QVERIFY(board.txtLetter.Enabled());
        // The letter box wraps an inner edit, and either of the two may report the focus.
        QVERIFY(board.txtLetter.edit()->hasFocus() || board.txtLetter.hasFocus());
    }

    void themeDoubleClickThenElsewhere() {
        frmVesko& board = openThemeEditor("COSAS");
        board.txtTheme_DblClick();
        QVERIFY(board.txtLetter.SetFocus());
        QVERIFY(!board.txtTheme.Visible());
        QCOMPARE(board.lblTheme.Caption(), QString("COSAS"));
        QCOMPARE(Theme, QString("COSAS"));
    }

    void themeWhileAnswerBoxOpen() {
        frmVesko& board = roundstart::Typed("CASA");
        board.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // The editor was used before: it still holds the theme on show.
        board.lblTheme.setCaption("COSAS");
        board.txtTheme.setText("COSAS");
        board.cmdMore_Click();
        // Opening the answer box locks the letter box. The first key in the theme editor below
        // unlocks it again, although the answer box stays open.
        QVERIFY(!board.txtLetter.Enabled());
        board.lblTheme_Click();
        QCOMPARE(Step, int16_t(StepTheme));
        QTest::keyClick(board.txtTheme.edit(), 'X');
        QVERIFY(board.txtLetter.Enabled());
        QVERIFY(board.frmeAnswer.Visible());
        QCOMPARE(Step, int16_t(StepLetter));
        QTest::keyClick(board.txtTheme.edit(), Qt::Key_Return);
        QVERIFY(board.txtLetter.edit()->hasFocus() || board.txtLetter.hasFocus());
        // There was no double click this time, so the X was added to the text the editor held.
        QCOMPARE(board.lblTheme.Caption(), QString("COSASX"));
    }

    // ---------------------------------------------------------- hover

    void hoverPlaces_data() {
        QTest::addColumn<QString>("place");
        // The colour is set first, then read once after the move over the place and once after the
        // move over the background.
        QTest::addColumn<tk::Color>("before");
        QTest::addColumn<tk::Color>("lit");
        QTest::addColumn<tk::Color>("after");
        QTest::newRow("play button") << "cmdGame" << tk::vbWhite << Blue << tk::vbWhite;
        QTest::newRow("play button, win") << "cmdGame" << tk::Color(0x0000C000) << Blue << tk::vbWhite;
        QTest::newRow("ok") << "cmdOk" << Blue << Green << Blue;
        QTest::newRow("plus") << "lblKey" << Blue << Green << Blue;
        // The "+" lights from any of these colours and then settles on blue, not on the colour it
        // had before: a pass of the mouse wipes out the win or loss colour.
        QTest::newRow("plus after a win") << "lblKey" << tk::Color(0x0000C000) << Green << Blue;
        QTest::newRow("plus after a loss") << "lblKey" << tk::Color(0x000000FF) << Green << Blue;
        QTest::newRow("player") << "lblPlayer" << Blue << Green << Blue;
        QTest::newRow("player strip") << "lblPlayer2" << Blue << Green << Blue;
        // The player panel and the theme bar, by contrast, keep their win or loss colour through
        // both moves.
        QTest::newRow("player after a win")
            << "lblPlayer" << tk::Color(0x0000C000) << tk::Color(0x0000C000) << tk::Color(0x0000C000);
        QTest::newRow("theme bar") << "lblShape" << Blue << Green << Blue;
        QTest::newRow("theme editor") << "txtTheme" << Blue << Green << Blue;
        QTest::newRow("theme bar after a loss")
            << "lblShape" << tk::RGB(237, 28, 36) << tk::RGB(237, 28, 36) << tk::RGB(237, 28, 36);
    }
    void hoverPlaces() {
        QFETCH(QString, place);
        QFETCH(tk::Color, before);
        QFETCH(tk::Color, lit);
        QFETCH(tk::Color, after);
        frmVesko& board = frmVesko::instance();
        struct Place {
            std::function<void(tk::Color)> set;
            std::function<tk::Color()> get;
            std::function<void()> move;
        };
        // Both halves get the colour but only the second is read back, so moving over one control
        // must light its partner. The move is left empty and must be assigned before use, since
        // calling an empty std::function throws.
        auto pair = [](tk::TextControl& a, tk::TextControl& b) {
            return Place{[&a, &b](tk::Color c) { a.setBackColor(c), b.setBackColor(c); },
                         [&b] { return b.BackColor(); },
                         {}};
        };
        std::map<QString, Place> places;
        places["cmdGame"] = {[&](tk::Color c) { board.cmdGame.setBackColor(c); },
                             [&] { return board.cmdGame.BackColor(); }, [&] { board.cmdGame_MouseMove(); }};
        places["cmdOk"] = {[&](tk::Color c) { board.cmdOk.setBackColor(c); },
                           [&] { return board.cmdOk.BackColor(); }, [&] { board.cmdOk_MouseMove(); }};
        places["lblKey"] = {[&](tk::Color c) { board.lblKey.setBackColor(c); },
                            [&] { return board.lblKey.BackColor(); }, [&] { board.lblKey_MouseMove(); }};
        places["lblPlayer"] = pair(board.lblPlayer, board.lblPlayer2);
        places["lblPlayer"].move = [&] { board.lblPlayer_MouseMove(); };
        // The arguments are swapped, so that a move over the strip is checked on the label.
        places["lblPlayer2"] = pair(board.lblPlayer2, board.lblPlayer);
        places["lblPlayer2"].move = [&] { board.lblPlayer2_MouseMove(); };
        places["lblShape"] = {
            [&](tk::Color c) { board.lblShape.setBackColor(c), board.txtTheme.setBackColor(c); },
            [&] { return board.txtTheme.BackColor(); }, [&] { board.lblShape_MouseMove(); }};
        // Crossed over in the same way: a move over the editor is checked on the bar, and one over
        // the bar on the editor.
        places["txtTheme"] = {
            [&](tk::Color c) { board.lblShape.setBackColor(c), board.txtTheme.setBackColor(c); },
            [&] { return board.lblShape.BackColor(); }, [&] { board.txtTheme_MouseMove(); }};
        Place& p = places.at(place);
        p.set(before);
        p.move();
        QCOMPARE(p.get(), lit);
        board.Form_MouseMove();
        QCOMPARE(p.get(), after);
    }

    // Every pass over the player panel brings the name up to date, even
    // when the panel does not light.
    void hoverPlayerShowsName() {
        frmVesko& board = frmVesko::instance();
        PlayerName[2] = "Ana";
        CurrentPlayer = 2;
        // The win colour keeps the panel from lighting, so only the texts can change in this test.
        board.lblPlayer.setBackColor(0x0000C000);
        board.lblPlayer2_MouseMove();
        QCOMPARE(board.lblPlayer.Caption(), QString("Ana"));
        QCOMPARE(board.lblPlayer.ToolTipText(), QString(" 3 Jugadores están jugando "));
    }

    // Real mouse moves: a lit control stays lit until the background is
    // crossed, and a disabled OK counts as background.
    void hoverWithTheMouse() {
        frmVesko& board = roundstart::Drawn("CASA");
        board.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QTest::mouseMove(&board.lblKey, board.lblKey.rect().center());
        QCOMPARE(board.lblKey.BackColor(), Green);
        QTest::mouseMove(&board.txtLetter, board.txtLetter.rect().center());
        QCOMPARE(board.lblKey.BackColor(), Green);
        // A point near the lower left corner, where the bare background of the client area lies.
        QTest::mouseMove(board.client(), QPoint(5, board.client()->height() - 5));
        QCOMPARE(board.lblKey.BackColor(), Blue);
        QVERIFY(!board.cmdOk.Enabled());
        // The move is sent to the client area at the spot that OK covers, not to the disabled
        // button.
        QTest::mouseMove(board.client(), board.cmdOk.geometry().center());
        QCOMPARE(board.cmdOk.BackColor(), Blue);
    }

private:
    // Leaves a round with a typed phrase and the editor open on the given theme. Random mode must
    // be off, because a click on the theme of a drawn phrase does nothing. Variable and label are
    // both set, since the tests compare them separately.
    frmVesko& openThemeEditor(const QString& theme) {
        frmVesko& board = roundstart::Typed("CASA");
        board.Show();
        // On failure QVERIFY runs a plain return, which does not compile in a function that
        // returns a reference, so it is wrapped in a lambda. A failure is recorded, but this
        // function carries on and still returns the board.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&board)); }();
        RandomMode = False;
        Theme = theme;
        board.lblTheme.setCaption(theme);
        board.lblTheme_Click();
        [&] { QVERIFY(board.txtTheme.Visible()); }();
        return board;
    }
};

// Supplies main() with an application object and runs the class. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(BoardExtrasTest)
#include "board_extras_test.moc"
