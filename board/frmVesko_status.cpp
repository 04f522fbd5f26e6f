// The crawling status line and the end of a separator flash.
#include "board/board_internal.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"

using namespace basVariables;

namespace {

// Each family in cycle order; its last member is the still text.
using Family = std::array<QString, 4>;
const Family NewGame{frmVesko::NewGameCaption, QStringLiteral("NUEVO JUEGO >"),
                     QStringLiteral("NUEVO JUEGO >>"), QStringLiteral("NUEVO JUEGO >>>")};
const Family Playing{QStringLiteral("JUGANDO"), QStringLiteral("JUGANDO."), QStringLiteral("JUGANDO.."),
                     frmVesko::PlayingCaption};

// The member after caption, or nullptr when caption is not of the family.
const QString* next(const Family& f, const QString& caption) {
    for (size_t i = 0; i < f.size(); ++i) {
        if (caption == f[i]) return &f[(i + 1) % f.size()];
    }
    return nullptr;
}

bool member(const Family& f, const QString& caption) {
    return next(f, caption) != nullptr;
}

}  // namespace

void frmVesko::setupStatus() {
    lblGame.Move(3600, 4340, 4335, 615);
    lblGame.setCaption("NUEVO JUEGO >>>");
    lblGame.setBackStyle(tk::vbTransparent);
    lblGame.setFontSpec("Calibri", 27.75, false, true);
    tmrSusp.Tick = [this] { tmrSusp_Timer(); };
    tmrStrike.Tick = [this] { tmrStrike_Timer(); };
}

void frmVesko::tmrSusp_Timer() {
    if (OptAnimatedStatus == True) {
        // One step of each family, the second on the caption as the first
        // left it; other captions ("¡SALVADO!", "¡MUERTO!") stand still.
        if (const QString* n = next(NewGame, lblGame.Caption())) lblGame.setCaption(*n);
        if (const QString* n = next(Playing, lblGame.Caption())) lblGame.setCaption(*n);
    } else {
        const QString caption = lblGame.Caption();
        if (member(NewGame, caption)) {
            lblGame.setCaption(NewGame.back());
        } else if (member(Playing, caption)) {
            lblGame.setCaption(Playing.back());
        }
    }
}

// The end of a flash: the lines go back to rest, whatever coloured them.
void frmVesko::tmrStrike_Timer() {
    board::SetSeparators(*this, board::SeparatorRest);
    tmrStrike.setEnabled(false);
}
