// The appearance window on a real folder tree of small pictures: the address
// bar, the folder and file lists, picks, "X", the style buttons and boxes,
// Load, "GUARDAR" and closing.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "appearance/frmDiseno.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "support.h"
#include "tests/picture_files.h"
#include "toolkit/toolkit.h"

using namespace basVariables;
using tk::RGB;

namespace {

constexpr tk::Color LightRed = RGB(255, 128, 128);
const QString TipGo = QStringLiteral(" Ir a Esta Dirección ");
const QString TipRefresh = QStringLiteral(" Actualizar Dirección ");

// One letter a colour, so the tables stay readable.
tk::Color colour(QChar c) {
    switch (c.toLatin1()) {
        case 'W':
            return tk::vbWhite;
        case 'K':
            return tk::vbBlack;
        case 'R':
            return RGB(255, 0, 0);
        case 'O':
            return RGB(255, 128, 0);
        case 'Y':
            return RGB(255, 255, 0);
        case 'G':
            return RGB(0, 255, 0);
        case 'B':
            return RGB(0, 0, 255);
    }
    return 0xFFFFFFFF;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void writeJpeg(const QString& path, QSize size, Qt::GlobalColor fill) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    QVERIFY(image.save(path, "JPG"));
}

void click(QWidget* w, QPoint pos = QPoint()) {
    QTest::mouseClick(w, Qt::LeftButton, {}, pos);
}

// A person's double click: press, release, then the second press that the
// system reports as a double click.
void doubleClick(QWidget* w, QPoint pos) {
    QTest::mousePress(w, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(w, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
}

// The mouse passing over w with no button down.
void hover(QWidget* w, QPoint pos) {
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    qApp->notify(w, &e);
}

}  // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tree;
    QString m_pics;  // the tree's folder of pictures
    QString m_cwd;

    QString tree() const { return m_tree->path(); }

    static frmDiseño& open() {
        frmDiseño& f = frmDiseño::instance();
        f.Show();
        return f;
    }

    static void pick(frmDiseño& f, const QString& name) {
        QListWidget* v = f.File1.list();
        const QList<QListWidgetItem*> found = v->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        v->scrollToItem(found[0]);
        click(v->viewport(), v->visualItemRect(found[0]).center());
    }

    static void openFolder(frmDiseño& f, const QString& path) {
        QListWidget* v = f.Dir1.list();
        for (int row = 0; row < v->count(); ++row) {
            QListWidgetItem* item = v->item(row);
            if (item->data(Qt::UserRole).toString() != path) continue;
            v->scrollToItem(item);
            doubleClick(v->viewport(), v->visualItemRect(item).center());
            return;
        }
        QFAIL(qPrintable("no row for " + path));
    }

    static void go(frmDiseño& f, const QString& address) {
        f.txtDireccion.setText(address);
        QTest::keyClick(f.txtDireccion.edit(), Qt::Key_Return);
    }

    static void expectBar(frmDiseño& f, tk::Color c) {
        QCOMPARE(f.txtDireccion.BackColor(), c);
        QCOMPARE(f.shpWeb.BackColor(), c);
    }

private slots:
    void initTestCase() { support::initSuite(); }

    void init() {
        support::initCase();
        m_cwd = QDir::currentPath();

        m_tree = std::make_unique<QTemporaryDir>();
        m_pics = tree() + "/pics";
        QVERIFY(QDir(tree()).mkpath("pics/sub") && QDir(tree()).mkpath("pics/.hidden"));
        writeJpeg(m_pics + "/a.jpg", QSize(40, 30), Qt::red);
        writeJpeg(m_pics + "/B.JPG", QSize(24, 18), Qt::green);
        writeJpeg(m_pics + "/c.jpg", QSize(20, 10), Qt::blue);
        writeJpeg(m_pics + "/sub/deep.jpg", QSize(16, 16), Qt::yellow);
        QFile good(m_pics + "/a.jpg");
        QVERIFY(good.open(QIODevice::ReadOnly));
        // A true JPEG start followed by noise.
        writeFile(m_pics + "/damaged.jpg", good.read(40) + QByteArray(400, '\x5a'));
        writeFile(m_pics + "/text.jpg", "not a picture\n");
        writeFile(m_pics + "/notes.txt", "notes\n");
    }

    void cleanup() {
        support::cleanupCase();
        QDir::setCurrent(m_cwd);
        const QString locked = tree() + "/locked";
        if (QFileInfo::exists(locked))
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_tree.reset();
    }

    // The lists show the tree as a person expects: the chain from the root,
    // the visible subfolders, the pictures sorted whatever the case of their
    // suffix, nothing else.
    void listsShowTheFolder() {
        DesignFolder = m_pics;
        frmDiseño& f = open();
        QCOMPARE(f.Dir1.Path(), m_pics);
        QCOMPARE(f.Dir1.List(0), QStringLiteral("/"));
        QCOMPARE(f.Dir1.List(f.Dir1.ListIndex()), QStringLiteral("pics"));
        QCOMPARE(f.Dir1.ListCount(), f.Dir1.ListIndex() + 2);
        QCOMPARE(f.Dir1.List(f.Dir1.ListCount() - 1), QStringLiteral("sub"));
        QStringList files;
        for (int i = 0; i < f.File1.ListCount(); ++i) files << f.File1.List(i);
        QCOMPARE(files, QStringList({"a.jpg", "B.JPG", "c.jpg", "damaged.jpg", "text.jpg"}));
        QCOMPARE(f.File1.FileName(), QString());
        // With no board about, a pick sets this window's picture and
        // brings no board to life.
        pick(f, "a.jpg");
        QCOMPARE(f.Picture().size(), QSize(40, 30));
        QVERIFY(!frmVesko::isLoaded());
    }

    // A picture larger than the screen: the board and this window draw its
    // top-left corner at its own size, exactly as the whole picture drawn
    // there would look, and the preview stretches all of it into its frame,
    // close to the whole picture stretched; opening the window again shows
    // the same from the board's picture.
    void largePictureShownFromItsCornerAndPreviewedWhole() {
        const QString path = m_pics + "/big.jpg";
        QVERIFY(pictures::Write(path, pictures::Encode(pictures::Photo(QSize(1600, 1200)))));
        const QImage full = QPixmap::fromImage(QImage(path)).toImage();
        // The screen, or the board's width and this window's height where
        // they pass it.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size().expandedTo(QSize(817, 393));
        DesignFolder = m_pics;
        frmVesko& board = frmVesko::instance();
        for (int opening = 1; opening <= 2; ++opening) {
            frmDiseño& f = open();
            if (opening == 1) pick(f, "big.jpg");
            QCOMPARE(DesignPicture, path);
            const QImage corner = full.copy(QRect(QPoint(0, 0), full.size().boundedTo(screen)));
            QCOMPARE(board.Picture().toImage(), corner);
            QCOMPARE(f.Picture().toImage(), corner);

            QVERIFY(f.Image1.Picture().width() < full.width());
            const QImage preview = f.Image1.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage expected(preview.size(), QImage::Format_RGB32);
            expected.fill(Qt::white);
            {
                // As the preview drew the whole picture before.
                QImage stretched = expected;
                QPainter p(&stretched);
                p.drawPixmap(stretched.rect(), QPixmap::fromImage(full));
                expected = stretched;
            }
            // One pixel in from the frame's outline.
            qint64 difference = 0, pixels = 0;
            for (int y = 1; y < preview.height() - 1; ++y)
                for (int x = 1; x < preview.width() - 1; ++x, ++pixels) {
                    const QRgb a = preview.pixel(x, y), b = expected.pixel(x, y);
                    difference +=
                        qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                }
            QVERIFY2(difference / (3 * pixels) < 10, qPrintable(QString::number(difference / (3 * pixels))));
            f.Unload();
        }
    }

    // Load shows the board's picture and the stored folder, the caret at
    // the end of the address, the button in its go look.
    void loadTakesTheBoardsPicture() {
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QPixmap picture = QPixmap::fromImage(red);
        frmVesko::instance().setBackground({picture, picture});
        DesignFolder = m_pics + "/";
        frmDiseño& f = open();
        QVERIFY(support::msgBoxes().empty());
        QCOMPARE(f.Image1.Picture().size(), QSize(10, 10));
        QCOMPARE(f.Picture().size(), QSize(10, 10));
        QCOMPARE(f.Dir1.Path(), m_pics);
        QCOMPARE(DesignFolder, m_pics);
        QCOMPARE(f.txtDireccion.Text(), m_pics);
        QCOMPARE(f.txtDireccion.SelStart(), int(m_pics.size()));
        QCOMPARE(f.cmdGo.ToolTipText(), TipGo);
        expectBar(f, tk::vbWhite);
    }

    void go_data() {
        QTest::addColumn<QString>("address");  // %T: the tree
        QTest::addColumn<QString>("folder");   // where the lists go; "" = the go fails
        QTest::newRow("folder") << "%T/pics"
                                << "%T/pics";
        QTest::newRow("dots and trailing slash") << "%T/pics/sub/../"
                                                 << "%T/pics";
        QTest::newRow("missing folder") << "%T/nothing"
                                        << "";
        QTest::newRow("a file") << "%T/pics/a.jpg"
                                << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("drive of the other system") << "C:\\"
                                                   << "";
        QTest::newRow("many kilobytes") << "%T/" + QString(100000, 'x') << "";
        QTest::newRow("NUL inside") << QString("%T/pics") + QChar(0) + "/sub"
                                    << "";
        QTest::newRow("no read rights") << "%T/locked"
                                        << "";
        // A folder that exists, but whose path the settings file cannot hold.
        QTest::newRow("CR inside") << "%T/odd\rfolder"
                                   << "";
    }

    // Enter in the address bar goes there; a failure leaves the lists and
    // the stored folder alone and turns the bar light red.
    void go() {
        QFETCH(QString, address);
        QFETCH(QString, folder);
        address.replace("%T", tree());
        folder.replace("%T", tree());
        if (QTest::currentDataTag() == QLatin1String("no read rights")) {
            QVERIFY(QDir(tree()).mkpath("locked/inner"));
            QVERIFY(QFile::setPermissions(tree() + "/locked", QFileDevice::Permissions()));
            if (!QDir(tree() + "/locked").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
                QSKIP("this user reads every folder");
        }
        if (address.contains('\r')) QVERIFY(QDir().mkpath(address));
        DesignFolder = tree();
        frmDiseño& f = open();
        QCOMPARE(f.cmdGo.ToolTipText(), TipGo);

        go(f, address);
        if (folder.isEmpty()) {
            QCOMPARE(f.txtDireccion.Text(), address.left(f.txtDireccion.Text().size()));
            QCOMPARE(f.Dir1.Path(), tree());
            QCOMPARE(f.File1.Path(), tree());
            QCOMPARE(DesignFolder, tree());
            QCOMPARE(f.cmdGo.ToolTipText(), TipGo);
            expectBar(f, LightRed);
            // The next go that works puts the bar back to white.
            go(f, m_pics);
            expectBar(f, tk::vbWhite);
            QCOMPARE(f.cmdGo.ToolTipText(), TipRefresh);
        } else {
            QCOMPARE(f.txtDireccion.Text(), folder);
            QCOMPARE(f.Dir1.Path(), folder);
            QCOMPARE(f.File1.Path(), folder);
            QCOMPARE(DesignFolder, folder);
            QCOMPARE(f.cmdGo.ToolTipText(), TipRefresh);
            QCOMPARE(f.cmdGo.BorderStyle(), tk::vbBSNone);
            expectBar(f, tk::vbWhite);
        }
    }

    // A refresh reads the disk again and keeps the refresh look.
    void refreshShowsNewFiles() {
        DesignFolder = tree();
        frmDiseño& f = open();
        go(f, m_pics);
        writeJpeg(m_pics + "/new.jpg", QSize(8, 8), Qt::black);
        QVERIFY(f.File1.list()->findItems("new.jpg", Qt::MatchExactly).isEmpty());
        click(&f.cmdGo);
        QCOMPARE(f.File1.list()->findItems("new.jpg", Qt::MatchExactly).size(), 1);
        QCOMPARE(f.Dir1.Path(), m_pics);
        QCOMPARE(DesignFolder, m_pics);
        QCOMPARE(f.cmdGo.ToolTipText(), TipRefresh);
        expectBar(f, tk::vbWhite);
    }

    // A refresh of a folder that has gone leaves everything at the root in
    // a light red bar, which stays red through a change of folder until a go
    // works.
    void refreshOfVanishedFolder() {
        DesignFolder = tree();
        frmDiseño& f = open();
        go(f, m_pics);
        QVERIFY(QDir(m_pics).removeRecursively());
        click(&f.cmdGo);
        QCOMPARE(f.Dir1.Path(), QStringLiteral("/"));
        QCOMPARE(f.File1.Path(), QStringLiteral("/"));
        QCOMPARE(DesignFolder, QStringLiteral("/"));
        QCOMPARE(f.txtDireccion.Text(), QStringLiteral("/"));
        QCOMPARE(f.cmdGo.ToolTipText(), TipGo);
        expectBar(f, LightRed);

        const QString top = "/" + tree().split('/', Qt::SkipEmptyParts).first();
        openFolder(f, top);
        QCOMPARE(f.Dir1.Path(), top);
        expectBar(f, LightRed);
        go(f, tree());
        expectBar(f, tk::vbWhite);
    }

    // A double click opens a folder of the list, the files follow, the
    // button turns to its go look; a pick there stores that folder.
    void folderListOpensFolders() {
        DesignFolder = tree();
        frmVesko& board = frmVesko::instance();
        frmDiseño& f = open();
        go(f, m_pics);
        openFolder(f, m_pics + "/sub");
        QCOMPARE(f.Dir1.Path(), m_pics + "/sub");
        QCOMPARE(f.File1.Path(), m_pics + "/sub");
        QCOMPARE(f.File1.ListCount(), 1);
        QCOMPARE(DesignFolder, m_pics + "/sub");
        QCOMPARE(f.txtDireccion.Text(), m_pics + "/sub");
        QCOMPARE(f.txtDireccion.SelStart(), int(DesignFolder.size()));
        QCOMPARE(f.cmdGo.ToolTipText(), TipGo);

        pick(f, "deep.jpg");
        QCOMPARE(DesignFolder, m_pics + "/sub/");
        QCOMPARE(DesignPicture, m_pics + "/sub/deep.jpg");
        QCOMPARE(board.Picture().size(), QSize(16, 16));

        openFolder(f, tree());
        QCOMPARE(f.Dir1.Path(), tree());
        QCOMPARE(DesignFolder, tree());

        // A double click in the address bar empties it.
        go(f, m_pics);
        QTest::mouseDClick(f.txtDireccion.edit(), Qt::LeftButton);
        QCOMPARE(f.txtDireccion.Text(), QString());
        QCOMPARE(f.cmdGo.ToolTipText(), TipGo);
    }

    // A folder whose name holds a CR, opened from the folder list, is
    // refused as the same folder typed into the address bar is: the bar
    // turns light red and nothing else changes, so "GUARDAR" still stores
    // the folder shown before. Other folders of the list still open.
    void folderListRefusesAFolderWithACarriageReturn() {
        const QString odd = m_pics + "/odd\rfolder";
        QVERIFY(QDir().mkpath(odd));
        QVERIFY(pictures::Make("jpeg", odd + "/in.jpg"));
        DesignFolder = tree();
        frmDiseño& f = open();
        go(f, m_pics);
        const int files = f.File1.ListCount();

        openFolder(f, odd);
        QCOMPARE(f.Dir1.Path(), m_pics);
        QCOMPARE(f.Dir1.List(f.Dir1.ListIndex()), QStringLiteral("pics"));
        QCOMPARE(f.File1.Path(), m_pics);
        QCOMPARE(f.File1.ListCount(), files);
        QCOMPARE(DesignFolder, m_pics);
        QCOMPARE(f.txtDireccion.Text(), m_pics);
        QCOMPARE(f.cmdGo.ToolTipText(), TipRefresh);
        expectBar(f, LightRed);

        openFolder(f, m_pics + "/sub");
        QCOMPARE(f.Dir1.Path(), m_pics + "/sub");
        QCOMPARE(DesignFolder, m_pics + "/sub");
        expectBar(f, LightRed);
        openFolder(f, m_pics);
        openFolder(f, odd);
        QCOMPARE(f.Dir1.Path(), m_pics);

        click(&f.cmdOk);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmDiseño::isLoaded());
        QFile file(platform::SettingsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().split('\n').value(1), QFile::encodeName(m_pics) + "\r");
        QVERIFY(support::msgBoxes().empty());
    }

    void pick_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("make");  // a kind of pictures::Make; "": made by init()
        QTest::addColumn<bool>("deleteFirst");
        QTest::addColumn<QSize>("size");  // of the picture shown; invalid: nothing changes
        QTest::newRow("picture") << "a.jpg" << QString() << false << QSize(40, 30);
        QTest::newRow("upper-case suffix") << "B.JPG" << QString() << false << QSize(24, 18);
        QTest::newRow("damaged JPEG") << "damaged.jpg" << QString() << false << QSize();
        QTest::newRow("text named .jpg") << "text.jpg" << QString() << false << QSize();
        QTest::newRow("deleted after listing") << "a.jpg" << QString() << true << QSize();
        QTest::newRow("PNG declaring 2 GiB") << "bomb.jpg" << QStringLiteral("png bomb") << false << QSize();
        QTest::newRow("64 GiB sparse file") << "sparse.jpg" << QStringLiteral("sparse") << false << QSize();
        QTest::newRow("JPEG claiming 65000 x 65000")
            << "huge.jpg" << QStringLiteral("claims 65000x65000") << false << QSize();
        // A picture the settings file could not store would be gone after
        // the next save and restart.
        QTest::newRow("CR in the name") << "odd\rname.jpg" << QStringLiteral("jpeg") << false << QSize();
    }

