#include "game_data/basWords.h"

namespace basWords {

void LimitsLoad() {}
void ThemesLoad() {}
void WordsLoad() {}
QString BankThemeName(int theme) { (void)theme; return QString(); }
QString BankWord(int theme, int slot) { (void)theme; (void)slot; return QString(); }

}  // namespace basWords
