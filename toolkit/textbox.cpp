// The text box: a QLineEdit inside a control, coloured through its palette,
// with KeyPress codes filtered before the edit sees the key.
#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "toolkit/internal.h"

namespace tk {

using detail::toQColor;

namespace {

// The line edit asks its style for the mask character; this answers with
// the box's own one.
class MaskStyle : public QProxyStyle {
public:
    explicit MaskStyle(QChar mask) : m_mask(mask) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return m_mask.unicode();
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

private:
    QChar m_mask;
};

Qt::Alignment horizontal(int a) {
    return a == vbRightJustify ? Qt::AlignRight : a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Whether the key is the shortcut of an enabled menu entry of the window.
bool MenuOwnsKey(const QWidget* w, const QKeyEvent* k) {
    const QKeySequence pressed(k->keyCombination());
    const auto actions = w->window()->findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&](const QAction* a) {
        return a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed;
    });
}

// The logical move that the font's metrics call for: the line's glyphs, by
// their ink box in logical pixels, moved inside the contents r.
int metricsShift(const QFontMetrics& fm, const QString& text, const QRect& r, int line) {
    const QRect ink = fm.tightBoundingRect(text);
    const int baseline = r.top() + (r.height() - line + 1) / 2 + fm.ascent();
    const int top = baseline + ink.top(), bottom = baseline + ink.bottom();
    if (top < r.top()) return std::min(r.top() - top, std::max(0, r.bottom() - bottom));
    if (bottom > r.bottom()) return -std::min(bottom - r.bottom(), std::max(0, top - r.top()));
    return 0;
}

// The logical move of the edit's line that keeps its text's ink whole on the
// device: the one the metrics call for where that serves, else the smallest
// that keeps the most of the ink.
int wholeEditShift(const QLineEdit& edit, const QString& text, const QTransform& device) {
    const QFont font = edit.font();
    const QFontMetrics fm(font);
    QStyleOptionFrame opt;
    opt.initFrom(&edit);
    opt.rect = edit.rect();
    opt.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &edit);
    const int line = std::max(fm.boundingRect(text).height(), fm.height());
    const qreal ascent = QFontMetricsF(font).ascent();
    const detail::DeviceRows box = detail::clipRows(device, edit.rect());
    const detail::DeviceRows inside = detail::clipRows(device, contents);
    const QRect area = detail::inkArea(device, contents, box, line);
    // The text as the edit lays it out with the line moved by s, and how
    // many of its rows the clip of the contents less the margins loses.
    auto laid = [&](int s) {
        const QRect r = contents.marginsRemoved(QMargins(0, std::min(0, 2 * s), 0, std::min(0, -2 * s)));
        const qreal baseline = r.top() + (r.height() - line + 1) / 2 + ascent;
        const detail::DeviceRows ink = detail::inkRows(device, area, edit, [&](QPainter& q) {
            q.setFont(font);
            q.setPen(Qt::black);
            q.drawText(QPointF(r.left(), baseline), text);
        });
        const detail::DeviceRows clip = detail::clipRows(device, r);
        const int top = std::max(clip.top, box.top), bottom = std::min(clip.bottom, box.bottom);
        return std::pair{std::max(0, top - ink.top) + std::max(0, ink.bottom - bottom), ink};
    };
    const auto [lostInPlace, ink] = laid(0);
    if (lostInPlace == 0) return 0;
    // Where the font's metrics put the line, the same at every device
    // ratio, serves when it shows the ink whole; rounding cuts marks there
    // only at some ratios and places.
    const int byMetrics = metricsShift(fm, text, contents, line);
    if (byMetrics != 0 && laid(byMetrics).first == 0) return byMetrics;
    // The device move that serves best, the margins opening the far side up
    // to the edit's edge; then the logical moves around it, since each lands
    // on the device rounded one way or the other.
    const bool down = ink.top < inside.top;
    const int best = detail::wholeInkShift(
        ink, down ? detail::DeviceRows{inside.top, box.bottom} : detail::DeviceRows{box.top, inside.bottom});
    const qreal scale = device.m22();
    int shift = 0, fewest = lostInPlace;
    for (int s = int(std::floor((best - 1) / scale)); s <= int(std::ceil((best + 1) / scale)); ++s) {
        const int lost = s == 0 ? lostInPlace : laid(s).first;
        if (lost < fewest || (lost == fewest && std::abs(s) < std::abs(shift))) {
            fewest = lost;
            shift = s;
        }
    }
    return shift;
}

}  // namespace

TextBox::TextBox(Container parent) : Control(parent, true) {
    m_edit = new QLineEdit(this);
    m_edit->setMouseTracking(true);
    m_edit->setGeometry(rect());
    m_edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_edit->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_edit);
    // One path for typing and for code: the edit reports every real change.
    QObject::connect(m_edit, &QLineEdit::textChanged, this, [this] {
        placeText();
        fire(Change);
    });
    applyPalette();
}

TextBox::~TextBox() {
    m_edit->removeEventFilter(this);
}

QString TextBox::Text() const {
    return m_edit->text();
}

void TextBox::setText(const QString& text) {
    if (text == m_edit->text()) return;
    m_edit->setText(text);
}

void TextBox::applyPalette() {
    QPalette pal = m_edit->palette();
    const QColor back = toQColor(m_back), fore = toQColor(m_fore);
    // Every colour group alike: a box keeps its look in an inactive or a
    // disabled window; only its own Enabled greys the text.
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, back);
        pal.setColor(g, QPalette::Window, back);
        pal.setColor(g, QPalette::Text, m_enabled ? fore : detail::greyText());
    }
    m_edit->setPalette(pal);
}

