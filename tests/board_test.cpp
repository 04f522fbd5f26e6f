// The board played through its real controls, offscreen: a phrase handed
// over by a phrase window, characters typed into the letter box, timer
// handlers called directly to step time.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <tuple>
#include <vector>

#include "appearance/frmDiseno.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/basWords.h"
#include "phrase/frmWord1.h"
#include "phrase/frmWord2.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "testing/round_start.h"
#include "tests/picture_files.h"
#include "tests/saving_copy.h"
#include "tests/support.h"
#include "toolkit/toolkit.h"

using namespace basVariables;
using tk::RGB;

namespace {

// The border of Line1 tells the round's state in these cases: Blue while playing or with no round,
// Green after a win, Red after a loss, Yellow while a repeated character flashes.
constexpr tk::Color Blue = RGB(27, 84, 227);
constexpr tk::Color Green = RGB(0, 255, 0);
constexpr tk::Color Red = RGB(255, 0, 0);
constexpr tk::Color Yellow = RGB(255, 255, 0);

// The six sound timers by sound number.
tk::Timer& soundTimer(frmVesko& b, int id) {
    // The table relies on the six sound numbers being consecutive from SoundSeventhMiss, which
    // picks tmrSound1. An id outside that run would index past the array.
    tk::Timer* timers[] = {&b.tmrSound1, &b.tmrSound2, &b.tmrSound3,
                           &b.tmrSound4, &b.tmrSound5, &b.tmrSound6};
    return *timers[id - SoundSeventhMiss];
}

// The sounds requested since the last call, by number; clears the requests.
QList<int> takeSounds(frmVesko& b) {
    QList<int> ids;
    // The list comes out in ascending sound number, not in the order of the requests, and a sound
    // asked for twice stands in it once. A case can therefore compare it with a fixed list.
    for (int id = SoundSeventhMiss; id <= SoundHit; ++id) {
        if (soundTimer(b, id).Enabled()) ids << id;
        // Switching the timer off consumes the request, so the next call reports just what was
        // asked for in between.
        soundTimer(b, id).setEnabled(false);
    }
    return ids;
}

// One character for each strike label in order, an underscore for an empty one: a single miss with
// X reads "X_______". After a lost whole-phrase answer the eight labels together spell "¡MUERTO!".
QString strikes(frmVesko& b) {
    QString s;
    for (int k = 1; k <= frmVesko::StrikeCount; ++k)
        s += b.Strike(k)->Caption().isEmpty() ? u'_' : b.Strike(k)->Caption().at(0);
    return s;
}

// The text is given apart from the key code, so a character can be typed with Qt::Key_unknown as
// its key, as guess does. Enter is sent with "\r" as its text.
void sendKey(QWidget* w, Qt::Key key, const QString& text) {
    QTest::sendKeyEvent(QTest::Press, w, key, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, key, text, Qt::NoModifier);
}

}  // namespace

// Qt Test runs each private slot as a case, once for each row that the slot of the same name
// ending in _data supplies, with init before and cleanup after every run. The cases share the
// variables of basVariables and the one board behind frmVesko::instance(), so each sets what it
// needs before it loads the board.
class BoardTest : public QObject {
    Q_OBJECT

    QString settingsPath() const { return platform::SettingsFilePath(); }

