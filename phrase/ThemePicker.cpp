#include "phrase/ThemePicker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "game_data/basVariables.h"
#include "game_data/basWords.h"
#include "game_data/palette.h"
#include "phrase/PhraseShared.h"
#include "platform/resources.h"

namespace phrase {

using namespace basVariables;
using namespace basWords;

namespace {

// A fresh generator seeded from the clock for every value, so that no draw
// can be foreseen from the one before. Dividing 32 bits by 2^32 stays below 1.
double ClockSeededValue() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto t = static_cast<uint64_t>(ticks);
    // seed_seq works on 32-bit words, so the 64-bit tick count goes in as two halves.
    std::seed_seq seed{uint32_t(t), uint32_t(t >> 32)};
    std::mt19937 generator(seed);
    return double(generator()) / 4294967296.0;
}

RandomSource& Source() {
    static RandomSource source;
    return source;
}

// r scaled to 0 .. count-1 as the draws scale it; a value outside [0, 1)
// from a replaced source still lands inside the bank.
int16_t Scaled(double r, const Variant& range) {
    // The range is twice the number of entries. With range 42, count is 21 and r = 0.5 gives
    // floor(10.5) = 10, while r = 1 gives 21 and is clamped to 20. A zero range gives 0, because
    // the upper bound is never let below 0.
    const int count = int(range.toNumber() / 2);
    const int k = int(std::floor(r * range.toNumber() / 2));
    return int16_t(std::clamp(k, 0, std::max(count - 1, 0)));
}

}  // namespace

double Rnd() {
    return Source() ? Source()() : ClockSeededValue();
}

void SetRandomSource(RandomSource source) {
    Source() = std::move(source);
}

ThemePicker::ThemePicker(tk::Form& form, tk::Label& lblTheme, tk::CommandButton& cmdIzq,
                         tk::CommandButton& cmdDer, tk::CommandButton& cmdOther, tk::TextBox& txtWord,
                         int16_t drawnZeroTheme)
    : m_form(form),
      m_lblTheme(lblTheme),
      m_cmdIzq(cmdIzq),
      m_cmdDer(cmdDer),
      m_cmdOther(cmdOther),
      m_txtWord(txtWord),
      m_drawnZeroTheme(drawnZeroTheme) {
    m_lblTheme.setBackStyle(tk::vbOpaque);
    m_lblTheme.setBackColor(tk::vbWhite);
    m_lblTheme.setForeColor(TextBlue);
    m_lblTheme.setAlignment(tk::vbCenter);
    m_lblTheme.setFontSpec(palette::RoundedFace, 8.25, true);
    m_cmdIzq.setCaption("<");
    m_cmdIzq.setToolTipText(" Izquierda ");
    m_cmdDer.setCaption(">");
    m_cmdDer.setToolTipText(" Derecha ");
    for (tk::CommandButton* arrow : {&m_cmdIzq, &m_cmdDer}) {
        arrow->setStyle(1);
        arrow->setBackColor(tk::vbWhite);
        arrow->setForeColor(TextBlue);
        arrow->setFontSpec(palette::RoundedFace, 12, true);
    }
    m_cmdOther.setStyle(1);
    m_cmdOther.setBackColor(tk::vbWhite);
    m_cmdOther.setToolTipText(" Otra palabra ");
    m_cmdOther.setPicture(QPixmap(platform::OtherWordPicture));
}

void ThemePicker::Place(int left, int top, int width, int height) {
    const int gap = 60;
    const int button = height;
    m_cmdIzq.Move(left, top, button, height);
    // A label draws its text from the top: a strip as high as the text,
    // centred in the row, keeps the name level with the arrows.
    const int strip = std::min(height, 285);
    // With width 6360 and height 405 the label is 4965 wide and sits 60 below the top of the
    // arrows.
    m_lblTheme.Move(left + button + gap, top + (height - strip) / 2, width - 3 * button - 3 * gap, strip);
    m_cmdDer.Move(left + width - 2 * button - gap, top, button, height);
    m_cmdOther.Move(left + width - button, top, button, height);
}

void ThemePicker::setVisible(bool visible) {
    m_cmdIzq.setVisible(visible);
    m_cmdDer.setVisible(visible);
    m_cmdOther.setVisible(visible);
    m_lblTheme.setVisible(visible);
}

void ThemePicker::Tema() {
    ThemesLoad();
    if (HiddenTheme == True) ThemeIndex = 0;
    if (ThemeIndex == 0) {
        m_lblTheme.setCaption("????");
        HiddenTheme = True;
    } else if (ThemeIndex >= 1 && ThemeIndex <= Themes) {
        m_lblTheme.setCaption(ThemeName[size_t(ThemeIndex)]);
    }
}

void ThemePicker::StepRight() {
    if (HiddenTheme == True) {
        ThemeIndex = 1;
        HiddenTheme = False;
    } else {
        ThemeIndex = int16_t(ThemeIndex + 1);
        if (ThemeIndex == ThemeCount + 1) ThemeIndex = 0;
    }
}

void ThemePicker::StepLeft() {
    if (HiddenTheme == True) {
        ThemeIndex = ThemeCount;
        HiddenTheme = False;
    } else {
        ThemeIndex = int16_t(ThemeIndex - 1);
        if (ThemeIndex == -1) ThemeIndex = ThemeCount;
    }
}

void ThemePicker::Draw() {
    RandomMode = True;
    LimitsLoad();
    if (HiddenTheme == True) {
        ThemeIndex = Scaled(Rnd(), ThemeRange);
        if (ThemeIndex == 0) ThemeIndex = m_drawnZeroTheme;
    }
    WordIndex = Scaled(Rnd(), WordRange);
    WordsLoad();
    m_txtWord.setText(ThemeWord[size_t(WordIndex)]);
    Theme = m_lblTheme.Caption();
    m_form.setCaption(QStringLiteral("Tema: ") + Theme);
}

}  // namespace phrase
