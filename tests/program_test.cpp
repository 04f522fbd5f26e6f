// Whole-program tests: each starts at the splash window, as the program
// does, and goes on through the real windows by mouse clicks and key
// presses only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "phrase/frmWord1.h"
#include "phrase/frmWord2.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "startup/frmInicio.h"
#include "startup/frmMenu.h"
#include "startup/frmNames.h"
#include "tests/support.h"
#include "tests/user_input.h"
#include "toolkit/toolkit.h"

using namespace basVariables;

namespace {

const QString AreYouSure = QStringLiteral("¿Está seguro?, morirá si se equivoca.");

// What a first run leaves in the settings file when no setting was changed:
// no picture, no folder, style 0, every flag off, the hidden theme.
const QByteArray UntouchedSettings = "\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0";

QByteArray settingsFile() {
    QFile f(platform::SettingsFilePath());
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("(no settings file)");
    return f.readAll();
}

QStringList names(int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i) out << PlayerName[size_t(i)];
    return out;
}

// Settings as a player leaves them who plays with sounds on and the word
// drawn at once ("Mostrar sonidos" and "Palabra automática").
const QByteArray SoundsAndAutoWord = "\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n0\r\n0";

bool writeSettings(const QByteArray& content) {
    const QString path = platform::SettingsFilePath();
    QFile f(path);
    return QDir().mkpath(QFileInfo(path).path()) && f.open(QIODevice::WriteOnly) &&
           f.write(content) == content.size();
}

// How the sound device behaves: SDL's disk driver as fast as the sound; a
// slow one that takes 50 ms for each 23 ms buffer, so the 1.15 s round-start
// sound holds the board about 2.5 s; and a pipe whose far end is held open
// and never read, so that the play waits until its deadline (over 6 s).
enum class Device { Prompt, Slow, Stuck };

// The far end of the stuck device's pipe. Once the case is over it is read
// until the driver closes its end, so that the play's thread ends and no
// later play of the suite meets a busy device.
class HeldPipe {
public:
    explicit HeldPipe(const QString& path) {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
            fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    }
    ~HeldPipe() {
        if (fd_ < 0) return;
        QElapsedTimer clock;
        clock.start();
        char block[65536];
        for (;;) {
            const ssize_t got = ::read(fd_, block, sizeof block);
            if (got == 0 || clock.elapsed() > 20000) break;  // 0: the driver closed its end
            if (got < 0) QTest::qWait(5);
        }
        ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace

Q_DECLARE_METATYPE(Device)

class ProgramTest : public QObject {
    Q_OBJECT

    // ---- Getting about, as a user does.

    // The program's start: the splash window, shown by the entry. With
    // realTimer its own timer runs it to the menu; otherwise its ticks are
    // given one by one, which is the same course without the wait.
    frmMenu& startAtSplash(bool realTimer) {
        frmInicio& splash = frmInicio::instance();
        splash.Show();
        if (realTimer) {
            [&] {
                QTRY_VERIFY_WITH_TIMEOUT(frmMenu::isLoaded() && frmMenu::instance().isVisible(), 10000);
            }();
        } else {
            splash.Timer1.setEnabled(false);
            for (int tick = 1; tick <= 38; ++tick) splash.Timer1_Timer();
        }
        frmMenu& menu = frmMenu::instance();
        [&] {
            QVERIFY(!frmInicio::isLoaded());
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
        }();
        return menu;
    }

    frmVesko& boardShown() {
        [&] { QTRY_VERIFY(frmVesko::isLoaded() && frmVesko::instance().isVisible()); }();
        frmVesko& board = frmVesko::instance();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&board)); }();
        return board;
    }

    // "JUGAR" on the board opens the phrase window T.
    template <class T>
    T& pressPlay(frmVesko& board) {
        [&] { QCOMPARE(board.cmdGame.Caption(), frmVesko::PlayCaption); }();
        input::click(board.cmdGame);
        [&] {
            QTRY_VERIFY(T::isLoaded() && T::instance().isVisible());
            QVERIFY(!board.Enabled());
            QVERIFY(QTest::qWaitForWindowExposed(&T::instance()));
        }();
        return T::instance();
    }

    // A key typed into the board's letter box, which is clicked first when
    // it does not hold the focus.
    void typeInLetterBox(frmVesko& board, QChar ch) {
        if (!input::hasFocus(board.txtLetter)) input::click(board.txtLetter);
        QVERIFY(input::hasFocus(board.txtLetter));
        input::type(board, QString(ch));
    }

    // One character offered on the board: into the letter box, then Enter
    // once the board's gate has let it through.
    void offer(frmVesko& board, QChar ch) {
        typeInLetterBox(board, ch);
        QCOMPARE(board.txtLetter.Text(), QString(ch));
        QTRY_VERIFY(board.cmdOk.Enabled());
        input::enter(board);
        QTRY_COMPARE(board.txtLetter.Text(), QString());
    }

    // The phrase typed by the setter into the player phrase window.
    void typePhrase(frmWord1& w, const QString& phrase) {
        input::click(w.txtWord);
        QVERIFY(input::hasFocus(w.txtWord));
        input::type(w, phrase);
        QCOMPARE(w.txtWord.Text(), phrase);
        QTRY_VERIFY(w.cmdOk.Enabled());
    }

    void waitForWin(frmVesko& board) {
        QTRY_COMPARE(board.lblGame.Caption(), QString("¡SALVADO!"));
        QCOMPARE(int(Step), int(StepPlay));
        QCOMPARE(board.cmdGame.Caption(), frmVesko::NewGameCaption);
        for (int i = 1; i <= PhraseLength; ++i)
            if (board.lnLetter[i].Visible())
                QVERIFY2(board.lblLetter[i].Visible(), qPrintable(QString::number(i)));
    }

