// Loads the board as the player-count menu shows it and lets it idle, to
// measure what the polling timers cost. Run by bench/idle_cpu.sh.
//
//   bench_board_idle [--seconds N] [--state idle|round|loss|won] [--ticks N]
//                    [--steps]
//
// --seconds N  run the event loop N seconds, then print the process's CPU
//              time over the last N-5 of them (the first 5 are warm-up).
// --ticks N    instead, call each timer handler N times and print the cost
//              of one call.
// --steps      with "Señalar pasos" on.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "app/application.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "testing/round_start.h"
#include "toolkit/toolkit.h"

using namespace basVariables;

namespace {

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void play(frmVesko& b, const QString& letters) {
    for (QChar c : letters) {
        b.txtLetter.setText(QString(c));
        b.tmrPermit_Timer();
        b.cmdOk_Click();
        if (b.tmrStrike.Enabled()) b.tmrStrike_Timer();
        b.tmrTarvik_Timer();
    }
}

template <class F>
void measure(const char* name, int n, F f) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i) f();
    const double us = double(t.nsecsElapsed()) / 1000.0 / n;
    std::printf("tick %-10s %8.2f us per call\n", name, us);
}

}  // namespace

int main(int argc, char** argv) {
    // A round's start saves the settings: the bench keeps its own folder,
    // so it leaves the user's file alone and every run starts alike.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    program::InitApplication(app);

    int seconds = 10, ticks = 0;
    QString state = QStringLiteral("idle");
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--seconds") seconds = args[i + 1].toInt();
        if (args[i] == "--ticks") ticks = args[i + 1].toInt();
        if (args[i] == "--state") state = args[i + 1];
    }
    if (args.contains(QStringLiteral("--steps"))) OptShowSteps = True;

    SetDefaultPlayerNames();
    PlayerTotal = PlayerCount = 3;
    GuesserCount = 2;
    CurrentPlayer = 1;
    frmVesko& board = frmVesko::instance();
    board.Show();
    if (state != QLatin1String("idle")) {
        Theme = QStringLiteral("ANIMALES");
        roundstart::Typed(QStringLiteral("EL GATO CON BOTAS"));
    }
    if (state == QLatin1String("round")) play(board, QStringLiteral("AXTQ"));
    if (state == QLatin1String("loss")) play(board, QStringLiteral("AXTQZUVWYK"));
    if (state == QLatin1String("won")) play(board, QStringLiteral("ELGATOCNBS"));

    if (ticks > 0) {
        std::printf("state %s, %d calls each\n", qPrintable(state), ticks);
        measure("tmrWord", ticks, [&] { board.tmrWord_Timer(); });
        measure("tmrPermit", ticks, [&] { board.tmrPermit_Timer(); });
        measure("tmrTarvik", ticks, [&] { board.tmrTarvik_Timer(); });
        measure("tmrDiseño", ticks, [&] { board.tmrDiseño_Timer(); });
        measure("tmrSusp", ticks, [&] { board.tmrSusp_Timer(); });
        // The paint the ticks caused, if any, is part of their cost.
        QElapsedTimer t;
        t.start();
        app.processEvents();
        std::printf("events after the calls: %.2f ms, %ld paints in all\n", double(t.nsecsElapsed()) / 1e6,
                    tk::PaintCount());
        tk::UnloadAll();
        return 0;
    }

    const int warmUp = seconds > 5 ? 5 : 0;
    double cpuAtMark = 0;
    long paintsAtMark = 0;
    QTimer::singleShot(warmUp * 1000, [&] {
        cpuAtMark = cpuSeconds();
        paintsAtMark = tk::PaintCount();
    });
    // Ends as "Salir" does: a plain quit would ask the board's close question.
    QTimer::singleShot(seconds * 1000, [] { tk::End(); });
    app.exec();
    const double cpu = cpuSeconds() - cpuAtMark;
    const int span = seconds - warmUp;
    std::printf("state %s: %.3f s CPU in %d s = %.2f %% of one core, %ld paints\n", qPrintable(state), cpu,
                span, 100.0 * cpu / span, tk::PaintCount() - paintsAtMark);
    tk::UnloadAll();
    return 0;
}
