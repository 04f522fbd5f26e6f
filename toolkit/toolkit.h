#pragma once
// The controls and forms the windows are built from, on Qt Widgets.
//
// Windows are written in the shape of their design: positions and sizes in
// twips, colours as 0x00BBGGRR values, events as callbacks that the form
// wires to its control_Event methods. Every setter compares with the stored
// value first, so a window's timers can set every property every 100 ms
// without repainting anything that did not change.
#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/color.h"
#include "platform/msgbox.h"

class QTimer;
class QMenuBar;
class QMenu;
class QAction;
class QLineEdit;
class QListWidget;
class QApplication;
class QStyle;
class QMouseEvent;

namespace tk {

// Message boxes as the windows call them: the box, its styles and its
// answers.
using platform::MsgBox;
using platform::MsgBoxOpen;
using platform::vbCancel;
using platform::vbCritical;
using platform::vbDefaultButton2;
using platform::vbExclamation;
using platform::vbInformation;
using platform::vbNo;
using platform::vbOK;
using platform::vbOKCancel;
using platform::vbOKOnly;
using platform::vbQuestion;
using platform::vbYes;
using platform::vbYesNo;

// ---------------------------------------------------------------- values

using Color = platform::Color;  // 0x00BBGGRR
using platform::RGB;
constexpr Color vbWhite = 0x00FFFFFF;
constexpr Color vbBlack = 0x00000000;
// The system highlight colour of the design, as it shows on this platform.
constexpr Color vbHighlight = RGB(0, 120, 215);

constexpr int TwipsPerPixel = 15;
int toPixels(int twips);

// The 8-bit code page of key codes and of the settings file (Windows-1252):
// code of a character (0 when it has none) and character of a code.
int AnsiCode(QChar c);
QChar AnsiChar(int code);
// Upper case character by character, so the length never changes.
QString UCase(const QString& s);

// Alignment, BorderStyle, BackStyle, Shape, DrawMode values.
enum : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum : int { vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3 };
enum : int { vbTransparent = 0, vbOpaque = 1 };
enum : int { vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3 };
enum : int { vbCopyPen = 13, vbMergePen = 15 };
enum : int { vbUnchecked = 0, vbChecked = 1 };
enum : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// ---------------------------------------------------------------- application

// The toolkit's own set-up: the style its controls are drawn in, and windows
// that end the program only through End or the last unload. Called once,
// before any window is made, by the application's set-up.
void InitApplication(QApplication& app);

// Ends the program at once: every window goes without its Unload handler
// running and the event loop quits. Ended() tells tests that it happened.
// The windows are deleted once control is back in the event loop, so the
// handler that calls End() returns right after it.
void End();
bool Ended();
void ResetEnded();

// Unloads every loaded window without running Unload handlers and deletes
// them; tests call it at the end of each case.
void UnloadAll();

class Form;
class Frame;

// Where a control lives: the client area of a form, or a frame.
struct Container {
    Container(Form* f);
    Container(Frame* f);
    Container(Form& f) : Container(&f) {}
    Container(Frame& f) : Container(&f) {}
    QWidget* widget;
    Form* form;
};

// ---------------------------------------------------------------- controls

using Event = std::function<void()>;
using KeyEvent = std::function<void(int& KeyAscii)>;

// Base of every visible control. Geometry is in twips relative to the
// container. Graphical controls (labels, shapes, lines, images) always stack
// below windowed ones (boxes, buttons, frames) of the same container; within
// a layer, a control made later lies above one made earlier.
class Control : public QWidget {
public:
    Control(Container parent, bool windowed);
    ~Control() override;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width, int height);

    // Own visibility, as set; not whether the window is on screen.
    bool Visible() const { return m_visible; }
    void setVisible(bool visible) override;

    // Own Enabled state. A disabled control takes no mouse events: they go
    // to whatever lies behind it.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    QString ToolTipText() const { return m_tip; }
    void setToolTipText(const QString& tip);