private slots:
    void initTestCase() { support::initSuite(); }

    void init() { support::initCase(); }

    void cleanup() { support::cleanupCase(); }

    // A desktop asks for the size it draws (16 in a menu, 48 or 64 in a dock
    // or a task switcher): each comes from its own drawing, none is scaled.
    void everyWindowShowsTheIconDrawnAtEachSize() {
        QList<QSize> sizes;
        for (int size : platform::ProgramIconSizes) sizes << QSize(size, size);
        QCOMPARE(QApplication::windowIcon().availableSizes(), sizes);
        for (int size : platform::ProgramIconSizes)
            QCOMPARE(
                QApplication::windowIcon().pixmap(size).toImage().convertToFormat(
                    QImage::Format_ARGB32_Premultiplied),
                QImage(platform::ProgramIconPath(size)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        frmMenu& menu = startAtSplash(false);
        QCOMPARE(menu.windowIcon().availableSizes(), sizes);
        input::click(menu.cmdOption1);
        QCOMPARE(boardShown().windowIcon().availableSizes(), sizes);
    }

    void onePlayerWinsADrawnPhrase() {
        frmMenu& menu = startAtSplash(true);
        QCOMPARE(names(MaxPlayers),
                 QStringList({"Jugador 1", "Jugador 2", "Jugador 3", "Jugador 4", "Jugador 5", "Jugador 6",
                              "Jugador 7", "Jugador 8", "Jugador 9"}));
        input::click(menu.cmdOption1);
        frmVesko& board = boardShown();
        QVERIFY(!frmMenu::isLoaded());

        frmWord2& drawn = pressPlay<frmWord2>(board);
        const QString masked = drawn.txtWord.Text();
        input::click(drawn.cmdOk);
        QTRY_VERIFY(!frmWord2::isLoaded());
        QVERIFY(board.Enabled());
        QVERIFY(!Phrase.isEmpty());
        QCOMPARE(Phrase.size(), masked.size());
        QCOMPARE(board.cmdGame.Caption(), frmVesko::NewGameCaption);
        QCOMPARE(board.lblTheme.Caption(), Theme);

        // Every character of the phrase, once each, in the order it comes.
        QSet<QChar> offered;
        for (QChar ch : Phrase) {
            if (ch == ' ' || offered.contains(ch)) continue;
            offered.insert(ch);
            offer(board, ch);
            if (QTest::currentTestFailed()) return;
        }
        waitForWin(board);
        for (int k = 1; k <= frmVesko::StrikeCount; ++k) QCOMPARE(board.Strike(k)->Caption(), QString());
        QCOMPARE(board.lblPlayer.Caption(), QString("Jugador 1"));
        QCOMPARE(board.lblPlayer.ToolTipText(), QString(" Jugando solo "));

        // The phrase window saved the settings as they were: all at rest.
        QCOMPARE(settingsFile(), UntouchedSettings);
        QVERIFY(support::msgBoxes().empty());
    }

    void threePlayersWithASetterWhoSitsOut() {
        frmMenu& menu = startAtSplash(false);
        input::click(menu.cmdOption3);
        frmVesko& board = boardShown();
        QCOMPARE(int(PlayerTotal), 3);

        // Round 1: player 1 types the phrase and does not guess it.
        frmWord1& typed = pressPlay<frmWord1>(board);
        typePhrase(typed, "HOLA MUNDO");
        input::click(typed.cmdOk);
        QTRY_VERIFY(!frmWord1::isLoaded());
        QCOMPARE(Phrase, QString("HOLA MUNDO"));
        QCOMPARE(names(3), QStringList({"Jugador 2", "Jugador 3", "Jugador 1"}));
        QCOMPARE(int(PlayerCount), 2);
        QCOMPARE(board.lblPlayer.Caption(), QString("Jugador 2"));
        QCOMPARE(board.lblTheme.Caption(), QString("Frase de Jugador 1"));
        QTRY_VERIFY(input::hasFocus(board.txtLetter));

        offer(board, 'O');
        QCOMPARE(board.lblPlayer.Caption(), QString("Jugador 3"));

        // A wrong whole-phrase answer: "!" opens the answer box.
        typeInLetterBox(board, '!');
        QTRY_VERIFY(board.frmeAnswer.Visible());
        QTRY_VERIFY(input::hasFocus(board.txtWord));
        input::type(board, "hola mundi");
        QTRY_VERIFY(board.cmdOk.Enabled());
        support::answerNextMsgBox(platform::vbYes);
        input::click(board.cmdOk);
        QCOMPARE(support::msgBoxes().size(), size_t(1));
        QCOMPARE(support::msgBoxes()[0].prompt, AreYouSure);
        QTRY_COMPARE(board.lblGame.Caption(), QString("¡MUERTO!"));
        QCOMPARE(board.lblStrike8.Caption(), QString("!"));
        QCOMPARE(int(CurrentPlayer), 2);  // a wrong answer keeps the turn
        QCOMPARE(board.lblPlayer.Caption(), QString("Jugador 3"));

        // "NUEVO JUEGO" clears the board and gives the setter back.
        input::click(board.cmdGame);
        QTRY_COMPARE(board.cmdGame.Caption(), frmVesko::PlayCaption);
        QCOMPARE(int(PlayerCount), 3);
        for (int k = 1; k <= frmVesko::StrikeCount; ++k) QCOMPARE(board.Strike(k)->Caption(), QString());
        QCOMPARE(names(3), QStringList({"Jugador 2", "Jugador 3", "Jugador 1"}));

        // Round 2: the turn ran on, so place 2 sets it: Jugador 3 sits out.
        frmWord1& second = pressPlay<frmWord1>(board);
        typePhrase(second, "SOL");
        input::enter(second);  // Enter in the phrase box is OK
        QTRY_VERIFY(!frmWord1::isLoaded());
        QCOMPARE(names(3), QStringList({"Jugador 2", "Jugador 1", "Jugador 3"}));
        QCOMPARE(int(PlayerCount), 2);
        QCOMPARE(board.lblPlayer.Caption(), QString("Jugador 1"));
        offer(board, 'S');
        QCOMPARE(board.lblPlayer.Caption(), QString("Jugador 2"));
        offer(board, 'X');  // a miss passes the turn too
        QCOMPARE(board.lblStrike1.Caption(), QString("X"));
        QCOMPARE(board.lblPlayer.Caption(), QString("Jugador 1"));
        offer(board, 'O');
        offer(board, 'L');
        waitForWin(board);
        QCOMPARE(support::msgBoxes().size(), size_t(1));
        QCOMPARE(settingsFile(), UntouchedSettings);
    }

    // After a round start the letters typed go to the letter box, whichever
    // window gave the phrase and however long the round's first sound held
    // the board: the real sound device (SDL's disk driver) plays it.
    void roundStartLeavesTheFocusInTheLetterBox_data() {
        QTest::addColumn<bool>("drawnWindow");
        QTest::addColumn<Device>("device");
        QTest::newRow("drawn window, prompt device") << true << Device::Prompt;
        QTest::newRow("drawn window, slow device") << true << Device::Slow;
        QTest::newRow("typed window, slow device") << false << Device::Slow;
        // Last: the device stays busy for a moment after its pipe is read.
        QTest::newRow("drawn window, stuck device") << true << Device::Stuck;
    }
    void roundStartLeavesTheFocusInTheLetterBox() {
        QFETCH(bool, drawnWindow);
        QFETCH(Device, device);
        const QString output = QDir(support::configHome()).filePath("device");
        std::unique_ptr<HeldPipe> pipe;
        if (device == Device::Stuck) {
            pipe = std::make_unique<HeldPipe>(output);
            QVERIFY(pipe->ok());
        }
        const QByteArray oldFile = qgetenv("SDL_DISKAUDIOFILE");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
        if (device == Device::Slow) qputenv("SDL_DISKAUDIODELAY", "50");
        platform::SetSoundPlayer({});
        const auto restore = qScopeGuard([&] {
            tk::UnloadAll();  // no sound of this case is left pending
            qunsetenv("SDL_DISKAUDIODELAY");
            qputenv("SDL_DISKAUDIOFILE", oldFile);
        });
        QVERIFY(writeSettings(SoundsAndAutoWord));

        frmMenu& menu = startAtSplash(false);
        input::click(drawnWindow ? menu.cmdOption1 : menu.cmdOption2);
        frmVesko& board = boardShown();
        QVERIFY(board.mnuMenuAuto.Checked());
        if (drawnWindow)
            pressPlay<frmWord2>(board);
        else
            pressPlay<frmWord1>(board);
        // The window hands the drawn word over by itself.
        QTRY_VERIFY(!frmWord1::isLoaded() && !frmWord2::isLoaded());
        QCOMPARE(board.cmdGame.Caption(), frmVesko::NewGameCaption);
        QVERIFY(board.tmrSound2.Enabled());
        QElapsedTimer held;
        held.start();
        QTRY_VERIFY_WITH_TIMEOUT(!board.tmrSound2.Enabled(), 15000);
        // The row's device is what it says: the sound is 1.15 s long.
        const QString heldMs = QString::number(held.elapsed());
        QVERIFY2(device == Device::Prompt ? held.elapsed() < 2000 : held.elapsed() > 2000,
                 qPrintable(heldMs));

        QVERIFY(board.isActiveWindow());
        QVERIFY(input::hasFocus(board.txtLetter));
        input::type(board, "a");
        QCOMPARE(board.txtLetter.Text(), QString("a"));
        QTRY_VERIFY(board.cmdOk.Enabled());
        input::enter(board);
        QCOMPARE(board.txtAlfa.Caption(), QString("A"));
        QCOMPARE(board.cmdGame.Caption(), frmVesko::NewGameCaption);
    }

    void backToTheMenuDuringARound() {
        frmMenu& menu = startAtSplash(false);
        input::click(menu.cmdOption2);
        frmVesko& board = boardShown();
        frmWord1& typed = pressPlay<frmWord1>(board);
        typePhrase(typed, "CASA");
        input::click(typed.cmdOk);
        QTRY_VERIFY(!frmWord1::isLoaded());
        offer(board, 'A');

        // An option changed on the way, saved at once.
        QVERIFY(input::chooseMenu(board.menuBar(), board.mnuOptions.menu(), board.mnuMenuLessons.action()));
        QTRY_VERIFY(board.mnuMenuLessons.Checked());
        QVERIFY(input::chooseMenu(board.menuBar(), board.mnuMenu.menu(), board.mnuMenuBack.action()));

        QTRY_VERIFY(frmMenu::isLoaded() && frmMenu::instance().isVisible());
        QVERIFY(!frmVesko::isLoaded());
        QVERIFY(!frmKey::isLoaded());
        QVERIFY(support::msgBoxes().empty());  // no question on the way back
        QCOMPARE(BackToMenu, False);
        frmMenu& again = frmMenu::instance();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.lblLeyend.Caption(), QString("BIENVENIDOS"));
        QCOMPARE(again.cmdOption4.Text(), QString());
        QCOMPARE(names(2), QStringList({"Jugador 2", "Jugador 1"}));

        // A new count: four players, by the key "4".
        input::type(again, "4");
        frmVesko& fresh = boardShown();
        QVERIFY(!frmMenu::isLoaded());
        QCOMPARE(int(PlayerTotal), 4);
        QCOMPARE(int(GuesserCount), 3);
        QCOMPARE(int(CurrentPlayer), 1);
        QCOMPARE(PhraseByPlayer, True);
        QCOMPARE(fresh.cmdGame.Caption(), frmVesko::PlayCaption);
        QCOMPARE(int(Step), int(StepPlay));
        // The board read the settings file again: the option is still on.
        QVERIFY(fresh.mnuMenuLessons.Checked());
        QCOMPARE(settingsFile(), QByteArray("\r\n\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0"));
        QCOMPARE(fresh.lblStatus.ToolTipText(), QString(" La Personalización Se Cargó Sin Error "));

        frmWord1& next = pressPlay<frmWord1>(fresh);
        typePhrase(next, "LUNA");
        input::click(next.cmdOk);
        QTRY_VERIFY(!frmWord1::isLoaded());
        QCOMPARE(int(PlayerCount), 3);
        QCOMPARE(names(4), QStringList({"Jugador 1", "Jugador 3", "Jugador 4", "Jugador 2"}));
    }

    void namesRenamedAndSwappedShowOnTheBoard() {
        frmMenu& menu = startAtSplash(false);
        input::click(menu.cmdOption3);
        frmVesko& board = boardShown();

        QVERIFY(input::chooseMenu(board.menuBar(), board.mnuOptions.menu(), board.mnuNames.action()));
        QTRY_VERIFY(frmNames::isLoaded() && frmNames::instance().isVisible());
        QVERIFY(!board.Enabled());
        frmNames& n = frmNames::instance();
        QVERIFY(QTest::qWaitForWindowExposed(&n));
        QCOMPARE(n.Height(), 1335 + 600 * 3);
        QTRY_VERIFY(input::hasFocus(n.txtPlayer[1]));

        input::type(n, "ANA");
        input::enter(n);
        QVERIFY(input::hasFocus(n.txtPlayer[2]));
        input::type(n, "LUIS");
        input::click(n.Check[1]);
        input::click(n.Check[2]);
        input::click(n.cmdChange);
        QCOMPARE(n.txtPlayer[1].Text(), QString("LUIS"));
        QCOMPARE(n.txtPlayer[2].Text(), QString("ANA"));
        input::click(n.cmdOk);

        QTRY_VERIFY(!frmNames::isLoaded());
        QVERIFY(board.Enabled());
        QCOMPARE(names(3), QStringList({"LUIS", "ANA", "Jugador 3"}));
        QCOMPARE(board.lblPlayer.Caption(), QString("LUIS"));
        QCOMPARE(board.lblPlayer.ToolTipText(), QString(" 3 Jugadores están jugando "));

        // A click on the player label passes the turn to the next name.
        input::click(board.lblPlayer);
        QCOMPARE(board.lblPlayer.Caption(), QString("ANA"));

        // The names stay for the round that follows.
        frmWord1& typed = pressPlay<frmWord1>(board);
        typePhrase(typed, "MAR");
        input::click(typed.cmdOk);
        QTRY_VERIFY(!frmWord1::isLoaded());
        QCOMPARE(names(3), QStringList({"LUIS", "Jugador 3", "ANA"}));
        QCOMPARE(board.lblPlayer.Caption(), QString("Jugador 3"));
        QCOMPARE(board.lblTheme.Caption(), QString("Frase de ANA"));
        // Names live for the run only: the settings file knows nothing of them.
        QCOMPARE(settingsFile(), UntouchedSettings);
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
