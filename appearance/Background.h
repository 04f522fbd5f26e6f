#pragma once
// The background picture as the board and the appearance window keep it.
// Both windows load it here, so that neither reaches into the other for it.
#include <QString>

#include "platform/picture.h"

namespace appearance {

// A background picture file: what a window shows of it, and the whole of it
// for the appearance window's preview.
platform::Picture LoadBackground(const QString& path);

}  // namespace appearance