    // Font: family, size in points (20 twips each), bold, italic.
    void setFontSpec(const QString& family, double points, bool bold = false, bool italic = false);

    // Brings the control to the front of its layer.
    void ZOrder();

    // Gives the keyboard focus; false (and nothing else) when the control or
    // its window cannot take it now.
    bool SetFocus();

    Form* form() const { return m_form; }

    Event Click, DblClick, MouseDown, MouseUp, MouseMove, GotFocus, LostFocus;
    KeyEvent KeyPress;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Runs KeyPress for a key event; returns false when the key was
    // swallowed. A changed code is written back into *code; a key without a
    // character (arrows, function keys) runs no KeyPress and gives -1.
    bool filterKey(QKeyEvent* e, int* code);
    virtual void enabledChanged() { update(); }
    void placeGeometry();
    // Runs an event handler unless the window is going away.
    void fire(const Event& ev);
    bool live() const;
    // MouseUp for a release; true when it completes a left click inside.
    bool releaseIsClick(QMouseEvent* e);
    // Tells the window which control had the focus last.
    void noteFocused();
    QWidget* lowestWindowedSibling() const;

    Form* m_form;
    bool m_windowed;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_pressed = false;
    bool m_noMouse = false;  // lines and shapes: never take the mouse
    QString m_tip;
    bool m_fontSet = false;
    QString m_fontFamily;
    double m_fontPoints = 0;
    bool m_fontBold = false, m_fontItalic = false;
};

// Shared colour and caption state of the controls that paint text.
class TextControl : public Control {
public:
    using Control::Control;
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    Color BackColor() const { return m_back; }
    void setBackColor(Color c);
    Color ForeColor() const { return m_fore; }
    void setForeColor(Color c);
    int Alignment() const { return m_align; }
    void setAlignment(int a);
    int BorderStyle() const { return m_border; }
    void setBorderStyle(int s);

protected:
    // ForeColor, or grey while the control itself is disabled.
    QColor textColor() const;
    // Face of a check box (square) or option button (circle); style 1 is a
    // push button that stays down while on.
    void paintTickBox(bool round, bool on, int style);
    QString m_caption;
    Color m_back = vbWhite;
    Color m_fore = vbBlack;
    int m_align = vbLeftJustify;
    int m_border = vbBSNone;
};

class Label : public TextControl {
public:
    explicit Label(Container parent);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int s);

protected:
    void paintEvent(QPaintEvent*) override;
    int m_backStyle = vbOpaque;
};

class TextBox : public Control {
public:
    explicit TextBox(Container parent);
    ~TextBox() override;
    QString Text() const;
    void setText(const QString& text);  // runs Change when the text differs
    Color BackColor() const { return m_back; }
    void setBackColor(Color c);
    Color ForeColor() const { return m_fore; }
    void setForeColor(Color c);
    int Alignment() const { return m_align; }
    void setAlignment(int a);
    int BorderStyle() const { return m_border; }
    void setBorderStyle(int s);
    void setMaxLength(int n);  // 0: no limit
    QString PasswordChar() const { return m_password; }
    void setPasswordChar(const QString& c);  // "" shows the text in clear
    int SelStart() const;
    void setSelStart(int pos);
    void setSelLength(int n);
    QLineEdit* edit() const { return m_edit; }

    Event Change;

protected:
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void enabledChanged() override;
    void applyPalette();
    void placeText();
    QLineEdit* m_edit;
    QStyle* m_mask = nullptr;  // supplies PasswordChar to the edit
    bool m_typing = false;     // a replacement key is being typed
    Color m_back = vbWhite;
    Color m_fore = vbBlack;
    int m_align = vbLeftJustify;
    int m_border = vbFixedSingle;
    int m_maxLength = 0;
    QString m_password;
};

