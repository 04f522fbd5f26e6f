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

int PhraseKeyFilter(int keyAscii, bool boxHasText) {
    // Key codes are Windows-1252; every character below has the same code
    // in Latin-1, so the codes compare directly.
    static const QString letters =
        QStringLiteral("1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz");
    // No phrase starts with a blank.
    if (keyAscii == 8 || (keyAscii == ' ' && boxHasText)) return keyAscii;
    for (QChar c : letters) {
        if (c.unicode() == keyAscii) return keyAscii;
    }
    return 0;
}

bool CheckPhrase(const QString& text) {
    if (PhraseAllowed(text)) return true;
    platform::MsgBox(BadPhraseWarning, platform::vbOKOnly + platform::vbExclamation);
    return false;
}

}  // namespace phrase_rules
