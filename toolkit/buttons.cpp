// Command buttons, check boxes and option buttons, painted from their own
// properties; their Click chains run for changes made by code as well.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "toolkit/internal.h"

namespace tk {

using detail::toQColor;

namespace {

bool isSpace(const QKeyEvent* e) {
    return e->key() == Qt::Key_Space;
}
bool isEnter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Caption of a push-button face, centred and wrapped.
void drawFaceText(QPainter& p, const QRect& r, const QString& text, const QColor& c) {
    if (text.isEmpty()) return;
    p.setPen(c);
    detail::drawTextWhole(p, r, int(Qt::AlignCenter | Qt::TextWordWrap), text);
}

}  // namespace

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Container parent) : TextControl(parent, true) {
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::setPicture(const QPixmap& p) {
    // The cache key names the pixmap's shared data, not its pixels: assigning a copy of the same
    // pixmap ends here, while the same image loaded a second time has another key and causes a
    // repaint.
    if (p.cacheKey() == m_picture.cacheKey()) return;
    m_picture = p;
    update();
}

void CommandButton::setStyle(int s) {
    if (s == m_style) return;
    m_style = s;
    update();
}

// Keeps no state. True runs the Click chain, and does so again on each further call; false does
// nothing.
void CommandButton::setValue(bool v) {
    if (v) fire(Click);
}

void CommandButton::paintEvent(QPaintEvent*) {
    detail::countPaint();
    QPainter p(this);
    // The face looks down only while the left button is held and the pointer is over it, so
    // dragging off raises it and dragging back lowers it again.
    const bool down = m_pressed && m_pressInside;
    const QColor face = m_style == 1 ? toQColor(m_back) : palette().color(QPalette::Button);
    p.fillRect(rect(), face);
    QRect in = detail::drawBevel(p, rect(), down);
    if (down) in.translate(1, 1);
    QRect textRect = in;
    if (!m_picture.isNull()) {
        // The picture is centred; with a caption it sits above it.
        const QSize ps = m_picture.deviceIndependentSize().toSize();
        // Room is kept for a single caption line. With an inner height of 60, a picture 32 high
        // and a font height of 14, the picture starts (60 - 32 - 14) / 2 = 7 below the inner top
        // and the caption gets the area from 39 down.
        const int th = m_caption.isEmpty() ? 0 : QFontMetrics(font()).height();
        const int x = in.left() + (in.width() - ps.width()) / 2;
        const int y = in.top() + (in.height() - ps.height() - th) / 2;
        p.drawPixmap(x, y, m_picture);
        textRect.setTop(y + ps.height());
    }
    drawFaceText(p, textRect, m_caption, textColor());
    if (hasFocus()) detail::drawFocusRect(p, in.adjusted(1, 1, -1, -1));
}

// The base call sets m_pressed, for the left button only, and runs MouseDown before the repaint is
// asked for. Another button also sets m_pressInside, but without m_pressed the face stays up.
void CommandButton::mousePressEvent(QMouseEvent* e) {
    Control::mousePressEvent(e);
    m_pressInside = true;
    update();
}

void CommandButton::mouseMoveEvent(QMouseEvent* e) {
    if (m_pressed) {
        const bool inside = rect().contains(e->position().toPoint());
        // Repaints only when the pointer crosses the edge, not on each move.
        if (inside != m_pressInside) {
            m_pressInside = inside;
            update();
        }
    }
    Control::mouseMoveEvent(e);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* e) {
    // Has to be read first: releaseIsClick clears m_pressed on a left release. That call also runs
    // MouseUp, so handlers see MouseUp before Click.
    const bool wasDown = m_pressed;
    const bool click = releaseIsClick(e);
    if (wasDown) update();
    if (click) fire(Click);
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    e->accept();
    int code = 0;
    // filterKey runs KeyPress, and a handler that sets the code to 0 swallows the key, so no Click
    // follows. Keys with a negative code skip KeyPress and pass.
    if (!filterKey(e, &code)) return;
    if (isSpace(e) || isEnter(e)) fire(Click);
}

// ---------------------------------------------------------------- tick boxes

namespace {

// The square of a check box or the circle of an option button, with the
// caption beside it; returns the rectangle of the caption.
QRect drawIndicatorRow(QPainter& p, const QRect& r, int align, bool round, bool on, bool enabled) {
    // In a row 100 wide and 20 high at the origin, the 13-pixel mark sits at x = 1, y = 3 and the
    // caption gets x = 18, width 82. Right-justified, right() is 99, so the mark sits at x = 86
    // and the caption keeps width 82 from x = 0.
    const int s = 13;
    const bool right = align == vbRightJustify;
    const int x = right ? r.right() - s : r.left() + 1;
    const QRect box(x, r.top() + (r.height() - s) / 2, s, s);
    const QColor mark = enabled ? QColor(0, 0, 0) : detail::greyText();
    // Saved and restored around the mark, so that its antialiasing, pen and brush don't carry over
    // into the caption the caller paints next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, round);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(enabled ? QColor(255, 255, 255) : QColor(240, 240, 240));
    if (round) {
        p.drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(mark);
            p.drawEllipse(QRectF(box).adjusted(4, 4, -4, -4));
        }
    } else {
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
        // rectangle is shrunk by one to stay within the 13 pixels.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        if (on) {
            QPen pen(mark, 2);
            p.setPen(pen);
            QPainterPath tick;
            tick.moveTo(box.left() + 3, box.top() + 6);
            tick.lineTo(box.left() + 5, box.top() + 9);
            tick.lineTo(box.left() + 10, box.top() + 3);
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
    }
    p.restore();
    return right ? QRect(r.left(), r.top(), r.width() - s - 5, r.height())
                 : QRect(r.left() + s + 5, r.top(), r.width() - s - 5, r.height());
}

}  // namespace

