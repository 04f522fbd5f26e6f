#pragma once
// Which characters a phrase may hold, typed or checked: the phrase windows
// and the board's answer box follow the same rules.
#include <QString>

namespace phrase_rules {

// Space, "Ñ", "A" to "Z" and "0" to "9" only.
bool PhraseAllowed(const QString& text);

// A letter (either case, "Ñ"/"ñ" included) or a digit, by its 8-bit code:
// the characters a typed phrase may hold.
bool PhraseCharacter(int keyAscii);

// The key filter of a phrase box: letters (either case, "Ñ"/"ñ" included),
// digits, backspace, and a space once the box holds something. Returns the
// code when it is kept, 0 when the key is swallowed.
int PhraseKeyFilter(int keyAscii, bool boxHasText);

inline const QString BadPhraseWarning =
    QStringLiteral("Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.");

// True when the text may be used; otherwise tells the user why not.
bool CheckPhrase(const QString& text);

}  // namespace phrase_rules
