/*
 * Shows folders and files of the disk in Qt item views that are wrapped as toolkit controls. The
 * shared base takes over an inner view, keeps its size, colours and enabled state in step with the
 * control, and turns mouse events on its viewport into the control's own events. Each list creates
 * its view, hands it to the base, connects its signals and only then sets the starting path and
 * fills. A new path is checked before it is stored, after which the rows are rebuilt from disk;
 * nothing watches the disk in between. Folder rows carry their full path as item data, while file
 * rows hold just the name.
 */
#include "toolkit/filelists.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QTreeWidget>

namespace tk {

namespace {

// Red is in the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor toQColor(Color c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Item data slot for a folder row's full path; the visible text is only the last part of it.
constexpr int PathRole = Qt::UserRole;

// Every row of the folder list stays open, so it draws no expand or
// collapse marks.
class FolderTree : public QTreeWidget {
protected:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};

}  // namespace

// ---------------------------------------------------------------- shared

FileSystemList::FileSystemList(Container parent) : Control(parent, true) {}

FileSystemList::~FileSystemList() = default;

void FileSystemList::adopt(QAbstractItemView* view) {
    // Set before the rest, because applyPalette and the event filter do nothing without it.
    m_view = view;
    view->setParent(this);
    view->setMouseTracking(true);
    view->viewport()->setMouseTracking(true);
    // An item view receives its mouse events on the viewport, so the filter and the tracking have
    // to be there, not just on the view.
    view->viewport()->installEventFilter(this);
    view->setGeometry(rect());
    view->setEnabled(Enabled());
    setFocusProxy(view);
    applyPalette();
}

QString FileSystemList::OpenableFolder(const QString& path) {
    // A NUL would cut the name short on its way to the system: refuse it
    // rather than open some other folder.
    if (path.isEmpty() || path.contains(QChar(0))) return QString();
    // A relative path is taken from the process's current folder: with "/home/u" current,
    // "a/../b/" becomes "/home/u/b".
    const QString full = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QFileInfo info(full);
    // Reading the entries needs the read right, looking inside them the
    // execute right; a folder lacking either would show as empty.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return QString();
    return full;
}

void FileSystemList::setBackColor(Color c) {
    if (c == m_back) return;
    m_back = c;
    applyPalette();
}

void FileSystemList::setForeColor(Color c) {
    if (c == m_fore) return;
    m_fore = c;
    applyPalette();
}

void FileSystemList::applyPalette() {
    if (!m_view) return;
    // Starts from the view's own palette, so roles other than these two keep their colours.
    QPalette pal = m_view->palette();
    pal.setColor(QPalette::Base, toQColor(m_back));
    pal.setColor(QPalette::Text, toQColor(m_fore));
    m_view->setPalette(pal);
}

bool FileSystemList::eventFilter(QObject* o, QEvent* e) {
    // The mouse over the inner view is the mouse over this control.
    if (m_view && o == m_view->viewport()) {
        switch (e->type()) {
            case QEvent::MouseMove:
                // A filter runs before the view handles the event, so a MouseDown handler still
                // finds the previously picked row.
                fire(MouseMove);
                break;
            case QEvent::MouseButtonPress:
                fire(MouseDown);
                break;
            case QEvent::MouseButtonRelease:
                fire(MouseUp);
                break;
            default:
                break;
        }
    }
    return Control::eventFilter(o, e);
}

void FileSystemList::resizeEvent(QResizeEvent* e) {
    Control::resizeEvent(e);
    if (m_view) m_view->setGeometry(rect());
}

void FileSystemList::enabledChanged() {
    if (m_view) m_view->setEnabled(Enabled());
    Control::enabledChanged();
}

// ---------------------------------------------------------------- folders

DirListBox::DirListBox(Container parent) : FileSystemList(parent), m_tree(new FolderTree) {
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setIndentation(12);
    adopt(m_tree);
    // Opening runs inside the double click; the view copes with its items
    // being replaced by a handler of that signal.
    QObject::connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The path is copied out of the item before setPath runs, since fill deletes the items,
        // this one included.
        if (item) setPath(item->data(0, PathRole).toString());
    });
    // Assigned directly, not through setPath, so construction runs no Change.
    m_path = QDir::cleanPath(QDir::currentPath());
    fill();
}

bool DirListBox::setPath(const QString& path) {
    const QString folder = OpenableFolder(path);
    if (folder.isEmpty()) return false;
    const bool changed = folder != m_path;
    m_path = folder;
    fill();
    // Runs last, so a handler reads the new Path and the new rows.
    if (changed) fire(Change);
    return true;
}