// The edit centres its line by the font's metrics and clips it to its
// contents, so marks that rise above the ascent are cut. Margins move the
// centred line without moving that clip: a negative bottom margin of 2s
// lowers it by s, a negative top margin raises it. The edit paints in
// whole logical pixels, so the move is the fewest of those that keeps the
// most of the ink; where the edit falls within a device pixel counts, so
// this runs again before each paint and works out only what is new.
void TextBox::placeText() {
    const QString text = m_edit->displayText();
    const qreal ratio = m_edit->devicePixelRatioF();
    const QFontMetrics fm(m_edit->font());
    int shift = 0;
    if (!text.isEmpty() && !detail::inkWithinLine(fm, text, ratio)) {
        // Where the edit falls on the window's device, as the window paints it.
        const QPoint at = m_edit->mapTo(m_edit->window(), QPoint());
        QTransform device = QTransform::fromScale(ratio, ratio);
        device.translate(at.x(), at.y());
        // The frame decides the contents the text is clipped to.
        const int flags = int(m_edit->alignment()) | (m_edit->hasFrame() ? 1 << 30 : 0);
        shift = detail::cachedShift(text, m_edit->font(), flags, m_edit->rect(), m_edit->rect(), device,
                                    [&] { return wholeEditShift(*m_edit, text, device); });
    }
    const QMargins margins(0, std::min(0, 2 * shift), 0, std::min(0, -2 * shift));
    if (margins != m_edit->textMargins()) m_edit->setTextMargins(margins);
}

void TextBox::setBackColor(Color c) {
    if (c == m_back) return;
    m_back = c;
    applyPalette();
}

void TextBox::setForeColor(Color c) {
    if (c == m_fore) return;
    m_fore = c;
    applyPalette();
}

void TextBox::enabledChanged() {
    applyPalette();
}

void TextBox::setAlignment(int a) {
    if (a == m_align) return;
    m_align = a;
    m_edit->setAlignment(horizontal(a) | Qt::AlignVCenter);
}

void TextBox::setBorderStyle(int s) {
    if (s == m_border) return;
    m_border = s;
    m_edit->setFrame(s != vbBSNone);
    placeText();
}

void TextBox::setMaxLength(int n) {
    if (n == m_maxLength) return;
    m_maxLength = n;
    m_edit->setMaxLength(n > 0 ? n : 32767);
}

void TextBox::setPasswordChar(const QString& c) {
    if (c == m_password) return;
    m_password = c;
    if (c.isEmpty()) {
        m_edit->setEchoMode(QLineEdit::Normal);
        return;
    }
    // A fresh style makes the edit read the new mask character.
    QStyle* old = m_mask;
    m_mask = new MaskStyle(c.at(0));
    m_mask->setParent(this);
    m_edit->setStyle(m_mask);
    delete old;
    m_edit->setEchoMode(QLineEdit::Password);
}

int TextBox::SelStart() const {
    return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
}

void TextBox::setSelStart(int pos) {
    m_edit->setCursorPosition(pos);
}

void TextBox::setSelLength(int n) {
    const int start = SelStart();
    if (n <= 0)
        m_edit->setCursorPosition(start);
    else
        m_edit->setSelection(start, n);
}

void TextBox::resizeEvent(QResizeEvent*) {
    m_edit->setGeometry(rect());
    placeText();
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    // Keys the edit left alone (Enter, Escape) stop here: they already went
    // through KeyPress, and the window must not take them as its own.
    e->accept();
}

bool TextBox::eventFilter(QObject* o, QEvent* e) {
    if (o != m_edit) return false;
    switch (e->type()) {
        case QEvent::Paint:
            detail::countPaint();
            placeText();
            return false;
        case QEvent::FontChange:
        case QEvent::StyleChange:
            placeText();
            return false;
        case QEvent::KeyPress: {
            if (m_typing) return false;
            auto* k = static_cast<QKeyEvent*>(e);
            int code = 0;
            if (!filterKey(k, &code)) return true;  // swallowed
            if (code >= 0 && code != detail::keyAsciiOf(k)) {
                // The handler changed the key: the edit types the new one.
                m_typing = true;
                detail::sendKeyAs(m_edit, code, *k);
                m_typing = false;
                return true;
            }
            return false;
        }
        case QEvent::ShortcutOverride: {
            // The edit claims keys such as Ctrl+A (select all) before the menus
            // see them; a key that is the shortcut of an enabled entry of this
            // window belongs to the menu.
            auto* k = static_cast<QKeyEvent*>(e);
            if (MenuOwnsKey(m_edit, k)) {
                e->ignore();
                return true;
            }
            return false;
        }
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
                noteFocused();
                fire(GotFocus);
            }
            return false;
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) fire(LostFocus);
            return false;
        case QEvent::MouseMove:
            fire(MouseMove);
            return false;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) m_pressed = true;
            fire(MouseDown);
            return false;
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            const bool left = m->button() == Qt::LeftButton;
            const bool click = left && m_pressed && m_edit->rect().contains(m->position().toPoint());
            if (left) m_pressed = false;
            fire(MouseUp);
            if (click) fire(Click);
            return false;
        }
        case QEvent::MouseButtonDblClick:
            fire(MouseDown);
            fire(DblClick);
            return false;
        default:
            return false;
    }
}

}  // namespace tk