    // A pick sets the picture of the preview, this window and the board and
    // stores its path; a file that cannot be read changes none of them, and
    // is given up at once.
    void pick() {
        QFETCH(QString, file);
        QFETCH(QString, make);
        QFETCH(bool, deleteFirst);
        QFETCH(QSize, size);
        if (!make.isEmpty()) QVERIFY(pictures::Make(make, m_pics + "/" + file));
        DesignFolder = m_pics;
        frmVesko& board = frmVesko::instance();
        frmDiseño& f = open();
        pick(f, "c.jpg");
        QCOMPARE(DesignFolder, m_pics + "/");
        QCOMPARE(DesignPicture, m_pics + "/c.jpg");

        if (deleteFirst) QVERIFY(QFile::remove(m_pics + "/" + file));
        QElapsedTimer clock;
        clock.start();
        pick(f, file);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        QCOMPARE(DesignFolder, m_pics + "/");
        QCOMPARE(DesignPicture, m_pics + (size.isValid() ? "/" + file : QStringLiteral("/c.jpg")));
        const QSize shown = size.isValid() ? size : QSize(20, 10);
        QCOMPARE(f.Image1.Picture().size(), shown);
        QCOMPARE(f.Picture().size(), shown);
        QCOMPARE(board.Picture().size(), shown);
        QVERIFY(frmDiseño::isLoaded());
    }