    // Call it before loadBoard, since the board reads the settings as it loads. The folder is made
    // first because QFile creates no missing folders, and the file is opened without text mode so
    // that the line ends stay exactly as given. A failed QVERIFY here leaves this helper but not
    // the calling case.
    void writeSettings(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(settingsPath()).path());
        QFile f(settingsPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The board as the player-count menu shows it.
    frmVesko& loadBoard(int players = 2) {
        // The roster is set before the board is first asked for, so the board finds its player
        // when it loads. With one player GuesserCount becomes 0.
        PlayerTotal = int16_t(players);
        PlayerCount = int16_t(players);
        GuesserCount = int16_t(players - 1);
        CurrentPlayer = 1;
        frmVesko& b = frmVesko::instance();
        b.Show();
        return b;
    }

    // What the 100 ms timers do in one tick.
    static void tick(frmVesko& b) {
        // Each handler runs once, in a fixed order. An effect that depends on what another handler
        // has just set can need a second tick, as in gate.
        b.tmrWord_Timer();
        b.tmrPermit_Timer();
        b.tmrTarvik_Timer();
    }

    // A drawn phrase, so that every player guesses. The round-start sound
    // belongs to the hand-over; the guesses' sounds are what is checked here.
    static void startRound(frmVesko& b, const QString& phrase) {
        // The call inside the comparison is what starts the round. Comparing addresses also makes
        // sure that the phrase was handed to this very board.
        QCOMPARE(&roundstart::Drawn(phrase), &b);
        takeSounds(b);
        tick(b);
    }

    // One character typed into the letter box and Enter, the flash let run
    // out, then the figure's tick.
    static void guess(frmVesko& b, const QString& ch) {
        // The tick between the character and Enter is needed: a timer handler switches OK on once
        // the box holds a character, and Enter does nothing while OK is off.
        sendKey(b.txtLetter.edit(), Qt::Key_unknown, ch);
        tick(b);
        sendKey(b.txtLetter.edit(), Qt::Key_Return, "\r");
        // The flash handler is called by hand instead of waiting for its interval, and just when a
        // flash is pending. A case that wants to see the flash itself must send its keys without
        // this helper.
        if (b.tmrStrike.Enabled()) b.tmrStrike_Timer();
        // This tick lets tmrTarvik_Timer bring the figure up to date. After the eighth miss it is
        // also where the loss takes effect.
        tick(b);
    }

    // The prompts of the message boxes shown in this case, in order.
    static QStringList prompts() {
        QStringList p;
        for (const support::MsgBoxCall& c : support::msgBoxes()) p << c.prompt;
        return p;
    }

private slots:
    void initTestCase() { support::initSuite(); }

    void init() {
        support::initCase();
        // The names are set again for every run, because cases compare the player label with
        // "Jugador 1" or with PlayerName.
        SetDefaultPlayerNames();
    }

    void cleanup() { support::cleanupCase(); }

    void loadsWithNoRound() {
        frmVesko& b = loadBoard();
        // Loading alone starts nothing: the step is StepPlay, the letter box is off, and the
        // keyboard window is loaded with its keys hidden.
        QCOMPARE(Step, int16_t(StepPlay));
        QCOMPARE(b.cmdGame.Caption(), QString("JUGAR"));
        QCOMPARE(b.lblGame.Caption(), QString("NUEVO JUEGO >>>"));
        QCOMPARE(b.lblPlayer.Caption(), QString("Jugador 1"));
        QCOMPARE(b.lblPlayer.ToolTipText(), QString());
        QVERIFY(frmKey::isLoaded());
        QVERIFY(!frmKey::instance().Frame1.Visible());
        QVERIFY(b.prt8.Visible());
        QVERIFY(!b.prt1.Visible());
        QVERIFY(!b.txtLetter.Enabled());
        QCOMPARE(b.Line1.BorderColor(), Blue);
        // No settings file yet: the red light.
        QCOMPARE(b.lblStatus.BackColor(), RGB(255, 0, 0));
    }

    // Player 1 plays A and the turn goes to 2, player 2 plays S and it goes back to 1, player 1
    // plays C and wins. As the winning hit passes the turn too, CurrentPlayer ends at 2.
    void wonRound() {
        // The option is set before the board loads and outlives the load, as
        // flagInMemoryStaysOnReload checks against a settings file.
        OptSounds = True;
        frmVesko& b = loadBoard(2);
        startRound(b, "CASA");
        // A place shows its line from the start of the round, while its letter stays hidden until
        // it is hit.
        QVERIFY(b.lnLetter[1].Visible());
        QVERIFY(!b.lblLetter[1].Visible());

        guess(b, "a");  // lower case plays the capital
        QVERIFY(b.lblLetter[2].Visible() && b.lblLetter[4].Visible());
        QVERIFY(!b.lblLetter[1].Visible());
        // The count is of places, not of different letters: the one A fills places 2 and 4.
        QCOMPARE(b.RevealedCount, int16_t(2));
        QCOMPARE(b.txtAlfa.Caption(), QString("A"));
        QCOMPARE(b.txtLetter.Text(), QString());
        QCOMPARE(CurrentPlayer, int16_t(2));
        QCOMPARE(takeSounds(b), QList<int>{SoundHit});

        guess(b, "S");
        QCOMPARE(takeSounds(b), QList<int>{SoundHit});
        // The winning letter is sent key by key because guess would run its final tick at once,
        // and the requests and the flash timer have to be looked at before that tick.
        sendKey(b.txtLetter.edit(), Qt::Key_C, "C");
        tick(b);
        sendKey(b.txtLetter.edit(), Qt::Key_Return, "\r");
        // The winning hit asks for its sound too; that one stays silent
        // at its tick, the phrase being complete.
        QCOMPARE(takeSounds(b), (QList<int>{SoundWin, SoundHit}));
        QVERIFY(!b.tmrStrike.Enabled());
        tick(b);

        QCOMPARE(b.lblGame.Caption(), QString("¡SALVADO!"));
        QCOMPARE(CurrentPlayer, int16_t(2));  // the turn passed before the win
        // The letters stand in the order of play, A, S, C, not sorted and not as in the phrase.
        QCOMPARE(b.txtAlfa.Caption(), QString("ASC"));
        QCOMPARE(Step, int16_t(StepPlay));
        QVERIFY(!b.cmdOk.Enabled() && !b.cmdMore.Enabled() && !b.txtLetter.Enabled());
        QCOMPARE(b.Line1.BorderColor(), Green);
        QCOMPARE(b.lblStrike1.BackColor(), RGB(96, 186, 37));
        QCOMPARE(b.lblPlayer.BackColor(), RGB(0, 192, 0));
        QCOMPARE(b.txtLetter.BackColor(), RGB(192, 255, 192));
        QCOMPARE(b.lblGame.ForeColor(), RGB(0, 192, 0));
        QCOMPARE(b.shpPaso1.BorderColor(), RGB(0, 192, 0));
        QVERIFY(!frmKey::instance().Frame1.Visible());
        QCOMPARE(b.prt7.Caption(), QString("- -"));
        // The figure's timer keeps running after a win, whereas the loss in the next case stops
        // it.
        QVERIFY(b.tmrTarvik.Enabled());
    }

    void lostRoundRequestsSoundsInOrder() {
        OptSounds = True;
        frmVesko& b = loadBoard(1);
        startRound(b, "CASA");
        // Eight different letters, none of them in CASA, so every guess is a new miss and none is
        // treated as a repeat.
        const QString misses = "BDEFGHIJ";
        tk::Control* parts[] = {&b.prt1, &b.prt2, &b.prt3, &b.prt4, &b.prt5, &b.prt6};
        for (int k = 1; k <= frmVesko::StrikeCount; ++k) {
            guess(b, misses.mid(k - 1, 1));
            // Each miss asks for exactly one sound: the common one for misses 1 to 6, then a sound
            // of its own for the seventh and another for the eighth, which do not ask for the
            // common one as well.
            const int expected = k <= 6 ? SoundMiss : k == 7 ? SoundSeventhMiss : SoundLoss;
            QCOMPARE(takeSounds(b), QList<int>{expected});
            QCOMPARE(b.Strike(k)->Caption(), misses.mid(k - 1, 1));
            // Strikes count from 1 and the array from 0, so miss k shows parts[k - 1]. The guard
            // keeps the index within the six parts, as misses 7 and 8 add no further one.
            if (k <= 6) QVERIFY(parts[k - 1]->Visible());
            // The seventh miss changes the caption of prt7 and brings out three lines instead of
            // showing another part.
            if (k == 7) {
                QCOMPARE(b.prt7.Caption(), QString("o o"));
                QVERIFY(b.Line4.Visible() && b.Line5.Visible() && b.Line6.Visible());
            }
        }
        QCOMPARE(CurrentPlayer, int16_t(1));  // one player keeps the turn

        // The loss.
        QCOMPARE(b.lblGame.Caption(), QString("¡MUERTO!"));
        QCOMPARE(b.prt7.Caption(), QString("x x"));
        QVERIFY(!b.prt8.Visible() && !b.Line4.Visible());
        // The loss shifts the figure by 120 from its place at rest: Top 1680 becomes 1800, X2 1680
        // becomes 1800 and Y2 4320 becomes 4440. The checks after the new game expect the lower
        // numbers again.
        QCOMPARE(b.prt1.Top(), 1800);
        QCOMPARE(b.prt3.X2(), 1800);
        QCOMPARE(b.prt6.Y2(), 4440);
        QCOMPARE(b.Line1.BorderColor(), Red);
        QCOMPARE(b.lblStrike3.BackColor(), RGB(207, 75, 51));
        QCOMPARE(b.lblShape.BackColor(), RGB(237, 28, 36));
        QCOMPARE(b.txtLetter.BackColor(), RGB(255, 192, 192));
        QVERIFY(b.lblRe.Visible() && b.lblWords.Visible());
        QCOMPARE(b.lblWords.Caption(), QString("CASA"));
        QCOMPARE(b.lblRe.ForeColor(), RGB(192, 0, 0));
        // The loss switches off the timer whose handler carried it out, and the new game further
        // down has to switch it on again.
        QVERIFY(!b.tmrTarvik.Enabled());
        QVERIFY(!b.cmdMore.Enabled() && !b.txtLetter.Enabled());
        QCOMPARE(Step, int16_t(StepPlay));

        // The new game stands the figure up again.
        b.cmdGame_Click();
        QCOMPARE(b.cmdGame.Caption(), frmVesko::PlayCaption);
        QCOMPARE(strikes(b), QString("________"));
        QCOMPARE(b.prt1.Top(), 1680);
        QCOMPARE(b.prt3.X2(), 1680);
        QCOMPARE(b.prt6.Y2(), 4320);
        QCOMPARE(b.prt7.Caption(), QString("- -"));
        QVERIFY(b.prt8.Visible() && !b.prt1.Visible() && !b.lblRe.Visible());
        QCOMPARE(b.lblRe.ForeColor(), RGB(0, 0, 64));
        QCOMPARE(b.lblGame.Caption(), QString("NUEVO JUEGO >>>"));
        QCOMPARE(b.Line1.BorderColor(), Blue);
        QVERIFY(b.tmrTarvik.Enabled());
        QVERIFY(!b.lblLetter[2].Visible() && !b.lnLetter[1].Visible());
    }

    // The playing scheme that the reset paints: on the board just loaded,
    // and by the new game after a win and after a loss, every control that
    // the win or the loss recolours.
    void playingScheme_data() {
        QTest::addColumn<QString>("guesses");  // a round of "SOL" first, unless empty
        QTest::addColumn<QString>("status");
        QTest::newRow("loaded") << ""
                                << "NUEVO JUEGO >>>";
        // The guesses are the three letters of the phrase itself, which wins without a miss.
        QTest::newRow("after a win") << "SOL"
                                     << "¡SALVADO!";
        // None of A to H occurs in SOL, so these are eight misses, exactly as many as there are
        // strikes, and the last one loses.
        QTest::newRow("after a loss") << "ABCDEFGH"
                                      << "¡MUERTO!";
    }
    void playingScheme() {
        QFETCH(QString, guesses);
        QFETCH(QString, status);
        // The strike labels and the step frames have blues of their own, different from the Blue
        // of the lines and the other labels.
        constexpr tk::Color StrikeBlue = RGB(0, 120, 240);
        constexpr tk::Color FrameBlue = RGB(0, 0, 255);
        frmVesko& b = loadBoard();
        if (!guesses.isEmpty()) {
            startRound(b, "SOL");
            for (const QChar c : guesses) guess(b, c);
            // Checking the outcome first proves that the win or the loss has really happened.
            // Otherwise the colours below could match just because nothing had been recoloured.
            QCOMPARE(b.lblGame.Caption(), status);
            b.cmdGame_Click();
        }
        // Name, colour shown, colour wanted. The colours are read while the table is built, so it
        // has to come after the click that resets the board.
        const std::vector<std::tuple<const char*, tk::Color, tk::Color>> scheme = {
            {"lblPlayer", b.lblPlayer.BackColor(), Blue},
            {"lblPlayer2", b.lblPlayer2.BackColor(), Blue},
            {"lblKey", b.lblKey.BackColor(), Blue},
            {"cmdOk", b.cmdOk.BackColor(), Blue},
            {"Line1", b.Line1.BorderColor(), Blue},
            {"Line2", b.Line2.BorderColor(), Blue},
            {"lblShape", b.lblShape.BackColor(), Blue},
            {"txtTheme", b.txtTheme.BackColor(), Blue},
            {"lblTheme", b.lblTheme.BackColor(), Blue},
            {"txtLetter", b.txtLetter.BackColor(), tk::vbWhite},
            {"lblStrike1", b.lblStrike1.BackColor(), StrikeBlue},
            {"lblStrike2", b.lblStrike2.BackColor(), StrikeBlue},
            {"lblStrike3", b.lblStrike3.BackColor(), StrikeBlue},
            {"lblStrike4", b.lblStrike4.BackColor(), StrikeBlue},
            {"lblStrike5", b.lblStrike5.BackColor(), StrikeBlue},
            {"lblStrike6", b.lblStrike6.BackColor(), StrikeBlue},
            {"lblStrike7", b.lblStrike7.BackColor(), StrikeBlue},
            {"lblStrike8", b.lblStrike8.BackColor(), StrikeBlue},
            {"shpPaso1", b.shpPaso1.BorderColor(), FrameBlue},
            {"shpPaso3", b.shpPaso3.BorderColor(), FrameBlue},
            {"shpPaso4", b.shpPaso4.BorderColor(), FrameBlue},
            {"lblGame text", b.lblGame.ForeColor(), RGB(0, 0, 192)},
        };
        // All the mismatches are gathered into one message, with the colours in hexadecimal, so a
        // single run reports every control that is off and not just the first.
        QStringList wrong;
        for (const auto& [control, shown, wanted] : scheme)
            if (shown != wanted)
                wrong << QString("%1 %2 not %3").arg(control).arg(shown, 6, 16).arg(wanted, 6, 16);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }

    void repeatsKeepTheTurn() {
        // Sounds are on, so the empty lists expected below mean that a repeat asks for no sound,
        // not that sound is switched off.
        OptSounds = True;
        frmVesko& b = loadBoard(3);
        startRound(b, "CASA 7");
        // The two hits move the turn from player 1 to 2 and on to 3. The repeats below must leave
        // it at 3.
        guess(b, "A");
        guess(b, "7");
        takeSounds(b);
        const int16_t player = CurrentPlayer;
        for (const QString ch : {"A", "a", "7"}) {
            // The keys are sent without guess, which would run the flash handler before the yellow
            // border could be checked. The lower-case "a" must count as a repeat of the capital.
            sendKey(b.txtLetter.edit(), Qt::Key_unknown, ch);
            tick(b);
            sendKey(b.txtLetter.edit(), Qt::Key_Return, "\r");
            QCOMPARE(b.Line1.BorderColor(), Yellow);
            QVERIFY(b.tmrStrike.Enabled());
            QCOMPARE(Step, int16_t(StepLetter));
            QCOMPARE(CurrentPlayer, player);
            QCOMPARE(b.txtAlfa.Caption(), QString("A7"));
            QCOMPARE(b.txtLetter.Text(), QString());
            QCOMPARE(takeSounds(b), QList<int>{});
            // The border stays yellow until this handler runs, which sets it back to blue.
            b.tmrStrike_Timer();
            QCOMPARE(b.Line1.BorderColor(), Blue);
        }
        QCOMPARE(strikes(b), QString("________"));
    }

    void turnRunsRound_data() {
        QTest::addColumn<int>("players");
        // Each entry is the CurrentPlayer expected after one guess, starting from player 1, and
        // the length of the list decides how many guesses are made.
        QTest::addColumn<QList<int>>("turns");
        QTest::addColumn<QString>("tip");
        QTest::newRow("one player") << 1 << QList<int>{1, 1, 1} << " Jugando solo ";
        QTest::newRow("three players") << 3 << QList<int>{2, 3, 1, 2} << " 3 Jugadores están jugando ";
    }

    void turnRunsRound() {
        QFETCH(int, players);
        QFETCH(QList<int>, turns);
        QFETCH(QString, tip);
        frmVesko& b = loadBoard(players);
        startRound(b, "MURCIELAGO");
        // A and M are in the phrase, X and Q are not, so hits and misses alternate and the turn
        // must pass after both kinds. The guesses are too few to win or lose, so the round stays
        // open.
        const QString letters = "AXMQU";
        for (int i = 0; i < turns.size(); ++i) {
            guess(b, letters.mid(i, 1));
            QCOMPARE(int(CurrentPlayer), turns[i]);
            QCOMPARE(b.lblPlayer.Caption(), PlayerName[turns[i]]);
        }
        QCOMPARE(b.lblPlayer.ToolTipText(), tip);
        QCOMPARE(b.lblPlayer2.ToolTipText(), tip);
        // A click on the player label passes the turn, round or no round.
        const int before = CurrentPlayer;
        QTest::mouseClick(&b.lblPlayer, Qt::LeftButton);
        // The turn wraps after the last player: with three players 2 gives 2 % 3 + 1 = 3 and 3
        // gives 1. With one player 1 % 1 + 1 stays 1.
        QCOMPARE(int(CurrentPlayer), before % players + 1);
    }

    void keyboardLetterPlaysWithoutFocus() {
        // The names window has disabled the board and the keyboard is not
        // shown: the eighth miss from the keyboard still loses in full.
        frmVesko& b = loadBoard(2);
        startRound(b, "SOL");
        // Writing the captions stands in for seven played misses. That Z then lands in the eighth
        // strike shows that the place of a miss is found from the captions.
        for (int k = 1; k <= 7; ++k) b.Strike(k)->setCaption("X");
        b.setEnabled(false);
        // The box holds Q while CurrentLetter holds Z. LetterFromKeyboard makes OK play the Z, so
        // the test can tell the two sources apart.
        b.txtLetter.setText("Q");
        CurrentLetter = "Z";
        LetterFromKeyboard = True;
        b.cmdOk_Click();
        // The click uses the flag up, so that the next OK takes its letter from the box again.
        QCOMPARE(LetterFromKeyboard, int16_t(False));
        QCOMPARE(b.lblStrike8.Caption(), QString("Z"));
        QCOMPARE(b.txtLetter.Text(), QString());  // the waiting "Q" is thrown away
        // The strike is written by the click, but the loss takes effect in the figure's handler,
        // which is called alone here.
        b.tmrTarvik_Timer();
        QCOMPARE(b.lblGame.Caption(), QString("¡MUERTO!"));
        QVERIFY(!b.tmrTarvik.Enabled());
        QVERIFY(!frmKey::instance().Frame1.Visible());
    }

    void wholePhraseAnswer_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("outcome");  // won, lost, open
        // The answer is put in capitals before it is compared, so lower case wins. Spaces count as
        // they stand: a doubled or a trailing one makes the answer wrong.
        QTest::newRow("right, lower case") << "pozole rojo" << int(platform::vbYes) << "won";
        QTest::newRow("two spaces") << "pozole  rojo" << int(platform::vbYes) << "lost";
        QTest::newRow("trailing space") << "pozole rojo " << int(platform::vbYes) << "lost";
        QTest::newRow("refused") << "pozole rojo" << int(platform::vbNo) << "open";
    }