void TextControl::paintTickBox(bool round, bool on, int style) {
    detail::countPaint();
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_back));
    if (style == 1) {
        // Drawn as a push button that stays down while ticked or selected.
        QRect in = detail::drawBevel(p, rect(), on);
        if (on) in.translate(1, 1);
        drawFaceText(p, in, m_caption, textColor());
        if (hasFocus()) detail::drawFocusRect(p, in.adjusted(1, 1, -1, -1));
        return;
    }
    const QRect tr = drawIndicatorRow(p, rect(), m_align, round, on, m_enabled);
    if (!m_caption.isEmpty()) {
        p.setPen(textColor());
        const Qt::Alignment h = m_align == vbRightJustify ? Qt::AlignRight : Qt::AlignLeft;
        detail::drawTextWhole(p, tr, int(h | Qt::AlignVCenter | Qt::TextWordWrap), m_caption);
        if (hasFocus()) {
            // The focus rectangle hugs the text as laid out, not the whole caption area, and is
            // clipped to the control. Without a caption this style draws none.
            QRect br = p.boundingRect(tr, int(h | Qt::AlignVCenter | Qt::TextWordWrap), m_caption);
            detail::drawFocusRect(p, br.adjusted(-1, 0, 1, 1) & rect());
        }
    }
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Container parent) : TextControl(parent, true) {
    setFocusPolicy(Qt::StrongFocus);
}

// User input ends up here too, so Click runs once per real change, whatever its source. The value
// is stored before Click runs: a handler reads the new state, and setting the same value again
// from there stops at the first test.
void CheckBox::setValue(int v) {
    if (v == m_value) return;
    m_value = v;
    update();
    fire(Click);
}

void CheckBox::setStyle(int s) {
    if (s == m_style) return;
    m_style = s;
    update();
}

void CheckBox::paintEvent(QPaintEvent*) {
    paintTickBox(false, m_value == vbChecked, m_style);
}

void CheckBox::mouseReleaseEvent(QMouseEvent* e) {
    // MouseUp runs inside releaseIsClick, before m_value is read, so a change made by that handler
    // counts. Any value other than vbChecked turns into vbChecked.
    if (releaseIsClick(e)) setValue(m_value == vbChecked ? vbUnchecked : vbChecked);
}

void CheckBox::keyPressEvent(QKeyEvent* e) {
    e->accept();
    int code = 0;
    // filterKey stands first so that KeyPress runs for other keys as well; only the space bar
    // toggles, and only if the handler left the code non-zero.
    if (filterKey(e, &code) && isSpace(e)) setValue(m_value == vbChecked ? vbUnchecked : vbChecked);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Container parent) : TextControl(parent, true) {
    setFocusPolicy(Qt::StrongFocus);
}

// Setting false is silent and may leave the group with nothing selected. Setting true on the
// selected button returns at once, so clicking it again gives no Click.
void OptionButton::setValue(bool v) {
    if (v == m_value) return;
    m_value = v;
    update();
    if (!v) return;
    // The option buttons of one container are one group: the others go up,
    // without a Click of their own.
    for (QObject* o : parentWidget()->children()) {
        auto* other = dynamic_cast<OptionButton*>(o);
        if (other && other != this && other->m_value) {
            other->m_value = false;
            other->update();
        }
    }
    // Comes after the others are cleared, so a Click handler already finds this button as the
    // selected one of its group.
    fire(Click);
}

void OptionButton::setStyle(int s) {
    if (s == m_style) return;
    m_style = s;
    update();
}

void OptionButton::paintEvent(QPaintEvent*) {
    paintTickBox(true, m_value, m_style);
}

void OptionButton::mouseReleaseEvent(QMouseEvent* e) {
    if (releaseIsClick(e)) setValue(true);
}

void OptionButton::keyPressEvent(QKeyEvent* e) {
    e->accept();
    int code = 0;
    if (filterKey(e, &code) && isSpace(e)) setValue(true);
}

}  // namespace tk
