// Units, the 8-bit code page, and small drawing helpers shared by the controls.
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/internal.h"

namespace tk {

int toPixels(int twips) {
    // Round half away from zero so that negative positions mirror positive ones.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

namespace {

// Windows-1252 codes 0x80..0x9F; 0 marks the five codes without a character,
// which map to the C1 control of the same number, as the system does.
constexpr char16_t CodePageHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

long g_paintCount = 0;
bool g_handlersAllowed = true;

}  // namespace

int AnsiCode(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (CodePageHigh[i] != 0 && CodePageHigh[i] == u) return 0x80 + i;
    if (u >= 0x80 && u < 0xA0 && CodePageHigh[u - 0x80] == 0) return u;
    return 0;
}

QChar AnsiChar(int code) {
    code &= 0xFF;
    if (code >= 0x80 && code < 0xA0 && CodePageHigh[code - 0x80] != 0)
        return QChar(CodePageHigh[code - 0x80]);
    return QChar(char16_t(code));
}

QString UCase(const QString& s) {
    QString r = s;
    for (QChar& c : r) c = c.toUpper();
    return r;
}

long PaintCount() {
    return g_paintCount;
}

Container::Container(Form* f) : widget(f->client()), form(f) {}
Container::Container(Frame* f) : widget(f), form(f->form()) {}

namespace detail {

void countPaint() {
    ++g_paintCount;
}
bool handlersAllowed() {
    return g_handlersAllowed;
}
void setHandlersAllowed(bool allowed) {
    g_handlersAllowed = allowed;
}

int keyAsciiOf(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return -1;  // moves the focus; never a typed character
        default:
            break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return -1;
    const QChar c = t.at(0);
    if (c.unicode() == 0 || c.unicode() == 127) return -1;  // Delete edits, it types nothing
    const int code = AnsiCode(c);
    // A character outside the code page arrives as "?", as the system's
    // conversion gives it, so that key filters still see something to judge.
    return code == 0 ? '?' : code;
}

void sendKeyAs(QWidget* target, int code, const QKeyEvent& original) {
    int key = Qt::Key_unknown;
    QString text;
    switch (code) {
        case 8:
            key = Qt::Key_Backspace;
            break;
        case 13:
            key = Qt::Key_Return;
            break;
        case 27:
            key = Qt::Key_Escape;
            break;
        default: {
            const QChar c = AnsiChar(code);
            text = QString(c);
            const QChar up = c.toUpper();
            if (up.unicode() >= 0x20 && up.unicode() <= 0xFF) key = up.unicode();
            break;
        }
    }
    if (text.isEmpty() && code != 0) text = QString(QChar(char16_t(code)));
    QKeyEvent ev(QEvent::KeyPress, key, original.modifiers() & Qt::ShiftModifier, text,
                 original.isAutoRepeat());
    QApplication::sendEvent(target, &ev);
}

QRect drawBevel(QPainter& p, const QRect& r, bool sunken) {
    const QColor white(255, 255, 255), light(227, 227, 227), dark(160, 160, 160), black(64, 64, 64);
    const QRect o = r.adjusted(0, 0, -1, -1);
    auto edge = [&](const QRect& q, const QColor& tl, const QColor& br) {
        p.setPen(tl);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(br);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    };
    if (sunken) {
        edge(o, black, white);
        edge(o.adjusted(1, 1, -1, -1), dark, light);
    } else {
        edge(o, white, black);
        edge(o.adjusted(1, 1, -1, -1), light, dark);
    }
    return r.adjusted(2, 2, -2, -2);
}

bool inkWithinLine(const QFontMetrics& fm, const QString& text, qreal ratio) {
    const QRect ink = fm.tightBoundingRect(text);
    const int clearance = ratio == 1 ? 0 : 1;
    return ink.top() >= clearance - fm.ascent() && ink.bottom() < fm.descent() - clearance;
}

DeviceRows clipRows(const QTransform& device, const QRectF& rect) {
    // As the raster engine rounds a clip rectangle: each edge to the nearest row.
    const QRectF r = device.mapRect(rect);
    return {qRound(r.top()), qRound(r.bottom()) - 1};
}

DeviceRows inkRows(const QTransform& device, const QRect& area, const QPaintDevice& fontDevice,
                   const std::function<void(QPainter&)>& draw) {
    if (area.isEmpty()) return {};
    QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
    // A font given in points takes the same pixel size here as on screen.
    scratch.setDotsPerMeterX(qRound(fontDevice.logicalDpiX() / 0.0254));
    scratch.setDotsPerMeterY(qRound(fontDevice.logicalDpiY() / 0.0254));
    scratch.fill(Qt::transparent);
    {
        QPainter q(&scratch);
        q.setTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
        draw(q);
    }
    DeviceRows rows{area.bottom() + 1, area.top() - 1};
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(scratch.constScanLine(y));
        if (std::none_of(line, line + scratch.width(), [](quint32 px) { return px != 0; })) continue;
        rows.top = std::min(rows.top, area.top() + y);
        rows.bottom = area.top() + y;
    }
    return rows;
}

QRect inkArea(const QTransform& device, const QRectF& columns, const DeviceRows& rows, int lineHeight) {
    const QRectF d = device.mapRect(columns);
    const int margin = int(std::ceil(lineHeight * device.m22())) + 1;
    return QRect(qRound(d.left()), rows.top - margin, qRound(d.right()) - qRound(d.left()),
                 rows.bottom - rows.top + 1 + 2 * margin);
}

int wholeInkShift(const DeviceRows& ink, const DeviceRows& clip) {
    if (ink.empty() || clip.empty()) return 0;
    // Moving down by `need` brings the top in, by `room` the bottom to the
    // clip's edge; between the two the fewest rows are lost.
    const int need = clip.top - ink.top, room = clip.bottom - ink.bottom;
    return std::clamp(0, std::min(need, room), std::max(need, room));
}

namespace {

// A text at one place: what decides where its ink falls on the device.
struct TextPlace {
    QString text;
    QFont font;
    int flags;
    QSize size;
    QRect room;  // from the layout's corner
    qreal scale;
    int fractionX, fractionY;  // of the place's device position, in 1/1024
    bool operator==(const TextPlace&) const = default;
};

size_t qHash(const TextPlace& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.font, k.flags, k.size.width(), k.size.height(), k.room.top(),
                      k.room.bottom(), k.scale, k.fractionX, k.fractionY);
}

int fraction(qreal v) {
    return int(std::lround((v - std::floor(v)) * 1024)) % 1024;
}

BoundedCache<TextPlace, int, MaxShiftsKept>& shifts() {
    static BoundedCache<TextPlace, int, MaxShiftsKept> known;
    return known;
}

}  // namespace

int cachedShift(const QString& text, const QFont& font, int flags, const QRect& layout, const QRect& room,
                const QTransform& device, const std::function<int()>& compute) {
    // Moving a text by whole device pixels moves its ink by as many: the
    // result holds wherever else the same text falls alike within a pixel.
    BoundedCache<TextPlace, int, MaxShiftsKept>& known = shifts();
    const QPointF at = device.map(QPointF(layout.topLeft()));
    TextPlace key{text,
                  font,
                  flags,
                  layout.size(),
                  room.translated(-layout.topLeft()),
                  device.m22(),
                  fraction(at.x()),
                  fraction(at.y())};
    if (const int* found = known.find(key)) return *found;
    const int shift = compute();
    known.insert(std::move(key), shift);
    return shift;
}

qsizetype shiftsKept() {
    return shifts().size();
}

void drawTextWhole(QPainter& p, const QRect& r, int flags, const QString& text,
                   const std::function<QRect()>& room) {
    const QFontMetrics fm = p.fontMetrics();
    const QTransform& device = p.deviceTransform();
    // A line that fits r holds all the ink of such a text; in a rectangle
    // lower than a line, the text is judged by its ink as well.
    const qreal scale = device.m22();
    const bool lineFits = r.height() >= fm.height() + (scale == 1 ? 0 : 1);
    if (device.type() > QTransform::TxScale || scale <= 0 || (lineFits && inkWithinLine(fm, text, scale))) {
        p.drawText(r, flags, text);
        return;
    }
    const QRect inside = room ? room() & r : r;
    const int shift = cachedShift(text, p.font(), flags, r, inside, device, [&] {
        const DeviceRows clip = clipRows(device, inside);
        const QFont font = p.font();
        const DeviceRows ink =
            inkRows(device, inkArea(device, r, clip, fm.height()), *p.device(), [&](QPainter& q) {
                q.setFont(font);
                q.setPen(Qt::black);
                q.drawText(r, flags | Qt::TextDontClip, text);
            });
        return wholeInkShift(ink, clip);
    });
    if (shift == 0) {
        p.drawText(r, flags, text);
        return;
    }
    p.save();
    p.setClipRect(inside, Qt::IntersectClip);
    // A move in the device's own pixels, so that "just enough" holds at any
    // device ratio.
    p.translate(0, shift / scale);
    p.drawText(r, flags | Qt::TextDontClip, text);
    p.restore();
}

void drawFocusRect(QPainter& p, const QRect& r) {
    QPen pen(QColor(0, 0, 0));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace detail
}  // namespace tk
