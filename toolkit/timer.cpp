// Timers owned by a form: Interval and Enabled, ticks on the user-interface
// thread, stopped when the form unloads.
#include <QTimer>
#include <algorithm>

#include "toolkit/internal.h"

namespace tk {

Timer::Timer(Form* owner, int intervalMs, bool enabled)
    : m_timer(new QTimer), m_enabled(enabled), m_interval(intervalMs), m_owner(owner) {
    m_timer->setTimerType(Qt::PreciseTimer);
    owner->m_timers.push_back(this);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
        if (Tick && detail::handlersAllowed() && !m_owner->isUnloaded()) Tick();
    });
    if (m_enabled && m_interval > 0) m_timer->start(m_interval);
}

Timer::~Timer() {
    auto& v = m_owner->m_timers;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    delete m_timer;
}

void Timer::setEnabled(bool e) {
    if (e == m_enabled) return;
    m_enabled = e;
    // Enabling starts a whole fresh interval.
    if (e && m_interval > 0 && !m_owner->isUnloaded())
        m_timer->start(m_interval);
    else
        m_timer->stop();
}

void Timer::setInterval(int ms) {
    if (ms == m_interval) return;
    m_interval = ms;
    if (!m_enabled || m_owner->isUnloaded()) return;
    if (ms > 0)
        m_timer->start(ms);  // a running timer starts over with the new interval
    else
        m_timer->stop();
}

void Timer::stop() {
    m_timer->stop();
}

}  // namespace tk
