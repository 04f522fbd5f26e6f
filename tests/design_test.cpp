// The windows as designed, before anyone plays: what the play tests cannot
// see because they step time by calling the handlers themselves.
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "appearance/frmDiseno.h"
#include "board/frmVesko.h"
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
};

// Every timer of every window, as the windows' designs give them.
const std::vector<DesignTimer>& DesignTimers() {
    static const std::vector<DesignTimer> timers = {
        {"frmVesko.tmrWord", Of(&frmVesko::tmrWord), 100, true},
        {"frmVesko.tmrPermit", Of(&frmVesko::tmrPermit), 100, true},
        {"frmVesko.tmrTarvik", Of(&frmVesko::tmrTarvik), 100, true},
        {"frmVesko.tmrDiseño", Of(&frmVesko::tmrDiseño), 100, true},
        {"frmVesko.tmrSusp", Of(&frmVesko::tmrSusp), 500, true},
        {"frmVesko.tmrStrike", Of(&frmVesko::tmrStrike), 400, false},
        {"frmVesko.tmrSound1", Of(&frmVesko::tmrSound1), 50, false},
        {"frmVesko.tmrSound2", Of(&frmVesko::tmrSound2), 50, false},
        {"frmVesko.tmrSound3", Of(&frmVesko::tmrSound3), 50, false},
        {"frmVesko.tmrSound4", Of(&frmVesko::tmrSound4), 50, false},
        {"frmVesko.tmrSound5", Of(&frmVesko::tmrSound5), 50, false},
        {"frmVesko.tmrSound6", Of(&frmVesko::tmrSound6), 50, false},
        {"frmInicio.Timer1", Of(&frmInicio::Timer1), 50, true},
        {"frmWord1.Timer1", Of(&frmWord1::Timer1), 10, true},
        {"frmWord1.Timer2", Of(&frmWord1::Timer2), 300, true},
        {"frmWord2.Timer2", Of(&frmWord2::Timer2), 300, true},
        {"frmDiseño.tmrStyle", Of(&frmDiseño::tmrStyle), 100, true},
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

    // The interval and the running state once the window has loaded, both as
    // the window holds them and as the event loop will tick them.
    void timers_data() {
        QTest::addColumn<int>("row");
        for (size_t row = 0; row < DesignTimers().size(); ++row)
            QTest::addRow("%s", DesignTimers()[row].name) << int(row);
    }
    void timers() {
        QFETCH(int, row);
        const DesignTimer& design = DesignTimers()[size_t(row)];
        tk::Timer& timer = design.timer();
        QCOMPARE(timer.Interval(), design.interval);
        QCOMPARE(timer.Enabled(), design.enabled);
        QCOMPARE(timer.timer()->isActive(), design.enabled);
        if (design.enabled) QCOMPARE(timer.timer()->interval(), design.interval);
        QVERIFY(timer.Tick);
    }
};

QTEST_MAIN(DesignTest)
#include "design_test.moc"
