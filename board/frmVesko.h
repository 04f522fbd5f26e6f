#pragma once
// The game board. Its handlers live in several source files, one per
// concern; each concern's setup*() places its controls and wires their
// events, and the constructor runs them all.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "game_data/basVariables.h"
#include "platform/picture.h"
#include "toolkit/toolkit.h"

class frmVesko : public tk::FormOf<frmVesko> {
public:
    frmVesko();

    // Public methods.
    void Nuevo();
    void Analiza();
    void Pasos();
    void ConfLoad();
    void Reproducir_Sonido(QByteArray& Sonido);
    int Verificar_Tecla(int Tecla_Presionada);

    // Event handlers: round play (letter guess, strikes, turn and win).
    void cmdOk_Click();
    void cmdReLetra_Click();
    void cmdStrikes_Click();
    void cmdWin_Click();
    void lblPlayer_Click();
    void lblPlayer2_Click();
    // Cells, step frames, OK gate, letter box.
    void tmrWord_Timer();
    void tmrPermit_Timer();
    void txtLetter_KeyPress(int& KeyAscii);
    void txtLetter_GotFocus();
    // Reset and new game.
    void mnuMenuNew_Click();
    void cmdGame_Click();
    // Figure and loss.
    void tmrTarvik_Timer();
    // Whole-phrase answer.
    void cmdMore_Click();
    void cmdCancel_Click();
    void txtWord_KeyPress(int& KeyAscii);
    void txtWord_DblClick();
    void Form_KeyPress(int& KeyAscii) override;
    // Status animation and flashes.
    void tmrSusp_Timer();
    void tmrStrike_Timer();
    // Start-up, size and close.
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    // Sounds.
    void tmrSound1_Timer();
    void tmrSound2_Timer();
    void tmrSound3_Timer();
    void tmrSound4_Timer();
    void tmrSound5_Timer();
    void tmrSound6_Timer();
    // Letter-cell styles.
    void tmrDiseño_Timer();
    // Options.
    void mnuMenuLessons_Click();
    void mnuSounds_Click();
    void mnuMenuAuto_Click();
    void mnuMenuTime_Click();
    void cmdVoz_Click();
    // Menu bar.
    void lblKey_Click();
    void mnuKeyBoard_Click();
    void mnuNames_Click();
    void mnuMenuColors_Click();
    void mnuHelpAyuda_Click();
    void mnuHelpAbout_Click();
    void mnuMenuBack_Click();
    void mnuMenuExit_Click();
    // Theme editor.
    void lblTheme_Click();
    void txtTheme_Change();
    void txtTheme_DblClick();
    void txtTheme_GotFocus();
    void txtTheme_KeyPress(int& KeyAscii);
    void txtTheme_LostFocus();
    // Hover highlights.
    void cmdGame_MouseMove();
    void cmdOk_MouseMove();
    void lblKey_MouseMove();
    void lblPlayer_MouseMove();
    void lblPlayer2_MouseMove();
    void txtTheme_MouseMove();
    void lblShape_MouseMove();
    void Form_MouseMove() override;

    // The captions that tell where the game stands: cmdGame offers a round
    // between rounds and a new game during one; lblGame rests on the
    // playing text while a round runs.
    static inline const QString PlayCaption = QStringLiteral("JUGAR");
    static inline const QString NewGameCaption = QStringLiteral("NUEVO JUEGO");
    static inline const QString PlayingCaption = QStringLiteral("JUGANDO...");

    // Wrong characters that bring the figure down: one strike box each.
    static constexpr int StrikeCount = 8;
    // The client area, in twips: all the background picture can cover.
    static constexpr int ClientWidth = 12255;
    static constexpr int ClientHeight = 5175;

    // Round state held by the board.
    int16_t RevealedCount = 0;
    int16_t LetterHit = 0;
    int16_t LetterRepeated = 0;

    // The six sounds in memory while the board is loaded: index SoundId - FirstSound.
    std::array<QByteArray, basVariables::SoundCount> SoundBank;
    QByteArray& Sound(int soundId) { return SoundBank.at(size_t(soundId - basVariables::FirstSound)); }
    // Fills SoundBank from the program's resources FirstSound to LastSound.
    void LoadSoundBank();
    // What a window that disabled the board does when it closes: the board,
    // when it is loaded, is enabled again and gets the focus.
    static void ReturnFromWindow();
    // Requests a sound: enables its one-shot timer when sounds are on.
    void RequestSound(int soundId);
    // The one-shot timer of a sound.
    tk::Timer& SoundTimer(int soundId);

    // Size remembered at Load.
    float RememberedHeight = 0;
    int16_t RememberedWidth = 0;

    // ---- Menus, in menu-bar order.
    tk::Menu mnuMenu{this, "Menu"};
    tk::MenuItem mnuMenuNew{mnuMenu, "Nuevo juego", "F2"};
    tk::MenuItem mnuKeyBoard{mnuMenu, "Mostrar teclado", "F3"};
    tk::MenuItem mnuMenuBack{mnuMenu, "Volver al menu"};
    tk::MenuSeparator sepMenu{mnuMenu};
    tk::MenuItem mnuMenuExit{mnuMenu, "Salir"};
    tk::Menu mnuOptions{this, "Opciones"};
    tk::MenuItem mnuMenuLessons{mnuOptions, "Señalar pasos", "Ctrl+P"};
    tk::MenuItem mnuSounds{mnuOptions, "Mostrar sonidos", "Ctrl+S"};
    tk::MenuItem mnuMenuAuto{mnuOptions, "Palabra automática", "Ctrl+A"};
    tk::MenuItem mnuMenuTime{mnuOptions, "Estado animado"};
    tk::MenuSeparator sepOptions{mnuOptions};
    tk::MenuItem mnuNames{mnuOptions, "Editar jugadores", "Ctrl+J"};
    tk::MenuItem mnuMenuColors{mnuOptions, "Cambiar diseño"};
    tk::Menu mnuHelp{this, "Ayuda"};
    tk::MenuItem mnuHelpAyuda{mnuHelp, "Ver la Ayuda", "F1"};
    tk::MenuSeparator sepHelp{mnuHelp};
    tk::MenuItem mnuHelpAbout{mnuHelp, "Acerca de Plinvoro OV"};

