#pragma once
// Pieces shared by the toolkit's own sources; windows never include this.
#include <QColor>
#include <QWidget>

#include "toolkit/toolkit.h"

class QFontMetrics;
class QKeyEvent;
class QPainter;

namespace tk {

// The client area of a form: paints the form's BackColor and Picture and
// turns its own mouse moves into the form's MouseMove.
class ClientArea : public QWidget {
public:
    explicit ClientArea(Form* form);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Form* m_form;
};

namespace detail {

inline QColor toQColor(Color c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Text colour of a control that is itself disabled.
inline QColor greyText() {
    return QColor(160, 160, 160);
}

void countPaint();

// False while windows are being torn down without their handlers (End,
// UnloadAll): no event handler may run then.
bool handlersAllowed();
void setHandlersAllowed(bool allowed);

// The Windows-1252 code of a key, -1 for a key with no character (arrows,
// function keys, Tab, modifiers).
int keyAsciiOf(const QKeyEvent* e);
// Sends `target` a key press that types `code` in place of `original`.
void sendKeyAs(QWidget* target, int code, const QKeyEvent& original);

// 3D edge of a push button, raised or sunken; returns the rectangle inside.
QRect drawBevel(QPainter& p, const QRect& r, bool sunken);
// How far to move text down (up when negative) so that its glyphs' real ink
// lies inside r, given where the layout puts its first and last baselines;
// 0 when it fits already or cannot be made to fit. The substitute faces draw
// the marks of capitals such as "Ñ" and "Á" above their ascent, where a
// layout by the font's metrics alone cuts them off.
int wholeInkShift(const QFontMetrics& fm, const QString& text, int firstBaseline, int lastBaseline,
                  const QRect& r);
// QPainter::drawText(r, flags, text), moved by wholeInkShift; text that fits
// is drawn exactly where drawText puts it.
void drawTextWhole(QPainter& p, const QRect& r, int flags, const QString& text);
// The dotted rectangle of the keyboard focus.
void drawFocusRect(QPainter& p, const QRect& r);

// The loaded windows, in the order they were made.
void registerForm(Form* f);
void unregisterForm(Form* f);

}  // namespace detail
}  // namespace tk
