#pragma once
// Replacing a small file whole, so that a reader finds either the old text or
// the new one and never a mix, even with several copies of the program
// saving at once or one of them killed mid-way.
#include <QByteArray>
#include <QString>

namespace platform {

// Puts text in place of the file at path (made if missing; a link is
// followed and stays a link). False, with the old file left as it was, when
// the text could not be written whole and flushed to the disk, and when the
// links from path loop or go on past the 40 the system follows.
bool ReplaceFile(const QString& path, const QByteArray& text);

// Removes the temporary files that ReplaceFile calls cut short (a killed
// program, a power cut) left beside the file at path. A temporary that
// a save of any copy may still be writing stays, and so does every file
// that ReplaceFile did not make.
void RemoveReplaceLeftovers(const QString& path);

}  // namespace platform