void DirListBox::fill() {
    m_tree->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root down to the folder itself.
    QStringList parts = m_path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // For "/home/u" this builds "/", "/home" and "/home/u", each the child of the one before. For
    // "/" there are no parts, and the root row itself becomes the current one.
    auto* item = new QTreeWidgetItem(m_tree, QStringList(QStringLiteral("/")));
    item->setIcon(0, open);
    item->setData(0, PathRole, QStringLiteral("/"));
    QString full;
    for (const QString& part : parts) {
        full += QLatin1Char('/') + part;
        item = new QTreeWidgetItem(item, QStringList(part));
        item->setIcon(0, open);
        item->setData(0, PathRole, full);
    }
    QTreeWidgetItem* current = item;

    const QDir dir(m_path);
    const QFileInfoList subs =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subs) {
        auto* child = new QTreeWidgetItem(current, QStringList(sub.fileName()));
        child->setIcon(0, closed);
        child->setData(0, PathRole, dir.filePath(sub.fileName()));
    }
    m_tree->expandAll();
    m_tree->setCurrentItem(current);
    m_tree->scrollToItem(current);
}

int DirListBox::ListCount() const {
    int n = 0;
    // The iterator visits a parent before its children, which is the order on screen. With Path
    // "/home/u" and two subfolders the count is 5, Path is row 2 and the subfolders are rows 3 and
    // 4.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) ++n;
    return n;
}

QString DirListBox::List(int row) const {
    int n = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it, ++n)
        if (n == row) return (*it)->data(0, PathRole).toString();
    return QString();
}

// Compares with m_path, not with the view's current item, so moving the highlight does not change
// the result; only setPath does.
int DirListBox::ListIndex() const {
    int n = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it, ++n)
        if ((*it)->data(0, PathRole).toString() == m_path) return n;
    return -1;
}

// ---------------------------------------------------------------- files

FileListBox::FileListBox(Container parent) : FileSystemList(parent), m_listView(new QListWidget) {
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    adopt(m_listView);
    // A change of the picked row is a pick, by mouse or by keys; a press on
    // the row already picked picks it again.
    QObject::connect(m_listView, &QListWidget::currentRowChanged, this, [this](int row) {
        // m_filling keeps the row changes made by fill from counting as picks, and a row of -1
        // means the pick was cleared.
        if (!m_filling && row >= 0) fire(Click);
    });
    QObject::connect(m_listView, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        // Keeps a press to one Click. With row 2 picked, pressing row 5 reports the row change,
        // and 5 differs from the stored 2, so nothing more runs here; pressing row 2 changes no
        // row, but matches the stored 2.
        if (item && m_listView->row(item) == m_rowAtPress) fire(Click);
    });
    m_path = QDir::cleanPath(QDir::currentPath());
    fill();
}

bool FileListBox::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        const auto* me = static_cast<QMouseEvent*>(e);
        // Noted before the view moves its current row; afterwards the old row would be lost. No
        // row has number -2, so other buttons never repeat a pick.
        m_rowAtPress = me->button() == Qt::LeftButton ? m_listView->currentRow() : -2;
    }
    return FileSystemList::eventFilter(o, e);
}

bool FileListBox::setPath(const QString& path) {
    const QString folder = OpenableFolder(path);
    if (folder.isEmpty()) return false;
    m_path = folder;
    fill();
    return true;
}

void FileListBox::setPattern(const QString& pattern) {
    m_pattern = pattern;
    fill();
}

void FileListBox::Refresh() {
    fill();
}

void FileListBox::fill() {
    m_filling = true;
    m_listView->clear();
    QStringList filters;
    // Blanks around each pattern are dropped, so "*.jpg; *.png" works like "*.jpg;*.png".
    for (const QString& p : m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) filters << p.trimmed();
    // Without QDir::CaseSensitive the patterns match regardless of case.
    const QStringList names = QDir(m_path).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
    m_listView->addItems(names);
    m_listView->setCurrentRow(-1);
    m_filling = false;
}

int FileListBox::ListCount() const {
    return m_listView->count();
}

QString FileListBox::List(int row) const {
    const QListWidgetItem* item = m_listView->item(row);
    return item ? item->text() : QString();
}

int FileListBox::ListIndex() const {
    return m_listView->currentRow();
}

// Rows out of range are ignored. Passing -1 clears the pick without a Click, and passing the row
// already picked runs none either, as the view reports no change.
void FileListBox::setListIndex(int row) {
    if (row < -1 || row >= ListCount()) return;
    m_listView->setCurrentRow(row);
}

QString FileListBox::FileName() const {
    const QListWidgetItem* item = m_listView->currentItem();
    return item ? item->text() : QString();
}

}  // namespace tk
