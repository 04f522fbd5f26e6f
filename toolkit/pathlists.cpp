// Folder and file lists on QListWidget: the folder list's Change runs for
// every change of folder, made by code or by a double click.
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <array>
#include <cmath>

#include "toolkit/internal.h"

namespace tk {

using detail::toQColor;

namespace {

constexpr int PathRole = Qt::UserRole;

QString normalFolder(const QString& path) {
    return QDir::cleanPath(QDir(path).absolutePath());
}

// Rows as the style draws them, except that a name whose marks rise above
// the font's ascent ("ÁRBOL", "ÑANDÚ.jpg") gets a row taller by just the
// rise, with its text at the bottom: the style clips each row's text to the
// row, and the row of a plain name already holds all of its line. Only the
// top can be cut so, never a descender, which the style's row holds.
//
// A folder may hold many thousands of names. The glyphs of a line stand on
// one baseline and are drawn alike wherever they stand across it, so a
// name's row needs the room of its tallest glyph: what each character
// needs is worked out once for the font, and a name costs a look-up per
// character. Only a name whose glyphs depend on their neighbours (combining
// marks, joined scripts, characters beyond the basic plane) is measured as
// a whole.
class MarkRoom : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width(), size.height() + rise(option, index, size.height())};
    }

    detail::RowMeasuresKept kept() const { return {m_names.size(), m_others.size()}; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!option->widget || option->font != m_font || option->widget->devicePixelRatioF() != m_ratio)
            return;
        if (rise(*option, index, m_height) > 0)
            option->displayAlignment = (option->displayAlignment & ~Qt::AlignVertical_Mask) | Qt::AlignBottom;
    }

private:
    // Characters worked out once for the font: those of the plane's first
    // scripts in a table, the rest in a bounded map.
    static constexpr char16_t TableEnd = 0x300;

    // How much taller the row of index must be, in logical pixels, for its
    // text's ink to stay inside it wherever it falls within a device pixel.
    int rise(const QStyleOptionViewItem& option, const QModelIndex& index, int height) const {
        const QWidget* view = option.widget;
        if (!view) return 0;
        const qreal ratio = view->devicePixelRatioF();
        if (option.font != m_font || ratio != m_ratio || height != m_height) {
            m_font = option.font;
            m_ratio = ratio;
            m_height = height;
            m_table.fill(Unknown);
            m_others.clear();
            m_names.clear();
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        int extra = 0;
        for (const QChar c : text) {
            // Below the table's end no character combines with its
            // neighbours.
            if (c.unicode() >= TableEnd &&
                (c.isSurrogate() || c.isMark() || c.joiningType() != QChar::Joining_None ||
                 c.category() == QChar::Other_Format))
                return nameRise(option, index, text);
            extra = std::max(extra, characterRise(option, index, c));
        }
        return extra;
    }

    int characterRise(const QStyleOptionViewItem& option, const QModelIndex& index, QChar c) const {
        const char16_t u = c.unicode();
        if (u < TableEnd && m_table[u] != Unknown) return m_table[u];
        if (u >= TableEnd)
            if (const int* found = m_others.find(u)) return *found;
        const int extra = measure(option, index, QString(c));
        if (u < TableEnd)
            m_table[u] = qint16(extra);
        else
            m_others.insert(u, extra);
        return extra;
    }

    int nameRise(const QStyleOptionViewItem& option, const QModelIndex& index, const QString& text) const {
        if (const int* found = m_names.find(text)) return *found;
        const int extra = measure(option, index, text);
        m_names.insert(text, extra);
        return extra;
    }

    // The rise of text drawn as the row of index draws its name.
    int measure(const QStyleOptionViewItem& option, const QModelIndex& index, const QString& text) const {
        const QFontMetrics fm(option.font);
        const int clearance = m_ratio == 1 ? 0 : 1;
        // Ink within the ascent, and a device pixel's clearance where
        // rounding moves it, stays inside the style's row.
        if (fm.tightBoundingRect(text).top() >= clearance - fm.ascent()) return 0;
        QStyleOptionViewItem item = option;
        QStyledItemDelegate::initStyleOption(&item, index);
        item.text = text;
        item.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        item.backgroundBrush = Qt::NoBrush;
        item.displayAlignment = (item.displayAlignment & ~Qt::AlignVertical_Mask) | Qt::AlignBottom;
        // Wide enough that the style draws the text itself, never elided.
        item.rect.setWidth(std::max(item.rect.width(), fm.horizontalAdvance(text) + 4 * fm.height()));
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            item.palette.setColor(g, QPalette::Text, Qt::black);
        const int line = fm.height();
        int extra = 0;
        while (extra < line && !fits(item, m_height + extra, m_ratio)) ++extra;
        return extra;
    }

    // Whether the text of `item`, at the bottom of a row `height` high, is
    // drawn whole wherever the row starts within a device pixel.
    static bool fits(QStyleOptionViewItem item, int height, qreal ratio) {
        const QFontMetrics fm(item.font);
        const int width = item.rect.width();
        // A row starts at whole logical pixels: these are where it can fall.
        for (int start = 0; start < 8; ++start) {
            const qreal at = start * ratio - std::floor(start * ratio);
            if (start > 0 && std::abs(at) < 1e-9) break;
            QTransform device(ratio, 0, 0, ratio, at, at);
            const detail::DeviceRows row = detail::clipRows(device, QRectF(0, 0, width, height));
            // The row with a line's room above it: the text stays at the same
            // bottom, and nothing clips its marks.
            item.rect = QRect(0, -fm.height(), width, height + fm.height());
            const detail::DeviceRows ink = detail::inkRows(
                device, detail::inkArea(device, QRectF(0, 0, width, height), row, fm.height()), *item.widget,
                [&](QPainter& q) {
                    item.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, &q, item.widget);
                });
            if (!ink.empty() && ink.top < row.top) return false;
        }
        return true;
    }

    static constexpr qint16 Unknown = -1;
    mutable std::array<qint16, TableEnd> m_table{};
    mutable detail::BoundedCache<char16_t, int, detail::MaxCharactersKept> m_others;
    mutable detail::BoundedCache<QString, int, detail::MaxNamesKept> m_names;
    mutable QFont m_font;
    mutable qreal m_ratio = 0;
    mutable int m_height = -1;
};

}  // namespace

