// The options menu and the sound button. Every switch saves all settings at
// once, so an option chosen here survives the next start.
#include <QPixmap>

#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "platform/resources.h"

using namespace basVariables;

namespace {

// Entries that follow their own check mark: after a red settings load the
// mark and the flag may disagree, and the mark decides.
void FollowCheckMark(tk::MenuItem& entry, int16_t& flag) {
    if (!entry.Checked()) {
        entry.setChecked(true);
        flag = True;
    } else {
        entry.setChecked(false);
        flag = False;
    }
}

}  // namespace

void frmVesko::setupOptions() {
    // The two pictures live on hidden buttons, as the sound button swaps
    // between them.
    for (tk::CommandButton* holder : {&cmdON, &cmdOFF}) {
        holder->Move(150, 1110, 345, 285);
        holder->setStyle(1);
        holder->setEnabled(false);
        holder->setVisible(false);
    }
    cmdON.setPicture(QPixmap(platform::SoundOnPicture));
    cmdOFF.setPicture(QPixmap(platform::SoundOffPicture));

    // Its place, with the status light below it, is set with the start-up.
    cmdVoz.setStyle(1);
    cmdVoz.setBackColor(tk::vbWhite);
    cmdVoz.setPicture(cmdOFF.Picture());
    cmdVoz.setToolTipText(" Ocultar sonidos ");
    cmdVoz.Click = [this] { cmdVoz_Click(); };

    mnuMenuLessons.Click = [this] { mnuMenuLessons_Click(); };
    mnuSounds.Click = [this] { mnuSounds_Click(); };
    mnuMenuAuto.Click = [this] { mnuMenuAuto_Click(); };
    mnuMenuTime.Click = [this] { mnuMenuTime_Click(); };
}

void frmVesko::mnuMenuLessons_Click() {
    FollowCheckMark(mnuMenuLessons, OptShowSteps);
    ConfSave();
}

void frmVesko::mnuSounds_Click() {
    // Follows the flag, not the check mark.
    if (OptSounds == False) {
        cmdVoz.setPicture(cmdON.Picture());
        cmdVoz.setToolTipText(" Ocultar Sonidos ");
        mnuSounds.setChecked(true);
        OptSounds = True;
    } else {
        cmdVoz.setPicture(cmdOFF.Picture());
        cmdVoz.setToolTipText(" Mostrar Sonidos ");
        mnuSounds.setChecked(false);
        OptSounds = False;
    }
    ConfSave();
}

void frmVesko::mnuMenuAuto_Click() {
    FollowCheckMark(mnuMenuAuto, OptAutoWord);
    ConfSave();
}

void frmVesko::mnuMenuTime_Click() {
    FollowCheckMark(mnuMenuTime, OptAnimatedStatus);
    ConfSave();
}

void frmVesko::cmdVoz_Click() {
    mnuSounds_Click();
}