    void wholePhraseAnswer() {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, outcome);
        OptSounds = True;
        // The reply has to be queued before Enter in the answer box brings up the question.
        support::answerNextMsgBox(answer);
        frmVesko& b = loadBoard(3);
        startRound(b, "POZOLE ROJO");
        // The miss leaves an X in the first strike, so the three outcomes can be told apart: a
        // refusal keeps it, a win clears it, and a loss writes its word over all eight. It also
        // passes the turn to player 2.
        guess(b, "X");  // one miss before
        takeSounds(b);
        const int16_t player = CurrentPlayer;

        // The "!" opens the answer frame and is not kept as a letter, so the letter box has to be
        // empty afterwards.
        sendKey(b.txtLetter.edit(), Qt::Key_Exclam, "!");
        QVERIFY(b.frmeAnswer.Visible() && b.lblRe.Visible());
        QVERIFY(!b.txtLetter.Enabled());
        QCOMPARE(b.txtLetter.Text(), QString());
        QVERIFY(frmKey::instance().shpVisible.Visible());
        QTest::keyClicks(b.txtWord.edit(), typed);
        // The text stays as typed until OK is pressed. The refused row finds it in capitals later.
        QCOMPARE(b.txtWord.Text(), typed);
        // As with a letter, OK comes on at a tick once the answer box holds text, and Enter in
        // that box depends on it.
        tick(b);
        QVERIFY(b.cmdOk.Enabled());
        sendKey(b.txtWord.edit(), Qt::Key_Return, "\r");
        QCOMPARE(prompts(), QStringList{"¿Está seguro?, morirá si se equivoca."});
        tick(b);

