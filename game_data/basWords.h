#pragma once
// The built-in word bank: 21 themes of 20 words each.
#include <QString>
#include <array>
#include <cstdint>

#include "game_data/basVariables.h"

namespace basWords {

using basVariables::HiddenTheme;
using basVariables::ThemeIndex;
using basVariables::Variant;
using basVariables::WordIndex;

// ThemeName 1 to 21 (index 0 unused), ThemeWord 0 to 19.
inline std::array<QString, 22> ThemeName = basVariables::StartValue(ThemeName, {});
inline std::array<QString, 20> ThemeWord = basVariables::StartValue(ThemeWord, {});
inline Variant WordRange = basVariables::StartValue(WordRange, {});    // 40 once LimitsLoad has run
inline Variant ThemeRange = basVariables::StartValue(ThemeRange, {});  // 42 once LimitsLoad has run
inline int16_t ThemeCount = basVariables::StartValue(ThemeCount, 0);   // 21 once LimitsLoad has run

void LimitsLoad();
void ThemesLoad();  // also saves the settings (ConfSave)
void WordsLoad();

// The bank itself, for the loaders and the tests.
constexpr int Themes = 21;
constexpr int WordsPerTheme = 20;
QString BankThemeName(int theme);       // 1 to 21
QString BankWord(int theme, int slot);  // 1 to 21, 0 to 19

}  // namespace basWords
