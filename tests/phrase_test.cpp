// The phrase windows on the real board: hand-over, modes, theme row, draws,
// automatic word, close box.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/basWords.h"
#include "phrase/ThemePicker.h"
#include "phrase/frmWord1.h"
#include "phrase/frmWord2.h"
#include "support.h"
#include "toolkit/toolkit.h"

using namespace basVariables;

namespace {

// Compared word for word with the recorded message box prompt, accents and final period included,
// so a change of wording in the window has to be repeated here.
const QString Refused = "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.";
const QString AlreadySeen = "No puede participar en el juego una vez que ya vio la palabra seleccionada.";

// Values handed to the draws in order; 0.5 once they run out.
struct Values {
    // Shared by a test and the random source it installs: the source takes values from the front,
    // and the test can read afterwards how many draws were made.
    std::deque<double> queue;
    // Counts calls, not queued values, so draws answered with the 0.5 fallback are included.
    int taken = 0;
};

}  // namespace

// The tests drive the real singleton windows and check two things: what the widgets show and what
// ends up in the basVariables globals. Those globals are shared by the board, both phrase windows
// and the tests, so init() sets up a known three-player game before each test row. Handlers such
// as Timer1_Timer and cmdOk_Click are mostly called directly, which avoids waiting for real ticks.
class PhraseTest : public QObject {
    Q_OBJECT

    std::shared_ptr<Values> m_values;

    frmVesko& board() { return frmVesko::instance(); }