        // Refusing the question costs nothing: the frame stays open with the answer in it, the
        // strike is still there and the same player goes on.
        if (outcome == "open") {
            QVERIFY(b.frmeAnswer.Visible());
            QCOMPARE(b.txtWord.Text(), typed.toUpper());
            QCOMPARE(strikes(b), QString("X_______"));
            QCOMPARE(CurrentPlayer, player);
            return;
        }
        QVERIFY(!b.frmeAnswer.Visible());
        QCOMPARE(b.txtWord.Text(), QString());
        QVERIFY(!frmKey::instance().shpVisible.Visible());
        if (outcome == "won") {
            QCOMPARE(b.lblGame.Caption(), QString("¡SALVADO!"));
            QCOMPARE(strikes(b), QString("________"));
            // The phrase has 11 places and the seventh is the space, whose label stays hidden even
            // when everything is revealed.
            for (int i = 1; i <= 11; ++i) QCOMPARE(b.lblLetter[i].Visible(), i != 7);
            // A right answer passes the turn as a hit does: from player 2 to 2 % 3 + 1 = 3. A
            // wrong one leaves the turn where it was.
            QCOMPARE(int(CurrentPlayer), player % 3 + 1);
            QVERIFY(!b.lblRe.Visible());
            QVERIFY(!b.prt1.Visible());
            // Only the winning sound is asked for here, while a win by letter asks for the hit
            // sound as well.
            QCOMPARE(takeSounds(b), QList<int>{SoundWin});
        } else {
            QCOMPARE(strikes(b), QString("¡MUERTO!"));
            QCOMPARE(b.lblGame.Caption(), QString("¡MUERTO!"));
            QCOMPARE(b.prt7.Caption(), QString("x x"));
            QCOMPARE(CurrentPlayer, player);
            QVERIFY(b.lblRe.Visible() && b.lblWords.Visible());
            // A wrong answer asks for no sound, unlike the loss by an eighth miss, which asks for
            // SoundLoss.
            QCOMPARE(takeSounds(b), QList<int>{});
        }
    }

    void answerCharacterTest_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("prompt");
        // An accented letter brings up the warning in place of the question.
        QTest::newRow("accent")
            << "cÁsa"
            << "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.";
        // The sign stands in the last place, so the test has to run to the very end of the answer.
        QTest::newRow("sign last")
            << "CASA-"
            << "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.";
        QTest::newRow("ñ and digits") << "año 10"
                                      << "¿Está seguro?, morirá si se equivoca.";
        // An empty answer has no character to object to and goes straight to the question.
        QTest::newRow("empty") << ""
                               << "¿Está seguro?, morirá si se equivoca.";
    }

    void answerCharacterTest() {
        QFETCH(QString, answer);
        QFETCH(QString, prompt);
        // Where the question does come, No leaves the answer open, so every row can share the
        // checks below.
        support::answerNextMsgBox(platform::vbNo);
        frmVesko& b = loadBoard(2);
        startRound(b, "AÑO 10");
        // Calling the handler opens the answer frame without going through the letter box.
        b.cmdMore_Click();
        b.txtWord.setText(answer);  // put there other than by typing
        b.cmdOk_Click();
        // Exactly one box is expected: after the warning the question must not follow.
        QCOMPARE(prompts(), QStringList{prompt});
        QVERIFY(b.frmeAnswer.Visible());
        // The capitals are applied even when the answer is turned back by the warning.
        QCOMPARE(b.txtWord.Text(), answer.toUpper());
        QCOMPARE(strikes(b), QString("________"));
    }

    void answerKeyFilter_data() {
        // The text already in the answer box when the key arrives. It matters for the space, which
        // is dropped at the start and kept after other text.
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("kept");
        QTest::newRow("letter") << "" << int('q') << true;
        // Ñ and ñ are let through in both cases by their character codes, while the accented vowel
        // with code 225 is dropped.
        QTest::newRow("Ñ") << "" << 209 << true;
        QTest::newRow("ñ") << "" << 241 << true;
        QTest::newRow("digit") << "" << int('0') << true;
        QTest::newRow("backspace") << "" << 8 << true;
        QTest::newRow("space first") << "" << int(' ') << false;
        QTest::newRow("space after") << "A" << int(' ') << true;
        QTest::newRow("accent") << "A" << 225 << false;
        QTest::newRow("sign") << "A" << int('-') << false;
        // Enter is swallowed as a character. Its use as OK in the answer box is checked in
        // wholePhraseAnswer.
        QTest::newRow("enter") << "" << 13 << false;
    }

    void answerKeyFilter() {
        QFETCH(QString, held);
        QFETCH(int, key);
        QFETCH(bool, kept);
        frmVesko& b = loadBoard();
        b.txtWord.setText(held);
        // The filter returns the key itself to let it in and 0 to drop it.
        QCOMPARE(b.Verificar_Tecla(key), kept ? key : 0);
    }

    void answerClose() {
        frmVesko& b = loadBoard();
        startRound(b, "SOL");
        b.cmdMore_Click();
        QTest::keyClicks(b.txtWord.edit(), "luna");
        // Closing the frame discards the typed text and gives the letter box back, with no strike
        // for the abandoned answer.
        b.cmdCancel_Click();
        QVERIFY(!b.frmeAnswer.Visible() && !b.lblRe.Visible());
        QVERIFY(!frmKey::instance().shpVisible.Visible());
        QCOMPARE(b.txtWord.Text(), QString());
        QVERIFY(b.txtLetter.Enabled());
        QCOMPARE(strikes(b), QString("________"));
    }

    void gate_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("boxEnabled");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("step");
        // An empty box and a lone space keep OK off and the step at StepLetter. The rows after
        // them show that the gate does not judge the kind of character: a digit, an accented
        // letter and a plus all switch OK on.
        QTest::newRow("empty") << "" << true << "" << false << int(StepLetter);
        QTest::newRow("space") << " " << true << "" << false << int(StepLetter);
        QTest::newRow("letter") << "A" << true << "" << true << int(StepOk);
        QTest::newRow("lower") << "a" << true << "" << true << int(StepOk);
        QTest::newRow("Ñ") << "Ñ" << true << "" << true << int(StepOk);
        QTest::newRow("digit") << "7" << true << "" << true << int(StepOk);
        QTest::newRow("accented") << "é" << true << "" << true << int(StepOk);
        QTest::newRow("plus") << "+" << true << "" << true << int(StepOk);
        QTest::newRow("ÿ") << "ÿ" << true << "" << true << int(StepOk);
        // With the letter box off and no answer typed there is nothing to play, and the step falls
        // back to StepPlay. Text in the answer box is enough to switch OK on, as the next row
        // shows.
        QTest::newRow("box off, empty") << "" << false << "" << false << int(StepPlay);
        QTest::newRow("answer text") << "" << false << "LUNA" << true << int(StepOk);
    }

    void gate() {
        QFETCH(QString, letter);
        QFETCH(bool, boxEnabled);
        QFETCH(QString, answer);
        QFETCH(bool, ok);
        QFETCH(int, step);
        // The frames are shown only with this option on, so without it the visibility checks could
        // not follow the step.
        OptShowSteps = True;
        frmVesko& b = loadBoard();
        b.txtLetter.setEnabled(boxEnabled);
        b.txtLetter.setText(letter);
        b.txtWord.setText(answer);
        tick(b);
        tick(b);  // the frames follow the step the gate set
        QCOMPARE(b.cmdOk.Enabled(), ok);
        QCOMPARE(int(Step), step);
        // The frame follows the step.
        QCOMPARE(b.shpPaso1.Visible(), step == StepPlay);
        QCOMPARE(b.shpPaso3.Visible(), step == StepLetter);
        QCOMPARE(b.shpPaso4.Visible(), step == StepOk);
        // The keyboard's "!" follows the hidden "!" button.
        b.cmdMore.setEnabled(false);
        tick(b);
        QVERIFY(!frmKey::instance().cmdAns.Enabled());
    }

    void stepFramesOffAndTheme() {
        frmVesko& b = loadBoard();
        OptShowSteps = True;
        tick(b);
        QVERIFY(b.shpPaso1.Visible());
        // None of the three frames belongs to this step, so the tick must not touch them and the
        // first one stays visible from the step before.
        Step = StepTheme;
        tick(b);
        QVERIFY(b.shpPaso1.Visible());  // left as they were
        OptShowSteps = False;
        tick(b);
        QVERIFY(!b.shpPaso1.Visible() && !b.shpPaso3.Visible() && !b.shpPaso4.Visible());
    }

    void phraseLayout() {
        frmVesko& b = loadBoard();
        // Place 9 lies past the seven characters of the phrase. The mark put there shows that
        // laying out a phrase writes no further than its length.
        b.lblLetter[9].setCaption("Q");
        startRound(b, "LA CASA");
        const QString expected = "LA CASA";
        for (int i = 1; i <= 7; ++i) {
            // The places count from 1 and the string from 0, hence i - 1. Place 3 is the space and
            // gets no line.
            QCOMPARE(b.lblLetter[i].Caption(), expected.mid(i - 1, 1));
            QCOMPARE(b.lnLetter[i].Visible(), i != 3);
        }
        QCOMPARE(b.lblLetter[9].Caption(), QString("Q"));  // beyond the phrase: untouched
        QVERIFY(!b.lnLetter[8].Visible());
        QCOMPARE(b.lblLetter[15].Top(), 2880);
        // The places stand 600 apart: place 14 is 13 steps to the right of 3600, which is 11400.
        QCOMPARE(b.lblLetter[14].Left(), 3600 + 600 * 13);
    }

    void letterBoxKeys() {
        frmVesko& b = loadBoard();
        startRound(b, "SOL");
        sendKey(b.txtLetter.edit(), Qt::Key_A, "a");
        sendKey(b.txtLetter.edit(), Qt::Key_B, "b");
        QCOMPARE(b.txtLetter.Text(), QString("b"));  // one character, replaced
        sendKey(b.txtLetter.edit(), Qt::Key_Backspace, "\b");
        QCOMPARE(b.txtLetter.Text(), QString());
        tick(b);
        sendKey(b.txtLetter.edit(), Qt::Key_Return, "\r");  // OK is off: nothing
        // No played letter is listed, which shows that the Enter above did not reach OK.
        QCOMPARE(b.txtAlfa.Caption(), QString());
        sendKey(b.txtLetter.edit(), Qt::Key_Plus, "+");
        QCOMPARE(b.txtLetter.Text(), QString("+"));
        tick(b);
        QCOMPARE(int(Step), int(StepOk));
    }

    void newGameByF2() {
        // With phrases not set by a player, the second press must open frmWord2 and not frmWord1.
        PhraseByPlayer = False;
        frmVesko& b = loadBoard(3);
        startRound(b, "SOL");
        guess(b, "S");
        PlayerCount = 2;         // as after a setter who sat out
        b.mnuMenuNew.trigger();  // F2
        QVERIFY(!b.mnuMenuNew.Enabled());
        QCOMPARE(b.cmdGame.Caption(), frmVesko::NewGameCaption);
        // The count comes back from 2 to the full roster of 3 that loadBoard stored in
        // PlayerTotal.
        QCOMPARE(PlayerCount, int16_t(3));
        QCOMPARE(b.txtAlfa.Caption(), QString());
        QCOMPARE(Phrase, QString());
        QCOMPARE(int(Step), int(StepPlay));
        QVERIFY(!b.lblLetter[1].Visible());

        // First press after F2: clears once more, opens nothing.
        QTest::mouseClick(&b.cmdGame, Qt::LeftButton);
        QCOMPARE(b.cmdGame.Caption(), frmVesko::PlayCaption);
        QVERIFY(!frmWord2::isLoaded());
        QVERIFY(b.Enabled());
        // Second press: the phrase window, with the board disabled.
        QTest::mouseClick(&b.cmdGame, Qt::LeftButton);
        QVERIFY(frmWord2::isLoaded() && frmWord2::instance().Visible());
        QVERIFY(!frmWord1::isLoaded());
        QVERIFY(!b.Enabled());
    }

    void newGameKeepsTypedTheme_data() {
        QTest::addColumn<bool>("random");
        QTest::addColumn<QString>("theme");
        QTest::newRow("typed") << false << "ANIMALES";
        QTest::newRow("drawn") << true << "";
    }

    void newGameKeepsTypedTheme() {
        QFETCH(bool, random);
        QFETCH(QString, theme);
        frmVesko& b = loadBoard();
        // The theme is set before the round starts, so that both ways of starting begin with the
        // same one.
        Theme = "ANIMALES";
        // The row chooses how the round starts, as a drawn or as a typed phrase, and that decides
        // whether the new game keeps the theme or clears it.
        if (random)
            startRound(b, "GATO");
        else
            roundstart::Typed("GATO");
        b.mnuMenuNew_Click();
        QCOMPARE(Theme, theme);
        QCOMPARE(b.lblTheme.Caption(), theme);
        // The new game does not reset this count: it still holds the four letters of GATO.
        QCOMPARE(LettersToReveal, int16_t(4));
    }

    void statusAnimation_data() {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The tail grows by one sign at each step and goes from its full three signs back to none.
        // The dots of "JUGANDO..." behave in the same way.
        QTest::newRow("on, wraps") << true << "NUEVO JUEGO >>>"
                                   << "NUEVO JUEGO";
        QTest::newRow("on, grows") << true << "NUEVO JUEGO >"
                                   << "NUEVO JUEGO >>";
        QTest::newRow("on, playing") << true << "JUGANDO..."
                                     << "JUGANDO";
        QTest::newRow("on, playing grows") << true << "JUGANDO"
                                           << "JUGANDO.";
        // The text of a finished round is left alone, whether the animation is on or off.
        QTest::newRow("on, win") << true << "¡SALVADO!"
                                 << "¡SALVADO!";
        // With the animation off one step sets the full tail at once, whatever part of it was
        // showing when it stopped.
        QTest::newRow("off, new game") << false << "NUEVO JUEGO"
                                       << "NUEVO JUEGO >>>";
        QTest::newRow("off, playing") << false << "JUGANDO."
                                      << "JUGANDO...";
        QTest::newRow("off, loss") << false << "¡MUERTO!"
                                   << "¡MUERTO!";
    }

    void statusAnimation() {
        QFETCH(bool, animated);
        QFETCH(QString, before);
        QFETCH(QString, after);
        frmVesko& b = loadBoard();
        OptAnimatedStatus = animated ? True : False;
        b.lblGame.setCaption(before);
        b.tmrSusp_Timer();
        QCOMPARE(b.lblGame.Caption(), after);
    }

    void settingsReader_data() {
        // Each row: the file (or "<none>" / "<dir>"), then what the board
        // shows. $PIC is a picture, $GONE a deleted one, $TEXT not a picture.
        QTest::addColumn<QByteArray>("file");
        // Whether the status light is blue, that is, the settings were loaded without error.
        // Several rows expect blue although a value was replaced or ignored, so the light does not
        // mean that every line was good.
        QTest::addColumn<bool>("blue");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("flags");    // lines 4 to 10 in memory, 1 = True
        QTest::addColumn<int>("theme");        // ThemeIndex; 7 in memory before
        QTest::addColumn<QString>("checks");   // Auto, Time, Lessons, Sounds
        QTest::addColumn<QString>("picture");  // DesignPicture
        QTest::addColumn<bool>("background");

        // Joins the lines with the given end and closes the last one with it too, so a file of
        // eleven lines has eleven line ends.
        auto file = [](QList<QByteArray> lines, const QByteArray& end = "\r\n") {
            return lines.join(end) + end;
        };
        const QList<QByteArray> valid{"$PIC", "/fotos/", "2", "1", "0", "1", "1", "1", "0", "1", "5"};
        // Takes a copy of the valid file and replaces one line, counted from 1 as in the row
        // names: with(11, "0") changes the last element, l[10].
        auto with = [&](int line, const QByteArray& text) {
            QList<QByteArray> l = valid;
            l[line - 1] = text;
            return file(l);
        };

        QTest::newRow("valid") << file(valid) << true << 2 << "1011101" << 5 << "0111"
                               << "$PIC" << true;
        // Nothing is read, so the theme keeps the 7 that was in memory before.
        QTest::newRow("no file") << QByteArray("<none>") << false << 0 << "0000000" << 7 << "0000"
                                 << "" << false;
        QTest::newRow("unreadable") << QByteArray("<dir>") << false << 0 << "0000000" << 7 << "0000"
                                    << "" << false;
        QTest::newRow("empty file") << QByteArray() << false << 0 << "0000000" << 7 << "0000"
                                    << "" << false;
        QTest::newRow("ten lines") << file({"", "", "1", "0", "0", "0", "0", "0", "1", "0"}) << false << 1
                                   << "0000010" << 7 << "0000"
                                   << "" << false;
        QTest::newRow("line 11 is 0") << with(11, "0") << true << 2 << "1011101" << 0 << "0111"
                                      << "$PIC" << true;
        QTest::newRow("line 11 is 21") << with(11, "21") << true << 2 << "1011101" << 21 << "0111"
                                       << "$PIC" << true;
        // A number outside the range leaves the 7 in memory but is no error: the light is blue and
        // the menu marks are set. The rows above show that 0 and 21 are still accepted.
        QTest::newRow("line 11 is 22") << with(11, "22") << true << 2 << "1011101" << 7 << "0111"
                                       << "$PIC" << true;
        QTest::newRow("line 11 is -1") << with(11, "-1") << true << 2 << "1011101" << 7 << "0111"
                                       << "$PIC" << true;
        // The value is rounded with halves going to the even number, so 2.5 gives 2 and not 3.
        QTest::newRow("line 11 half even") << with(11, "2.5") << true << 2 << "1011101" << 2 << "0111"
                                           << "$PIC" << true;
        QTest::newRow("line 11 blanks") << with(11, " 4 ") << true << 2 << "1011101" << 4 << "0111"
                                        << "$PIC" << true;
        // Text that is no number fails the load at the last line. The style, the flags and the
        // picture read before it stay, but the light is red and the menu marks are missing.
        QTest::newRow("line 11 text") << with(11, "x") << false << 2 << "1011101" << 7 << "0000"
                                      << "$PIC" << true;
        QTest::newRow("line 11 nan") << with(11, "nan") << false << 2 << "1011101" << 7 << "0000"
                                     << "$PIC" << true;
        QTest::newRow("line 11 empty") << with(11, "") << false << 2 << "1011101" << 7 << "0000"
                                       << "$PIC" << true;
        QTest::newRow("line 3 is 4") << with(3, "4") << true << 0 << "1011101" << 5 << "0111"
                                     << "$PIC" << true;
        QTest::newRow("line 3 blank 2") << with(3, " 2") << true << 0 << "1011101" << 5 << "0111"
                                        << "$PIC" << true;
        // A flag is on for the exact text "1" and off for the other spellings tried here, again
        // without an error. Just the first flag changes, giving "0011101".
        QTest::newRow("line 4 blank 1") << with(4, " 1") << true << 2 << "0011101" << 5 << "0111"
                                        << "$PIC" << true;
        QTest::newRow("line 4 -1") << with(4, "-1") << true << 2 << "0011101" << 5 << "0111"
                                   << "$PIC" << true;
        QTest::newRow("line 4 True") << with(4, "True") << true << 2 << "0011101" << 5 << "0111"
                                     << "$PIC" << true;
        // A picture that fails to load stops the reading after the two paths. The path itself
        // stays in DesignPicture, while the style, the flags and the theme are not taken from the
        // file.
        QTest::newRow("picture deleted") << with(1, "$GONE") << false << 0 << "0000000" << 7 << "0000"
                                         << "$GONE" << false;
        QTest::newRow("not a picture") << with(1, "$TEXT") << false << 0 << "0000000" << 7 << "0000"
                                       << "$TEXT" << false;
        QTest::newRow("no picture") << with(1, "") << true << 2 << "1011101" << 5 << "0111"
                                    << "" << false;
        QTest::newRow("more lines") << file(valid + QList<QByteArray>{"x", "y"}) << true << 2 << "1011101"
                                    << 5 << "0111"
                                    << "$PIC" << true;
        // A carriage return alone ends a line just as CR LF does.
        QTest::newRow("lone CR") << file(valid, "\r") << true << 2 << "1011101" << 5 << "0111"
                                 << "$PIC" << true;
        // Chopping two characters removes the last CR LF, and the eleventh line must still be
        // read.
        QTest::newRow("no end at EOF") << file(valid).chopped(2) << true << 2 << "1011101" << 5 << "0111"
                                       << "$PIC" << true;
        // A line feed alone ends no line, so the whole file counts as one and the load fails. The
        // "*" tells settingsReader not to compare DesignPicture.
        QTest::newRow("LF only") << file(valid, "\n") << false << 0 << "0000000" << 7 << "0000"
                                 << "*" << false;
        QTest::newRow("LF inside") << file({"", "a\nb", "1", "", "", "", "", "", "", "", "3"}) << true << 1
                                   << "0000000" << 3 << "0000"
                                   << "" << false;
        QByteArray binary;
        // A fixed formula gives the same bytes in every run. As 7919 is odd, each stretch of 256
        // bytes holds every byte value once, control characters and line ends included.
        for (int i = 0; i < 4096; ++i) binary += char((i * 7919) % 256);
        QTest::newRow("binary") << binary << false << 0 << "0000000" << 7 << "0000"
                                << "" << false;
        // The overlong second line discards everything, even the good picture path in the line
        // before it.
        QTest::newRow("huge line") << with(2, QByteArray(20000, 'x')) << false << 0 << "0000000" << 7
                                   << "0000"
                                   << "" << false;
        // The first eleven lines are valid here, but the size of the file makes the reader take
        // nothing from it.
        QTest::newRow("huge file") << file(valid) + QByteArray(200000, '\r') << false << 0 << "0000000" << 7
                                   << "0000"
                                   << "" << false;
    }

    void settingsReader() {
        QFETCH(QByteArray, file);
        QFETCH(bool, blue);
        QFETCH(int, style);
        QFETCH(QString, flags);
        QFETCH(int, theme);
        QFETCH(QString, checks);
        QFETCH(QString, picture);
        QFETCH(bool, background);

        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::green);
        const QString pic = QDir(support::configHome()).filePath("fondo.jpg");
        QVERIFY(img.save(pic, "JPG"));
        // This file is never written, so its path stands for a deleted picture.
        const QString gone = QDir(support::configHome()).filePath("borrada.jpg");
        const QString text = QDir(support::configHome()).filePath("texto.jpg");
        {
            QFile t(text);
            QVERIFY(t.open(QIODevice::WriteOnly));
            t.write("no soy una imagen");
        }
        // Works on a copy and puts the real paths in place of the marks, in the bytes the file
        // system uses. The expected picture goes through the same replacement further down.
        auto expand = [&](QByteArray b) {
            return b.replace("$PIC", QFile::encodeName(pic))
                .replace("$GONE", QFile::encodeName(gone))
                .replace("$TEXT", QFile::encodeName(text));
        };
        if (file == "<dir>") {
            // A folder at the path of the settings file makes a file that exists but cannot be
            // read as one.
            QVERIFY(QDir().mkpath(settingsPath()));
        } else if (file != "<none>") {
            writeSettings(expand(file));
        }
        // No row expects a file to supply 7, so a 7 afterwards means that the theme was left
        // untouched.
        ThemeIndex = 7;

        frmVesko& b = loadBoard();
        QCOMPARE(b.lblStatus.BackColor(), blue ? RGB(0, 0, 255) : RGB(255, 0, 0));
        QCOMPARE(b.lblStatus.ToolTipText(), blue ? QString(" La Personalización Se Cargó Sin Error ")
                                                 : QString(" La Personalización Se Cargó Con Error "));
        QCOMPARE(int(DesignStyle), style);
        const int16_t* f[] = {&DesignTransparent, &DesignWhiteLetters, &DesignWhiteLines, &OptShowSteps,
                              &OptSounds,         &OptAutoWord,        &OptAnimatedStatus};
        QString got;
        for (const int16_t* v : f) {
            // A flag has to hold exactly True or False. Other non-zero values fail here, as code
            // elsewhere compares with True.
            QVERIFY(*v == True || *v == False);
            got += *v == True ? u'1' : u'0';
        }
        QCOMPARE(got, flags);
        QCOMPARE(int(ThemeIndex), theme);
        QVERIFY(ThemeIndex >= 0 && ThemeIndex <= basWords::ThemeCount);
        QString marks;
        for (const tk::MenuItem* m : {&b.mnuMenuAuto, &b.mnuMenuTime, &b.mnuMenuLessons, &b.mnuSounds}) {
            marks += m->Checked() ? u'1' : u'0';
        }
        QCOMPARE(marks, checks);
        if (picture != "*") QCOMPARE(DesignPicture, QString::fromUtf8(expand(picture.toUtf8())));
        QCOMPARE(!b.Picture().isNull(), background);
        QCOMPARE(b.cmdVoz.ToolTipText(),
                 OptSounds == True ? QString(" Ocultar sonidos ") : QString(" Mostrar Sonidos "));
        if (picture == "$PIC") QCOMPARE(DesignFolder, QString("/fotos/"));
    }

    // A photo larger than the screen is taken at the start as it is on a
    // pick: the board keeps and draws its top-left corner as large as the
    // screen, and the whole of it, coarser, for the appearance window's
    // preview, which shows that when it opens.
    void largePictureAtStartUp() {
        const QString pic = QDir(support::configHome()).filePath("foto.jpg");
        QVERIFY(pictures::Write(pic, pictures::Encode(pictures::Photo(QSize(3000, 2000)))));
        writeSettings(QFile::encodeName(pic) + "\r\n/\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        frmVesko& b = loadBoard();
        QCOMPARE(b.lblStatus.BackColor(), RGB(0, 0, 255));
        // The screen, or the board's width and the appearance window's
        // height where they pass it.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size().expandedTo(QSize(817, 393));
        // The picture goes through a pixmap and back so that it has the same pixel format as the
        // image taken from the board. Otherwise equal pictures might compare as different.
        const QImage full = QPixmap::fromImage(QImage(pic)).toImage();
        QCOMPARE(b.Picture().toImage(), full.copy(QRect(QPoint(0, 0), full.size().boundedTo(screen))));
        // Equal cache keys mean that both names stand for the same pixmap and not for two copies
        // of a large picture. The preview below is checked in the same way.
        QCOMPARE(b.Background().shown.cacheKey(), b.Picture().cacheKey());
        const QSize whole = b.Background().whole.size();
        // The smaller picture keeps the proportions of 3000 x 2000: a width of 900, for example,
        // would need a height of 900 * 2000 / 3000 = 600.
        QVERIFY(whole.width() < full.width() && whole.width() * 2000 / 3000 == whole.height());
        QCOMPARE(frmDiseño::instance().Image1.Picture().cacheKey(), b.Background().whole.cacheKey());
    }

    // A background file that would cost the start gigabytes or minutes is
    // a picture that cannot be loaded, and is given up at once: the red
    // light, and nothing applied past the two paths.
    void unloadablePictureAtStartUp_data() {
        QTest::addColumn<QString>("kind");  // of pictures::Make
        QTest::newRow("PNG declaring 2 GiB") << "png bomb";
        QTest::newRow("64 GiB sparse file") << "sparse";
        QTest::newRow("JPEG claiming 65000 x 65000") << "claims 65000x65000";
        QTest::newRow("JPEG with 200 scans too many") << "many scans";
    }
    void unloadablePictureAtStartUp() {
        QFETCH(QString, kind);
        const QString pic = QDir(support::configHome()).filePath("fondo.jpg");
        QVERIFY(pictures::Make(kind, pic));
        // Style 2, two flags that are on and theme 5 all differ from the values expected
        // afterwards, so any line applied past the paths would show.
        writeSettings(QFile::encodeName(pic) +
                      "\r\n/fotos/\r\n2\r\n1\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n5\r\n");
        QElapsedTimer clock;
        // The clock starts after the test picture has been made, so the five seconds cover the
        // loading of the board alone.
        clock.start();
        frmVesko& b = loadBoard();
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        QCOMPARE(b.lblStatus.BackColor(), RGB(255, 0, 0));
        QVERIFY(b.Picture().isNull());
        QCOMPARE(DesignPicture, pic);
        QCOMPARE(DesignFolder, QStringLiteral("/fotos/"));
        QCOMPARE(DesignStyle, int16_t(CellStyleFree));
        QCOMPARE(OptSounds, int16_t(False));
    }

    // A save cut short in the last run left its temporary file beside the
    // settings; the next start takes it away, and leaves the user's own
    // files of similar names be, however old.
    void startRemovesLeftoversOfACutSave() {
        // The leftover comes from a save that is really cut short. An empty name means that none
        // was left, and the case would then prove nothing.
        const QString leftover = saving::CutSave();
        QVERIFY2(!leftover.isEmpty(), "no save was cut short");
        writeSettings("\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        const QDir folder = saving::Folder();
        const QStringList own{"Plinvoro.txt.qWeRty", "Plinvoro.txt.bak",    "Plinvoro.txt.backup",
                              "Plinvoro.txt.before", "Plinvoro.txt.2024v1", "Plinvoro.txt.orig01"};
        for (const QString& name : own) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The user's files and the leftover are aged alike, so age alone cannot tell them apart
        // and the name has to decide.
        for (const QString& name : own + QStringList{leftover})
            QVERIFY(saving::Age(folder.filePath(name), 3600));
        frmVesko& b = loadBoard();
        QStringList left = saving::Others(), expected = own;
        // Both lists are sorted because the order in which a folder lists its files does not
        // matter here.
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
        QCOMPARE(b.lblStatus.BackColor(), RGB(0, 0, 255));
    }

    void flagInMemoryStaysOnReload() {
        writeSettings("\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        OptShowSteps = True;
        frmVesko& b = loadBoard();
        QCOMPARE(OptShowSteps, int16_t(True));
        QVERIFY(b.mnuMenuLessons.Checked());
        QCOMPARE(b.lblStatus.BackColor(), RGB(0, 0, 255));
    }

    void resizeSnapsBack() {
        frmVesko& b = loadBoard();
        // The window has to be on screen before the resizes, so that their events reach it as they
        // would in play.
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        const int w = b.Width(), h = b.Height();
        // The lower-case width and resize are Qt's, in pixels, while Width and setWidth are the
        // toolkit's own measure. The size is changed once by each way.
        b.resize(b.width() + 120, b.height() + 60);
        // The board may take its size back only when later events are handled, so the comparison
        // is repeated until it holds or times out.
        QTRY_COMPARE(b.Width(), w);
        QTRY_COMPARE(b.Height(), h);
        b.setWidth(w - 900);
        QTRY_COMPARE(b.Width(), w);
    }

    void closeQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("backToMenu");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("ended");
        QTest::newRow("no") << int(platform::vbNo) << false << true << false;
        QTest::newRow("yes") << int(platform::vbYes) << false << true << true;
        // Going back to the menu closes the board without a question and without ending the
        // program.
        QTest::newRow("back to menu") << int(platform::vbNo) << true << false << false;
    }

    void closeQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, backToMenu);
        QFETCH(bool, asked);
        QFETCH(bool, ended);
        support::answerNextMsgBox(answer);
        frmVesko& b = loadBoard();
        startRound(b, "SOL");
        guess(b, "X");
        BackToMenu = backToMenu ? True : False;
        // Unload tells whether the board has closed. Once it has, b must not be used again, so the
        // checks after that ask isLoaded and leave b alone.
        const bool closed = b.Unload();
        QCOMPARE(prompts().isEmpty(), !asked);
        if (asked) QCOMPARE(prompts().first(), QString("Se cerrará todo el juego, ¿Está seguro?"));
        QCOMPARE(tk::Ended(), ended);
        if (!asked) QVERIFY(closed && !frmVesko::isLoaded());
        // Just in this case is the board known to be still there, so its controls may be read
        // through b.
        if (asked && !ended) {
            // No: the round exactly as it was.
            QVERIFY(!closed);
            QVERIFY(frmVesko::isLoaded());
            QCOMPARE(b.lblStrike1.Caption(), QString("X"));
            QCOMPARE(Phrase, QString("SOL"));
        }
    }
};

// Supplies main with a QApplication and runs the slots of the class. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BoardTest)

#include "board_test.moc"