// A command button. Graphical buttons paint their own BackColor and Picture.
class CommandButton : public TextControl {
public:
    explicit CommandButton(Container parent);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& p);
    // Style 1 (graphical) paints BackColor; style 0 the standard face.
    int Style() const { return m_style; }
    void setStyle(int s);
    // Setting Value to true runs Click, as a click does.
    void setValue(bool v);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    QPixmap m_picture;
    int m_style = 1;
    bool m_pressInside = false;
};

// Check box; with Style 1 it is drawn as a push button that stays down
// while ticked. Setting Value from code to the other state runs Click.
class CheckBox : public TextControl {
public:
    explicit CheckBox(Container parent);
    int Value() const { return m_value; }
    void setValue(int v);
    int Style() const { return m_style; }
    void setStyle(int s);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    int m_value = vbUnchecked;
    int m_style = 0;
};

// Option button; the option buttons of one container form a group. Setting
// Value to true from code runs Click and releases the others of the group.
class OptionButton : public TextControl {
public:
    explicit OptionButton(Container parent);
    bool Value() const { return m_value; }
    void setValue(bool v);
    int Style() const { return m_style; }
    void setStyle(int s);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool m_value = false;
    int m_style = 0;
};

// A container with an optional single border and caption.
class Frame : public TextControl {
public:
    explicit Frame(Container parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// Rectangle or circle; takes no mouse events.
class Shape : public Control {
public:
    explicit Shape(Container parent);
    void setShape(int s);
    Color BackColor() const { return m_back; }
    void setBackColor(Color c);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int s);  // opaque: filled with BackColor
    Color BorderColor() const { return m_borderColor; }
    void setBorderColor(Color c);
    void setBorderWidth(int px);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int s);  // 0: no border
    int DrawMode() const { return m_drawMode; }
    void setDrawMode(int m);  // vbMergePen ORs the colour onto what lies below
    // r, a rectangle of the sibling w, less the rows that this shape's
    // outline covers along r's top and bottom edges.
    QRect clearOfOutline(const QWidget& w, const QRect& r) const;

protected:
    void paintEvent(QPaintEvent*) override;
    int m_shape = vbShapeRectangle;
    Color m_back = vbWhite;
    int m_backStyle = vbTransparent;
    Color m_borderColor = vbBlack;
    int m_borderWidth = 1;
    int m_borderStyle = 1;
    int m_drawMode = vbCopyPen;
};

// A line from (X1, Y1) to (X2, Y2) in the container's twips; takes no mouse
// events.
class Line : public Control {
public:
    explicit Line(Container parent);
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    void setX1(int v);
    void setY1(int v);
    void setX2(int v);
    void setY2(int v);
    void setPoints(int x1, int y1, int x2, int y2);
    Color BorderColor() const { return m_color; }
    void setBorderColor(Color c);
    void setBorderWidth(int px);

protected:
    void paintEvent(QPaintEvent*) override;
    void relayout();
    int margin() const;
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    Color m_color = vbBlack;
    int m_width_px = 1;
};

class Image : public Control {
public:
    explicit Image(Container parent);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& p);
    void setStretch(bool s);
    int BorderStyle() const { return m_border; }
    void setBorderStyle(int s);

protected:
    void paintEvent(QPaintEvent*) override;
    QPixmap m_picture;
    bool m_stretch = false;
    int m_border = vbBSNone;
};

