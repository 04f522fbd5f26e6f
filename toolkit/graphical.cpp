// Controls that paint text or pictures and hold no child window: the shared
// text state, labels, frames, shapes, lines, images and list boxes.
#include <QPainter>
#include <algorithm>

#include "toolkit/internal.h"

namespace tk {

using detail::toQColor;

namespace {

// Gives only the horizontal flag; the caller adds the vertical one. Any value other than right or
// centre falls back to left.
Qt::Alignment horizontal(int a) {
    switch (a) {
        case vbRightJustify:
            return Qt::AlignRight;
        case vbCenter:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

}  // namespace

// ---------------------------------------------------------------- TextControl

void TextControl::setCaption(const QString& caption) {
    // An unchanged value returns before update(), so a handler may assign the same caption over
    // and over without causing repaints. The other setters here keep the same rule.
    if (caption == m_caption) return;
    m_caption = caption;
    update();
}

void TextControl::setBackColor(Color c) {
    if (c == m_back) return;
    m_back = c;
    update();
}

void TextControl::setForeColor(Color c) {
    if (c == m_fore) return;
    m_fore = c;
    update();
}

void TextControl::setAlignment(int a) {
    if (a == m_align) return;
    m_align = a;
    update();
}

void TextControl::setBorderStyle(int s) {
    if (s == m_border) return;
    m_border = s;
    update();
}

// Tests the control's own flag, not QWidget::isEnabled(), which also turns false when a parent is
// disabled. Grey replaces the fore colour only while painting, so m_fore survives a disable and
// enable.
QColor TextControl::textColor() const {
    return m_enabled ? toQColor(m_fore) : detail::greyText();
}

// ---------------------------------------------------------------- Label

Label::Label(Container parent) : TextControl(parent, false) {}

void Label::setBackStyle(int s) {
    if (s == m_backStyle) return;
    m_backStyle = s;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    detail::countPaint();
    QPainter p(this);
    QRect r = rect();
    // With any other back style nothing is filled, and whatever lies beneath the label shows
    // through.
    if (m_backStyle == vbOpaque) p.fillRect(r, toQColor(m_back));
    if (m_border == vbFixedSingle) {
        p.setPen(Qt::black);
        // A one-pixel pen draws one column and row past the rectangle's size, hence the -1: a 100
        // by 20 label needs 99 by 19 to get its right and bottom edges on columns 99 and rows 19.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (m_caption.isEmpty()) return;
    p.setPen(textColor());
    // A window may frame a label with the outline of a shape drawn over its
    // edges (a row of framed keys, say): marks moved in keep clear of it.
    const auto room = [&] {
        // Starts from the text rectangle already inside the border; each outline found below can
        // only shrink it further.
        QRect clear = r;
        const QRect place = geometry();
        const QObjectList& siblings = parentWidget()->children();
        // Those made after this label lie above it.
        for (auto it = siblings.crbegin(); it != siblings.crend() && *it != this; ++it) {
            // Both geometries are in the parent's coordinates, so they compare directly. The
            // isWidgetType() test must come first, since the children may include plain objects
            // for which the cast would be invalid.
            if (!(*it)->isWidgetType() || !static_cast<const QWidget*>(*it)->geometry().intersects(place))
                continue;
            // isHidden() is true only for a shape that was itself hidden, so outlines still count
            // while the window is not yet on screen.
            if (auto* outline = dynamic_cast<const Shape*>(*it); outline && !outline->isHidden())
                clear = outline->clearOfOutline(*this, clear);
        }
        return clear;
    };
    detail::drawTextWhole(p, r, int(Qt::TextWordWrap | Qt::AlignTop | horizontal(m_align)), m_caption, room);
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Container parent) : TextControl(parent, true) {}

void Frame::paintEvent(QPaintEvent*) {
    detail::countPaint();
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_back));
    const QFontMetrics fm(font());
    if (m_border == vbFixedSingle) {
        // Etched edge; the caption sits on its top line.
        const int top = m_caption.isEmpty() ? 0 : fm.height() / 2;
        // The top line runs through the middle of the caption: a font 16 high puts it at row 8.
        // Two pixels come off the right and bottom, one for the pen and one for the white copy
        // shifted by one, which would otherwise fall outside the widget.
        const QRect r = rect().adjusted(0, top, -2, -2);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(r);
        p.setPen(Qt::white);
        p.drawRect(r.translated(1, 1));
    }
    if (!m_caption.isEmpty()) {
        const int w = fm.horizontalAdvance(m_caption) + 4;
        // Capped so that a long caption ends at the frame's right edge: in a frame 80 wide, a
        // caption measuring 100 gets min(104, 74) = 74.
        const QRect cr(6, 0, std::min(w, width() - 6), fm.height());
        // Wipes the etched line behind the caption, so it has to come after the edge and before
        // the text.
        p.fillRect(cr, toQColor(m_back));
        p.setPen(textColor());
        p.drawText(cr, int(Qt::AlignLeft | Qt::AlignTop), QStringLiteral(" ") + m_caption);
    }
}

// ---------------------------------------------------------------- Shape

Shape::Shape(Container parent) : Control(parent, false) {
    m_noMouse = true;
    // Qt passes mouse events on to the widget below, so a shape laid over a control does not take
    // its clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void Shape::setShape(int s) {
    if (s == m_shape) return;
    m_shape = s;
    update();
}

void Shape::setBackColor(Color c) {
    if (c == m_back) return;
    m_back = c;
    update();
}

void Shape::setBackStyle(int s) {
    if (s == m_backStyle) return;
    m_backStyle = s;
    update();
}

void Shape::setBorderColor(Color c) {
    if (c == m_borderColor) return;
    m_borderColor = c;
    update();
}

void Shape::setBorderWidth(int px) {
    if (px == m_borderWidth) return;
    m_borderWidth = px;
    update();
}

void Shape::setBorderStyle(int s) {
    if (s == m_borderStyle) return;
    m_borderStyle = s;
    update();
}

void Shape::setDrawMode(int m) {
    if (m == m_drawMode) return;
    m_drawMode = m;
    update();
}

// Takes r in w's coordinates and returns it less the rows covered by this shape's top and bottom
// edges. w must have the same parent as the shape, since the two positions are subtracted. Round
// shapes and shapes without a border leave r as it is.
QRect Shape::clearOfOutline(const QWidget& w, const QRect& r) const {
    if (m_borderStyle == 0 || m_borderWidth <= 0 || m_shape == vbShapeOval || m_shape == vbShapeCircle)
        return r;
    // The outline lies inside the shape's bounds (paintEvent), a square
    // centred in them.
    QRect bounds = geometry().translated(-w.pos());
    // Must match the square that paintEvent draws: bounds of 60 by 20 give a side of 20, starting
    // 20 pixels in.
    if (m_shape == vbShapeSquare) {
        const int side = std::min(bounds.width(), bounds.height());
        bounds = QRect(bounds.x() + (bounds.width() - side) / 2, bounds.y() + (bounds.height() - side) / 2,
                       side, side);
    }
    // An outline that does not span the whole width of r leaves it unchanged; only horizontal
    // edges are kept clear of.
    if (bounds.left() > r.left() || bounds.right() < r.right()) return r;
    QRect clear = r;
    // An edge counts only if it covers the first row of r. With shape and label both at the same
    // top, 20 high, and a border of 2, the top moves from 0 to 2 and the bottom below from 19 to
    // 17.
    if (bounds.top() <= clear.top() && bounds.top() + m_borderWidth > clear.top())
        clear.setTop(bounds.top() + m_borderWidth);
    // QRect::bottom() is the last row inside, so the +1 gives the first row of the lower edge: 19
    // + 1 - 2 = 18.
    const int bottomLine = bounds.bottom() + 1 - m_borderWidth;
    if (bottomLine <= clear.bottom() && bounds.bottom() >= clear.bottom()) clear.setBottom(bottomLine - 1);
    return clear;
}

namespace {

// Style 0 means no border and is sorted out by the caller before this is asked; values not listed
// draw solid.
Qt::PenStyle penStyle(int borderStyle) {
    switch (borderStyle) {
        case 2:
            return Qt::DashLine;
        case 3:
            return Qt::DotLine;
        case 4:
            return Qt::DashDotLine;
        case 5:
            return Qt::DashDotDotLine;
        default:
            return Qt::SolidLine;
    }
}

}  // namespace

void Shape::paintEvent(QPaintEvent*) {
    detail::countPaint();
    QPainter p(this);
    // Merge pen: the colour is OR-ed onto what is already drawn below, which
    // can only lighten it.
    if (m_drawMode == vbMergePen) p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    QRectF r = rect();
    if (m_shape == vbShapeSquare || m_shape == vbShapeCircle) {
        // Square and circle use the shorter side, centred, so they keep their proportions in an
        // oblong control.
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const bool border = m_borderStyle != 0 && m_borderWidth > 0;
    if (border) {
        QPen pen(toQColor(m_borderColor), m_borderWidth, penStyle(m_borderStyle), Qt::SquareCap,
                 Qt::MiterJoin);
        p.setPen(pen);
        // The border lies inside the shape's bounds.
        const qreal h = m_borderWidth / 2.0;
        // The pen is centred on the path, so the path moves in by half its width: a border of 3 on
        // a shape 40 wide runs from 1.5 to 38.5 and inks 0 to 40.
        r.adjust(h, h, -h, -h);
    } else {
        // A new painter has a solid pen, which would outline even a borderless shape.
        p.setPen(Qt::NoPen);
    }
    p.setBrush(m_backStyle == vbOpaque ? QBrush(toQColor(m_back)) : QBrush(Qt::NoBrush));
    if (m_shape == vbShapeOval || m_shape == vbShapeCircle)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

// ---------------------------------------------------------------- Line

Line::Line(Container parent) : Control(parent, false) {
    m_noMouse = true;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // setPoints returns early when given the values already held, so the starting geometry has to
    // be set here.
    relayout();
}

void Line::setX1(int v) {
    setPoints(v, m_y1, m_x2, m_y2);
}
void Line::setY1(int v) {
    setPoints(m_x1, v, m_x2, m_y2);
}
void Line::setX2(int v) {
    setPoints(m_x1, m_y1, v, m_y2);
}
void Line::setY2(int v) {
    setPoints(m_x1, m_y1, m_x2, v);
}

// Changes both ends with a single relayout; the four single setters come through here too, with
// one each.
void Line::setPoints(int x1, int y1, int x2, int y2) {
    if (x1 == m_x1 && y1 == m_y1 && x2 == m_x2 && y2 == m_y2) return;
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    relayout();
}

void Line::setBorderColor(Color c) {
    if (c == m_color) return;
    m_color = c;
    update();
}

void Line::setBorderWidth(int px) {
    if (px == m_width_px) return;
    m_width_px = px;
    // The pen's width is part of the widget's size, so a repaint alone would cut off a thicker
    // line.
    relayout();
}

// Half the pen rounded down, plus one pixel that makes up for the rounding: a width of 5 reaches
// 2.5 pixels out and gets 2 + 1 = 3.
int Line::margin() const {
    return m_width_px / 2 + 1;
}

void Line::relayout() {
    // The widget covers the line's bounding box plus half a pen on each side.
    const int m = margin();
    const int x1 = toPixels(m_x1), y1 = toPixels(m_y1), x2 = toPixels(m_x2), y2 = toPixels(m_y2);
    // The extra 1 counts both end pixels: from 10 to 30 with a margin of 1, the widget starts at 9
    // and is 20 + 2 + 1 = 23 wide, covering 9 to 31.
    setGeometry(std::min(x1, x2) - m, std::min(y1, y2) - m, std::abs(x2 - x1) + 2 * m + 1,
                std::abs(y2 - y1) + 2 * m + 1);
    // These keep the box in twips and without the margin, unlike the widget's own pixel geometry.
    m_left = std::min(m_x1, m_x2);
    m_top = std::min(m_y1, m_y2);
    m_width = std::abs(m_x2 - m_x1);
    m_height = std::abs(m_y2 - m_y1);
    // Needed even when the geometry stays the same: swapping y1 and y2 flips the diagonal inside
    // an identical box.
    update();
}

void Line::paintEvent(QPaintEvent*) {
    detail::countPaint();
    QPainter p(this);
    // The end points are in the parent's coordinates; taking off the widget's position makes them
    // local, so 10 in a widget placed at 9 is drawn at 1.
    const QPoint o = pos();
    // A width of zero or less still draws a line one pixel wide.
    QPen pen(toQColor(m_color), std::max(1, m_width_px), Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPoint(toPixels(m_x1), toPixels(m_y1)) - o, QPoint(toPixels(m_x2), toPixels(m_y2)) - o);
}

// ---------------------------------------------------------------- Image

Image::Image(Container parent) : Control(parent, false) {}

void Image::setPicture(const QPixmap& p) {
    // The key identifies the pixmap's data without comparing pixels: copies of one pixmap match,
    // while the same picture loaded twice counts as a change.
    if (p.cacheKey() == m_picture.cacheKey()) return;
    m_picture = p;
    update();
}

void Image::setStretch(bool s) {
    if (s == m_stretch) return;
    m_stretch = s;
    update();
}

void Image::setBorderStyle(int s) {
    if (s == m_border) return;
    m_border = s;
    update();
}

void Image::paintEvent(QPaintEvent*) {
    detail::countPaint();
    QPainter p(this);
    if (!m_picture.isNull()) {
        // Stretching fills the whole control without keeping the picture's proportions; otherwise
        // it is drawn at its own size from the top left corner and cut off at the edges.
        if (m_stretch)
            p.drawPixmap(rect(), m_picture);
        else
            p.drawPixmap(0, 0, m_picture);
    }
    if (m_border == vbFixedSingle) {
        // Drawn after the picture, over its outermost pixels, since no room is set aside for the
        // border.
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Container parent) : TextControl(parent, true) {
    setFocusPolicy(Qt::StrongFocus);
}

void ListBox::AddItem(const QString& item) {
    m_items.append(item);
    update();
}

QString ListBox::List(int i) const {
    // An index out of range, -1 or the item count itself included, gives a null string.
    return i >= 0 && i < m_items.size() ? m_items.at(i) : QString();
}

void ListBox::paintEvent(QPaintEvent*) {
    detail::countPaint();
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_back));
    const QRect inner = detail::drawBevel(p, rect(), true);
    // Keeps long items and a partly visible last row from painting over the bevel.
    p.setClipRect(inner);
    p.setPen(textColor());
    const int h = QFontMetrics(font()).height();
    int y = inner.top();
    for (const QString& item : m_items) {
        // Stops at the first row wholly below the box: with inner rows 2 to 41 and a height of 16,
        // items are drawn at 2, 18 and 34, and the next, at 50, ends the loop.
        if (y > inner.bottom()) break;
        p.drawText(QRect(inner.left() + 2, y, inner.width() - 4, h), int(Qt::AlignLeft | Qt::AlignVCenter),
                   item);
        y += h;
    }
    if (hasFocus()) detail::drawFocusRect(p, inner);
}

}  // namespace tk
