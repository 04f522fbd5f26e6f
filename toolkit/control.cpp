// The base of every control: geometry in twips, stacking by layer, own
// Visible/Enabled, mouse, focus and key events.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "toolkit/internal.h"

namespace tk {

Control::Control(Container parent, bool windowed)
    : QWidget(parent.widget), m_form(parent.form), m_windowed(windowed) {
    setMouseTracking(true);
    if (windowed) {
        raise();
    } else {
        // Graphical controls go above the graphical ones made before them but
        // below every windowed control of the container.
        if (QWidget* w = lowestWindowedSibling())
            stackUnder(w);
        else
            raise();
    }
    // A control made after its container is on screen has to show itself.
    if (parentWidget()->isVisible()) QWidget::setVisible(true);
}

Control::~Control() = default;

QWidget* Control::lowestWindowedSibling() const {
    for (QObject* o : parentWidget()->children()) {
        auto* c = dynamic_cast<Control*>(o);
        if (c && c != this && c->m_windowed) return c;
    }
    return nullptr;
}

bool Control::live() const {
    return detail::handlersAllowed() && m_form && !m_form->isUnloaded();
}

void Control::fire(const Event& ev) {
    if (ev && live()) ev();
}

void Control::placeGeometry() {
    // Edges are rounded, not sizes, so controls that touch in twips touch on
    // screen too.
    const int x = toPixels(m_left), y = toPixels(m_top);
    const int r = toPixels(m_left + m_width), b = toPixels(m_top + m_height);
    setGeometry(x, y, std::max(0, r - x), std::max(0, b - y));
}

void Control::setLeft(int twips) {
    if (twips == m_left) return;
    m_left = twips;
    placeGeometry();
}

void Control::setTop(int twips) {
    if (twips == m_top) return;
    m_top = twips;
    placeGeometry();
}

void Control::setWidth(int twips) {
    if (twips == m_width) return;
    m_width = twips;
    placeGeometry();
}

void Control::setHeight(int twips) {
    if (twips == m_height) return;
    m_height = twips;
    placeGeometry();
}

void Control::Move(int left, int top, int width, int height) {
    if (left == m_left && top == m_top && width == m_width && height == m_height) return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    placeGeometry();
}

void Control::setVisible(bool visible) {
    m_visible = visible;
    // Qt shows children through this too, so the widget's own state decides
    // whether anything is left to do: shown already, or due to show with its
    // container; or hidden already.
    if (visible ? isVisible() || (!isHidden() && !parentWidget()->isVisible()) : isHidden()) return;
    QWidget::setVisible(visible);
}

void Control::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled || m_noMouse);
    QWidget::setEnabled(enabled);
    enabledChanged();
}

void Control::setToolTipText(const QString& tip) {
    if (tip == m_tip) return;
    m_tip = tip;
    setToolTip(tip);
}

void Control::setFontSpec(const QString& family, double points, bool bold, bool italic) {
    if (m_fontSet && family == m_fontFamily && points == m_fontPoints && bold == m_fontBold &&
        italic == m_fontItalic)
        return;
    m_fontSet = true;
    m_fontFamily = family;
    m_fontPoints = points;
    m_fontBold = bold;
    m_fontItalic = italic;
    QFont f(family);
    // A point is 20 twips and a pixel 15, so text scales with the layout.
    f.setPixelSize(std::max(1, int(std::lround(points * 20.0 / TwipsPerPixel))));
    f.setBold(bold);
    f.setItalic(italic);
    setFont(f);
    update();
}

void Control::ZOrder() {
    if (m_windowed) {
        raise();
    } else if (QWidget* w = lowestWindowedSibling()) {
        stackUnder(w);
    } else {
        raise();
    }
}

bool Control::SetFocus() {
    if (!m_form || m_form->isUnloaded()) return false;
    if (!isVisible() || !isEnabled() || focusPolicy() == Qt::NoFocus) return false;
    QWidget* win = window();
    if (!win->isVisible() || !win->isEnabled()) return false;
    if (!win->isActiveWindow()) {
        // Focus first, while the window is inactive: that only records it,
        // and the activation then delivers a single focus-in to this control.
        setFocus(Qt::OtherFocusReason);
        m_form->activateNow();
    }
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool Control::releaseIsClick(QMouseEvent* e) {
    e->accept();
    const bool left = e->button() == Qt::LeftButton;
    const bool click = left && m_pressed && rect().contains(e->position().toPoint());
    if (left) m_pressed = false;
    fire(MouseUp);
    return click;
}

void Control::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) m_pressed = true;
    fire(MouseDown);
}

void Control::mouseReleaseEvent(QMouseEvent* e) {
    if (releaseIsClick(e)) fire(Click);
}

void Control::mouseDoubleClickEvent(QMouseEvent* e) {
    // With a DblClick handler the second press is the double click and no
    // second Click follows; without one it is just another click.
    if (!DblClick) {
        mousePressEvent(e);
        return;
    }
    e->accept();
    fire(MouseDown);
    fire(DblClick);
}

void Control::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    fire(MouseMove);
}

void Control::noteFocused() {
    if (m_form) m_form->m_lastFocus = this;
}

void Control::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    if (e->reason() == Qt::PopupFocusReason) return;
    noteFocused();
    fire(GotFocus);
}

void Control::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason) return;
    fire(LostFocus);
}

bool Control::filterKey(QKeyEvent* e, int* code) {
    *code = detail::keyAsciiOf(e);
    if (*code < 0) return true;
    if (KeyPress && live()) KeyPress(*code);
    return *code != 0;
}

void Control::keyPressEvent(QKeyEvent* e) {
    int code = 0;
    filterKey(e, &code);
    // The window sees only keys typed while it has the focus itself.
    e->accept();
}

}  // namespace tk