    // A folder the settings file could not store: a picture in it would be
    // lost as surely as one with such a name, so it is not taken either.
    void pickInAFolderWithACarriageReturn() {
        const QString odd = m_pics + "/odd\rfolder";
        QVERIFY(QDir().mkpath(odd));
        QVERIFY(pictures::Make("jpeg", odd + "/in.jpg"));
        DesignFolder = odd;
        frmVesko& board = frmVesko::instance();
        frmDiseño& f = open();
        QCOMPARE(f.File1.Path(), odd);
        pick(f, "in.jpg");
        QCOMPARE(DesignPicture, QString());
        QVERIFY(f.Image1.Picture().isNull());
        QVERIFY(board.Picture().isNull());
        QVERIFY(frmDiseño::isLoaded());
    }

    // "X" takes the picture away everywhere and keeps the folder.
    void removePicture() {
        DesignFolder = m_pics;
        frmVesko& board = frmVesko::instance();
        frmDiseño& f = open();
        click(&f.cmdNormal);  // with no picture: nothing to take away
        QCOMPARE(DesignPicture, QString());
        pick(f, "a.jpg");
        click(&f.cmdNormal);
        QVERIFY(f.Image1.Picture().isNull());
        QVERIFY(f.Picture().isNull());
        QVERIFY(board.Picture().isNull());
        QCOMPARE(DesignPicture, QString());
        QCOMPARE(DesignFolder, m_pics + "/");
        QCOMPARE(f.cmdNormal.BorderStyle(), tk::vbBSNone);
        QVERIFY(f.cmdNormal.Visible());
    }

