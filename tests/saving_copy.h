#pragma once
// Another copy of the game saving its settings, for real: a child process
// that saves over and over into the same settings folder as the test. It
// can be stopped or killed at a moment when its temporary file stands
// beside the settings, which is how a save of another copy is caught
// mid-way and how a save is cut short.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "game_data/basVariables.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

namespace saving {

// The settings text the copies write: no picture, every flag off, the theme.
inline QByteArray Text(int theme) {
    return "\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n" + QByteArray::number(theme);
}

inline QDir Folder() {
    return QFileInfo(platform::SettingsFilePath()).absoluteDir();
}

// What stands in the settings folder besides the settings file itself.
inline QStringList Others() {
    QStringList names =
        Folder().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QFileInfo(platform::SettingsFilePath()).fileName());
    return names;
}

// Sets the file's (or folder's, or link's own) time back by that many
// seconds, as if it had been written that long ago.
inline bool Age(const QString& path, int seconds) {
    const timespec then{::time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// A regular file beside the settings; with written, one that already holds
// text.
inline QString Temporary(bool written) {
    for (const QString& name : Others()) {
        const QFileInfo info(Folder().filePath(name));
        if (info.isFile() && !info.isSymLink() && (!written || info.size() > 0)) return name;
    }
    return {};
}

class Copy {
public:
    // Saves `saves` times, or until Finish() when 0, the theme alternating
    // between theme and theme + 1. The copy counts the message boxes its
    // saves showed (a failed save shows one) and ends with that count as its
    // exit code.
    explicit Copy(int theme, int saves = 0)
        : m_stopFile(QDir::cleanPath(Folder().absoluteFilePath("../stop-saving"))) {
        QFile::remove(m_stopFile);
        std::fflush(nullptr);
        m_pid = fork();
        if (m_pid != 0) return;
        int failed = 0;
        platform::SetMsgBoxResponder([&failed](const QString&, int, const QString&) {
            ++failed;
            return int(platform::vbOK);
        });
        for (int i = 0; saves == 0 ? !QFile::exists(m_stopFile) : i < saves; ++i) {
            basVariables::ThemeIndex = int16_t(theme + i % 2);
            basVariables::ConfSave();
        }
        _exit(std::min(failed, 200));
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() { Kill(); }

    bool Started() const { return m_pid > 0; }

    // True once the copy has ended (or could not be started).
    bool Ended() {
        if (m_pid <= 0) return true;
        int status = 0;
        const pid_t got = waitpid(m_pid, &status, WNOHANG);
        if (got == 0) return false;
        m_result = got == m_pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_pid = -1;
        return true;
    }

    // Waits for the copy to end: the saves that failed, or -1 when it did
    // not end within the time (it is killed then) or was killed.
    int Wait(int ms = 120000) {
        QElapsedTimer clock;
        clock.start();
        while (!Ended()) {
            if (clock.elapsed() > ms) {
                Kill();
                return -1;
            }
            QThread::msleep(5);
        }
        return m_result;
    }

    // Has a copy that saves until told end after its current save.
    int Finish(int ms = 120000) {
        QFile stop(m_stopFile);
        if (!stop.open(QIODevice::WriteOnly)) return -1;
        stop.close();
        const int result = Wait(ms);
        QFile::remove(m_stopFile);
        return result;
    }

    void Kill() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        m_result = -1;
    }

    // Stops the copy at random moments until it stands between writing its
    // temporary file and putting it in place; returns that file's name, the
    // copy stopped there. "" when it was not caught so in many tries.
    QString StopMidSave() {
        for (int attempt = 0; attempt < 5000 && m_pid > 0; ++attempt) {
            QThread::usleep(QRandomGenerator::global()->bounded(3000));
            if (kill(m_pid, SIGSTOP) != 0) return {};
            int status = 0;
            if (waitpid(m_pid, &status, WUNTRACED) != m_pid || !WIFSTOPPED(status)) return {};
            const QString caught = Temporary(true);
            if (!caught.isEmpty()) return caught;
            kill(m_pid, SIGCONT);
        }
        return {};
    }

    void Continue() {
        if (m_pid > 0) kill(m_pid, SIGCONT);
    }

private:
    QString m_stopFile;
    pid_t m_pid = -1;
    int m_result = -1;
};

// A save cut short: a copy saving over and over is killed at random
// moments, a fresh copy each time, until one leaves its temporary file
// behind. Returns that file's name; "" when none did in many tries.
inline QString CutSave() {
    for (int attempt = 0; attempt < 500; ++attempt) {
        Copy copy(1);
        if (!copy.Started()) return {};
        QThread::usleep(1000 + QRandomGenerator::global()->bounded(4000));
        copy.Kill();
        const QString left = Temporary(false);
        if (!left.isEmpty()) return left;
    }
    return {};
}

}  // namespace saving
