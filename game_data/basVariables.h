#pragma once
// The game's shared state: the round, the players, the options, the
// appearance and the staging lines of the settings file. Every window reads
// and writes these directly; the board's timers re-derive the view from them.
#include <QString>
#include <array>
#include <cstdint>

#include "game_data/StartValue.h"
#include "game_data/variant.h"

namespace basVariables {

// Flags hold 0 (false) or -1 (true).
constexpr int16_t True = -1;
constexpr int16_t False = 0;

// The design's limits: one letter cell on the board for each character of
// the longest phrase, and the players that can share a game.
constexpr int MaxPhraseLength = 42;
constexpr int MaxPlayers = 9;

// The next action expected of the player: the value of Step.
enum GameStep : int16_t {
    StepNone = 0,    // the board has never been loaded
    StepPlay = 1,    // no round: press "JUGAR" / "NUEVO JUEGO"
    StepTheme = 2,   // typing a theme into the board's theme editor
    StepLetter = 3,  // a round runs: type a character
    StepOk = 4,      // press OK
};

// The letter-cell style: the value of DesignStyle.
enum CellStyle : int16_t {
    CellStyleFree = 0,    // "LIBRE"
    CellStyleNormal = 1,  // "NORMAL"
    CellStyleColors = 2,  // "COLORES"
    CellStyleBlack = 3,   // "NEGRO"
};

// Resource numbers of the six sounds.
enum SoundId : int16_t {
    SoundSeventhMiss = 101,
    SoundRoundStart = 102,
    SoundLoss = 103,
    SoundMiss = 104,
    SoundWin = 105,
    SoundHit = 106,
    FirstSound = SoundSeventhMiss,  // the numbers run on without a gap
    LastSound = SoundHit,
};
constexpr int SoundCount = LastSound - FirstSound + 1;

// RoundState
inline QString Phrase = StartValue(Phrase, {});
inline QString Theme = StartValue(Theme, {});
inline QString CurrentLetter = StartValue(CurrentLetter, {});
inline int16_t PhraseLength = StartValue(PhraseLength, 0);
inline int16_t LettersToReveal = StartValue(LettersToReveal, 0);
inline int16_t Step = StartValue(Step, StepNone);
inline int16_t RandomMode = StartValue(RandomMode, False);
inline int16_t LetterFromKeyboard = StartValue(LetterFromKeyboard, False);

// PlayerRoster (PlayerName 1 to MaxPlayers; index 0 unused)
inline std::array<QString, MaxPlayers + 1> PlayerName = StartValue(PlayerName, {});
inline int16_t PlayerCount = StartValue(PlayerCount, 0);
inline int16_t PlayerTotal = StartValue(PlayerTotal, 0);
inline int16_t GuesserCount = StartValue(GuesserCount, 0);
inline int16_t CurrentPlayer = StartValue(CurrentPlayer, 0);
inline int16_t PhraseByPlayer = StartValue(PhraseByPlayer, False);

// GameOptions (settings lines 7 to 10)
inline int16_t OptShowSteps = StartValue(OptShowSteps, False);
inline int16_t OptSounds = StartValue(OptSounds, False);
inline int16_t OptAutoWord = StartValue(OptAutoWord, False);
inline int16_t OptAnimatedStatus = StartValue(OptAnimatedStatus, False);

// DesignSettings (settings lines 1 to 6)
inline QString DesignPicture = StartValue(DesignPicture, {});
inline QString DesignFolder = StartValue(DesignFolder, {});
inline int16_t DesignStyle = StartValue(DesignStyle, CellStyleFree);
inline int16_t DesignTransparent = StartValue(DesignTransparent, False);
inline int16_t DesignWhiteLetters = StartValue(DesignWhiteLetters, False);
inline int16_t DesignWhiteLines = StartValue(DesignWhiteLines, False);

// Settings staging: lines 3 to 11 on their way between the file and the
// variables (indexes 0 to 2 unused; line 11 holds text).
inline std::array<Variant, 12> ConfLine = StartValue(ConfLine, {});

// The selected bank theme (0 the hidden theme "????", settings line 11),
// the word slot of the last draw, and whether the hidden theme is chosen.
inline int16_t ThemeIndex = StartValue(ThemeIndex, 0);
inline int16_t WordIndex = StartValue(WordIndex, 0);
inline int16_t HiddenTheme = StartValue(HiddenTheme, False);

// Flags and texts that pass between windows.
inline int16_t BackToMenu = StartValue(BackToMenu, False);
inline int16_t SetterPlays = StartValue(SetterPlays, False);
inline QString RandomTheme = StartValue(RandomTheme, {});
inline QString PrevRandomTheme = StartValue(PrevRandomTheme, {});

// Writes the eleven settings lines from memory; reports its own failure
// with a message box and always returns normally.
void ConfSave();

// Whether the settings file can hold this path as a line of its own. One
// that it cannot would be lost at the next save, so it is never taken.
bool PathFitsSettings(const QString& path);

// Removes what a save cut short (the program killed while writing) left
// in the settings folder: its temporary files, and nothing else; never one
// that a save of another copy of the game may still be writing.
void RemoveSaveLeftovers();

// Moves the setter (CurrentPlayer) behind the other players of the round.
void PlayerToLast();

// "Jugador " and the place number: the name a player has until one is
// given, and the one a name box left empty takes back.
QString DefaultPlayerName(int place);

// Gives every place, 1 to MaxPlayers, its default name: how each run
// starts, since names are never saved.
void SetDefaultPlayerNames();

// Puts every shared variable back to its start value (tests, and nothing
// else, need this between cases).
void ResetAll();

}  // namespace basVariables
