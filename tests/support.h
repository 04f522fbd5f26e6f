#pragma once
// Shared set-up of every test suite.
//
//   class MySuite : public QObject {
//       Q_OBJECT
//   private slots:
//       void initTestCase() { support::initSuite(); }
//       void init() { support::initCase(); }
//       void cleanup() { support::cleanupCase(); }
//       ...
//   };
//   QTEST_MAIN(MySuite)
//
// Every case runs offscreen (unless QT_QPA_PLATFORM says otherwise), from the
// shared state's start values, with its own empty settings folder, and ends
// with every window unloaded. Message boxes never wait for a person: each is
// recorded and answered from a queue (vbYes for a yes/no box, vbOK otherwise,
// when the queue is empty). Sounds are recorded, never played or waited for.
#include <QApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>
#include <vector>

#include "app/application.h"
#include "game_data/basVariables.h"
#include "platform/msgbox.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "toolkit/toolkit.h"

namespace support {

namespace detail {
// Runs before main(), so before QTEST_MAIN makes the application.
inline const bool PlatformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "disk");
    return true;
}();
}  // namespace detail

struct MsgBoxCall {
    QString prompt;
    int style = 0;
    QString title;
};

// Boxes shown in the current case, in order.
inline std::vector<MsgBoxCall>& msgBoxes() {
    static std::vector<MsgBoxCall> calls;
    return calls;
}

// Answers for the next boxes, first in first out.
inline std::deque<int>& msgBoxAnswers() {
    static std::deque<int> answers;
    return answers;
}

inline void answerNextMsgBox(int answer) {
    msgBoxAnswers().push_back(answer);
}

inline int defaultAnswer(int style) {
    switch (platform::ButtonsOf(style)) {
        case platform::vbYesNo:
        case platform::vbYesNoCancel:
            return platform::vbYes;
        default:
            return platform::vbOK;
    }
}

inline void installMsgBoxResponder() {
    platform::SetMsgBoxResponder([](const QString& prompt, int style, const QString& title) {
        msgBoxes().push_back({prompt, style, title});
        auto& queue = msgBoxAnswers();
        if (queue.empty()) return defaultAnswer(style);
        const int answer = queue.front();
        queue.pop_front();
        return answer;
    });
}

// ---- sounds: each play is recorded in order and returns at once

// The images handed to the player in the current case, in order.
inline std::vector<QByteArray>& soundImagesPlayed() {
    static std::vector<QByteArray> images;
    return images;
}

// The plays of the current case as the sounds' numbers (SoundId); 0 stands
// for an image that is none of the program's sounds.
inline QList<int> soundsPlayed() {
    QList<int> ids;
    for (const QByteArray& image : soundImagesPlayed()) {
        int id = 0;
        for (int n = basVariables::FirstSound; n <= basVariables::LastSound && id == 0; ++n)
            if (image == platform::LoadResourceData(n)) id = n;
        ids << id;
    }
    return ids;
}

inline void installSoundRecorder() {
    soundImagesPlayed().clear();
    platform::SetSoundPlayer([](const QByteArray& image) { soundImagesPlayed().push_back(image); });
}

// The settings folder of the current case.
inline std::unique_ptr<QTemporaryDir>& configDir() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

inline QString configHome() {
    return configDir() ? configDir()->path() : QString();
}

// initTestCase(): the application as the program sets it up.
inline void initSuite() {
    (void)detail::PlatformChosen;
    program::InitApplication(*qApp);
    installMsgBoxResponder();
    installSoundRecorder();
}

// init(): the shared state at its start values, a fresh settings folder and
// message-box record for the case.
inline void initCase() {
    basVariables::ResetAll();
    configDir() = std::make_unique<QTemporaryDir>();
    QVERIFY(configDir()->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir()->path()));
    msgBoxes().clear();
    msgBoxAnswers().clear();
    installMsgBoxResponder();
    installSoundRecorder();
    tk::ResetEnded();
}

// cleanup(): no window of this case survives into the next.
inline void cleanupCase() {
    tk::UnloadAll();
    configDir().reset();
}

// Shows a window and waits until it can be painted and takes input.
inline bool showAndWait(tk::Form& f) {
    f.Show();
    return QTest::qWaitForWindowExposed(&f);
}

}  // namespace support
