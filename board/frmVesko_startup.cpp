// The board's life around play: Load with the settings reader, the fixed
// size and the close question.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "appearance/Background.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/basWords.h"
#include "platform/paths.h"

using namespace basVariables;
using tk::RGB;

namespace {

// The first error of the reading leaves it for the red light.
struct SettingsError {};

// What the writer produces is eleven short lines, none longer than a path.
// Anything far beyond that is not a settings file, and is refused rather
// than held in memory.
constexpr qint64 MaxFileBytes = 64 * 1024;
constexpr qsizetype MaxLineBytes = 4096;

// Splits the file's bytes into lines: a line ends at CR LF or at a lone CR,
// and the last one may end at the end of the file. A lone LF belongs to its
// line. A NUL byte never occurs in a text file, so it makes the file bad.
QStringList SplitLines(const QByteArray& bytes) {
    if (bytes.contains('\0')) throw SettingsError{};
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype end = bytes.indexOf('\r', start);
        if (end < 0) end = n;
        if (end - start > MaxLineBytes) throw SettingsError{};
        lines.append(QFile::decodeName(bytes.mid(start, end - start)));
        start = end + 1;
        if (end < n && start < n && bytes.at(start) == '\n') ++start;
    }
    return lines;
}

// The whole settings file, line by line, into the list.
void ReadSettingsFile(tk::ListBox& list) {
    const QString path = platform::SettingsFilePath();
    // Only a plain file: a pipe or a device would hang the start or never end.
    const QFileInfo info(path);
    if (!info.isFile()) throw SettingsError{};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw SettingsError{};
    if (file.size() > MaxFileBytes) throw SettingsError{};
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxFileBytes) {
        throw SettingsError{};
    }
    file.close();
    for (const QString& line : SplitLines(bytes)) list.AddItem(line);
}

// Line 11: plain decimal with an optional sign and fraction, blanks around
// it allowed. No exponent, no "inf" or "nan": those are not theme numbers.
std::optional<double> ThemeNumber(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double x = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(x)) return std::nullopt;
    return x;
}

// Set by ConfLoad when line 11 is not a number, for Load's failure branch:
// ConfLoad has no error handling of its own, and no error may leave it as
// an exception into the event loop.
bool g_confLoadFailed = false;

}  // namespace

void frmVesko::setupStartup() {
    // Top left corner of the gallows panel: the sound button (its pictures,
    // tooltip and Click belong with the options), and the settings light
    // just below it.
    cmdVoz.Move(150, 1110, 345, 285);
    lblStatus.Move(150, 1395, 345, 255);
    lblStatus.setBackColor(tk::vbWhite);
    // The list that receives the settings file.
    List1.Move(0, 840, 1215, 450);
    List1.setVisible(false);
}

void frmVesko::Form_Load() {
    Step = StepPlay;
    RememberedHeight = float(Height());
    RememberedWidth = int16_t(Width());
    LoadSoundBank();
    Nuevo();
    basWords::LimitsLoad();
    // A save that was cut short in the last run leaves its temporary file
    // behind; this start is the first chance to take it away.
    RemoveSaveLeftovers();

    try {
        ReadSettingsFile(List1);
        DesignPicture = List1.List(0);
        DesignFolder = List1.List(1);
        for (int line = 3; line <= 10; ++line) ConfLine[line] = Variant(List1.List(line - 1));
        ConfLine[11] = Variant(List1.List(10));

        if (DesignPicture.isEmpty()) {
            setBackground({});
        } else {
            const platform::Picture picture = appearance::LoadBackground(DesignPicture);
            if (picture.isNull()) throw SettingsError{};
            setBackground(picture);
        }

        g_confLoadFailed = false;
        ConfLoad();
        if (g_confLoadFailed) throw SettingsError{};

        if (OptAutoWord == True) mnuMenuAuto.setChecked(true);
        if (OptAnimatedStatus == True) mnuMenuTime.setChecked(true);
        if (OptShowSteps == True) mnuMenuLessons.setChecked(true);
        if (OptSounds == True) mnuSounds.setChecked(true);
        if (OptSounds == True) cmdVoz.setPicture(cmdON.Picture());
        lblStatus.setBackColor(RGB(0, 0, 255));
        lblStatus.setToolTipText(" La Personalización Se Cargó Sin Error ");
    } catch (const SettingsError&) {
        // The file, if it was opened, is closed by now; what was applied
        // before the error stays applied.
        lblStatus.setBackColor(RGB(255, 0, 0));
        lblStatus.setToolTipText(" La Personalización Se Cargó Con Error ");
    }

    if (OptSounds == False) cmdVoz.setToolTipText(" Mostrar Sonidos ");
}

// Applies the staged lines 3 to 11. Its one error, line 11 not a number,
// ends it and is reported to Load, whose failure branch turns the light red.
void frmVesko::ConfLoad() {
    const QString style = ConfLine[3].toString();
    if (style == QLatin1String("1")) {
        DesignStyle = CellStyleNormal;
    } else if (style == QLatin1String("2")) {
        DesignStyle = CellStyleColors;
    } else if (style == QLatin1String("3")) {
        DesignStyle = CellStyleBlack;
    } else {
        DesignStyle = CellStyleFree;
    }

    // A flag line only ever switches its flag on.
    int16_t* const flags[] = {&DesignTransparent, &DesignWhiteLetters, &DesignWhiteLines, &OptShowSteps,
                              &OptSounds,         &OptAutoWord,        &OptAnimatedStatus};
    for (int line = 4; line <= 10; ++line) {
        if (ConfLine[line].toString() == QLatin1String("1")) *flags[line - 4] = True;
    }

    const std::optional<double> x = ThemeNumber(ConfLine[11].toString());
    if (!x) {
        g_confLoadFailed = true;
        return;
    }
    if (*x < 0 || *x > basWords::ThemeCount) return;
    // A half goes to the even neighbour (the default rounding mode).
    ThemeIndex = int16_t(std::nearbyint(*x));
}

void frmVesko::setBackground(const platform::Picture& picture) {
    m_background = picture;
    setPicture(picture.shown);
}

// The size is fixed: a dragged border snaps back.
void frmVesko::Form_Resize() {
    if (WindowState() != tk::vbNormal) return;
    if (float(Height()) != RememberedHeight) setHeight(int(RememberedHeight));
    if (Width() != RememberedWidth) setWidth(RememberedWidth);
}

void frmVesko::Form_Unload(int& Cancel) {
    // Going back to the menu closes the board without a question.
    if (BackToMenu == True) return;
    if (tk::MsgBox(QStringLiteral("Se cerrará todo el juego, ¿Está seguro?"), tk::vbYesNo + tk::vbQuestion) ==
        tk::vbYes) {
        tk::End();
    } else {
        Cancel = 1;
    }
}
