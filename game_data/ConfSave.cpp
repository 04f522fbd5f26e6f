#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "game_data/basVariables.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

namespace basVariables {

namespace {

// A path goes out in the file-name encoding, so whatever path is stored
// opens again once read back. One that cannot be stored never gets into
// memory; should one still get there, it is written as an empty line
// rather than move every later setting onto the wrong line.
QByteArray StoredPath(const QString& path) {
    return PathFitsSettings(path) ? QFile::encodeName(path) : QByteArray();
}

// Joins the eleven lines with CR LF between them (none after the last).
QByteArray SettingsText() {
    QByteArray text = StoredPath(DesignPicture);
    text += "\r\n";
    text += StoredPath(DesignFolder);
    for (int k = 3; k <= 11; ++k) {
        text += "\r\n";
        text += ConfLine[k].toString().toLatin1();
    }
    return text;
}

// Replaces the file through a temporary file in the same folder, so a
// failed save leaves the old settings whole.
bool WriteSettings(const QByteArray& text) {
    const QString path = platform::SettingsFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    // Unbuffered, so that a write cut short (a full disk) shows in the count
    // written: through the buffer Qt can commit a truncated file as a
    // success. A short write leaves the temporary file to the destructor,
    // which removes it; the old file is never touched.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(text) != text.size()) return false;
    return file.commit();
}

}  // namespace

// The reader ends a line at a CR, alone or before an LF; a lone LF stays
// inside its line. A NUL byte makes the reader refuse the file, but no
// path on this system can hold one.
bool PathFitsSettings(const QString& path) {
    return !path.contains(QLatin1Char('\r'));
}

// At its commit QSaveFile puts the new text beside the file, under the
// file's name followed by a dot and six letters or digits, and renames that
// over the file; a kill in between leaves the temporary behind. The folder
// is the game's own, and only regular files of exactly that name go.
void RemoveSaveLeftovers() {
    const QFileInfo settings(platform::SettingsFilePath());
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(settings.fileName()) + "\\.[A-Za-z0-9]{6}"));
    const QDir folder = settings.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks)) {
        if (temporary.match(name).hasMatch()) QFile::remove(folder.filePath(name));
    }
}

void ConfSave() {
    ConfLine[3] = Variant(int(DesignStyle));
    ConfLine[11] = Variant(QString::number(ThemeIndex));
    // Only -1 counts as true; any other value is saved as false.
    const int16_t flags[] = {DesignTransparent, DesignWhiteLetters, DesignWhiteLines, OptShowSteps,
                             OptSounds,         OptAutoWord,        OptAnimatedStatus};
    for (int k = 4; k <= 10; ++k)
        ConfLine[k] = Variant(QString::fromLatin1(flags[k - 4] == True ? "1" : "0"));

    const bool saved = WriteSettings(SettingsText());
    RemoveSaveLeftovers();
    if (!saved)
        platform::MsgBox(QStringLiteral("No se pudo guardar, intente más tarde"), platform::vbInformation);
}

}  // namespace basVariables