// Unsorted list of text items.
class ListBox : public TextControl {
public:
    explicit ListBox(Container parent);
    void AddItem(const QString& item);
    int ListCount() const { return int(m_items.size()); }
    // Item i, or "" beyond the end.
    QString List(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;
    QStringList m_items;
};

// Base of the folder and file lists: a list widget inside a control,
// coloured like a text box.
class PathList : public Control {
public:
    explicit PathList(Container parent);
    Color BackColor() const { return m_back; }
    void setBackColor(Color c);
    Color ForeColor() const { return m_fore; }
    void setForeColor(Color c);
    int ListCount() const;
    QString List(int i) const;  // "" beyond the end
    int ListIndex() const;      // -1: none
    QListWidget* list() const { return m_list; }

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void enabledChanged() override;
    void applyPalette();
    QListWidget* m_list;
    Color m_back = vbWhite;
    Color m_fore = vbBlack;
};

// Folder list: the folders from the root "/" down to Path, then the
// subfolders of Path. Pointing it at another folder, from code or by a
// double click, runs Change.
class DirListBox : public PathList {
public:
    explicit DirListBox(Container parent);
    QString Path() const { return m_path; }
    // False, and nothing changes, when the folder does not exist.
    bool setPath(const QString& path);
    // Reads the disk again for the current folder, without Change.
    void Refresh();
    Event Change;
    // Runs when a double click is about to open a folder, with that
    // folder's path; setting Cancel to anything but 0 keeps the list as it
    // was, its own folder still the one picked out. Code that sets Path
    // checks for itself.
    std::function<void(const QString& Path, int& Cancel)> Opening;

private:
    void fill();
    QString m_path;
    int m_pathRow = -1;  // the row of Path itself
};

// File list: the files of Path matching Pattern (a glob such as "*.jpg",
// case-insensitive; several separated by ';'), sorted. A user's click on a
// file, or setting ListIndex from code to another row, runs Click.
class FileListBox : public PathList {
public:
    explicit FileListBox(Container parent);
    QString Path() const { return m_path; }
    void setPath(const QString& path);
    void setPattern(const QString& pattern);
    void Refresh();
    void setListIndex(int i);
    // The file picked, "" for none.
    QString FileName() const;

private:
    void fill();
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};

// Interval in ms and Enabled; enabling a disabled timer starts a fresh
// interval. Tick runs on the user-interface thread. A member of its form:
// the form's unload stops it.
class Timer {
public:
    Timer(Form* owner, int intervalMs, bool enabled);
    ~Timer();
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool e);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    Event Tick;
    QTimer* timer() const { return m_timer; }

private:
    friend class Form;
    void stop();
    QTimer* m_timer;
    bool m_enabled;
    int m_interval;
    Form* m_owner;
};

// ---------------------------------------------------------------- menus

class Menu;

class MenuItem {
public:
    // shortcut as Qt writes it: "F2", "Ctrl+S"; "" for none.
    MenuItem(Menu& menu, const QString& caption, const QString& shortcut = QString());
    QString Caption() const;
    void setCaption(const QString& c);
    bool Checked() const;
    void setChecked(bool c);
    bool Enabled() const;
    void setEnabled(bool e);
    bool Visible() const;
    void setVisible(bool v);
    QAction* action() const { return m_action; }
    // Runs Click as the entry does when chosen (only while enabled).
    void trigger();
    Event Click;

private:
    QAction* m_action;
    Form* m_form;
    bool m_checked = false;
};

// A menu of the form's menu bar; entries follow in the order they are made.
class Menu {
public:
    Menu(Form* owner, const QString& caption);
    void addSeparator();
    QMenu* menu() const { return m_menu; }
    QString Caption() const;
    Form* owner() const { return m_owner; }

private:
    QMenu* m_menu;
    Form* m_owner;
};

// A separator line between the entries made before and after it.
class MenuSeparator {
public:
    explicit MenuSeparator(Menu& menu) { menu.addSeparator(); }
};

// ---------------------------------------------------------------- forms

// The client area of a form: its background colour and picture, the
// window's own MouseMove.
class ClientArea;

class Form : public QWidget {
public:
    Form();
    ~Form() override;

