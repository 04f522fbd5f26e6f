// Game data: the settings writer, the word bank and the setter rotation.
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <memory>

#include "game_data/basVariables.h"
#include "game_data/basWords.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "tests/saving_copy.h"
#include "toolkit/toolkit.h"

using namespace basVariables;

namespace {

const QString SaveFailed = QStringLiteral("No se pudo guardar, intente más tarde");

QByteArray ReadSettings() {
    QFile f(platform::SettingsFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What a link says, as it stands; empty for anything else.
QString LinkText(const QString& path) {
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return n > 0 ? QFile::decodeName(QByteArray(text, int(n))) : QString();
}

// Exit codes of a child that could not run its part.
constexpr int ChildKeptRoot = 90;

// The unprivileged user a save runs as when the suite runs as root, for
// whom file permissions count as for any player.
struct Saver {
    uid_t uid = 65534;
    gid_t gid = 65534;
};

Saver UnprivilegedUser() {
    Saver saver;
    if (const passwd* pw = getpwnam("nobody")) {
        saver.uid = pw->pw_uid;
        saver.gid = pw->pw_gid;
    }
    return saver;
}

// As root: the tree under path changes hands to the saver, so that what
// stops the saver is only what the case sets up. Otherwise it is already
// the saver's.
void GiveToSaver(const QString& path, const Saver& saver) {
    if (geteuid() != 0) return;
    QVERIFY(::chown(QFile::encodeName(path).constData(), saver.uid, saver.gid) == 0);
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), saver.uid, saver.gid) == 0);
}

// Runs body in a child process and returns its exit code (-1 when it did
// not exit). With a saver given, a child running as root first becomes that
// user. The child leaves by _exit: nothing of this process (its windows,
// the test log) is finished twice.
int InChild(const std::function<int()>& body, const Saver* saver = nullptr) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (saver && geteuid() == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(saver->gid) != 0 || setuid(saver->uid) != 0 ||
                geteuid() == 0)
                _exit(ChildKeptRoot);
        }
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

class GameDataTest : public QObject {
    Q_OBJECT

    struct Box {
        QString prompt;
        int style;
        QString title;
    };
    std::unique_ptr<QTemporaryDir> m_config;
    QList<Box> m_boxes;

private slots:
    void init() {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        m_boxes.clear();
        platform::SetMsgBoxResponder([this](const QString& prompt, int style, const QString& title) {
            m_boxes.append({prompt, style, title});
            return int(platform::vbOK);
        });
        ResetAll();
    }

    void cleanup() {
        platform::SetMsgBoxResponder(nullptr);
        ResetAll();
        if (m_config)
            QFile::setPermissions(m_config->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_config.reset();
        tk::UnloadAll();
    }

    // ---- Settings writer ----

    void firstSaveWritesTwoEmptyLinesAndNineZeros() {
        ConfSave();
        QCOMPARE(ReadSettings(), QByteArray("\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0"));
        QVERIFY(m_boxes.isEmpty());
    }

    void savedLines_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("flags");  // lines 4 to 10
        QTest::addColumn<int>("theme");
        QTest::addColumn<QStringList>("lines");  // lines 3 to 11

        QTest::addRow("all true") << 3 << QList<int>{-1, -1, -1, -1, -1, -1, -1} << 21
                                  << QStringList{"3", "1", "1", "1", "1", "1", "1", "1", "21"};
        QTest::addRow("one flag each") << 2 << QList<int>{0, -1, 0, 0, -1, 0, -1} << 7
                                       << QStringList{"2", "0", "1", "0", "0", "1", "0", "1", "7"};
        QTest::addRow("neither 0 nor -1 is false")
            << 1 << QList<int>{1, -2, 2, 255, -32768, 32767, 1} << 0
            << QStringList{"1", "0", "0", "0", "0", "0", "0", "0", "0"};
    }
    void savedLines() {
        QFETCH(int, style);
        QFETCH(QList<int>, flags);
        QFETCH(int, theme);
        QFETCH(QStringList, lines);
        DesignStyle = int16_t(style);
        int16_t* targets[] = {&DesignTransparent, &DesignWhiteLetters, &DesignWhiteLines, &OptShowSteps,
                              &OptSounds,         &OptAutoWord,        &OptAnimatedStatus};
        for (int i = 0; i < 7; ++i) *targets[i] = int16_t(flags[i]);
        ThemeIndex = int16_t(theme);

        ConfSave();

        QCOMPARE(ReadSettings(), ("\r\n\r\n" + lines.join("\r\n")).toLatin1());
        // The staging lines hold what was written: line 3 as a number, the
        // rest as text.
        QVERIFY(ConfLine[3].isNumber());
        QCOMPARE(ConfLine[3].toNumber(), double(style));
        for (int k = 4; k <= 11; ++k) {
            QVERIFY2(ConfLine[k].isText(), qPrintable(QString::number(k)));
            QCOMPARE(ConfLine[k].toString(), lines[k - 3]);
        }
        QVERIFY(m_boxes.isEmpty());
    }

