// Forms: top-level windows with a menu bar and a client area, sized in twips,
// loaded and unloaded as single instances; and the toolkit's own set-up.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "toolkit/internal.h"

namespace tk {

namespace {

std::vector<Form*> g_forms;
bool g_ended = false;
bool g_quitCheckPending = false;
int g_quitGeneration = 0;

// Outer size of a window beyond its client area and menu bar, in twips:
// title bar and borders as the design counts them, the same on every
// platform so that Height and Width read back what was set.
constexpr int FrameHeightTwips = 600;
constexpr int FrameWidthTwips = 120;

// Quits the running event loops. With none running (tests step events by
// hand) nothing is asked, since a quit request would stay pending and end
// the next modal loop, a message box's, at once.
void quitLoops() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

// The program ends when its last window goes, as it always has. The check
// waits for the event loop, so a window that unloads itself and then loads
// the next one does not end it.
// A message box still open (one that reports a failed save, say) is let
// finish first.
void scheduleQuitCheck(int delayMs = 0) {
    if (g_quitCheckPending || !QCoreApplication::instance()) return;
    g_quitCheckPending = true;
    const int generation = g_quitGeneration;
    QTimer::singleShot(delayMs, QCoreApplication::instance(), [generation] {
        if (generation != g_quitGeneration) return;  // torn down meanwhile
        g_quitCheckPending = false;
        if (!g_forms.empty()) return;
        if (platform::MsgBoxOpen())
            scheduleQuitCheck(100);
        else
            quitLoops();
    });
}

// Forgets a pending check: everything was torn down on purpose.
void cancelQuitCheck() {
    ++g_quitGeneration;
    g_quitCheckPending = false;
}

}  // namespace

namespace detail {

void registerForm(Form* f) {
    g_forms.push_back(f);
}
void unregisterForm(Form* f) {
    g_forms.erase(std::remove(g_forms.begin(), g_forms.end(), f), g_forms.end());
}

}  // namespace detail

// ---------------------------------------------------------------- application

void InitApplication(QApplication& app) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Windows are hidden, not closed, when they unload; the program's end is
    // decided by its windows (End, or the last one unloading).
    app.setQuitOnLastWindowClosed(false);
}

void End() {
    detail::setHandlersAllowed(false);
    const std::vector<Form*> forms = g_forms;
    for (Form* f : forms) f->destroyNow();
    detail::setHandlersAllowed(true);
    cancelQuitCheck();
    g_ended = true;
    quitLoops();
}

bool Ended() {
    return g_ended;
}
void ResetEnded() {
    g_ended = false;
}

void UnloadAll() {
    detail::setHandlersAllowed(false);
    const std::vector<Form*> forms = g_forms;
    for (Form* f : forms) f->destroyNow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    detail::setHandlersAllowed(true);
    cancelQuitCheck();
}

// ---------------------------------------------------------------- ClientArea

ClientArea::ClientArea(Form* form) : QWidget(form), m_form(form) {
    setMouseTracking(true);
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), detail::toQColor(m_form->m_back));
    if (!m_form->m_picture.isNull()) p.drawPixmap(0, 0, m_form->m_picture);
}

void ClientArea::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (detail::handlersAllowed() && !m_form->isUnloaded()) m_form->Form_MouseMove();
}

void ClientArea::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

// ---------------------------------------------------------------- Form

Form::Form() : QWidget(nullptr, Qt::Window) {
    m_client = new ClientArea(this);
    detail::registerForm(this);
    applyFlags();
    resizePixels(toPixels(4800), toPixels(3600));
}

Form::~Form() {
    detail::unregisterForm(this);
}

void Form::setCaption(const QString& c) {
    if (c == m_caption) return;
    m_caption = c;
    setWindowTitle(c);
}

void Form::setBackColor(Color c) {
    if (c == m_back) return;
    m_back = c;
    m_client->update();
}

void Form::setPicture(const QPixmap& p) {
    if (p.cacheKey() == m_picture.cacheKey()) return;
    m_picture = p;
    m_client->update();
}

void Form::setBorderStyle(int s) {
    if (s == m_borderStyle) return;
    m_borderStyle = s;
    applyFlags();
}

void Form::setMinButton(bool b) {
    if (b == m_minButton) return;
    m_minButton = b;
    applyFlags();
}

void Form::setMaxButton(bool b) {
    if (b == m_maxButton) return;
    m_maxButton = b;
    applyFlags();
}

void Form::setShowInTaskbar(bool b) {
    if (b == m_taskbar) return;
    m_taskbar = b;
    applyFlags();
}

bool Form::fixedSize() const {
    return m_borderStyle == vbFixedSingle || m_borderStyle == vbFixedDialog;
}

void Form::applyFlags() {
    // A window kept out of the task bar is a tool window (the window
    // manager's skip-taskbar type).
    Qt::WindowFlags f = m_taskbar ? Qt::WindowFlags(Qt::Window) : Qt::WindowFlags(Qt::Tool);
    if (m_borderStyle == vbBSNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
        const bool dialog = m_borderStyle == vbFixedDialog;
        if (m_minButton && !dialog) f |= Qt::WindowMinimizeButtonHint;
        if (m_maxButton && !dialog) f |= Qt::WindowMaximizeButtonHint;
    }
    if (f != windowFlags()) {
        const bool shown = isVisible();
        setWindowFlags(f);
        if (shown) show();
    }
    resizePixels(width(), height());
}

int Form::frameHeight() const {
    return m_borderStyle == vbBSNone ? 0 : FrameHeightTwips;
}
int Form::frameWidth() const {
    return m_borderStyle == vbBSNone ? 0 : FrameWidthTwips;
}

