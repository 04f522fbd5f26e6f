// The on-screen keyboard: its keys and looks, the keys it sends to the
// board, the wash, KeysRefresh and its life beside the board.
#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "board/KeysRefresh.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "board_fixture.h"
#include "game_data/basVariables.h"
#include "tests/support.h"

using namespace basVariables;

namespace {

constexpr tk::Color Blue = tk::RGB(27, 84, 227);
constexpr tk::Color Red = tk::RGB(207, 75, 51);
constexpr tk::Color Green = tk::RGB(96, 186, 37);

// Sends a typed character to the keyboard window as a person types it.
void Type(QWidget* window, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(window, &release);
}

QPoint Centre(QWidget& w) {
    return w.rect().center();
}

// Where the design opens the keyboard, in twips from the screen's corner.
constexpr int DesignLeft = 16770;
constexpr int DesignTop = 3015;

// Runs the current case again in a child process whose offscreen screen has
// the given size, and fails with the child's output when the child fails.
void RunOnScreen(QSize screen) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString config = dir.filePath("screen.json");
    {
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QJsonObject wanted{
            {"name", "test"}, {"x", 0}, {"y", 0}, {"width", screen.width()}, {"height", screen.height()}};
        file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{wanted}}}).toJson());
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAll().constData());
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { support::initSuite(); }
    void init() {
        support::initCase();
        fixture::InitRoster(2);
    }
    void cleanup() { support::cleanupCase(); }

    void window() {
        frmKey& keys = frmKey::instance();
        QCOMPARE(keys.Caption(), QString("TECLADO:"));
        QCOMPARE(keys.BackColor(), tk::Color(0x00404040));
        QCOMPARE(keys.BorderStyle(), int(tk::vbFixedSingle));
        QCOMPARE(keys.ScaleWidth(), 2175);
        QCOMPARE(keys.ScaleHeight(), 6735);
        QCOMPARE(keys.Label1.Caption(), QString("TECLADO NO DISPONIBLE"));
        QCOMPARE(keys.cmdAns.ToolTipText(), QString(" Adivinar la palabra. "));
        QVERIFY(!keys.shpVisible.Visible());
        QCOMPARE(keys.shpVisible.DrawMode(), int(tk::vbMergePen));
        QCOMPARE(keys.shpVisible.BackColor(), tk::Color(0x00C0C0C0));
        QCOMPARE(keys.shpVisible.Height(), 6255);
    }

    // The window opens whole on the screen and, where the screen holds both,
    // beside the centred board: at its design place while that lies right of
    // the board, at the board's right edge on a screen wide enough for the
    // centred board to reach past that place, and at the screen's right edge
    // on a screen too narrow for both. The offscreen screen is 800 x 800, so
    // each row runs again in a child process given a screen of its size.
    void placeOnScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("place");
        QTest::newRow("800 x 800") << QSize(800, 800) << "screen edge";
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << "design";
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << "board edge";
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << "board edge";
    }
    void placeOnScreen() {
        QFETCH(QSize, screen);
        QFETCH(QString, place);
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains("configfile=")) {
            RunOnScreen(screen);
            return;
        }
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(area.size(), screen);
        frmVesko& board = frmVesko::instance();
        board.Show();
        frmKey& keys = frmKey::instance();
        keys.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        const QRect boardFrame = board.frameGeometry();
        const QRect keysFrame = keys.frameGeometry();
        QVERIFY(area.contains(keysFrame));
        QCOMPARE(keys.Top(), DesignTop);
        // Edges are placed before the window system has drawn the frames,
        // which may be thinner than the toolkit reckons them.
        const int slack = (keys.Width() - keys.ScaleWidth()) / tk::TwipsPerPixel;
        if (place == "design") {
            QCOMPARE(keys.Left(), DesignLeft);
        } else if (place == "board edge") {
            QVERIFY(keysFrame.left() > boardFrame.right());
            QVERIFY(keysFrame.left() <= boardFrame.right() + 1 + slack);
        } else {
            QVERIFY(keysFrame.right() >= area.right() - slack);
        }
        if (place != "screen edge") QVERIFY(keysFrame.left() > boardFrame.right());
    }

    void keys_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<tk::Color>("rest");
        QTest::addColumn<tk::Color>("lit");
        const QString captions = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890");
        const QString vowels = "AEIOU";
        for (int k = 1; k <= 37; ++k) {
            const QString c = captions.mid(k - 1, 1);
            const bool vowel = vowels.contains(c);
            const bool digit = c[0].isDigit();
            const tk::Color rest = vowel ? 0x00E0E0E0 : digit ? 0x00C0C0C0 : 0x00FFFFFF;
            const int left = k == 37 ? 0 : ((k - 1) % 3) * 720;
            QTest::addRow("%s", qPrintable(c)) << k << c << left << ((k - 1) / 3) * 480
                                               << (k == 37 ? 2175 : 735) << rest << (vowel ? Red : Blue);
        }
    }
    void keys() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(tk::Color, rest);
        QFETCH(tk::Color, lit);
        frmKey& keys = frmKey::instance();
        tk::Label& key = keys.cmd[index];
        QCOMPARE(key.Caption(), caption);
        QCOMPARE(key.Left(), left);
        QCOMPARE(key.Top(), top);
        QCOMPARE(key.Width(), width);
        QCOMPARE(key.Height(), 495);
        QCOMPARE(key.BackColor(), rest);
        QCOMPARE(key.BorderStyle(), int(tk::vbBSNone));
        // Its outline lies on the key.
        QCOMPARE(keys.shpKey[index].Left(), left);
        QCOMPARE(keys.shpKey[index].Top(), top);
        QCOMPARE(keys.shpKey[index].Width(), width);
        // Under the mouse it lights, and the next key put it back.
        keys.cmd_MouseMove(index);
        QCOMPARE(key.BackColor(), lit);
        keys.cmd_MouseMove(index == 1 ? 2 : 1);
        QCOMPARE(key.BackColor(), rest);
    }

    void answerKey() {
        frmKey& keys = frmKey::instance();
        QCOMPARE(keys.cmdAns.Caption(), QString("!"));
        QCOMPARE(keys.cmdAns.Top(), 6240);
        QCOMPARE(keys.cmdAns.Width(), 2175);
        QCOMPARE(keys.cmdAns.BackColor(), Green);
        QCOMPARE(keys.shpKey[38].Top(), 6240);
        keys.cmdAns_MouseMove();
        QCOMPARE(keys.cmdAns.BackColor(), Blue);
        keys.Frame1_MouseMove();
        QCOMPARE(keys.cmdAns.BackColor(), Green);
    }

    // The pad shows only when the window loads during a round.
    void padAtLoad_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("pad");
        QTest::newRow("no round") << int(StepPlay) << false;
        QTest::newRow("letter") << int(StepLetter) << true;
        QTest::newRow("ok") << int(StepOk) << true;
        QTest::newRow("theme") << int(StepTheme) << true;
    }
    void padAtLoad() {
        QFETCH(int, step);
        QFETCH(bool, pad);
        frmVesko::instance();
        if (frmKey::isLoaded()) frmKey::instance().Unload();
        Step = int16_t(step);
        QCOMPARE(frmKey::instance().Frame1.Visible(), pad);
    }

    void hoverMovesFromKeyToKey() {
        frmKey& keys = frmKey::instance();
        keys.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        keys.Frame1.setVisible(true);
        QTest::mouseMove(&keys.cmd[1], Centre(keys.cmd[1]));
        QCOMPARE(keys.cmd[1].BackColor(), Red);
        QTest::mouseMove(&keys.cmd[2], Centre(keys.cmd[2]));
        QCOMPARE(keys.cmd[1].BackColor(), tk::Color(0x00E0E0E0));
        QCOMPARE(keys.cmd[2].BackColor(), Blue);
        // Over the pad where a key is hidden: every key at rest.
        keys.cmd[3].setVisible(false);
        QTest::mouseMove(&keys.Frame1, keys.cmd[3].geometry().center());
        QCOMPARE(keys.cmd[2].BackColor(), tk::Color(0x00FFFFFF));
    }

    void pressBorders() {
        frmKey& keys = frmKey::instance();
        keys.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        keys.Frame1.setVisible(true);
        const QString before = CurrentLetter = "Q";
        // The right button presses the key but only the left one clicks.
        QTest::mousePress(&keys.cmd[3], Qt::RightButton, {}, Centre(keys.cmd[3]));
        QTest::mouseRelease(&keys.cmd[3], Qt::RightButton, {}, Centre(keys.cmd[3]));
        QCOMPARE(keys.cmd[3].BorderStyle(), int(tk::vbFixedSingle));
        QCOMPARE(CurrentLetter, before);
        keys.cmdAns_MouseDown();
        keys.cmd_MouseDown(5);
        QCOMPARE(keys.cmd[3].BorderStyle(), int(tk::vbBSNone));
        QCOMPARE(keys.cmd[5].BorderStyle(), int(tk::vbFixedSingle));
        QCOMPARE(keys.cmdAns.BorderStyle(), int(tk::vbFixedSingle));
    }

    // KeysRefresh hides the letter keys of the tried characters only.
    void keysRefresh_data() {
        QTest::addColumn<QString>("tried");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("letters") << "AEZ"
                                 << "AEZ";
        QTest::newRow("n and ñ") << "NÑO"
                                 << "NÑO";
        QTest::newRow("digits stay") << "7A0"
                                     << "A";
        QTest::newRow("signs hide nothing") << "+!:"
                                            << "";
        QTest::newRow("lower case hides nothing") << "ae"
                                                  << "";
    }
    void keysRefresh() {
        QFETCH(QString, tried);
        QFETCH(QString, hidden);
        frmVesko::instance().txtAlfa.setCaption(tried);
        KeysRefresh();
        frmKey& keys = frmKey::instance();
        for (int k = 1; k <= 37; ++k)
            QCOMPARE(keys.cmd[k].Visible(), !hidden.contains(keys.cmd[k].Caption()));
        QVERIFY(keys.cmdAns.Visible());
        // Emptied tried characters bring every key back.
        frmVesko::instance().txtAlfa.setCaption("");
        KeysRefresh();
        for (int k = 1; k <= 37; ++k) QVERIFY(keys.cmd[k].Visible());
    }

    void clickPlaysOnTheBoard() {
        frmVesko& board = roundstart::Drawn("CASA");
        frmKey& keys = frmKey::instance();
        keys.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        QVERIFY(!board.cmdOk.Enabled());
        QTest::mouseClick(&keys.cmd[5], Qt::LeftButton, {}, Centre(keys.cmd[5]));
        QCOMPARE(CurrentLetter, QString("E"));
        // The board played it: a miss, and the key is gone.
        QCOMPARE(LetterFromKeyboard, False);
        QCOMPARE(board.txtAlfa.Caption(), QString("E"));
        QCOMPARE(board.lblStrike1.Caption(), QString("E"));
        QVERIFY(!keys.cmd[5].Visible());
        QCOMPARE(keys.cmd[5].BorderStyle(), int(tk::vbBSNone));
    }

    void typedKeys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("played");  // "" when nothing reaches the board
        QTest::newRow("a") << "a"
                           << "A";
        QTest::newRow("A") << "A"
                           << "A";
        QTest::newRow("ñ") << "ñ"
                           << "Ñ";
        QTest::newRow("Ñ") << "Ñ"
                           << "Ñ";
        QTest::newRow("7") << "7"
                           << "7";
        QTest::newRow("z") << "z"
                           << "Z";
        QTest::newRow(":") << ":"
                           << "";
        QTest::newRow("[") << "["
                           << "";
        QTest::newRow("á") << "á"
                           << "";
        QTest::newRow("space") << " "
                               << "";
        QTest::newRow("enter") << "\r"
                               << "";
    }
    void typedKeys() {
        QFETCH(QString, typed);
        QFETCH(QString, played);
        frmVesko& board = roundstart::Drawn("CASA");
        frmKey& keys = frmKey::instance();
        CurrentLetter = "";
        Type(&keys, typed);
        QCOMPARE(board.txtAlfa.Caption(), played);
        if (!played.isEmpty()) QCOMPARE(CurrentLetter, played);
        // No key changes its look by typing.
        for (int k = 1; k <= 37; ++k) QCOMPARE(keys.cmd[k].BorderStyle(), int(tk::vbBSNone));
    }

    // A letter whose key is gone still reaches the board, as a repeat.
    void typedHiddenKeyIsARepeat() {
        frmVesko& board = roundstart::Drawn("CASA");
        frmKey& keys = frmKey::instance();
        Type(&keys, "a");
        QVERIFY(!keys.cmd[1].Visible());
        const int16_t player = CurrentPlayer;
        Type(&keys, "a");
        QCOMPARE(board.txtAlfa.Caption(), QString("A"));
        QCOMPARE(CurrentPlayer, player);
        QCOMPARE(Step, int16_t(StepLetter));
    }

    void digitTwiceStaysVisible() {
        frmVesko& board = roundstart::Drawn("CASA");
        frmKey& keys = frmKey::instance();
        keys.cmd_Click(34);
        keys.cmd_Click(34);
        QVERIFY(keys.cmd[34].Visible());
        QCOMPARE(board.txtAlfa.Caption(), QString("7"));
        QCOMPARE(board.lblStrike1.Caption(), QString("7"));
        QCOMPARE(board.lblStrike2.Caption(), QString(""));
    }

    // Without a round every key, "!" included, is ignored.
    void noRoundNoKeys_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letter") << "e";
        QTest::newRow("digit") << "3";
        QTest::newRow("answer") << "!";
    }
    void noRoundNoKeys() {
        QFETCH(QString, typed);
        frmVesko& board = frmVesko::instance();
        frmKey& keys = frmKey::instance();
        QVERIFY(!keys.Frame1.Visible());
        Type(&keys, typed);
        QCOMPARE(board.txtAlfa.Caption(), QString(""));
        QVERIFY(!board.frmeAnswer.Visible());
    }

    // The wash blocks the letter keys, clicked or typed, but not "!".
    void washBlocksKeys() {
        frmVesko& board = roundstart::Drawn("CASA");
        frmKey& keys = frmKey::instance();
        keys.cmdAns_Click();
        QVERIFY(board.frmeAnswer.Visible());
        QVERIFY(keys.shpVisible.Visible());
        CurrentLetter = "Q";
        LetterFromKeyboard = False;
        keys.cmd_MouseMove(5);
        keys.cmd_MouseDown(5);
        keys.cmd_Click(5);
        Type(&keys, "e");
        QCOMPARE(CurrentLetter, QString("Q"));
        QCOMPARE(LetterFromKeyboard, False);
        QCOMPARE(board.txtAlfa.Caption(), QString(""));
        // The looks still change under the wash.
        keys.cmd_MouseMove(6);
        QCOMPARE(keys.cmd[6].BackColor(), Blue);
        keys.cmd_MouseDown(6);
        QCOMPARE(keys.cmd[6].BorderStyle(), int(tk::vbFixedSingle));
        // "!" lies outside the wash.
        QVERIFY(keys.shpVisible.Top() + keys.shpVisible.Height() <= keys.cmdAns.Top() + 15);
    }

    void typedAnswerOpensTheBox() {
        frmVesko& board = roundstart::Drawn("CASA");
        frmKey& keys = frmKey::instance();
        keys.cmdAns_MouseDown();
        Type(&keys, "!");
        QVERIFY(board.frmeAnswer.Visible());
        QVERIFY(keys.shpVisible.Visible());
        QCOMPARE(keys.cmdAns.BorderStyle(), int(tk::vbBSNone));
        QCOMPARE(keys.cmdAns.BackColor(), Green);
    }

    // Closing the keyboard makes "Mostrar teclado" usable again, and the
    // board's gate brings the window back, hidden, at its next tick.
    void closeReloadsHidden() {
        frmVesko& board = roundstart::Drawn("CASA");
        board.txtAlfa.setCaption("AB");
        board.mnuKeyBoard.trigger();
        QVERIFY(!board.mnuKeyBoard.Enabled());
        frmKey::instance().cmdAns_Click();
        QVERIFY(frmKey::instance().shpVisible.Visible());
        QVERIFY(frmKey::instance().Unload());
        QVERIFY(!frmKey::isLoaded());
        QVERIFY(board.mnuKeyBoard.Enabled());
        board.tmrPermit_Timer();
        QVERIFY(frmKey::isLoaded());
        frmKey& keys = frmKey::instance();
        QVERIFY(!keys.Visible());
        QVERIFY(keys.Frame1.Visible());
        QVERIFY(!keys.shpVisible.Visible());
        QVERIFY(!keys.cmd[1].Visible());
        QVERIFY(!keys.cmd[2].Visible());
        QVERIFY(keys.cmd[3].Visible());
    }

    void closeDuringBackToMenuLeavesBoard() {
        frmVesko& board = frmVesko::instance();
        board.mnuKeyBoard.setEnabled(false);
        BackToMenu = True;
        QVERIFY(frmKey::instance().Unload());
        QVERIFY(!board.mnuKeyBoard.Enabled());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
