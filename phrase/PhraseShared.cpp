/*
 * Styles the controls of the two phrase windows and supplies the small helpers for handing a
 * phrase to the board. The Style functions work on controls the caller owns and keep no state of
 * their own. CountSpaces feeds the number of letters left to reveal and CaptionFor builds a window
 * title. AutoWordRule works on the shared game variables, so Theme must hold its final text before
 * it runs.
 */
#include "phrase/PhraseShared.h"

#include "board/frmVesko.h"
#include "game_data/basVariables.h"

namespace phrase {

using namespace basVariables;

void StyleWindow(tk::Form& form, int clientWidth, int clientHeight) {
    form.setBorderStyle(tk::vbFixedSingle);
    form.setMinButton(false);
    form.setMaxButton(false);
    form.setBackColor(tk::vbWhite);
    form.setClientSize(clientWidth, clientHeight);
    form.setCenterOnScreen(true);
}

void StyleHeading(tk::Label& heading, const QString& caption, int left, int top, int width, int height) {
    heading.Move(left, top, width, height);
    heading.setCaption(caption);
    heading.setBackStyle(tk::vbOpaque);
    heading.setBackColor(tk::vbBlack);
    heading.setForeColor(tk::vbWhite);
    heading.setAlignment(tk::vbCenter);
    heading.setFontSpec(palette::RoundedFace, 9, true);
}

void StylePhraseBox(tk::TextBox& box, int left, int top, int width, int height) {
    box.Move(left, top, width, height);
    box.setMaxLength(MaxPhraseLength);
    box.setPasswordChar("?");
    box.setAlignment(tk::vbCenter);
    box.setForeColor(TextBlue);
    box.setFontSpec(palette::RoundedFace, 11.25, true);
}

void StyleBand(tk::Shape& band, int left, int top, int width, int height) {
    band.Move(left, top, width, height);
    band.setBackStyle(tk::vbOpaque);
    band.setBorderStyle(0);
}

void StyleOk(tk::CommandButton& ok, int left, int top, int width, int height) {
    ok.Move(left, top, width, height);
    ok.setCaption("OK");
    ok.setStyle(1);
    ok.setForeColor(tk::vbWhite);
    ok.setFontSpec(palette::RoundedFace, 12, true);
}

int16_t CountSpaces(const QString& text) {
    // Only U+0020 counts. "EL SOL" gives 1, so the callers get 6 - 1 = 5 letters to reveal.
    return int16_t(text.count(QChar(u' ')));
}

void AutoWordRule() {
    RandomTheme = Theme;
    // With accepted themes A, B, B, the second B equals PrevRandomTheme and turns the option on.
    // Nothing here turns it off again.
    if (RandomTheme == PrevRandomTheme) {
        OptAutoWord = True;
        frmVesko::instance().mnuMenuAuto.setChecked(true);
    } else {
        PrevRandomTheme = RandomTheme;
    }
}

QString CaptionFor(const QString& theme) {
    return QStringLiteral("Tema: ") + (theme.isEmpty() ? QStringLiteral("(Ninguno)") : theme);
}

}  // namespace phrase
