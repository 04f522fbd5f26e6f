#include "platform/savefile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <ctime>
#include <optional>

namespace platform {

namespace {

// A save writes its text beside the file, under the file's name made hidden
// and marked as a save in progress, ".Plinvoro.txt.guardando-" and sixteen
// hexadecimal digits, then renames it over the file. Nobody names a file of
// their own so, and the sweep takes nothing else.
QString TemporaryStem(const QString& fileName) {
    return QLatin1Char('.') + fileName + QStringLiteral(".guardando-");
}
constexpr int TemporaryDigits = 16;

// A save holds a lock on its temporary from the moment it makes it until it
// has renamed it, so a sweep of any copy tells a living save apart at once.
// Only a temporary that no one has written for this long is taken as well
// as unlocked: that covers the instant between making the file and locking
// it, and folders that do not share locks (a network folder mounted without
// them and used from two computers). A save is written, flushed and renamed
// within moments.
constexpr time_t AbandonedAfterSeconds = 10 * 60;

// As many links as the system itself follows to reach a file.
constexpr int MaxLinksFollowed = 40;

// The file a save really replaces: a link is followed to its end, so that it
// stays a link and its target gets the text. Links that go round in a loop,
// or on past what the system follows, end in no file: nothing then, since
// replacing the last link reached would make a file of it.
std::optional<QFileInfo> Target(const QString& path) {
    QFileInfo file(path);
    for (int followed = 0; file.isSymLink(); ++followed) {
        if (followed == MaxLinksFollowed) return std::nullopt;
        file.setFile(file.symLinkTarget());
    }
    return file;
}

bool WriteAll(int fd, const QByteArray& text) {
    const char* data = text.constData();
    qsizetype left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        // Nothing written and no error is a full disk all the same.
        if (n <= 0) return false;
        data += n;
        left -= n;
    }
    return true;
}

bool Sync(int fd) {
    while (::fsync(fd) != 0)
        if (errno != EINTR) return false;
    return true;
}

// Makes the rename itself outlast a power cut. The new text is in place by
// then, so a folder that will not be flushed does not fail the save.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)Sync(fd);
    ::close(fd);
}

// Takes away a regular file that no save holds and no one has written for
// long. It is opened as it stands under its name (no link followed, no wait
// on a pipe), and for writing, as a network folder grants the lock only then.
void RemoveIfAbandoned(const QByteArray& file) {
    const int fd = ::open(file.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        ::time(nullptr) - st.st_mtime >= AbandonedAfterSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(file.constData());
    ::close(fd);
}

}  // namespace

bool ReplaceFile(const QString& path, const QByteArray& text) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    const std::optional<QFileInfo> target = Target(path);
    if (!target) return false;
    const QString folder = target->absolutePath();
    const QByteArray finalName = QFile::encodeName(target->absoluteFilePath());
    // A file the user may not write is not replaced behind their back, and a
    // folder is no file to replace.
    struct stat old {};
    const bool exists = ::stat(finalName.constData(), &old) == 0;
    if (exists &&
        (S_ISDIR(old.st_mode) || ::faccessat(AT_FDCWD, finalName.constData(), W_OK, AT_EACCESS) != 0))
        return false;

    // Drawn from the system for each name: copies of the program, even
    // forked from one another, never draw the same. A name taken by chance
    // is given up for another.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        const QString digits = QString::number(QRandomGenerator::system()->generate64(), 16)
                                   .rightJustified(TemporaryDigits, '0');
        temporary = QFile::encodeName(folder + QLatin1Char('/') + TemporaryStem(target->fileName()) + digits);
        // Private until it has the old file's rights.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // Where locks cannot be had, the temporary's age alone keeps it.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    if (exists) (void)::fchmod(fd, old.st_mode & 0777);

    const bool replaced =
        WriteAll(fd, text) && Sync(fd) && ::rename(temporary.constData(), finalName.constData()) == 0;
    if (!replaced) ::unlink(temporary.constData());
    // Closing lets go of the lock, only once the name is gone.
    ::close(fd);
    if (replaced) SyncFolder(folder);
    return replaced;
}

void RemoveReplaceLeftovers(const QString& path) {
    // Links that end in no file have no temporary beside their end.
    const std::optional<QFileInfo> target = Target(path);
    if (!target) return;
    const QDir folder = target->absoluteDir();
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(TemporaryStem(target->fileName())) +
                                            QStringLiteral("[0-9a-f]{%1}").arg(TemporaryDigits)));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (temporary.match(name).hasMatch()) RemoveIfAbandoned(QFile::encodeName(folder.filePath(name)));
    }
}

}  // namespace platform