    // The board disables itself and shows the window, as its "JUGAR" does.
    frmWord1& openWord1() {
        // Disabling the board first gives the later checks their meaning: a hand-over or a close
        // has to enable it again, while a refused phrase has to leave it disabled.
        board().setEnabled(false);
        frmWord1& w = frmWord1::instance();
        w.Show();
        return w;
    }
    frmWord2& openWord2() {
        board().setEnabled(false);
        frmWord2& w = frmWord2::instance();
        w.Show();
        return w;
    }
    // From here on the draws take these values.
    void inject(std::initializer_list<double> values) {
        // A fresh object per call means that leftover values and the old count do not carry over.
        // The lambda holds its own shared pointer, so the values stay alive as long as the source
        // is installed.
        m_values = std::make_shared<Values>();
        m_values->queue.assign(values);
        auto v = m_values;
        phrase::SetRandomSource([v] {
            // Incremented before the empty check, so a draw beyond the queue still shows up in the
            // count.
            ++v->taken;
            if (v->queue.empty()) return 0.5;
            const double r = v->queue.front();
            v->queue.pop_front();
            return r;
        });
    }
    // Key presses with their text, accented letters included.
    static void type(QWidget* widget, const QString& text) {
        for (QChar c : text) {
            // Qt's key codes for Latin-1 letters equal the code of the capital, so "ñ" (241)
            // becomes key 209. The event text keeps the character as given, so lower case still
            // reaches the box as lower case.
            const Qt::Key key = c == ' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
        }
    }
    // The pointer moving over a widget, as the window system reports it.
    static void pointerAt(QWidget* widget) {
        const QPointF at(2, 2);
        // A synthetic event with no button held. It is delivered synchronously, so the hover
        // colour can be checked on the next line without moving the real pointer.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Collects the texts of the message boxes recorded by the support code, in order; comparing
    // the whole list also proves that no additional box appeared.
    static QStringList prompts() {
        QStringList out;
        for (const auto& call : support::msgBoxes()) out << call.prompt;
        return out;
    }
    static QList<int> styles() {
        QList<int> out;
        for (const auto& call : support::msgBoxes()) out << call.style;
        return out;
    }
    QStringList names(int count) {
        QStringList out;
        // Player slots are read from 1, matching CurrentPlayer, so names(3) returns slots 1, 2 and
        // 3.
        for (int k = 1; k <= count; ++k) out << PlayerName[size_t(k)];
        return out;
    }
    void selectTheme(int index) {
        ThemeIndex = int16_t(index);
        HiddenTheme = index == 0 ? True : False;
    }
    // One accepted round from a window: "1L" typed in frmWord1, "1R" drawn
    // in frmWord1, "2" drawn in frmWord2; the digits after it pick the theme.
    void playRound(const QString& moves) {
        // The prefix is two characters for frmWord1 and one for frmWord2: "1R5" gives theme 5,
        // "20" gives theme 0 (hidden) and "221" gives theme 21.
        selectTheme(moves.mid(moves.startsWith('1') ? 2 : 1).toInt());
        if (moves.startsWith("1L")) {
            RandomMode = False;
            frmWord1& w = openWord1();
            w.txtWord.setText("SOL");
            w.cmdOk_Click();
        } else if (moves.startsWith("1R")) {
            RandomMode = True;
            openWord1().cmdOk_Click();
        } else {
            openWord2().cmdOk_Click();
        }
        // A failing QVERIFY returns from this helper only, not from the test that called it, so
        // callers have to check for a failure themselves.
        QVERIFY(!frmWord1::isLoaded() && !frmWord2::isLoaded());
    }

private slots:
    void initTestCase() { support::initSuite(); }

    // Qt Test runs this before every test function and again for every data row, so rows cannot
    // depend on each other. The board is shown last, once the player globals are in place.
    void init() {
        support::initCase();
        SetDefaultPlayerNames();
        PlayerTotal = 3;
        PlayerCount = 3;
        GuesserCount = 2;
        CurrentPlayer = 1;
        PhraseByPlayer = True;
        // An empty function removes any injected source, and draws come from the clock-seeded
        // generator again.
        phrase::SetRandomSource({});
        board().Show();
    }

    void cleanup() {
        support::cleanupCase();
        // Removes a source that the finished test may have injected, so its values cannot steer
        // draws made later.
        phrase::SetRandomSource({});
    }

    // ------------------------------------------------------------ hand-over

    void typedPhrase_data() {
        // The letters to reveal are the phrase length without spaces: "HOLA MUNDO" has 10
        // characters and 9 letters, "AÑO 10" has 6 and 5. In the refused rows both numbers are
        // placeholders that the test does not compare.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("toReveal");
        QTest::newRow("lower case") << "hola mundo" << true << "HOLA MUNDO" << 10 << 9;
        QTest::newRow("Ñ and digits") << "año 10" << true << "AÑO 10" << 6 << 5;
        QTest::newRow("accented vowel") << "café" << false << "CAFÉ" << 0 << 0;
        QTest::newRow("symbol") << "SOL!" << false << "SOL!" << 0 << 0;
    }
    void typedPhrase() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, box);
        QFETCH(int, length);
        QFETCH(int, toReveal);
        // A known starting step lets the two outcomes be told apart: acceptance moves to
        // StepLetter, refusal leaves StepPlay.
        Step = StepPlay;
        frmWord1& w = openWord1();
        // Pasted text: it does not pass the key filter.
        w.txtWord.setText(typed);
        // Calling the handler skips the button's enabled state, which Timer1_Timer would otherwise
        // have to update first. After an accepted phrase the window is unloaded, so w is used
        // again only in the refused branch.
        w.cmdOk_Click();
        if (accepted) {
            QVERIFY(prompts().isEmpty());
            QVERIFY(!frmWord1::isLoaded());
            QCOMPARE(Phrase, box);
            QCOMPARE(int(PhraseLength), length);
            QCOMPARE(int(LettersToReveal), toReveal);
            QCOMPARE(int(Step), int(StepLetter));
            QVERIFY(board().Enabled());
            QCOMPARE(board().cmdGame.Caption(), QString("NUEVO JUEGO"));
            QCOMPARE(board().lblGame.Caption(), QString("JUGANDO..."));
            QVERIFY(board().mnuMenuNew.Enabled());
            QVERIFY(board().cmdMore.Enabled());
            QVERIFY(board().txtLetter.Enabled());
            QVERIFY(!board().txtTheme.Visible());
            QVERIFY(frmKey::instance().Frame1.Visible());
        } else {
            QCOMPARE(prompts(), QStringList{Refused});
            QCOMPARE(styles(), QList<int>{platform::vbOKOnly + platform::vbExclamation});
            QVERIFY(frmWord1::isLoaded());
            // The text is put in capitals before it is judged, so even a refused phrase remains in
            // the box as capitals for the player to correct.
            QCOMPARE(w.txtWord.Text(), box);
            QCOMPARE(Phrase, QString());
            QCOMPARE(Theme, QString());
            QCOMPARE(int(Step), int(StepPlay));
            // Player 1 is the setter here, so an accepted phrase would have moved "Jugador 1" to
            // the end and lowered the count to 2. Unchanged values prove that the refusal happens
            // before the players are rearranged.
            QCOMPARE(names(3), (QStringList{"Jugador 1", "Jugador 2", "Jugador 3"}));
            QCOMPARE(int(PlayerCount), 3);
            QVERIFY(!board().Enabled());
            QCOMPARE(board().cmdGame.Caption(), frmVesko::PlayCaption);
        }
    }

    void themeRule_data() {
        QTest::addColumn<QString>("typedTheme");  // "" leaves "(Ninguno)"
        QTest::addColumn<bool>("drawAfter");      // switch to "AL AZAR" before OK
        QTest::addColumn<int>("themeIndex");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LIBRE, none") << "" << false << 1 << "Frase de Jugador 2";
        QTest::newRow("LIBRE, typed") << "ANIMALES" << false << 1 << "ANIMALES";
        QTest::newRow("typed, then AL AZAR") << "MI TEMA" << true << 1 << "MI TEMA";
        QTest::newRow("AL AZAR, bank theme") << "" << true << 1 << "COMIDA MEXICANA";
        QTest::newRow("AL AZAR, hidden theme") << "" << true << 0 << "????";
    }
    void themeRule() {
        QFETCH(QString, typedTheme);
        QFETCH(bool, drawAfter);
        QFETCH(int, themeIndex);
        QFETCH(QString, expected);
        // Setter 2 makes the fallback theme "Frase de Jugador 2", which shows that the name comes
        // from the current player and not from the first slot.
        CurrentPlayer = 2;
        selectTheme(themeIndex);
        frmWord1& w = openWord1();
        QCOMPARE(w.txtTheme.Text(), QString("(Ninguno)"));
        if (!typedTheme.isEmpty()) w.txtTheme.setText(typedTheme);
        w.txtWord.setText("SOL");
        // The switch comes after the theme and phrase were typed, because the row checks that the
        // typed theme survives the draw this triggers.
        if (drawAfter) w.Option2.setValue(true);
        w.cmdOk_Click();
        QVERIFY(!frmWord1::isLoaded());
        QCOMPARE(Theme, expected);
        QCOMPARE(board().lblTheme.Caption(), expected);
    }

    void setterSitsOut_data() {
        // A setter who knows the phrase is moved behind the others and left out of the count. With
        // setter 2 of 3 the order becomes 1, 3, 2 and the count 2; a lone setter leaves a count of
        // 0. With "PARTICIPAR" ticked, order and count stay as they were.
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("setter");
        QTest::addColumn<bool>("plays");  // "AL AZAR" with "PARTICIPAR" ticked
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("count");
        QTest::newRow("first of three")
            << 3 << 1 << false << QStringList{"Jugador 2", "Jugador 3", "Jugador 1"} << 2;
        QTest::newRow("middle of three")
            << 3 << 2 << false << QStringList{"Jugador 1", "Jugador 3", "Jugador 2"} << 2;
        QTest::newRow("last of three")
            << 3 << 3 << false << QStringList{"Jugador 1", "Jugador 2", "Jugador 3"} << 2;
        QTest::newRow("single player") << 1 << 1 << false << QStringList{"Jugador 1"} << 0;
        QTest::newRow("setter plays")
            << 3 << 2 << true << QStringList{"Jugador 1", "Jugador 2", "Jugador 3"} << 3;
    }
    void setterSitsOut() {
        QFETCH(int, total);
        QFETCH(int, setter);
        QFETCH(bool, plays);
        QFETCH(QStringList, order);
        QFETCH(int, count);
        PlayerTotal = PlayerCount = int16_t(total);
        // Kept at one less than the total, the same relation init() sets up with 3 and 2.
        GuesserCount = int16_t(total - 1);
        CurrentPlayer = int16_t(setter);
        RandomMode = plays ? True : False;
        frmWord1& w = openWord1();
        if (plays) {
            w.Check2.setValue(tk::vbChecked);
        } else {
            w.txtWord.setText("SOL");
        }
        w.cmdOk_Click();
        QVERIFY(!frmWord1::isLoaded());
        QCOMPARE(names(total), order);
        QCOMPARE(int(PlayerCount), count);
        // The number stays while the names shift under it: after setter 1 of 3 sits out, slot 1
        // holds "Jugador 2", and that is the name the board label shows.
        QCOMPARE(int(CurrentPlayer), setter);
        if (!plays) {
            QCOMPARE(board().lblPlayer.Caption(), PlayerName[size_t(setter)]);
            // Just a count of 1 uses the solo text. The single-player row ends with a count of 0
            // and therefore expects the plural form with the number 0.
            const QString tip =
                count == 1 ? QString(" Jugando solo ") : QString(" %1 Jugadores están jugando ").arg(count);
            QCOMPARE(board().lblPlayer.ToolTipText(), tip);
        }
    }

    // frmWord2 hands its word over without the character test that frmWord1 applies, so an
    // accented word passes unchanged. Nobody knows the drawn word, so no player sits out and the
    // count stays at 3.
    void drawnWordHandedOverAsStored() {
        // No settings file: theme 0, which the window shows as hidden.
        frmWord2& w = openWord2();
        QCOMPARE(int(HiddenTheme), int(True));
        QCOMPARE(w.txtWord.PasswordChar(), QString("?"));
        QVERIFY(!w.txtWord.Enabled());
        QVERIFY(w.cmdOk.Enabled());
        QCOMPARE(w.lblTheme.Caption(), QString("????"));
        QCOMPARE(w.Caption(), QString("Tema: ????"));
        QCOMPARE(Theme, QString("????"));
        QCOMPARE(int(RandomMode), int(True));
        // Stand-in for a bank word the player's window would refuse.
        w.txtWord.setText("EL PÁJARO LOCO");
        w.cmdOk_Click();
        QVERIFY(prompts().isEmpty());
        QVERIFY(!frmWord2::isLoaded());
        QCOMPARE(Phrase, QString("EL PÁJARO LOCO"));
        QCOMPARE(int(PhraseLength), 14);
        // 14 characters less the 2 spaces; the accented letter counts as a letter to reveal.
        QCOMPARE(int(LettersToReveal), 12);
        QCOMPARE(int(Step), int(StepLetter));
        QCOMPARE(board().txtTheme.Text(), QString("????"));
        QCOMPARE(board().lblTheme.Caption(), QString("????"));
        QVERIFY(!board().txtTheme.Visible());
        QVERIFY(board().Enabled());
        QCOMPARE(names(3), (QStringList{"Jugador 1", "Jugador 2", "Jugador 3"}));
        QCOMPARE(int(PlayerCount), 3);
    }

    void autoWordRule_data() {
        QTest::addColumn<QStringList>("rounds");
        QTest::addColumn<bool>("switchedOn");
        QTest::newRow("hidden twice") << QStringList{"20", "20"} << true;
        QTest::newRow("hidden, both windows") << QStringList{"1R0", "20"} << true;
        QTest::newRow("same bank theme") << QStringList{"25", "1R5"} << true;
        QTest::newRow("different themes") << QStringList{"21", "221"} << false;
        QTest::newRow("typed round between") << QStringList{"20", "1L0", "20"} << true;
        QTest::newRow("typed rounds only") << QStringList{"1L0", "1L0"} << false;
    }
    void autoWordRule() {
        QFETCH(QStringList, rounds);
        QFETCH(bool, switchedOn);
        for (const QString& round : rounds) {
            playRound(round);
            // Stops at the first round whose helper failed; otherwise the next round would start
            // with a window still open.
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(OptAutoWord == True, switchedOn);
        QCOMPARE(board().mnuMenuAuto.Checked(), switchedOn);
    }

    // ------------------------------------------------------------ theme row

    void arrows_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("start");  // 0: "????"
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("drawnTheme");
        for (int window : {1, 2}) {
            const QByteArray w = QByteArray::number(window);
            QTest::newRow(w + ": > from ????") << window << 0 << true << "COMIDA MEXICANA" << 1;
            QTest::newRow(w + ": < from ????") << window << 0 << false << "MATEMÁTICAS" << 21;
            QTest::newRow(w + ": > from 1") << window << 1 << true << "ESTADO MEXICANO" << 2;
            QTest::newRow(w + ": < from 1") << window << 1 << false << "????" << 10;
            QTest::newRow(w + ": > from 21") << window << 21 << true << "????" << 10;
            QTest::newRow(w + ": < from 21") << window << 21 << false << "PROFESION" << 20;
        }
    }
    void arrows() {
        QFETCH(int, window);
        QFETCH(int, start);
        QFETCH(bool, right);
        QFETCH(QString, label);
        QFETCH(int, drawnTheme);
        selectTheme(start);
        // Makes frmWord1 open in "AL AZAR", the mode in which its arrows are visible.
        RandomMode = True;
        tk::Form* form;
        tk::Label* lblTheme;
        tk::TextBox* txtWord;
        tk::CommandButton* arrow;
        if (window == 1) {
            frmWord1& w = openWord1();
            form = &w, lblTheme = &w.lblTheme, txtWord = &w.txtWord;
            arrow = right ? &w.cmdDer : &w.cmdIzq;
        } else {
            frmWord2& w = openWord2();
            form = &w, lblTheme = &w.lblTheme, txtWord = &w.txtWord;
            arrow = right ? &w.cmdDer : &w.cmdIzq;
        }
        QVERIFY(arrow->Visible());
        // Under "????" the first value picks theme 10, then slot 7 everywhere.
        inject({label == "????" ? 10.5 / 21 : 7.5 / 20, 7.5 / 20});
        QTest::mouseClick(arrow, Qt::LeftButton);
        QCOMPARE(lblTheme->Caption(), label);
        QCOMPARE(int(ThemeIndex), drawnTheme);
        QCOMPARE(HiddenTheme == True, label == "????");
        QCOMPARE(int(WordIndex), 7);
        QCOMPARE(txtWord->Text(), basWords::BankWord(drawnTheme, 7));
        QCOMPARE(Theme, label);
        QCOMPARE(form->Caption(), "Tema: " + label);
        // Every theme display saves the settings.
        QVERIFY(QFile::exists(support::configHome() + "/PlinvoroOstrevan/Plinvoro.txt"));
    }

    // The theme a hidden draw picked is what the next theme display saves.
    void hiddenDrawSavedAtNextOpening() {
        // Injected before opening on purpose: the draw made by the opening itself takes theme 9
        // and slot 0.
        inject({9.5 / 21, 0.0});
        openWord2().close();
        QCOMPARE(int(ThemeIndex), 9);
        // The second opening draws with the ordinary generator and may pick another theme. The
        // file still has to say 9, which holds because the settings are saved before that new
        // draw.
        phrase::SetRandomSource({});
        frmWord2& again = openWord2();
        QCOMPARE(again.lblTheme.Caption(), QString("????"));
        QFile file(support::configHome() + "/PlinvoroOstrevan/Plinvoro.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Splitting at line breaks gives 11 pieces with the theme index as the last one, so the
        // file has no line break after it.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[10], QByteArray("9"));
    }

    void shownThemeDrawKeepsTheme() {
        selectTheme(5);
        frmWord2& w = openWord2();
        // Set after the opening draw, so that the count below covers the click alone.
        inject({0.0});
        QTest::mouseClick(&w.cmdOther, Qt::LeftButton);
        QCOMPARE(int(ThemeIndex), 5);
        // With a shown theme the draw takes one value, for the slot. A second one would mean that
        // a theme had been drawn too.
        QCOMPARE(m_values->taken, 1);
        QCOMPARE(w.txtWord.Text(), basWords::BankWord(5, 0));
        QCOMPARE(w.lblTheme.Caption(), QString("PERSONAJE DE NINTENDO"));
    }

    // Over a grid of 2100 values every drawn theme index 0 to 20 comes up
    // exactly 100 times, so the counts show each window's odds exactly.
    void hiddenDrawOdds_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("frmWord1") << 1;
        QTest::newRow("frmWord2") << 2;
    }
    void hiddenDrawOdds() {
        QFETCH(int, window);
        selectTheme(0);
        RandomMode = True;
        std::function<void()> draw;
        tk::TextBox* txtWord;
        if (window == 1) {
            frmWord1& w = openWord1();
            draw = [&w] { w.cmdOther_Click(); };
            txtWord = &w.txtWord;
        } else {
            frmWord2& w = openWord2();
            draw = [&w] { w.cmdOther_Click(); };
            txtWord = &w.txtWord;
        }
        const int n = 2100;
        std::map<int, int> count;
        for (int i = 0; i < n; ++i) {
            // Values sit in the middle of their step to keep rounding away from the borders. For i
            // = 1047 the first gives 1047.5/2100 × 21 = 10.475, theme index 10, and the second
            // gives slot 7. Each block of 100 values of i therefore shares one theme index.
            inject({(i + 0.5) / n, (i % 20 + 0.5) / 20});
            draw();
            QCOMPARE(int(WordIndex), i % 20);
            QCOMPARE(txtWord->Text(), basWords::BankWord(ThemeIndex, i % 20));
            ++count[ThemeIndex];
        }
        // Checked before the loop below, because count[theme] inserts a zero entry for a theme
        // that was not drawn and would raise the size to 21.
        QCOMPARE(int(count.size()), window == 1 ? 21 : 20);
        QCOMPARE(HiddenTheme, True);
        QCOMPARE(Theme, QString("????"));
        for (int theme = 1; theme <= 21; ++theme) {
            int expected = 100;
            // The odds of the two windows differ: frmWord1 gives all 21 themes equally, while
            // frmWord2 gives theme 15 twice as often and theme 21 not at all. The sum is still 19
            // × 100 + 200 = 2100.
            if (window == 2 && theme == 15) expected = 200;
            if (window == 2 && theme == 21) expected = 0;
            QCOMPARE(count[theme], expected);
        }
    }

    // The clock-seeded generator itself: values inside [0, 1) that reach
    // every theme the window can give.
    void clockSeededDraws_data() { hiddenDrawOdds_data(); }
    void clockSeededDraws() {
        QFETCH(int, window);
        for (int i = 0; i < 1000; ++i) {
            const double r = phrase::Rnd();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
        selectTheme(0);
        RandomMode = True;
        std::function<void()> draw;
        if (window == 1) {
            frmWord1& w = openWord1();
            draw = [&w] { w.cmdOther_Click(); };
        } else {
            frmWord2& w = openWord2();
            draw = [&w] { w.cmdOther_Click(); };
        }
        std::set<int> seen;
        // With about 20 equally likely themes, 3000 draws make missing one of them practically
        // impossible, so this random test does not fail by chance.
        for (int i = 0; i < 3000; ++i) {
            draw();
            seen.insert(ThemeIndex);
        }
        QCOMPARE(int(seen.size()), window == 1 ? 21 : 20);
        QCOMPARE(seen.count(21) == 1, window == 1);
        // The smallest index seen is 1, so a draw does not leave the 0 that stands for the hidden
        // theme in ThemeIndex.
        QCOMPARE(*seen.begin(), 1);
    }

    // ------------------------------------------------------------ player window

    void opensInLibre() {
        frmWord1& w = openWord1();
        // The character counter and the state of the OK button are refreshed by this timer;
        // calling it directly brings both up to date.
        w.Timer1_Timer();
        QVERIFY(w.Option1.Value());
        QVERIFY(!w.Option2.Value());
        QVERIFY(w.txtWord.Enabled());
        QCOMPARE(w.txtWord.Text(), QString());
        QCOMPARE(w.txtWord.PasswordChar(), QString());
        QCOMPARE(w.lblLettersLimit.Caption(), QString("CARACTERES: 0/42"));
        QVERIFY(w.lblLettersLimit.Visible());
        QVERIFY(!w.cmdOk.Enabled());
        QCOMPARE(w.Caption(), QString("Tema: (Ninguno)"));
        QVERIFY(w.txtTheme.Visible());
        QVERIFY(!w.lblTheme.Visible() && !w.cmdIzq.Visible() && !w.cmdDer.Visible() && !w.cmdOther.Visible());
        QVERIFY(!w.Check1.Visible() && !w.Check2.Visible());
        // On screen, not only marked visible.
        QVERIFY(w.txtWord.isVisible() && w.txtTheme.isVisible() && w.Label1.isVisible());
        QCOMPARE(w.cmdOk.BackColor(), tk::RGB(207, 75, 51));
        QCOMPARE(w.shpFond.BackColor(), tk::RGB(27, 84, 227));
        QVERIFY(!board().Enabled());
    }

    void opensWithLastTheme() {
        // A theme left over from an earlier round is offered in the theme box in place of
        // "(Ninguno)".
        Theme = "Frase de Jugador 3";
        frmWord1& w = openWord1();
        QCOMPARE(w.txtTheme.Text(), Theme);
        QCOMPARE(w.Caption(), QString("Tema: Frase de Jugador 3"));
    }

    void verificarTecla_data() {
        // The filter returns the code to let a key through and 0 to swallow it. Small letters pass
        // unchanged, since capitals are made at hand-over. The result for a space depends on the
        // box: it is refused while the box is empty, so typing cannot start a phrase with one.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        QTest::newRow("digit") << "" << int('7') << int('7');
        QTest::newRow("capital") << "" << int('Q') << int('Q');
        QTest::newRow("small") << "" << int('q') << int('q');
        QTest::newRow("Ñ") << "" << 209 << 209;
        QTest::newRow("ñ") << "" << 241 << 241;
        QTest::newRow("backspace") << "" << 8 << 8;
        QTest::newRow("space, empty box") << "" << 32 << 0;
        QTest::newRow("space after a letter") << "A" << 32 << 32;
        QTest::newRow("É") << "A" << 201 << 0;
        QTest::newRow("é") << "A" << 233 << 0;
        QTest::newRow("symbol") << "A" << int('!') << 0;
        // Swallowed as text only; handing over with Enter is a separate path, tested in
        // enterHandsOver.
        QTest::newRow("Enter") << "" << 13 << 0;
        QTest::newRow("Escape") << "A" << 27 << 0;
    }
    void verificarTecla() {
        QFETCH(QString, box);
        QFETCH(int, code);
        QFETCH(int, result);
        frmWord1& w = openWord1();
        w.txtWord.setText(box);
        QCOMPARE(w.Verificar_Tecla(code), result);
    }

    void typing() {
        frmWord1& w = openWord1();
        QLineEdit* edit = w.txtWord.edit();
        // The first space meets an empty box and is dropped, "ñ" passes, "é" is refused, and the
        // second space passes because a letter now precedes it.
        type(edit, QString::fromUtf8(" ñé b"));
        QCOMPARE(w.txtWord.Text(), QString::fromUtf8("ñ b"));
        // The box takes 42 characters and no more.
        w.txtWord.setText("");
        QTest::keyClicks(edit, QString(45, 'X'));
        w.Timer1_Timer();
        QCOMPARE(w.txtWord.Text(), QString(42, 'X'));
        QCOMPARE(w.lblLettersLimit.Caption(), QString("CARACTERES: 42/42"));
        QVERIFY(w.cmdOk.Enabled());
    }

    // Deleting the first letter leaves a leading space that the key filter had no chance to
    // refuse. The timer's check catches it, and Enter has to respect the disabled button instead
    // of handing over.
    void leadingSpaceKeepsOkDisabled() {
        frmWord1& w = openWord1();
        QLineEdit* edit = w.txtWord.edit();
        QTest::keyClicks(edit, "A B");
        edit->setCursorPosition(0);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(w.txtWord.Text(), QString(" B"));
        w.Timer1_Timer();
        QVERIFY(!w.cmdOk.Enabled());
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(frmWord1::isLoaded());
        QVERIFY(prompts().isEmpty());
        QCOMPARE(int(Step), int(StepPlay));
    }

    void enterHandsOver_data() {
        QTest::addColumn<bool>("inThemeBox");
        QTest::newRow("phrase box") << false;
        QTest::newRow("theme box") << true;
    }
    void enterHandsOver() {
        QFETCH(bool, inThemeBox);
        frmWord1& w = openWord1();
        QTest::keyClicks(w.txtWord.edit(), "sol");
        // Enables OK, without which Enter would do nothing.
        w.Timer1_Timer();
        QTest::keyClick(inThemeBox ? w.txtTheme.edit() : w.txtWord.edit(), Qt::Key_Return);
        QVERIFY(!frmWord1::isLoaded());
        QCOMPARE(Phrase, QString("SOL"));
    }

    void typedPhraseComesBack() {
        frmWord1& w = openWord1();
        QTest::keyClicks(w.txtWord.edit(), "HOLA");
        w.Option2.setValue(true);
        QVERIFY(!w.txtWord.Enabled());
        // Switching to "AL AZAR" replaces the box with a drawn word, so the player's text is kept
        // in TypedPhrase until "LIBRE" is chosen again.
        QCOMPARE(w.TypedPhrase, QString("HOLA"));
        w.Option1.setValue(true);
        QCOMPARE(w.txtWord.Text(), QString("HOLA"));
        QVERIFY(w.txtWord.Enabled());
        QCOMPARE(w.txtWord.PasswordChar(), QString());
        QCOMPARE(int(RandomMode), int(False));
    }

    void alAzarOpening() {
        RandomMode = True;
        selectTheme(3);
        frmWord1& w = openWord1();
        QVERIFY(w.Option2.Value());
        QVERIFY(!w.txtWord.Enabled());
        QCOMPARE(w.txtWord.PasswordChar(), QString("?"));
        QVERIFY(!w.lblLettersLimit.Visible());
        QVERIFY(!w.txtTheme.Visible());
        QVERIFY(w.lblTheme.Visible() && w.cmdIzq.Visible() && w.cmdDer.Visible() && w.cmdOther.Visible());
        QVERIFY(w.Check1.Visible() && w.Check2.Visible());
        QCOMPARE(w.Check1.Value(), int(tk::vbUnchecked));
        QCOMPARE(w.lblTheme.Caption(), QString("ESCUELA U OBJETO DE S/CLASES"));
        bool fromTheme = false;
        // The opening draw uses the real generator, so any of the theme's 20 slots, 0 to 19, is a
        // valid result.
        for (int k = 0; k < 20; ++k) fromTheme |= w.txtWord.Text() == basWords::BankWord(3, k);
        QVERIFY(fromTheme);
        QCOMPARE(w.Caption(), QString("Tema: ESCUELA U OBJETO DE S/CLASES"));
        QCOMPARE(w.cmdIzq.ToolTipText(), QString(" Izquierda "));
        QCOMPARE(w.cmdDer.ToolTipText(), QString(" Derecha "));
        QCOMPARE(w.cmdOther.ToolTipText(), QString(" Otra palabra "));
        QCOMPARE(w.Check1.ToolTipText(), QString(" La frase es visible.  "));
        QCOMPARE(w.Check2.ToolTipText(), QString(" Participar en el juego.  "));
    }

    // Showing the word and taking part exclude each other. While the word is visible "PARTICIPAR"
    // is disabled; hiding it enables the box again, but WordSeen remains set, so ticking it brings
    // the message and the tick is taken back.
    void visibleBarsParticipar() {
        RandomMode = True;
        frmWord1& w = openWord1();
        QTest::mouseClick(&w.Check1, Qt::LeftButton);
        QCOMPARE(w.Check1.Value(), int(tk::vbChecked));
        QCOMPARE(w.txtWord.PasswordChar(), QString());
        QVERIFY(!w.Check2.Enabled());
        QVERIFY(w.WordSeen);
        QTest::mouseClick(&w.Check1, Qt::LeftButton);
        QCOMPARE(w.txtWord.PasswordChar(), QString("?"));
        QVERIFY(w.Check2.Enabled());
        QTest::mouseClick(&w.Check2, Qt::LeftButton);
        QCOMPARE(prompts(), QStringList{AlreadySeen});
        QCOMPARE(styles(), QList<int>{platform::vbOKOnly + platform::vbExclamation});
        QCOMPARE(w.Check2.Value(), int(tk::vbUnchecked));
        // SetterPlays follows the check box at the timer's tick, not at the click, so the tick is
        // needed before the global is read.
        w.Timer1_Timer();
        QCOMPARE(int(SetterPlays), int(False));
    }

    // The opposite direction: a setter who takes part cannot make the word visible. The choice
    // outlives the window through SetterPlays, which the next opening reads.
    void participarBarsVisible() {
        RandomMode = True;
        frmWord1& w = openWord1();
        QTest::mouseClick(&w.Check2, Qt::LeftButton);
        QCOMPARE(w.Check2.Value(), int(tk::vbChecked));
        QCOMPARE(w.Check1.Value(), int(tk::vbUnchecked));
        QVERIFY(!w.Check1.Enabled());
        w.Timer1_Timer();
        QCOMPARE(int(SetterPlays), int(True));
        w.close();
        QVERIFY(!frmWord1::isLoaded());
        // Remembered at the next opening in "AL AZAR".
        frmWord1& again = openWord1();
        QCOMPARE(again.Check2.Value(), int(tk::vbChecked));
        QVERIFY(!again.Check1.Enabled());
        // "LIBRE" unticks it, and the timer records that.
        again.Option1.setValue(true);
        again.Timer1_Timer();
        QCOMPARE(int(SetterPlays), int(False));
        QVERIFY(prompts().isEmpty());
    }

    void otherWordKeepsVisible() {
        RandomMode = True;
        selectTheme(4);
        frmWord1& w = openWord1();
        w.Check1.setValue(tk::vbChecked);
        QVERIFY(w.WordSeen);
        // A shown theme takes one value per draw, and 3.5/20 scaled by 20 is 3.5, hence slot 3.
        inject({3.5 / 20});
        QTest::mouseClick(&w.cmdOther, Qt::LeftButton);
        QCOMPARE(w.txtWord.Text(), basWords::BankWord(4, 3));
        QCOMPARE(w.Check1.Value(), int(tk::vbChecked));
        QCOMPARE(w.txtWord.PasswordChar(), QString());
        QVERIFY(!w.WordSeen);
        QVERIFY(!w.KeepVisible);
    }

    // Typing changes the window caption, while the global Theme stays untouched until hand-over.
    // "(Ninguno)" is only a display for an empty box: it disappears when the box gains focus and
    // returns when an empty box loses it.
    void themeBox() {
        frmWord1& w = openWord1();
        w.txtTheme.setText("ANIMALES");
        QCOMPARE(w.Caption(), QString("Tema: ANIMALES"));
        QTest::mouseDClick(w.txtTheme.edit(), Qt::LeftButton);
        QCOMPARE(w.txtTheme.Text(), QString());
        QCOMPARE(w.Caption(), QString("Tema: (Ninguno)"));
        QCOMPARE(Theme, QString());  // typing does not write the round's theme
        w.activateWindow();
        // Focus changes are delivered only to an active window, so the checks below have to wait
        // for activation.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.txtWord.SetFocus());
        QCOMPARE(w.txtTheme.Text(), QString("(Ninguno)"));
        QVERIFY(w.txtTheme.SetFocus());
        QCOMPARE(w.txtTheme.Text(), QString());
        QVERIFY(w.txtWord.SetFocus());
        QCOMPARE(w.txtTheme.Text(), QString("(Ninguno)"));
    }

    void hoverOnOk() {
        frmWord1& w = openWord1();
        w.txtWord.setText("SOL");  // OK takes the mouse only while enabled
        w.Timer1_Timer();
        pointerAt(&w.cmdOk);
        QCOMPARE(w.cmdOk.BackColor(), tk::RGB(96, 186, 37));
        pointerAt(w.client());
        QCOMPARE(w.cmdOk.BackColor(), tk::RGB(207, 75, 51));
    }

    // ------------------------------------------------------------ automatic word

    void timer2HandsOver_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("autoWord");
        QTest::newRow("frmWord1, on") << 1 << true;
        QTest::newRow("frmWord1, off") << 1 << false;
        QTest::newRow("frmWord2, on") << 2 << true;
        QTest::newRow("frmWord2, off") << 2 << false;
    }
    void timer2HandsOver() {
        QFETCH(int, window);
        QFETCH(bool, autoWord);
        // Must be set before the window opens, because with automatic word on frmWord1 opens in
        // "AL AZAR" by itself.
        OptAutoWord = autoWord ? True : False;
        selectTheme(8);
        QString word;
        if (window == 1) {
            frmWord1& w = openWord1();
            QCOMPARE(w.Option2.Value(), autoWord);
            // Read before the tick: a successful hand-over unloads the window, after which its
            // text box is gone. From then on only isLoaded() is asked.
            word = w.txtWord.Text();
            w.Timer2_Timer();
        } else {
            frmWord2& w = openWord2();
            word = w.txtWord.Text();
            w.Timer2_Timer();
        }
        const bool open = window == 1 ? frmWord1::isLoaded() : frmWord2::isLoaded();
        QCOMPARE(open, !autoWord);
        if (autoWord) {
            QCOMPARE(Phrase, word);
            QCOMPARE(Theme, QString("MEDIO DE TRANSPORTE"));
            QCOMPARE(int(Step), int(StepLetter));
        }
    }

    // The one test that waits for Timer2 to fire by itself, with up to 5 seconds allowed; the
    // others call its handler.
    void timer2RunsByItself() {
        OptAutoWord = True;
        PhraseByPlayer = False;
        openWord2();
        QTRY_VERIFY_WITH_TIMEOUT(!frmWord2::isLoaded(), 5000);
        QCOMPARE(int(Step), int(StepLetter));
        QVERIFY(!Phrase.isEmpty());
    }

    void autoWordInLibreHandsOverEmptyBox() {
        OptAutoWord = True;
        frmWord1& w = openWord1();
        // The window opens in "AL AZAR" because automatic word is on, so "LIBRE" has to be chosen
        // to get the empty box. The tick then hands over a phrase of length 0 under the default
        // theme.
        w.Option1.setValue(true);
        QCOMPARE(w.txtWord.Text(), QString());
        w.Timer2_Timer();
        QVERIFY(!frmWord1::isLoaded());
        QCOMPARE(int(PhraseLength), 0);
        QCOMPARE(int(LettersToReveal), 0);
        QCOMPARE(Phrase, QString());
        QCOMPARE(Theme, QString("Frase de Jugador 1"));
    }

    void refusedWordDoesNotPileUpMessages() {
        OptAutoWord = True;
        frmWord1& w = openWord1();
        // A drawn word the character test refuses.
        w.txtWord.setText("LOS SUPERSÓNICOS");
        // A tick that falls while the message is open.
        QStringList shown;
        // The responder runs while the message is open and calls the tick again from inside it. A
        // handler that re-entered would add a second prompt. The size check limits this to the
        // first message, and shown is captured by reference, so it has to outlive both ticks.
        platform::SetMsgBoxResponder([&shown](const QString& prompt, int, const QString&) {
            shown << prompt;
            if (shown.size() == 1) frmWord1::instance().Timer2_Timer();
            return int(platform::vbOK);
        });
        w.Timer2_Timer();
        QCOMPARE(shown, QStringList{Refused});
        QVERIFY(frmWord1::isLoaded());
        QCOMPARE(Phrase, QString());
        // Once the message is closed, the next tick tries again.
        w.Timer2_Timer();
        QCOMPARE(shown.size(), 2);
        QVERIFY(frmWord1::isLoaded());
    }

    // ------------------------------------------------------------ back to the board

    void closeBox_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("frmWord1") << 1;
        QTest::newRow("frmWord2") << 2;
    }
    // Closing discards the typed or drawn word and returns to the board as it was before "JUGAR":
    // enabled, with no phrase and with the letter box still disabled.
    void closeBox() {
        QFETCH(int, window);
        Step = StepPlay;
        if (window == 1) {
            frmWord1& w = openWord1();
            QTest::keyClicks(w.txtWord.edit(), "SOL");
            w.close();
        } else {
            openWord2().close();
        }
        QVERIFY(!frmWord1::isLoaded() && !frmWord2::isLoaded());
        QVERIFY(board().Enabled());
        QCOMPARE(Phrase, QString());
        QCOMPARE(int(PhraseLength), 0);
        QCOMPARE(int(Step), int(StepPlay));
        QCOMPARE(board().cmdGame.Caption(), frmVesko::PlayCaption);
        QVERIFY(!board().txtLetter.Enabled());
    }

    // Displaying a drawn theme writes it to Theme at once, and closing does not undo that. The
    // next opening therefore finds "COMIDA MEXICANA" in its theme box, and hand-over keeps it.
    void closedDrawOffersItsTheme() {
        RandomMode = True;
        selectTheme(1);
        openWord1().close();
        QCOMPARE(Theme, QString("COMIDA MEXICANA"));
        frmWord1& w = openWord1();
        QCOMPARE(w.txtTheme.Text(), QString("COMIDA MEXICANA"));
        w.cmdOk_Click();
        QCOMPARE(Theme, QString("COMIDA MEXICANA"));
    }

    // Closing normally enables the board. Here the board is already unloaded, and the close must
    // not create it again just to do so.
    void windowWithoutBoard() {
        tk::UnloadAll();
        QVERIFY(!frmVesko::isLoaded());
        frmWord1::instance().close();
        QVERIFY(!frmVesko::isLoaded());
        QVERIFY(!frmWord1::isLoaded());
    }

    // ------------------------------------------------------------ whole rounds

    void roundOnTheBoard_data() { closeBox_data(); }
    void roundOnTheBoard() {
        QFETCH(int, window);
        // Decides which window the board's button opens: frmWord1 when a player sets the phrase,
        // frmWord2 when it is drawn.
        PhraseByPlayer = window == 1 ? True : False;
        board().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board()));
        QTest::mouseClick(&board().cmdGame, Qt::LeftButton);
        QVERIFY(!board().Enabled());
        if (window == 1) {
            QVERIFY(frmWord1::isLoaded() && frmWord1::instance().Visible());
            frmWord1& w = frmWord1::instance();
            QTest::keyClicks(w.txtWord.edit(), "sol y luna");
            w.Timer1_Timer();
            QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
            QVERIFY(!frmWord1::isLoaded());
            // Focus arrives through the event loop after the window has closed, so this polls
            // instead of checking once.
            QTRY_VERIFY(board().txtLetter.edit()->hasFocus());
        } else {
            QVERIFY(frmWord2::isLoaded() && frmWord2::instance().Visible());
            QTest::mouseClick(&frmWord2::instance().cmdOk, Qt::LeftButton);
            QVERIFY(!frmWord2::isLoaded());
        }
        QVERIFY(board().Enabled());
        QCOMPARE(int(Step), int(StepLetter));
        // A tick lays the phrase into the cells; then every letter is played.
        board().tmrWord_Timer();
        QString tried;
        for (QChar c : Phrase) {
            // Spaces are not played, and a repeated letter is played once because one try uncovers
            // all its places: "SOL Y LUNA" takes seven tries, S, O, L, Y, U, N and A.
            if (c == ' ' || tried.contains(c)) continue;
            tried += c;
            board().txtLetter.setText(QString(c));
            board().cmdOk_Click();
        }
        QCOMPARE(board().lblGame.Caption(), QString("¡SALVADO!"));
        QCOMPARE(int(Step), int(StepPlay));
    }
};

// Creates the QApplication the widgets need and runs the private slots as tests. The moc output is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(PhraseTest)

#include "phrase_test.moc"
