#pragma once
// Small helpers shared by the board's extra suites: a round placed in the
// shared state as a phrase window places it, and the sound output file of
// SDL's disk driver.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"

namespace fixture {

// Starts a round on the loaded board with a typed phrase, as the phrase
// hand-over does, and lays it into the cells.
inline frmVesko& StartRound(const QString& phrase) {
    using namespace basVariables;
    frmVesko& board = frmVesko::instance();
    Phrase = phrase;
    PhraseLength = int16_t(phrase.size());
    LettersToReveal = int16_t(phrase.size() - phrase.count(' '));
    Step = StepLetter;
    board.cmdGame.setCaption("NUEVO JUEGO");
    board.lblGame.setCaption("JUGANDO...");
    board.mnuMenuNew.setEnabled(true);
    board.cmdMore.setEnabled(true);
    board.txtLetter.setEnabled(true);
    board.txtTheme.setVisible(false);
    frmKey::instance().Frame1.setVisible(true);
    board.tmrWord_Timer();
    return board;
}

// Where SDL's disk driver writes the samples of the last play.
inline QString SoundOutputPath() {
    return QString::fromLocal8Bit(qgetenv("SDL_DISKAUDIOFILE"));
}

}  // namespace fixture

// The suite's entry: the application set up as the program sets it up.
#define PLINVORO_TEST_MAIN(TestClass)           \
    int main(int argc, char** argv) {           \
        QApplication app(argc, argv);           \
        tk::InitApplication(app);               \
        TestClass test;                         \
        QTEST_SET_MAIN_SOURCE_PATH              \
        return QTest::qExec(&test, argc, argv); \
    }
