#pragma once
// Pieces shared by the toolkit's own sources; windows never include this.
#include <QColor>
#include <QHash>
#include <QWidget>
#include <functional>

#include "toolkit/toolkit.h"

class QFont;
class QFontMetrics;
class QKeyEvent;
class QPaintDevice;
class QPainter;
class QTransform;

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
// Rows of device pixels from top to bottom, both included; none when top
// is below bottom.
struct DeviceRows {
    int top = 0;
    int bottom = -1;
    bool empty() const { return top > bottom; }
};
// A cache that holds at most Bound entries: a full one starts afresh, so
// that a program showing ever new texts (a folder of thousands of names)
// keeps its memory.
template <class Key, class Value, qsizetype Bound>
class BoundedCache {
public:
    const Value* find(const Key& key) const {
        const auto found = m_entries.constFind(key);
        return found == m_entries.constEnd() ? nullptr : &*found;
    }
    void insert(Key key, Value value) {
        if (m_entries.size() >= Bound) m_entries.clear();
        m_entries.insert(std::move(key), std::move(value));
    }
    void clear() { m_entries.clear(); }
    qsizetype size() const { return m_entries.size(); }

private:
    QHash<Key, Value> m_entries;
};

// Whether every glyph of text lies within the font's ascent and descent, so
// that a line the layout keeps inside a rectangle is drawn whole there. Some
// faces draw the marks of capitals such as "Ñ" and "Á" above their ascent:
// such texts are placed by their real ink instead. At a device ratio other
// than 1 rounding moves ink by up to a device pixel, so a logical pixel of
// clearance is kept.
bool inkWithinLine(const QFontMetrics& fm, const QString& text, qreal ratio);
// The device rows a painter whose transform is `device` keeps when it clips
// to rect.
DeviceRows clipRows(const QTransform& device, const QRectF& rect);
// The device rows that `draw` inks when it paints through `device` (a
// transform that only scales and translates), within the device rectangle
// area. A font in points resolves as on `fontDevice`.
DeviceRows inkRows(const QTransform& device, const QRect& area, const QPaintDevice& fontDevice,
                   const std::function<void(QPainter&)>& draw);
// The device rectangle that the ink of a line laid out across the logical
// columns of `columns`, and meant for the device rows `rows`, can reach: those
// rows with a line's height of room beyond each edge.
QRect inkArea(const QTransform& device, const QRectF& columns, const DeviceRows& rows, int lineHeight);
// The smallest vertical move, in device pixels, that leaves the fewest rows
// of ink outside clip; 0 when the ink fits.
int wholeInkShift(const DeviceRows& ink, const DeviceRows& clip);
// compute(), the move of a text laid out with flags in `layout` and kept
// inside `room`, worked out once for every place where the same text falls
// alike within a device pixel; at most MaxShiftsKept of them are kept.
int cachedShift(const QString& text, const QFont& font, int flags, const QRect& layout, const QRect& room,
                const QTransform& device, const std::function<int()>& compute);
constexpr qsizetype MaxShiftsKept = 512;
// What a folder or file list keeps of its rows' measures: names measured as
// a whole, and characters beyond the first scripts of the plane, each at
// most so many; a folder of such names is measured again as its rows are
// shown.
constexpr qsizetype MaxNamesKept = 256;
constexpr qsizetype MaxCharactersKept = 1024;
struct RowMeasuresKept {
    qsizetype names = 0;
    qsizetype characters = 0;
};
// How many moves cachedShift holds, and what a list keeps; for the
// toolkit's own tests.
qsizetype shiftsKept();
RowMeasuresKept rowMeasuresKept(const PathList& list);
// QPainter::drawText(r, flags, text), moved by just enough device pixels
// that the glyphs' real ink of every line lies inside r, or inside the part
// of r that room() gives, which is asked only for a text that may need to
// move; text that fits is drawn exactly where drawText puts it.
void drawTextWhole(QPainter& p, const QRect& r, int flags, const QString& text,
                   const std::function<QRect()>& room = {});
// The dotted rectangle of the keyboard focus.
void drawFocusRect(QPainter& p, const QRect& r);

// The loaded windows, in the order they were made.
void registerForm(Form* f);
void unregisterForm(Form* f);

}  // namespace detail
}  // namespace tk