    // Load / Unload / Resize / MouseMove / KeyPress of the window.
    virtual void Form_Load() {}
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Form_Resize() {}
    virtual void Form_MouseMove() {}
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }

    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    Color BackColor() const { return m_back; }
    void setBackColor(Color c);
    // Background picture, drawn from the top-left corner at its own size.
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& p);

    // Window kinds: border style, buttons of the title bar, task bar.
    void setBorderStyle(int s);
    int BorderStyle() const { return m_borderStyle; }
    void setMinButton(bool b);
    void setMaxButton(bool b);
    void setShowInTaskbar(bool b);
    void setClientSize(int widthTwips, int heightTwips);
    int ScaleWidth() const;
    int ScaleHeight() const;
    // Centred on the screen when first shown; otherwise at Left, Top.
    void setCenterOnScreen(bool c) { m_center = c; }
    void setStartPosition(int leftTwips, int topTwips);

    // Outer size and place of the window in twips (title bar and borders
    // included).
    int Height() const;
    int Width() const;
    void setHeight(int twips);
    void setWidth(int twips);
    int Left() const;
    int Top() const;
    int WindowState() const;

    // The whole window's Enabled state.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool e);

    // Modeless show; brings a shown window to the front.
    void Show();
    bool SetFocus();
    bool Visible() const { return isVisible(); }

    // Runs Form_Unload, which cancels by setting Cancel to anything but 0;
    // when not cancelled the window goes and the next touch of its instance
    // builds a new one. Returns false when cancelled.
    bool Unload();

    QWidget* client() const;
    QMenuBar* menuBar();
    // True once Unload has gone through (the object itself is deleted later).
    bool isUnloaded() const { return m_gone; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void runLoad();
    // Deletes the window without running Form_Unload.
    void destroyNow();
    virtual void released() {}
    void applyFlags();
    bool fixedSize() const;
    int frameHeight() const;
    int frameWidth() const;
    void resizePixels(int w, int h);
    void layoutChildren();
    void place();
    void activateNow();

    friend class ClientArea;
    friend class Control;
    friend class Timer;
    friend void UnloadAll();
    friend void End();

    ClientArea* m_client;
    QMenuBar* m_menuBar = nullptr;
    QString m_caption;
    Color m_back = vbWhite;
    QPixmap m_picture;
    int m_borderStyle = vbSizable;
    bool m_minButton = true, m_maxButton = true, m_taskbar = true;
    bool m_center = false;
    int m_startLeft = 0, m_startTop = 0;
    bool m_placed = false;
    bool m_enabled = true;
    bool m_unloading = false;
    bool m_gone = false;
    std::vector<Timer*> m_timers;
    int m_menuHeight = 0;
    QPointer<QWidget> m_lastFocus;
};

// Single instance per window class: instance() creates the window and runs
// its Load, hidden, when it is not loaded.
template <class T>
class FormOf : public Form {
public:
    static T& instance() {
        if (s_instance) return *s_instance;
        // Known as the instance before Load runs, so Load may reach its own
        // window through instance(); a Load that unloads the window still
        // hands back the (going) object.
        T* f = new T;
        s_instance = f;
        f->runLoad();
        return *f;
    }
    static bool isLoaded() { return s_instance != nullptr; }

    ~FormOf() override {
        if (s_instance == this) s_instance = nullptr;
    }

protected:
    void released() override {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    inline static T* s_instance = nullptr;
};

// Control array indexed from Lo to Hi, as designed.
template <class T, int Lo, int Hi>
class ControlArray {
public:
    explicit ControlArray(Container parent) {
        for (auto& c : m_items) c = std::make_unique<T>(parent);
    }
    T& operator[](int i) { return *m_items.at(size_t(i - Lo)); }
    const T& operator[](int i) const { return *m_items.at(size_t(i - Lo)); }
    static constexpr int LBound = Lo;
    static constexpr int UBound = Hi;

private:
    std::array<std::unique_ptr<T>, size_t(Hi - Lo + 1)> m_items;
};

// How many paint events controls have received: lets tests prove that a
// set which changes nothing repaints nothing.
long PaintCount();

}  // namespace tk
