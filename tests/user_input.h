#pragma once
// Input as a user gives it: mouse and keys go to a window, and Qt hands them
// to whatever control lies under the pointer or holds the focus, so hidden,
// disabled and covered controls behave as they do on screen.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace input {

inline QWindow* windowOf(QWidget& w) {
    QWidget* top = w.window();
    return top->windowHandle();
}

// The centre of a control, or a point of it, in its window's coordinates.
inline QPoint inWindow(QWidget& w, QPoint local) {
    return w.mapTo(w.window(), local);
}
inline QPoint centreOf(QWidget& w) {
    return inWindow(w, w.rect().center());
}

// Qt drops a move to the point where the pointer already is, even when a
// new window lies there now; such a move is nudged by a pixel so that it
// still reaches the control.
inline QPoint& lastPointer() {
    static QPoint p(-1, -1);
    return p;
}
inline QPoint reachable(QWidget& w, QPoint inWin) {
    QWidget* top = w.window();
    if (top->mapToGlobal(inWin) == lastPointer()) {
        const QPoint nudged = inWin + QPoint(1, 1);
        inWin = w.rect().contains(w.mapFrom(top, nudged)) ? nudged : inWin - QPoint(1, 1);
    }
    lastPointer() = top->mapToGlobal(inWin);
    return inWin;
}

inline void clickAt(QWidget& w, QPoint local) {
    QTest::mouseClick(windowOf(w), Qt::LeftButton, {}, reachable(w, inWindow(w, local)));
}
inline void click(QWidget& w) {
    clickAt(w, w.rect().center());
}
inline void moveTo(QWidget& w, QPoint local) {
    QTest::mouseMove(windowOf(w), reachable(w, inWindow(w, local)));
}
inline void moveOver(QWidget& w) {
    moveTo(w, w.rect().center());
}

// A key to the window of w: Qt gives it to the control holding the focus,
// or to the window itself when none does.
inline void key(QWidget& w, Qt::Key k, const QString& text = QString()) {
    QTest::sendKeyEvent(QTest::Click, windowOf(w), k, text, Qt::NoModifier);
}

// Qt's key for a character, so that letters, digits and blanks reach the
// controls as the keyboard gives them.
inline Qt::Key keyOf(QChar c) {
    const QChar u = c.toUpper();
    if (u >= 'A' && u <= 'Z') return Qt::Key(Qt::Key_A + (u.unicode() - 'A'));
    if (u >= '0' && u <= '9') return Qt::Key(Qt::Key_0 + (u.unicode() - '0'));
    if (u == ' ') return Qt::Key_Space;
    if (u == QChar(0xD1)) return Qt::Key_Ntilde;
    if (u == '!') return Qt::Key_Exclam;
    if (u == '+') return Qt::Key_Plus;
    return Qt::Key_unknown;
}

inline void type(QWidget& w, const QString& text) {
    for (QChar c : text) key(w, keyOf(c), QString(c));
}

inline void enter(QWidget& w) {
    key(w, Qt::Key_Return, "\r");
}

// Chooses a menu entry with the mouse: the menu's title on the bar, then
// the entry in the menu that drops down.
inline bool chooseMenu(QMenuBar* bar, QMenu* menu, QAction* entry) {
    QWidget& b = *bar;
    clickAt(b, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([&] { return menu->isVisible(); })) return false;
    moveTo(*menu, menu->actionGeometry(entry).center());
    clickAt(*menu, menu->actionGeometry(entry).center());
    return true;
}

// Whether the control, or a part of it, holds the keyboard focus.
inline bool hasFocus(const QWidget& w) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == &w || w.isAncestorOf(f));
}

}  // namespace input
