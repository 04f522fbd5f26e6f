#include <QByteArray>
#include <QFile>

#include "game_data/basVariables.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/savefile.h"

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

}  // namespace

// The reader ends a line at a CR, alone or before an LF; a lone LF stays
// inside its line. A NUL byte makes the reader refuse the file, but no
// path on this system can hold one.
bool PathFitsSettings(const QString& path) {
    return !path.contains(QLatin1Char('\r'));
}

// A save cut short (the program killed, a power cut) leaves its temporary
// file beside the settings; a later start or save takes it away. Files of
// the user's own, and the temporary of a save that another copy of the game
// is making, stay.
void RemoveSaveLeftovers() {
    platform::RemoveReplaceLeftovers(platform::SettingsFilePath());
}

void ConfSave() {
    ConfLine[3] = Variant(int(DesignStyle));
    ConfLine[11] = Variant(QString::number(ThemeIndex));
    // Only -1 counts as true; any other value is saved as false.
    const int16_t flags[] = {DesignTransparent, DesignWhiteLetters, DesignWhiteLines, OptShowSteps,
                             OptSounds,         OptAutoWord,        OptAnimatedStatus};
    for (int k = 4; k <= 10; ++k)
        ConfLine[k] = Variant(QString::fromLatin1(flags[k - 4] == True ? "1" : "0"));

    // Through a temporary file in the same folder, so a failed save leaves
    // the old settings whole.
    const bool saved = platform::ReplaceFile(platform::SettingsFilePath(), SettingsText());
    RemoveSaveLeftovers();
    if (!saved)
        platform::MsgBox(QStringLiteral("No se pudo guardar, intente más tarde"), platform::vbInformation);
}

}  // namespace basVariables
