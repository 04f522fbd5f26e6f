// The windows as designed, before anyone plays: what the play tests cannot
// see because they step time by calling the handlers themselves.
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "appearance/frmDiseno.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"
#include "phrase/frmWord1.h"
#include "phrase/frmWord2.h"
#include "startup/frmInicio.h"
#include "tests/support.h"
#include "toolkit/toolkit.h"

namespace {

// A timer of a window, the window loaded by the touch.
template <class Window>
std::function<tk::Timer&()> Of(tk::Timer Window::*timer) {
    return [timer]() -> tk::Timer& { return Window::instance().*timer; };
}

struct DesignTimer {
    const char* name;
    std::function<tk::Timer&()> timer;
    int interval;  // ms
    bool enabled;
    // What one tick of the timer's own handler does, and nothing else in
    // the window would: the state it starts from, and the mark it leaves.
    std::function<void()> arrange;
    std::function<bool()> ticked;
};

frmVesko& Board() {
    return frmVesko::instance();
}

// One tick of a board's sound timer plays that sound, recorded by the
// suite's player.
DesignTimer SoundTimer(const char* name, tk::Timer frmVesko::*timer, int soundId) {
    return {name, Of(timer), 50, false,
            // The hit is not heard when it completes the phrase.
            [] { basVariables::LettersToReveal = 1; },
            [soundId] { return support::soundsPlayed() == QList<int>{soundId}; }};
}

// Every timer of every window, as the windows' designs give them.
const std::vector<DesignTimer>& DesignTimers() {
    using namespace basVariables;
    static const std::vector<DesignTimer> timers = {
        {"frmVesko.tmrWord", Of(&frmVesko::tmrWord), 100, true,
         [] {
             Phrase = "GATO";
             PhraseLength = 4;
         },
         [] { return Board().lblLetter[1].Caption() == "G" && Board().lblLetter[4].Caption() == "O"; }},
        {"frmVesko.tmrPermit", Of(&frmVesko::tmrPermit), 100, true, [] { Board().txtLetter.setText("A"); },
         [] { return Board().cmdOk.Enabled() && Step == StepOk; }},
        {"frmVesko.tmrTarvik", Of(&frmVesko::tmrTarvik), 100, true,
         [] { Board().Strike(1)->setCaption("B"); }, [] { return Board().prt1.Visible(); }},
        {"frmVesko.tmrDiseño", Of(&frmVesko::tmrDiseño), 100, true, [] { DesignStyle = CellStyleBlack; },
         [] { return Board().lblLetter[1].BackColor() == tk::vbBlack; }},
        // The status line at rest reads "NUEVO JUEGO >>>"; animated, it
        // crawls on to "NUEVO JUEGO".
        {"frmVesko.tmrSusp", Of(&frmVesko::tmrSusp), 500, true, [] { OptAnimatedStatus = True; },
         [] { return Board().lblGame.Caption() == frmVesko::NewGameCaption; }},
        // The end of a separator flash.
        {"frmVesko.tmrStrike", Of(&frmVesko::tmrStrike), 400, false,
         [] {
             Board().Line1.setBorderColor(tk::RGB(255, 0, 0));
             Board().Line2.setBorderColor(tk::RGB(255, 0, 0));
         },
         [] {
             return Board().Line1.BorderColor() == palette::Rest &&
                    Board().Line2.BorderColor() == palette::Rest;
         }},
        SoundTimer("frmVesko.tmrSound1", &frmVesko::tmrSound1, SoundSeventhMiss),
        SoundTimer("frmVesko.tmrSound2", &frmVesko::tmrSound2, SoundRoundStart),
        SoundTimer("frmVesko.tmrSound3", &frmVesko::tmrSound3, SoundLoss),
        SoundTimer("frmVesko.tmrSound4", &frmVesko::tmrSound4, SoundMiss),
        SoundTimer("frmVesko.tmrSound5", &frmVesko::tmrSound5, SoundWin),
        SoundTimer("frmVesko.tmrSound6", &frmVesko::tmrSound6, SoundHit),
        // The title's first step of the fade from white.
        {"frmInicio.Timer1", Of(&frmInicio::Timer1), 50, true, [] {},
         [] { return frmInicio::instance().lblWord.ForeColor() == tk::RGB(240, 240, 240); }},
        {"frmWord1.Timer1", Of(&frmWord1::Timer1), 10, true,
         [] { frmWord1::instance().txtWord.setText("HOLA"); },
         [] {
             return frmWord1::instance().lblLettersLimit.Caption() ==
                    QString("CARACTERES: 4/%1").arg(MaxPhraseLength);
         }},
        // "Palabra automática" presses OK, which hands the phrase to the
        // board; the board is up first, as in play (loading it clears the
        // phrase).
        {"frmWord1.Timer2", Of(&frmWord1::Timer2), 300, true,
         [] {
             Board();
             OptAutoWord = True;
             frmWord1::instance().txtWord.setText("HOLA");
         },
         [] { return Phrase == "HOLA"; }},
        {"frmWord2.Timer2", Of(&frmWord2::Timer2), 300, true,
         [] {
             Board();
             OptAutoWord = True;
         },
         [] { return !Phrase.isEmpty() && Step == StepLetter; }},
        {"frmDiseño.tmrStyle", Of(&frmDiseño::tmrStyle), 100, true, [] { DesignWhiteLetters = True; },
         [] { return frmDiseño::instance().Cell(1).ForeColor() == tk::vbWhite; }},
    };
    return timers;
}

}  // namespace

class DesignTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { support::initSuite(); }
    void init() { support::initCase(); }
    void cleanup() { support::cleanupCase(); }

    // Once the window has loaded, each timer runs at its interval, or waits
    // stopped until it is enabled and then runs at its interval; and a tick
    // runs that timer's own handler.
    void timers_data() {
        QTest::addColumn<int>("row");
        for (size_t row = 0; row < DesignTimers().size(); ++row)
            QTest::addRow("%s", DesignTimers()[row].name) << int(row);
    }
    void timers() {
        QFETCH(int, row);
        const DesignTimer& design = DesignTimers()[size_t(row)];
        tk::Timer& timer = design.timer();
        QCOMPARE(timer.timer()->isActive(), design.enabled);
        if (!design.enabled) timer.setEnabled(true);
        QVERIFY(timer.timer()->isActive());
        QCOMPARE(timer.timer()->interval(), design.interval);

        design.arrange();
        QVERIFY(!design.ticked());
        timer.Tick();
        QVERIFY(design.ticked());
    }
};

QTEST_MAIN(DesignTest)
#include "design_test.moc"
