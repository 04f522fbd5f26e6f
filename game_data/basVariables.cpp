#include "game_data/basVariables.h"

#include "game_data/basWords.h"

namespace basVariables {

void ResetAll() {
    Phrase.clear();
    Theme.clear();
    CurrentLetter.clear();
    PhraseLength = 0;
    LettersToReveal = 0;
    Step = StepNone;
    RandomMode = False;
    LetterFromKeyboard = False;

    PlayerName.fill(QString());
    PlayerCount = 0;
    PlayerTotal = 0;
    GuesserCount = 0;
    CurrentPlayer = 0;
    PhraseByPlayer = False;

    OptShowSteps = False;
    OptSounds = False;
    OptAutoWord = False;
    OptAnimatedStatus = False;

    DesignPicture.clear();
    DesignFolder.clear();
    DesignStyle = CellStyleFree;
    DesignTransparent = False;
    DesignWhiteLetters = False;
    DesignWhiteLines = False;

    ConfLine.fill(Variant());

    ThemeIndex = 0;
    WordIndex = 0;
    HiddenTheme = False;

    BackToMenu = False;
    SetterPlays = False;
    RandomTheme.clear();
    PrevRandomTheme.clear();

    basWords::ThemeName.fill(QString());
    basWords::ThemeWord.fill(QString());
    basWords::WordRange = Variant();
    basWords::ThemeRange = Variant();
    basWords::ThemeCount = 0;
}

}  // namespace basVariables
