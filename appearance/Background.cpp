#include "appearance/Background.h"

#include <QSize>
#include <algorithm>

#include "appearance/frmDiseno.h"
#include "board/frmVesko.h"
#include "toolkit/toolkit.h"

namespace appearance {

platform::Picture LoadBackground(const QString& path) {
    // The two windows that draw the picture from their corner: neither can
    // show more of it than this, even on a screen smaller than they are.
    const QSize windows(tk::toPixels(std::max(frmVesko::ClientWidth, frmDiseño::DesignWidth)),
                        tk::toPixels(std::max(frmVesko::ClientHeight, frmDiseño::DesignHeight)));
    return platform::LoadPicture(
        path, windows, QSize(tk::toPixels(frmDiseño::PreviewWidth), tk::toPixels(frmDiseño::PreviewHeight)));
}

}  // namespace appearance