    // ---- Graphical controls, bottom of the stack first.
    // Gallows panel.
    tk::Shape shpMarco{this};  // black frame around the panel
    tk::Shape shpBase{this};
    tk::Shape Plataforma{this};
    tk::Line lnPalo1{this};
    tk::Line lnPalo2{this};
    tk::Line lnPalo3{this};
    tk::Shape Palo1{this};
    tk::Shape Palo2{this};
    tk::Line prt2{this};
    tk::Line prt3{this};
    tk::Line prt4{this};
    tk::Line prt5{this};
    tk::Line prt6{this};
    tk::Shape prt8{this};
    tk::Line LnSoga2{this};
    tk::Line LnSoga1{this};
    tk::Shape prt1{this};
    tk::Line Line4{this};
    tk::Line Line5{this};
    tk::Line Line6{this};
    tk::Label prt7{this};
    tk::Label lblMono{this};

    // Separator lines, strike boxes, status.
    tk::Line Line1{this};
    tk::Line Line2{this};
    tk::Label lblStrike1{this};
    tk::Label lblStrike2{this};
    tk::Label lblStrike3{this};
    tk::Label lblStrike4{this};
    tk::Label lblStrike5{this};
    tk::Label lblStrike6{this};
    tk::Label lblStrike7{this};
    tk::Label lblStrike8{this};
    tk::Label* Strike(int k);  // lblStrike1 to lblStrike8 by number, 1 to StrikeCount
    tk::Label lblGame{this};
    tk::Label lblStatus{this};

    // Theme bar.
    tk::Label lblShape{this};
    tk::Label lblTheme{this};

    // Letter cells.
    tk::ControlArray<tk::Label, 1, basVariables::MaxPhraseLength> lblLetter{this};
    tk::ControlArray<tk::Line, 1, basVariables::MaxPhraseLength> lnLetter{this};
    tk::Label lblWords{this};
    tk::Label lblRe{this};

    // Players, letter box neighbours, step frames.
    tk::Label lblPlayer2{this};
    tk::Label lblPlayer{this};
    tk::Label lblKey{this};
    tk::Shape shpPaso1{this};
    tk::Shape shpPaso3{this};
    tk::Shape shpPaso4{this};
    tk::Label txtAlfa{this};  // hidden: the tried characters

    // ---- Windowed controls.
    tk::TextBox txtTheme{this};
    tk::TextBox txtLetter{this};
    tk::CommandButton cmdOk{this};
    tk::CommandButton cmdGame{this};
    tk::CommandButton cmdVoz{this};
    tk::CommandButton cmdON{this};
    tk::CommandButton cmdOFF{this};
    tk::ListBox List1{this};

    // Whole-phrase answer box.
    tk::Frame frmeAnswer{this};
    tk::TextBox txtWord{frmeAnswer};
    tk::CommandButton cmdCancel{frmeAnswer};

    // Hidden frame of buttons pressed from code only.
    tk::Frame Frame1{this};
    tk::CommandButton cmdReLetra{Frame1};
    tk::CommandButton cmdStrikes{Frame1};
    tk::CommandButton cmdWin{Frame1};
    tk::CommandButton cmdMore{Frame1};

    // ---- Timers.
    tk::Timer tmrWord{this, 100, true};
    tk::Timer tmrPermit{this, 100, true};
    tk::Timer tmrTarvik{this, 100, true};
    tk::Timer tmrDiseño{this, 100, true};
    tk::Timer tmrSusp{this, 500, true};
    tk::Timer tmrStrike{this, 400, false};
    tk::Timer tmrSound1{this, 50, false};
    tk::Timer tmrSound2{this, 50, false};
    tk::Timer tmrSound3{this, 50, false};
    tk::Timer tmrSound4{this, 50, false};
    tk::Timer tmrSound5{this, 50, false};
    tk::Timer tmrSound6{this, 50, false};

    // The background picture: the window draws its shown part, and the
    // appearance window previews the whole of it.
    const platform::Picture& Background() const { return m_background; }
    void setBackground(const platform::Picture& picture);

private:
    platform::Picture m_background;

    // Plays a pending sound to its end and makes it idle again.
    void PlayPending(int soundId);

    // One per concern, each in its own source file; the constructor runs them.
    void setupWindow();   // frmVesko.cpp: caption, size, icon, border
    void setupRound();    // frmVesko_round.cpp
    void setupCells();    // frmVesko_cells.cpp
    void setupReset();    // frmVesko_reset.cpp
    void setupFigure();   // frmVesko_figure.cpp
    void setupAnswer();   // frmVesko_answer.cpp
    void setupStatus();   // frmVesko_status.cpp
    void setupStartup();  // frmVesko_startup.cpp
    void setupSounds();   // frmVesko_sounds.cpp
    void setupStyles();   // frmVesko_styles.cpp
    void setupOptions();  // frmVesko_options.cpp
    void setupMenus();    // frmVesko_menus.cpp
    void setupTheme();    // frmVesko_theme.cpp
    void setupHover();    // frmVesko_hover.cpp
};
