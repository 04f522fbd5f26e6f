// The menu bar's own entries and the "+" label: the keyboard, the names and
// appearance windows, help, About, back to the player-count menu, exit.
#include "appearance/frmDiseno.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"
#include "platform/about.h"
#include "platform/browser.h"
#include "platform/msgbox.h"
#include "platform/network.h"
#include "startup/frmMenu.h"
#include "startup/frmNames.h"

using namespace basVariables;

void frmVesko::setupMenus() {
    lblKey.setCaption("+");
    lblKey.setForeColor(tk::vbWhite);
    lblKey.setFontSpec(palette::RoundedFace, 18, true);
    lblKey.setAlignment(tk::vbCenter);
    lblKey.setToolTipText(" Mostrar teclado ");
    lblKey.Click = [this] { lblKey_Click(); };

    mnuKeyBoard.Click = [this] { mnuKeyBoard_Click(); };
    mnuMenuBack.Click = [this] { mnuMenuBack_Click(); };
    mnuMenuExit.Click = [this] { mnuMenuExit_Click(); };
    mnuNames.Click = [this] { mnuNames_Click(); };
    mnuMenuColors.Click = [this] { mnuMenuColors_Click(); };
    mnuHelpAyuda.Click = [this] { mnuHelpAyuda_Click(); };
    mnuHelpAbout.Click = [this] { mnuHelpAbout_Click(); };
}

void frmVesko::lblKey_Click() {
    // The entry's Enabled state records whether the keyboard is shown.
    if (mnuKeyBoard.Enabled()) {
        mnuKeyBoard.setEnabled(false);
        frmKey::instance().Show();
    } else {
        frmKey::instance().SetFocus();
    }
}

void frmVesko::mnuKeyBoard_Click() {
    mnuKeyBoard.setEnabled(false);
    frmKey::instance().Show();
}

void frmVesko::mnuNames_Click() {
    // The names window enables the board again when it unloads.
    setEnabled(false);
    frmNames::instance().Show();
}

void frmVesko::mnuMenuColors_Click() {
    frmDiseño::instance().Show();
}

void frmVesko::mnuHelpAyuda_Click() {
    if (!platform::IsNetworkAlive()) {
        tk::MsgBox("Se requiere una conexión a Internet, intente más tarde.", tk::vbInformation);
        return;
    }
    // A browser that cannot be started ends the command silently.
    platform::OpenInBrowser(platform::HelpAddress());
}

void frmVesko::mnuHelpAbout_Click() {
    const QString text = QStringLiteral(PLINVORO_DEVELOPER "\r\nPlinvoro Ostrevan: Versión ") +
                         QString::number(PLINVORO_VERSION_MAJOR) + "." +
                         QString::number(PLINVORO_VERSION_MINOR);
    platform::ShellAbout(this, platform::AppTitle(), text, windowIcon());
}

void frmVesko::mnuMenuBack_Click() {
    // While BackToMenu is set the board asks nothing when it closes, and
    // the keyboard and the appearance window leave the board alone.
    BackToMenu = True;
    Unload();
    // From here on the board is gone: only the single instances are used.
    if (frmKey::isLoaded()) frmKey::instance().Unload();
    if (frmDiseño::isLoaded()) frmDiseño::instance().Unload();
    frmMenu::instance().Show();
}

void frmVesko::mnuMenuExit_Click() {
    tk::End();
}
