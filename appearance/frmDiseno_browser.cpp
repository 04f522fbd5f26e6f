// The picture browser of the appearance window: address bar, folder and
// file lists, the stretched preview and its "X".

#include "appearance/Background.h"
#include "appearance/frmDiseno.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/palette.h"
#include "platform/resources.h"

using namespace basVariables;

namespace {

const QString Root = QStringLiteral("/");
const QString TipGo = QStringLiteral(" Ir a Esta Dirección ");
const QString TipRefresh = QStringLiteral(" Actualizar Dirección ");
constexpr tk::Color LightRed = tk::RGB(255, 128, 128);

}  // namespace

void frmDiseño::setupBrowser() {
    shpWeb.setShape(tk::vbShapeRectangle);
    shpWeb.setBackStyle(tk::vbOpaque);
    shpWeb.setBackColor(tk::vbWhite);
    shpWeb.Move(60, 45, 8100, 525);

    txtDireccion.setBorderStyle(tk::vbBSNone);
    txtDireccion.setFontSpec(palette::RoundedFace, 18);
    txtDireccion.setToolTipText(QStringLiteral(" Barra de dirección "));
    txtDireccion.Move(120, 75, 7980, 465);
    txtDireccion.setText(Root);
    txtDireccion.Change = [this] { txtDireccion_Change(); };
    txtDireccion.DblClick = [this] { txtDireccion_DblClick(); };
    txtDireccion.KeyPress = [this](int& KeyAscii) { txtDireccion_KeyPress(KeyAscii); };

    imgGo.setPicture(QPixmap(platform::GoPicture));
    imgAct.setPicture(QPixmap(platform::RefreshPicture));
    imgGo.setVisible(false);
    imgAct.setVisible(false);
    cmdGo.setStretch(true);
    cmdGo.Move(8220, 60, 495, 495);
    showGoLook();
    cmdGo.Click = [this] { cmdGo_Click(); };
    cmdGo.MouseDown = [this] { cmdGo_MouseDown(); };

    Dir1.setBackColor(tk::vbWhite);
    Dir1.setFontSpec(palette::RoundedFace, 8.25);
    Dir1.Move(60, 660, 2535, 1500);
    Dir1.Change = [this] { Dir1_Change(); };
    Dir1.Opening = [this](const QString& Path, int& Cancel) { Dir1_Opening(Path, Cancel); };

    File1.setBackColor(tk::vbWhite);
    File1.setFontSpec(palette::RoundedFace, 8.25);
    File1.setPattern(QStringLiteral("*.jpg"));
    File1.Move(60, 2220, 2535, 1380);
    File1.Click = [this] { File1_Click(); };

    Image1.setStretch(true);
    Image1.setBorderStyle(tk::vbFixedSingle);
    Image1.setToolTipText(QStringLiteral(" Fondo del juego "));
    Image1.Move(2700, 660, PreviewWidth, PreviewHeight);

    cmdNormal.setCaption(QStringLiteral("X"));
    cmdNormal.setAlignment(tk::vbCenter);
    cmdNormal.setBackColor(tk::vbWhite);
    cmdNormal.setBackStyle(tk::vbOpaque);
    cmdNormal.setFontSpec(palette::RoundedFace, 8.25, true);
    cmdNormal.Move(8430, 3000, 255, 255);
    cmdNormal.Click = [this] { cmdNormal_Click(); };
    cmdNormal.MouseDown = [this] { cmdNormal_MouseDown(); };
    shpNormal.setShape(tk::vbShapeSquare);
    shpNormal.Move(8430, 3000, 255, 255);
}

bool frmDiseño::GoLook() const {
    return cmdGo.ToolTipText() == TipGo;
}

void frmDiseño::showGoLook() {
    cmdGo.setPicture(imgGo.Picture());
    cmdGo.setToolTipText(TipGo);
}

void frmDiseño::showRefreshLook() {
    cmdGo.setPicture(imgAct.Picture());
    cmdGo.setToolTipText(TipRefresh);
}

void frmDiseño::paintAddressBar(tk::Color c) {
    txtDireccion.setBackColor(c);
    shpWeb.setBackColor(c);
}

void frmDiseño::showPicture(const platform::Picture& picture) {
    Image1.setPicture(picture.whole);
    setPicture(picture.shown);
    // Only a board that is there gets the picture; this window never loads one.
    if (frmVesko::isLoaded()) frmVesko::instance().setBackground(picture);
}

// ---------------------------------------------------------------- folder list

void frmDiseño::Dir1_Change() {
    File1.setPath(Dir1.Path());
    DesignFolder = Dir1.Path();
    txtDireccion.setText(DesignFolder);
    txtDireccion.setSelStart(int(DesignFolder.size()));
}

// A folder whose path the settings file could not store is refused as the
// same address typed into the bar is: it would be lost at the next save.
void frmDiseño::Dir1_Opening(const QString& Path, int& Cancel) {
    if (PathFitsSettings(Path)) return;
    Cancel = 1;
    paintAddressBar(LightRed);
}

// ---------------------------------------------------------------- address bar

void frmDiseño::txtDireccion_Change() {
    showGoLook();
}

void frmDiseño::txtDireccion_DblClick() {
    txtDireccion.setText(QString());
}

void frmDiseño::txtDireccion_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    cmdGo_Click();
}

// ---------------------------------------------------------------- go button

void frmDiseño::cmdGo_MouseDown() {
    cmdGo.setBorderStyle(tk::vbFixedSingle);
}

void frmDiseño::cmdGo_Click() {
    cmdGo.setBorderStyle(tk::vbBSNone);
    if (GoLook()) {
        // The typed text is only ever used as a folder to list; one that
        // the settings file could not store is a folder not to be opened.
        const QString address = txtDireccion.Text();
        if (!PathFitsSettings(address) || !Dir1.setPath(address)) {
            paintAddressBar(LightRed);
            return;
        }
        DesignFolder = Dir1.Path();
        showRefreshLook();
        paintAddressBar(tk::vbWhite);
        return;
    }
    // Refresh: leaving for the root and coming back makes both lists read
    // the disk again.
    const QString remembered = DesignFolder;
    if (!Dir1.setPath(Root) || !Dir1.setPath(remembered)) {
        // Left at the root, which the root's Change has put into the bar.
        showGoLook();
        paintAddressBar(LightRed);
        return;
    }
    // At the root itself neither step above was a change: read both lists
    // again here so that a refresh there shows new entries too.
    Dir1.Refresh();
    File1.Refresh();
    DesignFolder = Dir1.Path();
    showRefreshLook();
}

// ---------------------------------------------------------------- "X"

void frmDiseño::cmdNormal_MouseDown() {
    cmdNormal.setBorderStyle(tk::vbFixedSingle);
}

void frmDiseño::cmdNormal_Click() {
    cmdNormal.setBorderStyle(tk::vbBSNone);
    showPicture({});
    DesignPicture = QString();
}

// ---------------------------------------------------------------- file list

void frmDiseño::File1_Click() {
    if (!DesignFolder.endsWith(QLatin1Char('/'))) DesignFolder += QLatin1Char('/');
    const QString path = DesignFolder + File1.FileName();
    // The file is only ever opened as a picture. One that is damaged, holds
    // no picture, has gone since the list was read or has a path that the
    // settings file could not store (it would be lost at the next save)
    // changes nothing.
    if (!PathFitsSettings(path)) return;
    const platform::Picture picture = appearance::LoadBackground(path);
    if (picture.isNull()) return;
    DesignPicture = path;
    showPicture(picture);
}
