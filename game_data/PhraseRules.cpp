#include "game_data/PhraseRules.h"

#include "platform/msgbox.h"

namespace phrase_rules {

bool PhraseAllowed(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!(u == u' ' || u == u'Ñ' || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))) return false;
    }
    return true;
}

bool PhraseCharacter(int keyAscii) {
    // Key codes are Windows-1252; every character here has the same code in
    // Latin-1, so the codes compare directly.
    return (keyAscii >= '0' && keyAscii <= '9') || (keyAscii >= 'A' && keyAscii <= 'Z') ||
           (keyAscii >= 'a' && keyAscii <= 'z') || keyAscii == 209 /* Ñ */ || keyAscii == 241 /* ñ */;
}

int PhraseKeyFilter(int keyAscii, bool boxHasText) {
    // No phrase starts with a blank.
    if (keyAscii == 8 || (keyAscii == ' ' && boxHasText) || PhraseCharacter(keyAscii)) return keyAscii;
    return 0;
}

bool CheckPhrase(const QString& text) {
    if (PhraseAllowed(text)) return true;
    platform::MsgBox(BadPhraseWarning, platform::vbOKOnly + platform::vbExclamation);
    return false;
}

}  // namespace phrase_rules