    void styles_data() {
        QTest::addColumn<QList<int>>("start");     // DesignStyle and the three flags before Load
        QTest::addColumn<QStringList>("clicks");   // captions clicked after Load
        QTest::addColumn<QList<int>>("settings");  // DesignStyle and the three flags afterwards
        QTest::addColumn<int>("down");             // the style button down
        QTest::addColumn<QString>("boxes");        // the three boxes: 1 ticked, then 1 enabled
        QTest::addColumn<QString>("backs");        // the six cells' background colours
        QTest::addColumn<int>("backStyle");        // of the cells after a tick of the preview
        QTest::addColumn<QString>("inks");         // letters and underlines after a tick
        const QList<int> start{0, 0, 0, 0};
        QTest::newRow("first opening") << start << QStringList() << QList<int>{0, 0, 0, 0} << 0 << "100 111"
                                       << "WWWWWW" << 1 << "KK";
        QTest::newRow("COLORES") << start << QStringList{"COLORES"} << QList<int>{2, 0, 0, 0} << 2
                                 << "100 001"
                                 << "ROYGBR" << 1 << "KK";
        QTest::newRow("COLORES then LIBRE")
            << start << QStringList{"COLORES", "LIBRE"} << QList<int>{0, 0, 0, 0} << 0 << "100 111"
            << "WWWWWW" << 1 << "KK";
        QTest::newRow("NEGRO then COLORES")
            << start << QStringList{"NEGRO", "COLORES"} << QList<int>{2, 0, 0, 0} << 2 << "100 001"
            << "ROYGBR" << 1 << "KK";
        QTest::newRow("NEGRO then LIBRE")
            << start << QStringList{"NEGRO", "LIBRE"} << QList<int>{0, 0, -1, 0} << 0 << "110 111"
            << "KKKKKK" << 1 << "WK";
        QTest::newRow("NORMAL") << start << QStringList{"NORMAL"} << QList<int>{1, -1, 0, 0} << 1 << "000 111"
                                << "WWWWWW" << 0 << "KK";
        QTest::newRow("NORMAL then FONDOS OPACOS")
            << start << QStringList{"NORMAL", "FONDOS OPACOS"} << QList<int>{1, 0, 0, 0} << 1 << "100 111"
            << "WWWWWW" << 1 << "KK";
        QTest::newRow("NORMAL then LETRAS BLANCAS")
            << start << QStringList{"NORMAL", "LETRAS BLANCAS"} << QList<int>{1, -1, -1, 0} << 1 << "010 111"
            << "WWWWWW" << 0 << "WK";
        QTest::newRow("LINEAS BLANCAS through the styles")
            << start << QStringList{"LINEAS BLANCAS", "NEGRO", "NORMAL", "COLORES"} << QList<int>{2, 0, 0, -1}
            << 2 << "101 001"
            << "ROYGBR" << 1 << "KW";
        QTest::newRow("stored NORMAL with opaque cells")
            << QList<int>{1, 0, 0, 0} << QStringList() << QList<int>{1, 0, 0, 0} << 1 << "100 111"
            << "WWWWWW" << 1 << "KK";
        QTest::newRow("stored NEGRO")
            << QList<int>{3, -1, 0, 0} << QStringList() << QList<int>{3, 0, -1, 0} << 3 << "110 001"
            << "KKKKKK" << 1 << "WK";
        QTest::newRow("stored COLORES with white flags")
            << QList<int>{2, -1, -1, -1} << QStringList() << QList<int>{2, 0, -1, -1} << 2 << "111 001"
            << "ROYGBR" << 1 << "WW";
        // A flag holding neither 0 nor -1 ticks no box and moves no colour.
        QTest::newRow("stored flag out of range")
            << QList<int>{0, 5, 0, 0} << QStringList() << QList<int>{0, 5, 0, 0} << 0 << "000 111"
            << "WWWWWW" << 0 << "KK";
    }

