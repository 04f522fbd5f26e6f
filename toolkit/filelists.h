#pragma once
// The folder list and the file list: a view of the disk in the toolkit's
// shape. Both hold a Path; the folder list shows the folders from the root
// down to its Path and the subfolders of that folder, and opens one on a
// double click; the file list shows the files of its Path that match its
// Pattern, and a click picks one.
#include <QString>

#include "toolkit/toolkit.h"

class QAbstractItemView;
class QListWidget;
class QTreeWidget;

namespace tk {

// What the two lists share: the inner view, its colours, the folder shown.
class FileSystemList : public Control {
public:
    ~FileSystemList() override;

    // The folder shown, absolute and clean: "/" for the root, no trailing
    // "/" otherwise.
    QString Path() const { return m_path; }

    Color BackColor() const { return m_back; }
    void setBackColor(Color c);
    Color ForeColor() const { return m_fore; }
    void setForeColor(Color c);

    // The absolute, clean form of path when it names a folder this user can
    // list; "" when it does not (empty, missing, not a folder, no rights,
    // too long for the system).
    static QString OpenableFolder(const QString& path);

protected:
    explicit FileSystemList(Container parent);
    // Takes the inner view that fills the control.
    void adopt(QAbstractItemView* view);
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void enabledChanged() override;
    void applyPalette();

    QAbstractItemView* m_view = nullptr;
    QString m_path;
    Color m_back = vbWhite;
    Color m_fore = vbBlack;
};

class DirListBox : public FileSystemList {
public:
    // Starts at the process's current folder.
    explicit DirListBox(Container parent);

    // Points the list at another folder: reads it and runs Change. The same
    // folder again only reads the disk again. Returns false, and changes
    // nothing, when the folder cannot be opened.
    bool setPath(const QString& path);

    // The rows from the top: the root, the folders down to Path, then the
    // subfolders of Path; each as its full path.
    int ListCount() const;
    QString List(int row) const;
    // The row of Path itself.
    int ListIndex() const;

    QTreeWidget* view() const { return m_tree; }

    Event Change;

private:
    void fill();
    QTreeWidget* m_tree;
};

class FileListBox : public FileSystemList {
public:
    // Starts at the process's current folder with the pattern "*.*".
    explicit FileListBox(Container parent);

    // Shows the files of another folder, nothing picked. Returns false, and
    // changes nothing, when the folder cannot be opened.
    bool setPath(const QString& path);

    // One or more patterns separated by ";", matched without regard to case
    // ("*.jpg" shows "A.JPG" too). Reads the folder again.
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);

    // Reads the folder again; nothing picked afterwards.
    void Refresh();

    int ListCount() const;
    QString List(int row) const;  // a file's name, "" beyond the end
    int ListIndex() const;        // the picked row, -1 for none
    // Picks a row from code; runs Click when a file gets picked.
    void setListIndex(int row);
    // The name of the picked file, "" when none is picked.
    QString FileName() const;

    QListWidget* view() const { return m_listView; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fill();
    QListWidget* m_listView;
    QString m_pattern = QStringLiteral("*.*");
    bool m_filling = false;
    int m_rowAtPress = -1;
};

}  // namespace tk