void Form::resizePixels(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (fixedSize()) {
        setFixedSize(w, h);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(w, h);
    }
    layoutChildren();
}

void Form::layoutChildren() {
    const int mh = m_menuBar ? m_menuHeight : 0;
    if (m_menuBar) m_menuBar->setGeometry(0, 0, width(), mh);
    m_client->setGeometry(0, mh, width(), std::max(0, height() - mh));
}

void Form::setClientSize(int widthTwips, int heightTwips) {
    resizePixels(toPixels(widthTwips), toPixels(heightTwips) + (m_menuBar ? m_menuHeight : 0));
}

int Form::ScaleWidth() const {
    return m_client->width() * TwipsPerPixel;
}
int Form::ScaleHeight() const {
    return m_client->height() * TwipsPerPixel;
}

void Form::setStartPosition(int leftTwips, int topTwips) {
    m_startLeft = leftTwips;
    m_startTop = topTwips;
}

int Form::Height() const {
    return height() * TwipsPerPixel + frameHeight();
}
int Form::Width() const {
    return width() * TwipsPerPixel + frameWidth();
}

void Form::setHeight(int twips) {
    if (twips == Height()) return;
    resizePixels(width(), toPixels(std::max(0, twips - frameHeight())));
}

void Form::setWidth(int twips) {
    if (twips == Width()) return;
    resizePixels(toPixels(std::max(0, twips - frameWidth())), height());
}

int Form::Left() const {
    return x() * TwipsPerPixel;
}
int Form::Top() const {
    return y() * TwipsPerPixel;
}

int Form::WindowState() const {
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return vbMinimized;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) return vbMaximized;
    return vbNormal;
}

void Form::setEnabled(bool e) {
    if (e == m_enabled) return;
    m_enabled = e;
    // The controls keep their own Enabled values and their look: they paint
    // from their own state, not from the window's.
    QWidget::setEnabled(e);
}

void Form::place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    const QSize outer(width() + toPixels(frameWidth()), height() + toPixels(frameHeight()));
    QPoint at;
    if (m_center) {
        at = QPoint(avail.left() + (avail.width() - outer.width()) / 2,
                    avail.top() + (avail.height() - outer.height()) / 2);
    } else {
        // Keep the designed place, pulled in where the screen is smaller.
        at = QPoint(toPixels(m_startLeft), toPixels(m_startTop));
        at.setX(std::min(at.x(), avail.right() + 1 - outer.width()));
        at.setY(std::min(at.y(), avail.bottom() + 1 - outer.height()));
    }
    at.setX(std::max(at.x(), avail.left()));
    at.setY(std::max(at.y(), avail.top()));
    move(at);
}

void Form::activateNow() {
    // Test platforms cannot stack windows and say so on every call.
    static const bool stacks = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                               QGuiApplication::platformName() != QLatin1String("minimal");
    if (stacks) raise();
    activateWindow();
    // Activation through the window system arrives later; setting it here
    // lets the focus (and GotFocus) follow at once.
    QApplication::setActiveWindow(this);
}

void Form::Show() {
    if (m_gone) return;
    if (!m_placed) {
        place();
        m_placed = true;
    }
    show();
    activateNow();
}

bool Form::SetFocus() {
    if (m_gone || !isVisible() || !isEnabled()) return false;
    // Back to the control that had the focus last, as the window does on
    // activation; recorded before activating, so only it sees GotFocus.
    QWidget* last = m_lastFocus;
    if (!focusWidget() && last && last->isVisible() && last->isEnabled())
        last->setFocus(Qt::OtherFocusReason);
    activateNow();
    if (!focusWidget()) setFocus(Qt::OtherFocusReason);
    return true;
}

bool Form::Unload() {
    if (m_gone) return true;
    if (m_unloading) return true;
    m_unloading = true;
    int Cancel = 0;
    if (detail::handlersAllowed()) Form_Unload(Cancel);
    m_unloading = false;
    if (Cancel != 0) return false;
    destroyNow();
    return true;
}

void Form::destroyNow() {
    if (m_gone) return;
    m_gone = true;
    for (Timer* t : m_timers) t->stop();
    detail::unregisterForm(this);
    hide();
    released();
    deleteLater();
    if (detail::handlersAllowed()) scheduleQuitCheck();
}

void Form::runLoad() {
    Form_Load();
}

QWidget* Form::client() const {
    return m_client;
}

QMenuBar* Form::menuBar() {
    if (!m_menuBar) {
        const int clientHeight = m_client->height();
        m_menuBar = new QMenuBar(this);
        m_menuBar->setNativeMenuBar(false);
        m_menuBar->addAction(QStringLiteral("X"));
        m_menuHeight = m_menuBar->sizeHint().height();
        m_menuBar->clear();
        // The menu bar goes above the client area, which keeps its size.
        resizePixels(width(), clientHeight + m_menuHeight);
        if (isVisible()) m_menuBar->show();
    }
    return m_menuBar;
}

void Form::closeEvent(QCloseEvent* e) {
    // The close box unloads; a cancelled Unload keeps the window. A
    // disabled window takes no input, its close box included.
    e->ignore();
    if (m_enabled) Unload();
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutChildren();
    if (!m_gone && detail::handlersAllowed()) Form_Resize();
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Only keys typed while the window itself holds the focus are its own.
    QWidget* fw = QApplication::focusWidget();
    if (fw && fw != this && fw != m_client && isAncestorOf(fw)) {
        e->ignore();
        return;
    }
    int code = detail::keyAsciiOf(e);
    if (code < 0 || m_gone || !detail::handlersAllowed()) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    Form_KeyPress(code);
}

}  // namespace tk