    void pathsComeBackByteForByte_data() {
        QTest::addColumn<QString>("name");
        QTest::addRow("blanks") << QStringLiteral("Mis fotos/fondo  de mar.jpg");
        QTest::addRow("eñe and accents") << QStringLiteral("Imágenes de Peña/año nuevo.jpg");
        QTest::addRow("greek") << QStringLiteral("Εικόνες/θάλασσα.jpg");
        QTest::addRow("cjk") << QStringLiteral("图片/海の写真.jpg");
        QTest::addRow("backslash and colon") << QStringLiteral("a\\b: c/d.jpg");
    }
    void pathsComeBackByteForByte() {
        QFETCH(QString, name);
        const QString picture = m_config->path() + "/pics/" + name;
        WriteFile(picture, "x");
        DesignPicture = picture;
        DesignFolder = QFileInfo(picture).absolutePath() + "/";

        ConfSave();

        const QList<QByteArray> lines = ReadSettings().split('\n');
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[0], QFile::encodeName(picture) + "\r");
        const QString readPicture = QFile::decodeName(lines[0].chopped(1));
        const QString readFolder = QFile::decodeName(lines[1].chopped(1));
        QCOMPARE(readPicture, picture);
        QCOMPARE(readFolder, DesignFolder);
        QVERIFY(QFile::exists(readPicture));
    }

    // A CR inside a path would end its line early and move every later
    // setting; the path is dropped and the rest stays on its own lines.
    void pathWithACarriageReturnKeepsTheOtherLines() {
        DesignPicture = QStringLiteral("/tmp/odd\rname.jpg");
        DesignFolder = QStringLiteral("/tmp/odd\rfolder/");
        DesignStyle = CellStyleBlack;
        ThemeIndex = 7;

        ConfSave();

        QCOMPARE(ReadSettings(), QByteArray("\r\n\r\n3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n7"));
        QCOMPARE(DesignPicture, QStringLiteral("/tmp/odd\rname.jpg"));
    }

    void failedSave_data() {
        QTest::addColumn<QString>("how");
        QTest::addRow("folder cannot be made") << "folder";
        QTest::addRow("write fails midway") << "write";
        QTest::addRow("read-only file") << "readonly file";
        QTest::addRow("read-only folder") << "readonly folder";
        // The file may be written but not replaced: only its owner or the
        // folder's may rename over it.
        QTest::addRow("sticky folder, another user's file") << "sticky folder";
    }
    // The failing save runs in a child process; when the suite runs as
    // root (as on CI) that child runs as an unprivileged user, so that the
    // read-only cases stop it as they stop a player.
    void failedSave() {
        QFETCH(QString, how);
        const QByteArray old = "old\r\ncontent";
        const QString settings = platform::SettingsFilePath();
        const QString folder = QFileInfo(settings).absolutePath();
        if (how == "folder") {
            // The settings folder's parent is a regular file.
            WriteFile(m_config->path() + "/plain", "not a folder");
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path() + "/plain"));
        } else {
            WriteFile(settings, old);
        }
        // Another user than the saver is needed, and only root can make a
        // file theirs.
        if (how == "sticky folder" && geteuid() != 0) QSKIP("needs root to hand the file to another user");
        const Saver saver = UnprivilegedUser();
        GiveToSaver(m_config->path(), saver);
        if (how == "sticky folder") {
            // The folder and the file stay root's: anyone may make files in
            // the folder and write the file.
            for (const QString& p : {folder, settings})
                QVERIFY(::chown(QFile::encodeName(p).constData(), 0, 0) == 0);
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 01777) == 0);
            QVERIFY(::chmod(QFile::encodeName(settings).constData(), 0666) == 0);
        }
        if (how == "readonly file") QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner));
        if (how == "readonly folder")
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        OptSounds = True;
        ThemeIndex = 5;

        enum { Reported, NoReport, MemoryLost, WrongObstacle };
        const int outcome = InChild(
            [&] {
                if (how == "folder") {
                    // nothing more: the folder cannot be made
                } else if (how == "write") {
                    // Files may grow to 4 bytes only: the new text cannot be
                    // written, as on a full disk.
                    signal(SIGXFSZ, SIG_IGN);
                    const struct rlimit small = {4, 4};
                    setrlimit(RLIMIT_FSIZE, &small);
                } else {
                    // Only the case's own obstacle stands in the way.
                    const QByteArray dir = QFile::encodeName(folder), file = QFile::encodeName(settings);
                    const bool dirWritable = access(dir.constData(), W_OK | X_OK) == 0;
                    const bool fileWritable = access(file.constData(), W_OK) == 0;
                    if (access(file.constData(), R_OK) != 0 || dirWritable != (how != "readonly folder") ||
                        fileWritable != (how != "readonly file"))
                        return int(WrongObstacle);
                    struct stat dirStat {};
                    struct stat fileStat {};
                    const bool sticky = ::stat(dir.constData(), &dirStat) == 0 &&
                                        ::stat(file.constData(), &fileStat) == 0 &&
                                        (dirStat.st_mode & S_ISVTX) && dirStat.st_uid != geteuid() &&
                                        fileStat.st_uid != geteuid();
                    if (sticky != (how == "sticky folder")) return int(WrongObstacle);
                }
                ConfSave();
                if (m_boxes.size() != 1 || m_boxes[0].prompt != SaveFailed ||
                    m_boxes[0].style != int(platform::vbInformation) ||
                    m_boxes[0].title != QStringLiteral("Plinvoro Ostrevan"))
                    return int(NoReport);
                // Memory keeps the new values.
                if (ConfLine[8].toString() != QStringLiteral("1")) return int(MemoryLost);
                return int(Reported);
            },
            &saver);

        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(outcome != ChildKeptRoot, "the save could not be run without root rights");
        QVERIFY2(outcome != WrongObstacle, "the saver meets another obstacle than the case's own");
        QCOMPARE(outcome, int(Reported));
        // The file keeps the old values whole and no temporary file is left
        // behind.
        if (how == "folder") {
            QVERIFY(!QFile::exists(platform::SettingsFilePath()));
        } else {
            QCOMPARE(ReadSettings(), old);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Plinvoro.txt"});
        }
        // The next save, once the trouble is gone, writes normally.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        QFile::setPermissions(platform::SettingsFilePath(), QFile::ReadOwner | QFile::WriteOwner);
        ConfSave();
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(ReadSettings().endsWith("\r\n1\r\n0\r\n0\r\n5"));
    }

    // A settings file kept elsewhere through a link stays a link: its
    // target takes the text and keeps its rights, and nothing is left
    // beside either.
    void saveThroughALinkKeepsTheLink() {
        const QString settings = platform::SettingsFilePath();
        const QString target = m_config->path() + "/dotfiles/plinvoro";
        WriteFile(target, "old");
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        QVERIFY(QFile::link(target, settings));

        ConfSave();

        QVERIFY(QFileInfo(settings).isSymLink());
        QCOMPARE(ReadSettings(), saving::Text(0));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(QDir(m_config->path() + "/dotfiles")
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"plinvoro"});
        QCOMPARE(saving::Others(), QStringList());
        QVERIFY(m_boxes.isEmpty());
    }

    // The settings file at the start of a chain of links: the save follows
    // the chain as the system does, at most 40 links, and every link stays
    // the link it was. A chain that goes round in a loop, or on past that,
    // ends in no file: the save is refused as any failed save is, and
    // nothing in either folder changes.
    void saveThroughAChainOfLinks_data() {
        QTest::addColumn<int>("links");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("saved");
        QTest::addRow("three links to a file") << 3 << "file" << true;
        QTest::addRow("three links to a file not made yet") << 3 << "missing" << true;
        QTest::addRow("forty links to a file") << 40 << "file" << true;
        QTest::addRow("forty-one links to a file") << 41 << "file" << false;
        QTest::addRow("a link to itself") << 1 << "loop" << false;
        QTest::addRow("a loop of three links") << 3 << "loop" << false;
    }
    void saveThroughAChainOfLinks() {
        QFETCH(int, links);
        QFETCH(QString, end);
        QFETCH(bool, saved);
        const QString settings = platform::SettingsFilePath();
        const QDir chain(m_config->path() + "/chain");
        const QString target = m_config->path() + "/dotfiles/plinvoro";
        QVERIFY(QDir().mkpath(chain.path()));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        if (end == "file") WriteFile(target, "old");
        // The settings file is the first link; the others lie in a folder of
        // their own and name the next one there by a relative path. The
        // first and the last name whole paths.
        QStringList names{settings};
        for (int k = 2; k <= links; ++k) names << chain.filePath(QString("link%1").arg(k));
        QStringList pointsTo;
        for (int k = 1; k < links; ++k) pointsTo << QString("link%1").arg(k + 1);
        pointsTo << (end == "loop" ? settings : target);
        if (links > 1) pointsTo[0] = chain.filePath(pointsTo[0]);
        for (int k = 0; k < links; ++k)
            QVERIFY(::symlink(QFile::encodeName(pointsTo[k]).constData(),
                              QFile::encodeName(names[k]).constData()) == 0);
        const auto entries = [&] {
            QStringList all;
            for (const QString& folder :
                 {chain.path(), QFileInfo(settings).absolutePath(), QFileInfo(target).absolutePath()})
                for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                                  QDir::System | QDir::NoDotAndDotDot))
                    all << folder + "/" + name;
            return all;
        };
        const QStringList before = entries();
        ThemeIndex = 4;

        ConfSave();

        for (int k = 0; k < links; ++k) {
            QVERIFY2(QFileInfo(names[k]).isSymLink(), qPrintable(names[k]));
            QCOMPARE(LinkText(names[k]), pointsTo[k]);
        }
        QStringList after = entries();
        if (saved) {
            QVERIFY(m_boxes.isEmpty());
            QFile written(target);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), saving::Text(4));
            after.removeAll(target);
            QStringList expected = before;
            expected.removeAll(target);
            QCOMPARE(after, expected);
        } else {
            QCOMPARE(m_boxes.size(), 1);
            QCOMPARE(m_boxes[0].prompt, SaveFailed);
            QCOMPARE(after, before);
            if (end == "file") {
                QFile kept(target);
                QVERIFY(kept.open(QIODevice::ReadOnly));
                QCOMPARE(kept.readAll(), QByteArray("old"));
            }
        }
    }

    // A save cut short leaves its temporary file beside the settings. A
    // later save takes it away once it is old enough that no save could
    // still be writing it, and nothing else of the folder however old: not
    // the user's own files of similar names, nor a folder or a link named
    // as a temporary.
    void saveRemovesLeftoversOfACutSave() {
        const QDir folder = saving::Folder();
        const QString leftover = saving::CutSave();
        QVERIFY2(!leftover.isEmpty(), "no save was cut short");
        // Just written: for all this copy knows, a save is still at it.
        ConfSave();
        QVERIFY(folder.exists(leftover));

        // The temporary's name with its last digit changed: as good a name.
        const auto namedAsATemporary = [&](int k) {
            const QString digits = QStringLiteral("0123456789abcdef").remove(leftover.back());
            return leftover.chopped(1) + digits[k];
        };
        const QStringList others{"Plinvoro.txt.backup", "Plinvoro.txt.before",     "Plinvoro.txt.2024v1",
                                 "Plinvoro.txt.orig01", "Plinvoro.txt.aB3x9Z",     "Plinvoro.txt.abc",
                                 "Plinvoro.txt~",       "plinvoro.txt.abcdef",     ".Plinvoro.txt.swp",
                                 "notes.txt",           leftover.mid(1),           leftover + "0",
                                 leftover.chopped(1),   leftover.chopped(1) + "g", leftover + ".bak"};
        for (const QString& name : others) WriteFile(folder.filePath(name), "x");
        QVERIFY(folder.mkdir(namedAsATemporary(0)));
        WriteFile(m_config->path() + "/outside", "kept");
        QVERIFY(QFile::link(m_config->path() + "/outside", folder.filePath(namedAsATemporary(1))));
        const QStringList all = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : all) QVERIFY(saving::Age(folder.filePath(name), 3600));
        QVERIFY(saving::Age(m_config->path() + "/outside", 3600));

        ConfSave();

        QStringList expected = all;
        expected.removeAll(leftover);
        QStringList left =
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
        expected.sort();
        left.sort();
        QCOMPARE(left, expected);
        QCOMPARE(ReadSettings(), saving::Text(0));
        QFile outside(m_config->path() + "/outside");
        QVERIFY(outside.open(QIODevice::ReadOnly));
        QCOMPARE(outside.readAll(), QByteArray("kept"));
        QVERIFY(m_boxes.isEmpty());
    }

    // Another copy of the game stopped between writing its temporary file
    // and putting it in place keeps that file through this copy's saves and
    // sweeps, however old the file looks, and its save goes through once it
    // runs on.
    void saveOfAnotherCopyMidWayIsLeftAlone() {
        saving::Copy other(3);
        QVERIFY(other.Started());
        const QString temporary = other.StopMidSave();
        QVERIFY2(!temporary.isEmpty(), "the other copy was never caught mid-save");
        const QString path = saving::Folder().filePath(temporary);
        QVERIFY(saving::Age(path, 24 * 3600));

        ConfSave();
        RemoveSaveLeftovers();
        QVERIFY(QFileInfo::exists(path));

        other.Continue();
        QCOMPARE(other.Finish(), 0);
        QCOMPARE(saving::Others(), QStringList());
        const QByteArray text = ReadSettings();
        QVERIFY2(text == saving::Text(3) || text == saving::Text(4), text.constData());
        QVERIFY(m_boxes.isEmpty());
    }

    // Two copies of the game saving at the same moment, over and over: no
    // save of either fails, and a reader meanwhile finds one of the complete
    // texts every time.
    void twoCopiesSavingAtOnceLoseNoSave() {
        constexpr int saves = 1000;  // by each copy
        ThemeIndex = 1;
        ConfSave();
        const QList<QByteArray> complete{saving::Text(1), saving::Text(2), saving::Text(3), saving::Text(4)};
        saving::Copy first(1, saves), second(3, saves);
        QVERIFY(first.Started() && second.Started());
        QElapsedTimer clock;
        clock.start();
        int reads = 0;
        for (;;) {
            const bool firstEnded = first.Ended(), secondEnded = second.Ended();
            if (firstEnded && secondEnded) break;
            const QByteArray text = ReadSettings();
            QVERIFY2(complete.contains(text), text.constData());
            ++reads;
            QVERIFY2(clock.elapsed() < 120000, "the copies did not end in time");
        }
        QCOMPARE(first.Wait(), 0);
        QCOMPARE(second.Wait(), 0);
        QVERIFY(reads > 0);
        const QByteArray last = ReadSettings();
        QVERIFY2(last == saving::Text(2) || last == saving::Text(4), last.constData());
        QCOMPARE(saving::Others(), QStringList());
        QVERIFY(m_boxes.isEmpty());
    }

    // ---- Word bank ----

    void limitsLoad() {
        QCOMPARE(basWords::ThemeCount, int16_t(0));
        QVERIFY(basWords::WordRange.isEmpty());
        QVERIFY(basWords::ThemeRange.isEmpty());
        basWords::LimitsLoad();
        QVERIFY(basWords::WordRange.isNumber());
        QVERIFY(basWords::ThemeRange.isNumber());
        QCOMPARE(basWords::WordRange.toNumber(), 40.0);
        QCOMPARE(basWords::ThemeRange.toNumber(), 42.0);
        QCOMPARE(basWords::ThemeCount, int16_t(21));
    }

    void themeNames_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("name");
        QTest::addRow("1") << 1 << QStringLiteral("COMIDA MEXICANA");
        QTest::addRow("2") << 2 << QStringLiteral("ESTADO MEXICANO");
        QTest::addRow("3") << 3 << QStringLiteral("ESCUELA U OBJETO DE S/CLASES");
        QTest::addRow("4") << 4 << QStringLiteral("CARICATURA VIEJA");
        QTest::addRow("5") << 5 << QStringLiteral("PERSONAJE DE NINTENDO");
        QTest::addRow("6") << 6 << QStringLiteral("CUENTO O FÁBULA");
        QTest::addRow("7") << 7 << QStringLiteral("INVENTO IMPORTANTE");
        QTest::addRow("8") << 8 << QStringLiteral("MEDIO DE TRANSPORTE");
        QTest::addRow("9") << 9 << QStringLiteral("ROPA O ACCESORIO");
        QTest::addRow("10") << 10 << QStringLiteral("LUGAR O EDIFICIO");
        QTest::addRow("11") << 11 << QStringLiteral("PAÍS DEL MUNDO");
        QTest::addRow("12") << 12 << QStringLiteral("ANIMAL O INSECTO");
        QTest::addRow("13") << 13 << QStringLiteral("PLANTA O FLOR");
        QTest::addRow("14") << 14 << QStringLiteral("FRUTA O VERDURA");
        QTest::addRow("15") << 15 << QStringLiteral("MARCA CONOCIDA");
        QTest::addRow("16") << 16 << QStringLiteral("ELEMENTOS O PARTE DE UNA CASA");
        QTest::addRow("17") << 17 << QStringLiteral("INSTRUMENTO MUSICAL");
        QTest::addRow("18") << 18 << QStringLiteral("GÉNERO MUSICAL");
        QTest::addRow("19") << 19 << QStringLiteral("PARTES DEL CUERPO");
        QTest::addRow("20") << 20 << QStringLiteral("PROFESION");
        QTest::addRow("21") << 21 << QStringLiteral("MATEMÁTICAS");
    }
    void themeNames() {
        QFETCH(int, theme);
        QFETCH(QString, name);
        basWords::ThemesLoad();
        QCOMPARE(basWords::ThemeName[theme], name);
    }

    void themesLoadSaves() {
        ThemeIndex = 12;
        OptAutoWord = True;
        basWords::ThemesLoad();
        QCOMPARE(ReadSettings(), QByteArray("\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n12"));
        QVERIFY(m_boxes.isEmpty());
    }

    void themesLoadWhenTheSaveFails() {
        WriteFile(m_config->path() + "/plain", "not a folder");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path() + "/plain"));
        basWords::ThemesLoad();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].prompt, SaveFailed);
        QCOMPARE(basWords::ThemeName[1], QStringLiteral("COMIDA MEXICANA"));
        QCOMPARE(basWords::ThemeName[21], QStringLiteral("MATEMÁTICAS"));
    }

    void words_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("word");
        QTest::addRow("1/0") << 1 << 0 << QStringLiteral("CHALUPAS");
        QTest::addRow("1/8") << 1 << 8 << QStringLiteral("CALDO TLALPEÑO");
        QTest::addRow("1/19") << 1 << 19 << QStringLiteral("QUESADILLAS");
        QTest::addRow("2/0") << 2 << 0 << QStringLiteral("DISTRITO FEDERAL");
        QTest::addRow("2/15") << 2 << 15 << QStringLiteral("TABASCO");
        QTest::addRow("2/19") << 2 << 19 << QStringLiteral("ZACATECAS");
        QTest::addRow("3/0") << 3 << 0 << QStringLiteral("AULA");
        QTest::addRow("3/4") << 3 << 4 << QStringLiteral("ALUMNO");
        QTest::addRow("3/16") << 3 << 16 << QStringLiteral("BAÑO");
        QTest::addRow("3/19") << 3 << 19 << QStringLiteral("CESTO DE BASURA");
        QTest::addRow("4/0") << 4 << 0 << QStringLiteral("LA PANTERA ROSA");
        QTest::addRow("4/11") << 4 << 11 << QStringLiteral("SCOOBY DOO");
        QTest::addRow("4/12") << 4 << 12 << QStringLiteral("LOS SUPERSONICOS");
        QTest::addRow("4/15") << 4 << 15 << QStringLiteral("EL PAJARO LOCO");
        QTest::addRow("4/19") << 4 << 19 << QStringLiteral("TORTUGAS NINJAS");
        QTest::addRow("5/0") << 5 << 0 << QStringLiteral("YOSHI");
        QTest::addRow("5/18") << 5 << 18 << QStringLiteral("CAPITAN FALCON");
        QTest::addRow("5/19") << 5 << 19 << QStringLiteral("BANJO");
        QTest::addRow("6/0") << 6 << 0 << QStringLiteral("ALADINO");
        QTest::addRow("6/6") << 6 << 6 << QStringLiteral("EL LOBO Y LOS 7 CABRITOS");
        QTest::addRow("6/7") << 6 << 7 << QStringLiteral("EL NIÑO Y EL LOBO");
        QTest::addRow("6/19") << 6 << 19 << QStringLiteral("ALICIA EN EL PAIS DE LAS MARAVILLAS");
        QTest::addRow("7/0") << 7 << 0 << QStringLiteral("LA RUEDA");
        QTest::addRow("7/11") << 7 << 11 << QStringLiteral("LA FOTOGRAFIA  Y  EL CINE");
        QTest::addRow("7/14") << 7 << 14 << QStringLiteral("LA GRABACION Y LA TELEVISION");
        QTest::addRow("7/19") << 7 << 19 << QStringLiteral("LA COMPUTADORA Y EL INTERNET");
        QTest::addRow("8/0") << 8 << 0 << QStringLiteral("AVION");
        QTest::addRow("8/3") << 8 << 3 << QStringLiteral("HELICOPTERO");
        QTest::addRow("8/19") << 8 << 19 << QStringLiteral("SUBMARINO");
        QTest::addRow("9/0") << 9 << 0 << QStringLiteral("CAMISA");
        QTest::addRow("9/10") << 9 << 10 << QStringLiteral("CALCETINES");
        QTest::addRow("9/19") << 9 << 19 << QStringLiteral("SACO Y CHALECO");
        QTest::addRow("10/0") << 10 << 0 << QStringLiteral("ESCUELA");
        QTest::addRow("10/17") << 10 << 17 << QStringLiteral("OFICINA POSTAL");
        QTest::addRow("10/19") << 10 << 19 << QStringLiteral("BAR");
        QTest::addRow("11/0") << 11 << 0 << QStringLiteral("ESTADOS UNIDOS");
        QTest::addRow("11/6") << 11 << 6 << QStringLiteral("FRANCIA");
        QTest::addRow("11/19") << 11 << 19 << QStringLiteral("NUEVA ZELANDA");
        QTest::addRow("12/0") << 12 << 0 << QStringLiteral("GALLINA");
        QTest::addRow("12/13") << 12 << 13 << QStringLiteral("TIGRE");
        QTest::addRow("12/19") << 12 << 19 << QStringLiteral("CIERVO");
        QTest::addRow("13/0") << 13 << 0 << QStringLiteral("ALAMO");
        QTest::addRow("13/2") << 13 << 2 << QStringLiteral("CEDRO");
        QTest::addRow("13/19") << 13 << 19 << QStringLiteral("SAUCE");
        QTest::addRow("14/0") << 14 << 0 << QStringLiteral("FRESA");
        QTest::addRow("14/9") << 14 << 9 << QStringLiteral("UVAS");
        QTest::addRow("14/19") << 14 << 19 << QStringLiteral("ZANAHORIA");
        QTest::addRow("15/0") << 15 << 0 << QStringLiteral("COCA COLA");
        QTest::addRow("15/2") << 15 << 2 << QStringLiteral("IMB");
        QTest::addRow("15/16") << 15 << 16 << QStringLiteral("DIVERSIFIED");
        QTest::addRow("15/19") << 15 << 19 << QStringLiteral("PEPSI");
        QTest::addRow("16/0") << 16 << 0 << QStringLiteral("CIMIENTO");
        QTest::addRow("16/5") << 16 << 5 << QStringLiteral("RECAMARA");
        QTest::addRow("16/9") << 16 << 9 << QStringLiteral("BAÑO");
        QTest::addRow("16/19") << 16 << 19 << QStringLiteral("SERVICIOS");
        QTest::addRow("17/0") << 17 << 0 << QStringLiteral("ACORDEON");
        QTest::addRow("17/12") << 17 << 12 << QStringLiteral("BATERIA");
        QTest::addRow("17/19") << 17 << 19 << QStringLiteral("XILOFONO");
        QTest::addRow("18/0") << 18 << 0 << QStringLiteral("BLUES");
        QTest::addRow("18/1") << 18 << 1 << QStringLiteral("MUSICA CLASICA");
        QTest::addRow("18/19") << 18 << 19 << QStringLiteral("OPERA");
        QTest::addRow("19/0") << 19 << 0 << QStringLiteral("CABEZA Y CABELLO");
        QTest::addRow("19/8") << 19 << 8 << QStringLiteral("CUELLO");
        QTest::addRow("19/19") << 19 << 19 << QStringLiteral("PIERNAS");
        QTest::addRow("20/0") << 20 << 0 << QStringLiteral("MATEMATICAS");
        QTest::addRow("20/10") << 20 << 10 << QStringLiteral("DISEÑO GRAFICO");
        QTest::addRow("20/15") << 20 << 15 << QStringLiteral("ECONOMIA");
        QTest::addRow("20/19") << 20 << 19 << QStringLiteral("ENSEÑANZA");
        QTest::addRow("21/0") << 21 << 0 << QStringLiteral("PROBABILIDAD");
        QTest::addRow("21/4") << 21 << 4 << QStringLiteral("MEDIA Y MODA");
        QTest::addRow("21/19") << 21 << 19 << QStringLiteral("DIVISION");
    }
    void words() {
        QFETCH(int, theme);
        QFETCH(int, slot);
        QFETCH(QString, word);
        ThemeIndex = int16_t(theme);
        basWords::WordsLoad();
        QCOMPARE(basWords::ThemeWord[slot], word);
        QCOMPARE(basWords::BankWord(theme, slot), word);
    }

    // Every word can be typed, shown in the 42 cells and won.
    void everyWordIsPlayable() {
        static const QRegularExpression playable(QStringLiteral("^[A-ZÑ0-9 ]+$"));
        QSet<QString> names;
        for (int t = 1; t <= basWords::Themes; ++t) {
            names.insert(basWords::BankThemeName(t));
            for (int k = 0; k < basWords::WordsPerTheme; ++k) {
                const QString w = basWords::BankWord(t, k);
                QVERIFY2(playable.match(w).hasMatch(), qPrintable(w));
                QVERIFY2(w.size() <= 35, qPrintable(w));
                QVERIFY2(w.trimmed() == w, qPrintable(w));
            }
        }
        QCOMPARE(names.size(), 21);
        QVERIFY(basWords::BankWord(0, 0).isEmpty());
        QVERIFY(basWords::BankWord(22, 0).isEmpty());
        QVERIFY(basWords::BankWord(1, 20).isEmpty());
        QVERIFY(basWords::BankThemeName(0).isEmpty());
    }

    // Loading one theme after another leaves no word of the one before.
    void switchingThemesReplacesEverySlot() {
        for (int t : {6, 5, 7, 1, 21, 16, 3}) {
            ThemeIndex = int16_t(t);
            basWords::WordsLoad();
            for (int k = 0; k < basWords::WordsPerTheme; ++k)
                QCOMPARE(basWords::ThemeWord[k], basWords::BankWord(t, k));
        }
    }

    void wordsLoadOutsideTheBankAssignsNothing_data() {
        QTest::addColumn<int>("index");
        QTest::addRow("hidden theme") << 0;
        QTest::addRow("one past the last") << 22;
        QTest::addRow("negative") << -1;
        QTest::addRow("large") << 32767;
    }
    void wordsLoadOutsideTheBankAssignsNothing() {
        QFETCH(int, index);
        ThemeIndex = int16_t(index);
        basWords::WordsLoad();
        for (const QString& w : basWords::ThemeWord) QVERIFY(w.isEmpty());

        ThemeIndex = 9;
        basWords::WordsLoad();
        const auto before = basWords::ThemeWord;
        ThemeIndex = int16_t(index);
        basWords::WordsLoad();
        QCOMPARE(basWords::ThemeWord, before);
        QCOMPARE(basWords::ThemeWord[19], QStringLiteral("SACO Y CHALECO"));
    }

    // ---- Setter rotation ----

    void playerToLast_data() {
        QTest::addColumn<int>("setter");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("order");  // places 1 to 9 afterwards
        QTest::addRow("three players, setter 2") << 2 << 3 << "ACBDEFGHI";
        QTest::addRow("setter already last") << 4 << 4 << "ABCDEFGHI";
        QTest::addRow("single player") << 1 << 1 << "ABCDEFGHI";
        QTest::addRow("nine players, setter 1") << 1 << 9 << "BCDEFGHIA";
        QTest::addRow("nine players, setter 5") << 5 << 9 << "ABCDFGHIE";
        QTest::addRow("six of nine, setter 4") << 4 << 6 << "ABCEFDGHI";
        QTest::addRow("nine players, setter 9") << 9 << 9 << "ABCDEFGHI";
        // Outside the round's places nothing may move.
        QTest::addRow("no players") << 1 << 0 << "ABCDEFGHI";
        QTest::addRow("setter 0") << 0 << 5 << "ABCDEFGHI";
        QTest::addRow("setter beyond the count") << 6 << 3 << "ABCDEFGHI";
        QTest::addRow("count beyond nine") << 2 << 10 << "ABCDEFGHI";
    }
    void playerToLast() {
        QFETCH(int, setter);
        QFETCH(int, count);
        QFETCH(QString, order);
        for (int i = 1; i <= MaxPlayers; ++i) PlayerName[i] = QString(QChar('A' + i - 1));
        CurrentPlayer = int16_t(setter);
        PlayerCount = int16_t(count);

        PlayerToLast();

        QString got;
        for (int i = 1; i <= MaxPlayers; ++i) got += PlayerName[i];
        QCOMPARE(got, order);
        QVERIFY(PlayerName[0].isEmpty());
        QCOMPARE(CurrentPlayer, int16_t(setter));
        QCOMPARE(PlayerCount, int16_t(count));
    }

    // ---- Start values ----

    // Both modules' variables, of every kind, go back to what they were
    // declared with.
    void resetAllRestoresStartValues() {
        Phrase = "SOL";
        Step = StepOk;
        DesignStyle = CellStyleBlack;
        OptSounds = True;
        PlayerName[3] = "Ana";
        ConfLine[11] = "7";
        basWords::ThemeName[1] = "COMIDA MEXICANA";
        basWords::WordRange = 40;
        basWords::ThemeCount = 21;
        ResetAll();
        QCOMPARE(Phrase, QString());
        QCOMPARE(Step, int16_t(StepNone));
        QCOMPARE(DesignStyle, int16_t(CellStyleFree));
        QCOMPARE(OptSounds, False);
        QCOMPARE(PlayerName[3], QString());
        QVERIFY(ConfLine[11].isEmpty());
        QCOMPARE(basWords::ThemeName[1], QString());
        QVERIFY(basWords::WordRange.isEmpty());
        QCOMPARE(basWords::ThemeCount, int16_t(0));
    }
};

QTEST_MAIN(GameDataTest)
#include "gamedata_test.moc"