    // The style buttons and boxes in the order of their effects, shown in
    // the preview after one tick of its timer.
    void styles() {
        QFETCH(QList<int>, start);
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, settings);
        QFETCH(int, down);
        QFETCH(QString, boxes);
        QFETCH(QString, backs);
        QFETCH(int, backStyle);
        QFETCH(QString, inks);
        DesignStyle = int16_t(start[0]);
        DesignTransparent = int16_t(start[1]);
        DesignWhiteLetters = int16_t(start[2]);
        DesignWhiteLines = int16_t(start[3]);
        frmDiseño& f = open();

        tk::OptionButton* options[] = {&f.Option0, &f.Option1, &f.Option2, &f.Option3};
        tk::CheckBox* checks[] = {&f.cmdTrans, &f.cmdLetter, &f.cmdWhite};
        for (const QString& caption : clicks) {
            QWidget* target = nullptr;
            for (auto* o : options)
                if (o->Caption() == caption) target = o;
            for (auto* b : checks)
                if (b->Caption() == caption) target = b;
            QVERIFY2(target, qPrintable(caption));
            click(target);
        }
        f.tmrStyle_Timer();

        QCOMPARE((QList<int>{DesignStyle, DesignTransparent, DesignWhiteLetters, DesignWhiteLines}),
                 settings);
        for (int i = 0; i < 4; ++i) QCOMPARE(options[i]->Value(), i == down);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(checks[i]->Value(), boxes[i] == QLatin1Char('1') ? tk::vbChecked : tk::vbUnchecked);
            QCOMPARE(checks[i]->Enabled(), boxes[i + 4] == QLatin1Char('1'));
        }
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(f.Cell(i).BackColor(), colour(backs[i - 1]));
            QCOMPARE(f.Cell(i).BackStyle(), backStyle);
            QCOMPARE(f.Cell(i).ForeColor(), colour(inks[0]));
            QCOMPARE(f.Underline(i).BorderColor(), colour(inks[1]));
        }
    }

    // A stored folder that has gone: the message, the lists where the
    // process stands, no picture, the boxes as the style left them; a pick
    // there is looked for in the stored folder and changes nothing.
    void loadWithMissingFolder() {
        QDir::setCurrent(m_pics);
        DesignFolder = tree() + "/gone";
        DesignStyle = CellStyleBlack;
        DesignTransparent = True;
        DesignWhiteLines = True;
        frmVesko& board = frmVesko::instance();
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QPixmap picture = QPixmap::fromImage(red);
        board.setBackground({picture, picture});

        frmDiseño& f = open();
        QCOMPARE(support::msgBoxes().size(), 1);
        QCOMPARE(support::msgBoxes()[0].prompt,
                 QStringLiteral("Hubo un problema al cargar el diseño de esta ventana."));
        QCOMPARE(support::msgBoxes()[0].style, int(platform::vbCritical));
        QCOMPARE(f.Dir1.Path(), m_pics);
        QCOMPARE(f.File1.Path(), m_pics);
        QCOMPARE(f.txtDireccion.Text(), QStringLiteral("/"));
        QVERIFY(f.Image1.Picture().isNull());
        QVERIFY(f.Picture().isNull());
        QVERIFY(f.Option3.Value());
        QCOMPARE(f.cmdTrans.Value(), int(tk::vbChecked));
        QCOMPARE(f.cmdLetter.Value(), int(tk::vbChecked));
        QCOMPARE(f.cmdWhite.Value(), int(tk::vbUnchecked));
        QCOMPARE(DesignWhiteLines, True);

        pick(f, "a.jpg");
        QCOMPARE(DesignFolder, tree() + "/gone/");
        QCOMPARE(DesignPicture, QString());
        QVERIFY(f.Image1.Picture().isNull());
        QCOMPARE(board.Picture().size(), QSize(10, 10));
    }

    // "GUARDAR" lights up under the mouse, goes back to blue over the
    // window's background, saves every setting and closes the window.
    void saveAndClose() {
        DesignFolder = m_pics;
        frmDiseño& f = open();
        QCOMPARE(f.cmdOk.BackColor(), RGB(27, 84, 227));
        hover(&f.cmdOk, QPoint(5, 5));
        QCOMPARE(f.cmdOk.BackColor(), RGB(96, 186, 37));
        hover(&f.Option0, QPoint(5, 5));
        QCOMPARE(f.cmdOk.BackColor(), RGB(96, 186, 37));
        hover(f.client(), QPoint(tk::toPixels(2650), tk::toPixels(3450)));
        QCOMPARE(f.cmdOk.BackColor(), RGB(27, 84, 227));

        pick(f, "a.jpg");
        click(&f.Option3);
        click(&f.cmdWhite);
        click(&f.cmdOk);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmDiseño::isLoaded());
        QFile file(platform::SettingsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.value(0), QFile::encodeName(m_pics + "/a.jpg") + "\r");
        QCOMPARE(lines.value(1), QFile::encodeName(m_pics + "/") + "\r");
        QCOMPARE(lines.mid(2, 4), (QList<QByteArray>{"3\r", "0\r", "1\r", "1\r"}));
        QVERIFY(support::msgBoxes().empty());
    }

    void close_data() {
        QTest::addColumn<bool>("backToMenu");
        QTest::addColumn<bool>("boardEnabled");
        QTest::newRow("board takes the focus") << false << true;
        QTest::newRow("board disabled") << false << false;
        QTest::newRow("back to the menu") << true << true;
    }

    // The close box: the board gets the focus back when it can and is not
    // going itself; the window goes in every case, without a message.
    void close() {
        QFETCH(bool, backToMenu);
        QFETCH(bool, boardEnabled);
        frmVesko& board = frmVesko::instance();
        board.Show();
        board.setEnabled(boardEnabled);
        frmDiseño& f = open();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        BackToMenu = backToMenu ? True : False;
        f.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmDiseño::isLoaded());
        if (!backToMenu && boardEnabled) QVERIFY(QTest::qWaitForWindowActive(&board));
        QVERIFY(support::msgBoxes().empty());
    }
};

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