detail::RowMeasuresKept detail::rowMeasuresKept(const PathList& list) {
    const auto* rows = dynamic_cast<const MarkRoom*>(list.list()->itemDelegate());
    return rows ? rows->kept() : RowMeasuresKept{};
}

// ---------------------------------------------------------------- PathList

PathList::PathList(Container parent) : Control(parent, true) {
    m_list = new QListWidget(this);
    m_list->setMouseTracking(true);
    m_list->viewport()->setMouseTracking(true);
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setItemDelegate(new MarkRoom(m_list));
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_list);
    applyPalette();
}

void PathList::applyPalette() {
    QPalette pal = m_list->palette();
    const QColor back = toQColor(m_back), fore = toQColor(m_fore);
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, back);
        pal.setColor(g, QPalette::Text, m_enabled ? fore : detail::greyText());
    }
    m_list->setPalette(pal);
}

void PathList::setBackColor(Color c) {
    if (c == m_back) return;
    m_back = c;
    applyPalette();
}

void PathList::setForeColor(Color c) {
    if (c == m_fore) return;
    m_fore = c;
    applyPalette();
}

void PathList::enabledChanged() {
    applyPalette();
}

int PathList::ListCount() const {
    return m_list->count();
}

QString PathList::List(int i) const {
    const QListWidgetItem* item = i >= 0 ? m_list->item(i) : nullptr;
    return item ? item->text().trimmed() : QString();
}

int PathList::ListIndex() const {
    return m_list->currentRow();
}

void PathList::resizeEvent(QResizeEvent*) {
    m_list->setGeometry(rect());
}

bool PathList::eventFilter(QObject* o, QEvent* e) {
    if (o == m_list) {
        if (e->type() == QEvent::FocusIn) {
            noteFocused();
            fire(GotFocus);
        } else if (e->type() == QEvent::FocusOut) {
            fire(LostFocus);
        }
        return false;
    }
    switch (e->type()) {
        case QEvent::Paint:
            detail::countPaint();
            break;
        case QEvent::MouseMove:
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
    return false;
}

// ---------------------------------------------------------------- DirListBox

DirListBox::DirListBox(Container parent) : PathList(parent) {
    QObject::connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const QString folder = item->data(PathRole).toString();
        int cancel = 0;
        if (Opening) Opening(folder, cancel);
        if (cancel == 0) {
            setPath(folder);
        } else {
            // The first press of the double click picked out the refused
            // row; the list's own folder is picked out again.
            m_list->setCurrentRow(m_pathRow);
        }
    });
    m_path = normalFolder(QDir::currentPath());
    fill();
}

bool DirListBox::setPath(const QString& path) {
    // A folder this user may not list (no read or search right) cannot be
    // opened either; a NUL would cut the name short on its way to the system.
    if (path.isEmpty() || path.contains(QChar(0))) return false;
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
    const QString folder = normalFolder(path);
    if (folder == m_path) return true;
    m_path = folder;
    fill();
    fire(Change);
    return true;
}

void DirListBox::Refresh() {
    fill();
}

void DirListBox::fill() {
    m_list->clear();
    // The chain from the root down, each level indented one step further.
    QStringList chain;
    for (QDir d(m_path);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int depth = 0;
    for (const QString& folder : chain) {
        const QString name = depth == 0 ? folder : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, m_list);
        item->setData(PathRole, folder);
        ++depth;
    }
    m_pathRow = int(chain.size()) - 1;
    m_list->setCurrentRow(m_pathRow);
    const QStringList subs =
        QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, m_list);
        item->setData(PathRole, QDir(m_path).filePath(sub));
    }
}

// ---------------------------------------------------------------- FileListBox

FileListBox::FileListBox(Container parent) : PathList(parent) {
    QObject::connect(m_list, &QListWidget::itemClicked, this, [this] { fire(Click); });
    m_path = normalFolder(QDir::currentPath());
    fill();
}

void FileListBox::setPath(const QString& path) {
    const QString folder = normalFolder(path);
    if (folder == m_path) return;
    m_path = folder;
    fill();
}

void FileListBox::setPattern(const QString& pattern) {
    if (pattern == m_pattern) return;
    m_pattern = pattern;
    fill();
}

void FileListBox::Refresh() {
    fill();
}

void FileListBox::setListIndex(int i) {
    if (i < -1 || i >= m_list->count() || i == m_list->currentRow()) return;
    m_list->setCurrentRow(i);
    fire(Click);
}

QString FileListBox::FileName() const {
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->text() : QString();
}

void FileListBox::fill() {
    m_list->clear();
    QDir dir(m_path);
    dir.setNameFilters(m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    // Name filters ignore case unless told otherwise: ".JPG" is a ".jpg" too.
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    m_list->addItems(dir.entryList());
}

}  // namespace tk
