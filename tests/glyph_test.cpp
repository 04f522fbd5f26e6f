// Every character the game shows in a fixed cell, box or list row is drawn
// whole, at each device ratio the game runs at (ctest runs this suite at 1,
// 1.25, 1.5 and 2): each real control is rendered with its text at the
// place within a device pixel where its window puts it, and its ink is
// compared with the same text drawn in the same font, at the same place,
// with room on every side.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>
#include <map>

#include "appearance/frmDiseno.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "game_data/basVariables.h"
#include "game_data/basWords.h"
#include "game_data/palette.h"
#include "phrase/frmWord1.h"
#include "phrase/frmWord2.h"
#include "startup/frmMenu.h"
#include "startup/frmNames.h"
#include "tests/support.h"
#include "toolkit/toolkit.h"

namespace {

qreal ratio() {
    return qApp->devicePixelRatio();
}

// Four logical pixels are a whole number of device pixels at every ratio
// tested, so a drawing moved by a multiple of four falls alike within a
// device pixel.
int withinFour(int v) {
    return ((v % 4) + 4) % 4;
}

// Ink in device pixels of the window: the pixels that differ from the
// background, and the rectangle round them.
struct Ink {
    int pixels = 0;
    QRect box;
};

Ink inkOf(const QImage& image, const QRect& within, QRgb back, QPoint origin) {
    Ink ink;
    const QRect r = within & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if ((line[x] & 0xFFFFFF) == (back & 0xFFFFFF)) continue;
            ++ink.pixels;
            ink.box |= QRect(origin.x() + x, origin.y() + y, 1, 1);
        }
    }
    return ink;
}

// The device rows and columns that r, in w's own coordinates, covers in
// w's window: each edge rounded to the nearest pixel.
QRect deviceRect(const QWidget& w, const QRect& r) {
    const QPoint at = w.mapTo(w.window(), r.topLeft());
    const qreal s = ratio();
    return QRect(QPoint(qRound(at.x() * s), qRound(at.y() * s)),
                 QPoint(qRound((at.x() + r.width()) * s) - 1, qRound((at.y() + r.height()) * s) - 1));
}

// The control as its window paints it, over `back`: rendered with its
// children at its own place within a device pixel, and with what its
// container draws over it when `inContainer` (the keyboard's outlines over
// its keys). `origin` is where the image's corner lies on the window's
// device, `offset` where the control lies in the image, in logical pixels.
struct Shot {
    QImage image;
    QPoint origin;
    QPoint offset;
};

Shot shot(QWidget& w, QRgb back, bool inContainer = false) {
    const QPoint at = w.mapTo(w.window(), QPoint());
    const QPoint offset(withinFour(at.x()), withinFour(at.y()));
    const qreal s = ratio();
    QImage image(int(std::ceil((w.width() + 8) * s)), int(std::ceil((w.height() + 8) * s)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(s);
    image.fill(back);
    if (inContainer)
        w.parentWidget()->render(&image, offset, QRegion(w.geometry()), QWidget::DrawChildren);
    else
        w.render(&image, offset, QRegion(), QWidget::DrawChildren);
    return {image, QPoint(qRound((at.x() - offset.x()) * s), qRound((at.y() - offset.y()) * s)), offset};
}

// The pixels of `area` (device pixels of the window) that two shots of one
// control differ in, and the rectangle round them.
Ink difference(const Shot& with, const Shot& without, const QRect& area) {
    Ink ink;
    const QRect r = area.translated(-with.origin) & with.image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(with.image.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(without.image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (a[x] == b[x]) continue;
            ++ink.pixels;
            ink.box |= QRect(with.origin.x() + x, with.origin.y() + y, 1, 1);
        }
    }
    return ink;
}

// The text drawn with room on every side, in w's font, at `inner` of w: from
// a point as a line edit places it, `shift` logical pixels further right and
// down, or across `inner` with the alignment `flags`, as a label or a button
// face lays it out.
Ink unclippedInk(const QWidget& w, const QFont& font, const QString& text, const QColor& fore, QRgb back,
                 const QRect& inner, int flags, QPoint shift = QPoint()) {
    const QFontMetrics fm(font);
    const int room = 4 * ((2 * fm.height() + 3) / 4);
    const QPoint at = w.mapTo(w.window(), inner.topLeft());
    const QPoint offset(withinFour(at.x()) + room, withinFour(at.y()) + room);
    const qreal s = ratio();
    const int width = std::max(inner.width(), fm.horizontalAdvance(text)) + 2 * room + 8;
    QImage image(int(std::ceil(width * s)), int(std::ceil((inner.height() + 2 * room + 8) * s)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(s);
    image.fill(back);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(fore);
    if (flags == 0)
        p.drawText(QPointF(offset + shift) + QPointF(0, QFontMetricsF(font).ascent()), text);
    else
        p.drawText(QRect(offset, inner.size()), flags | Qt::TextDontClip, text);
    p.end();
    return inkOf(image, image.rect(), back,
                 QPoint(qRound((at.x() - offset.x()) * s), qRound((at.y() - offset.y()) * s)));
}

// A line edit or a list row starts its line at a whole logical pixel that
// the test does not know, and lays it out on its own: whether the text
// drawn from one of the places this leaves within a device pixel has the
// extent of the ink shown. A cut row or column changes it.
bool sameExtentFromAPoint(const QWidget& w, const QFont& font, const QString& text, const QColor& fore,
                          QRgb back, const QRect& inner, const Ink& shown) {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (unclippedInk(w, font, text, fore, back, inner, 0, QPoint(x, y)).box.size() ==
                shown.box.size())
                return true;
    return false;
}

// The text of a place set on its real control, which is returned with the
// colour it paints behind the text, the rectangle inside its border and a
// way to set another text on it.
struct Place {
    QWidget* control = nullptr;
    QColor fore;
    QRgb back = 0;
    QRect inner;
    int flags = 0;  // of a label's layout; 0 for a line edit's
    std::function<void(const QString&)> set;
};

QColor toQColor(tk::Color c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

template <class C>
Place place(C& control, tk::Color back, int border, int flags, std::function<void(const QString&)> set) {
    control.setEnabled(true);
    control.setVisible(true);
    return {&control,
            toQColor(control.ForeColor()),
            toQColor(back).rgb(),
            control.rect().adjusted(border, border, -border, -border),
            flags,
            std::move(set)};
}

// A label's own back colour, or one that stands off its text where the
// label lets the window show through.
Place labelPlace(tk::Label& label, const QString& text) {
    label.setCaption(text);
    tk::Color back = label.BackColor();
    if (label.BackStyle() == tk::vbTransparent)
        back = label.ForeColor() == tk::vbWhite ? tk::vbBlack : tk::vbWhite;
    const int h = label.Alignment() == tk::vbCenter         ? Qt::AlignHCenter
                  : label.Alignment() == tk::vbRightJustify ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    return place(label, back, label.BorderStyle() == tk::vbFixedSingle ? 1 : 0,
                 h | Qt::AlignTop | Qt::TextWordWrap, [&label](const QString& t) { label.setCaption(t); });
}

// A text box: its line edit's text has the edit's contents to itself.
Place boxPlace(tk::TextBox& box, const QString& text) {
    box.setText(text);
    Place at = place(box, box.BackColor(), 0, 0, [&box](const QString& t) { box.setText(t); });
    QStyleOptionFrame frame;
    frame.initFrom(box.edit());
    frame.rect = box.rect();  // the edit's own size until the window is shown
    frame.lineWidth = box.edit()->hasFrame()
                          ? box.edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box.edit())
                          : 0;
    at.inner = box.edit()->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box.edit());
    return at;
}

// A push-button face (a style button of the appearance window, up): its
// text centred and wrapped inside the bevel.
Place facePlace(tk::OptionButton& button, const QString& text) {
    button.setCaption(text);
    return place(button, button.BackColor(), 2, Qt::AlignCenter | Qt::TextWordWrap,
                 [&button](const QString& t) { button.setCaption(t); });
}

// The ink of the place's text as its window shows it: what the text
// changes on the control within the room the text has, under whatever the
// window draws over it; and the control as it shows without the text.
struct Seen {
    Ink ink;
    Shot blank;
};

Seen shownInk(const Place& at, const QString& text, const QRect& area) {
    at.set(QString());
    const Shot blank = shot(*at.control, at.back, true);
    at.set(text);
    return {difference(shot(*at.control, at.back, true), blank, area), blank};
}

// Whether the device row y (of the window) is out of sight between the
// columns of `across`: outside `area`, or covered on the control by what
// its window draws over it.
bool outOfSight(const Shot& blank, int y, const QRect& across, const QRect& area, QRgb back) {
    if (y < area.top() || y > area.bottom()) return true;
    for (int x = across.left(); x <= across.right(); ++x)
        if ((blank.image.pixel(x - blank.origin.x(), y - blank.origin.y()) & 0xFFFFFF) == (back & 0xFFFFFF))
            return false;
    return true;
}

// The keyboard's key of a character: its letter and digit keys, "!" for the
// answer.
tk::Label& keyOf(const QString& text) {
    frmKey& k = frmKey::instance();
    if (text == "!") return k.cmdAns;
    for (int i = 1; i <= 37; ++i)
        if (k.cmd[i].Caption() == text) return k.cmd[i];
    qFatal("no key");
}

// A label two lines high and narrow enough that a text of two words wraps:
// the second line's marks rise into the first line's room.
class WrapWindow : public tk::FormOf<WrapWindow> {
public:
    WrapWindow() {
        lblWrap.setFontSpec(palette::RoundedFace, 20.25, true);
        const QFontMetrics fm(lblWrap.font());
        const int width = std::max(fm.horizontalAdvance("ÁRBOL"), fm.horizontalAdvance("CASA")) + 4;
        lblWrap.Move(60, 60, width * tk::TwipsPerPixel, (2 * fm.height() + 6) * tk::TwipsPerPixel);
        lblWrap.setAlignment(tk::vbCenter);
    }
    tk::Label lblWrap{this};
};

const std::map<QString, std::function<Place(const QString&)>>& places() {
    static const std::map<QString, std::function<Place(const QString&)>> all = {
        {"board cell", [](const QString& t) { return labelPlace(frmVesko::instance().lblLetter[1], t); }},
        {"strike box", [](const QString& t) { return labelPlace(*frmVesko::instance().Strike(1), t); }},
        {"letter box", [](const QString& t) { return boxPlace(frmVesko::instance().txtLetter, t); }},
        {"key", [](const QString& t) { return labelPlace(keyOf(t), t); }},
        {"preview cell", [](const QString& t) { return labelPlace(frmDiseño::instance().Cell(5), t); }},
        {"theme bar", [](const QString& t) { return labelPlace(frmVesko::instance().lblTheme, t); }},
        {"theme editor", [](const QString& t) { return boxPlace(frmVesko::instance().txtTheme, t); }},
        // The picker shows while the phrase is drawn ("AL AZAR"); the typed
        // theme's box covers it otherwise.
        {"player phrase theme",
         [](const QString& t) {
             frmWord1::instance().Option2.setValue(true);
             return labelPlace(frmWord1::instance().lblTheme, t);
         }},
        {"typed theme", [](const QString& t) { return boxPlace(frmWord1::instance().txtTheme, t); }},
        {"drawn phrase theme", [](const QString& t) { return labelPlace(frmWord2::instance().lblTheme, t); }},
        {"player label", [](const QString& t) { return labelPlace(frmVesko::instance().lblPlayer, t); }},
        {"name box", [](const QString& t) { return boxPlace(frmNames::instance().txtPlayer[1], t); }},
        {"answer label", [](const QString& t) { return labelPlace(frmVesko::instance().lblWords, t); }},
        {"answer box", [](const QString& t) { return boxPlace(frmVesko::instance().txtWord, t); }},
        {"game status", [](const QString& t) { return labelPlace(frmVesko::instance().lblGame, t); }},
        {"menu question", [](const QString& t) { return labelPlace(frmMenu::instance().lblMenu, t); }},
        {"style button", [](const QString& t) { return facePlace(frmDiseño::instance().Option3, t); }},
        {"wrapped label", [](const QString& t) { return labelPlace(WrapWindow::instance().lblWrap, t); }},
    };
    return all;
}

}  // namespace

class GlyphSuite : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { support::initSuite(); }
    void init() { support::initCase(); }
    void cleanup() { support::cleanupCase(); }

    // Each ctest entry names the device ratio it runs the suite at; the
    // platform really gives that ratio.
    void runsAtTheDeviceRatioAsked() {
        const QByteArray asked = qgetenv("GLYPH_SUITE_RATIO");
        QCOMPARE(ratio(), asked.isEmpty() ? 1.0 : asked.toDouble());
    }

    // The application's set-up puts a free face in place of each designed
    // one, and that face is installed: every measure below is of it.
    void substituteFaces_data() {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("rounded") << "Arial Rounded MT Bold"
                                 << "Comfortaa";
        QTest::newRow("status") << "Calibri"
                                << "Carlito";
        QTest::newRow("figure") << "Comic Sans MS"
                                << "Comic Neue";
    }

    void substituteFaces() {
        QFETCH(QString, designed);
        QFETCH(QString, drawn);
        QCOMPARE(QFontInfo(QFont(designed)).family(), drawn);
        QCOMPARE(QApplication::applicationName(), QString("Plinvoro Ostrevan"));
    }

    void textDrawnWhole_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        QStringList characters{"Ñ", "!"};
        for (char16_t c = u'A'; c <= u'Z'; ++c) characters << QString(QChar(c));
        for (char16_t c = u'0'; c <= u'9'; ++c) characters << QString(QChar(c));
        for (const char* where : {"board cell", "strike box", "letter box", "key", "preview cell"})
            for (const QString& c : characters) QTest::addRow("%s %s", where, qPrintable(c)) << where << c;
        QStringList themes{"CUENTO O FÁBULA", "PAÍS DEL MUNDO", "GÉNERO MUSICAL", "MATEMÁTICAS", "ANIMAL"};
        for (int t = 1; t <= basWords::Themes; ++t) themes << basWords::BankThemeName(t);
        for (const char* where :
             {"theme bar", "theme editor", "player phrase theme", "typed theme", "drawn phrase theme"})
            for (const QString& t : themes) QTest::addRow("%s %s", where, qPrintable(t)) << where << t;
        for (const char* where : {"player label", "name box"})
            for (const char* name : {"Jugador 1", "JOSÉ", "ÑOÑO", "ÁNGEL", "ÍÑIGO", "María"})
                QTest::addRow("%s %s", where, name) << where << QString(name);
        for (const char* where : {"answer label", "answer box"})
            for (const char* phrase : {"EL ÑANDU", "CAÑON DEL SUMIDERO", "PIÑA COLADA"})
                QTest::addRow("%s %s", where, phrase) << where << QString(phrase);
        for (const char* status : {"¡SALVADO!", "¡MUERTO!"})
            QTest::addRow("game status %s", status) << "game status" << QString(status);
        QTest::addRow("menu question") << "menu question" << QString("¿Cuántos jugadores jugarán?");
        for (const char* caption : {"LIBRE", "DISEÑO", "ÁRBOL"})
            QTest::addRow("style button %s", caption) << "style button" << QString(caption);
        // The second line's mark stays within the label; the first line's
        // is moved in.
        for (const char* text : {"CASA ÁRBOL", "ÁRBOL CASA"})
            QTest::addRow("wrapped label %s", text) << "wrapped label" << QString(text);
    }

    void textDrawnWhole() {
        QFETCH(QString, where);
        QFETCH(QString, text);
        drawnWhole(places().at(where)(text), text);
    }

    // The same texts one, two and three logical pixels lower, where they
    // fall otherwise within a device pixel: each place is worked out for
    // itself, and a box placed again as it paints there.
    void textDrawnWholeWhereverItFalls_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("down");
        const std::pair<const char*, const char*> texts[] = {
            {"board cell", "Ñ"},
            {"key", "Ñ"},
            {"theme bar", "PAÍS DEL MUNDO"},
            {"player phrase theme", "PAÍS DEL MUNDO"},
            {"game status", "¡MUERTO!"},
            {"letter box", "Ñ"},
            {"name box", "ÍÑIGO"},
            {"name box", "JOSÉ"},
            {"name box", "ÁNGELA"},
            {"theme editor", "MATEMÁTICAS"},
        };
        for (const auto& [where, text] : texts)
            for (int down = 1; down <= 3; ++down)
                QTest::addRow("%s %s +%d", where, text, down) << QString(where) << QString(text) << down;
    }

    void textDrawnWholeWhereverItFalls() {
        QFETCH(QString, where);
        QFETCH(QString, text);
        QFETCH(int, down);
        const Place at = places().at(where)(text);
        shot(*at.control, at.back, true);  // drawn once where the window puts it
        at.control->move(at.control->pos() + QPoint(0, down));
        if (at.flags == 0) {
            // What the box shows after the move alone, against the text set
            // afresh at the new place.
            const QRect area = deviceRect(*at.control, at.inner);
            const Shot moved = shot(*at.control, at.back, true);
            const Seen fresh = shownInk(at, text, area);
            QCOMPARE(difference(moved, fresh.blank, area).box, fresh.ink.box);
        }
        drawnWhole(at, text);
    }

    // A box's line stays where the font's metrics put it, as at every ratio
    // alike, wherever that shows its text whole: it moves from there only
    // to keep a mark that would be cut there.
    void boxLineWhereTheMetricsPutIt_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        for (const char* name : {"ÍÑIGO", "JOSÉ", "ÁNGELA", "ÑOÑO", "Jugador 1"})
            QTest::addRow("name box %s", name) << "name box" << QString(name);
        for (const char* where : {"theme editor", "typed theme"})
            for (const char* theme : {"PAÍS DEL MUNDO", "MATEMÁTICAS", "CUENTO O FÁBULA"})
                QTest::addRow("%s %s", where, theme) << where << QString(theme);
        QTest::addRow("letter box Ñ") << "letter box" << QString("Ñ");
        QTest::addRow("answer box") << "answer box" << QString("EL ÑANDU");
    }

    void boxLineWhereTheMetricsPutIt() {
        QFETCH(QString, where);
        QFETCH(QString, text);
        const Place at = places().at(where)(text);
        const QRect area = deviceRect(*at.control, at.inner);
        const Seen seen = shownInk(at, text, area);
        // The edit centres its line in its contents, and the metrics' ink box
        // of the text is moved inside them.
        const QFont font = at.control->font();
        const QFontMetrics fm(font);
        const int line = std::max(fm.boundingRect(text).height(), fm.height());
        const QRect r = at.inner;
        const int centred = (r.height() - line + 1) / 2;
        const int top = r.top() + centred + fm.ascent() + fm.tightBoundingRect(text).top();
        const int bottom = r.top() + centred + fm.ascent() + fm.tightBoundingRect(text).bottom();
        int move = 0;
        if (top < r.top())
            move = std::min(r.top() - top, std::max(0, r.bottom() - bottom));
        else if (bottom > r.bottom())
            move = -std::min(bottom - r.bottom(), std::max(0, top - r.top()));
        const Ink placed =
            unclippedInk(*at.control, font, text, at.fore, at.back, r, 0, QPoint(0, centred + move));
        if (placed.box.top() < area.top() || placed.box.bottom() > area.bottom()) return;
        QCOMPARE(seen.ink.box.top(), placed.box.top());
        QCOMPARE(seen.ink.box.bottom(), placed.box.bottom());
    }

private:
    void drawnWhole(const Place& at, const QString& text) {
        const QRect area = deviceRect(*at.control, at.inner);
        const Seen seen = shownInk(at, text, area);
        const Ink& shown = seen.ink;
        if (at.flags == 0) {
            QVERIFY(sameExtentFromAPoint(*at.control, at.control->font(), text, at.fore, at.back, at.inner,
                                         shown));
            return;
        }
        const Ink whole =
            unclippedInk(*at.control, at.control->font(), text, at.fore, at.back, at.inner, at.flags);
        QCOMPARE(shown.box.size(), whole.box.size());
        QCOMPARE(shown.pixels, whole.pixels);
        // Moved by just enough: ink that the layout puts past an edge of the
        // text's room starts, or ends, on the first row in sight.
        if (whole.box.top() < area.top())
            QVERIFY(outOfSight(seen.blank, shown.box.top() - 1, shown.box, area, at.back));
        if (whole.box.bottom() > area.bottom())
            QVERIFY(outOfSight(seen.blank, shown.box.bottom() + 1, shown.box, area, at.back));
    }

private slots:
    // Text that fits is drawn where the layout alone puts it, after a text
    // that had to be moved.
    void fittingTextStaysPut_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("text");
        for (const char* where : {"board cell", "strike box", "key", "preview cell"})
            QTest::addRow("%s", where) << where << "Ñ"
                                       << "N";
        QTest::addRow("theme bar") << "theme bar"
                                   << "MATEMÁTICAS"
                                   << "ANIMAL";
        QTest::addRow("letter box") << "letter box"
                                    << "Ñ"
                                    << "N";
        QTest::addRow("theme editor") << "theme editor"
                                      << "MATEMÁTICAS"
                                      << "ANIMAL";
        QTest::addRow("name box") << "name box"
                                  << "JOSÉ"
                                  << "Jugador 1";
        QTest::addRow("player label") << "player label"
                                      << "ÁNGEL"
                                      << "Jugador 1";
        QTest::addRow("style button") << "style button"
                                      << "ÁRBOL"
                                      << "LIBRE";
        QTest::addRow("wrapped label") << "wrapped label"
                                       << "ÁRBOL CASA"
                                       << "CASA ÁRBOL";
    }

    void fittingTextStaysPut() {
        QFETCH(QString, where);
        QFETCH(QString, moved);
        QFETCH(QString, text);
        places().at(where)(moved);
        const Place at = places().at(where)(text);
        if (auto* box = dynamic_cast<tk::TextBox*>(at.control)) {
            shot(*at.control, at.back);  // the box places its text again as it paints
            QCOMPARE(box->edit()->textMargins(), QMargins());
            return;
        }
        at.set(QString());
        QImage laid = shot(*at.control, at.back).image;
        at.set(text);
        const Shot shown = shot(*at.control, at.back);
        QPainter p(&laid);
        p.setFont(at.control->font());
        p.setPen(at.fore);
        p.drawText(at.inner.translated(shown.offset), at.flags, text);
        p.end();
        const QRect area = deviceRect(*at.control, at.inner).translated(-shown.origin);
        QCOMPARE(shown.image.copy(area), laid.copy(area));
    }

    // The rows of the appearance window's folder and file lists show their
    // names whole; a name without marks keeps the row the style gives it.
    void listRowsWhole_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        for (const char* name : {"ÁRBOL ÉPICO", "casa", "ÑU", "Égloga"})
            QTest::addRow("folder %s", name) << "folders" << QString(name);
        // The current folder's row is highlighted.
        for (const char* name : {"ÁRBOL ÉPICO", "ÑU"})
            QTest::addRow("current folder %s", name) << "current folder" << QString(name);
        for (const char* name : {"ÑANDÚ.jpg", "PÁJARO.jpg", "gato.jpg", "Ópalo.jpg"})
            QTest::addRow("file %s", name) << "files" << QString(name);
        // A capital under two marks, marks that combine with the letter
        // before them, a photo's name of a camera, one of a folder's names.
        for (const char* name : {"Ǻngel.jpg", "A\u0301rbol.jpg", "IMG_00001.jpg", "ÉPICO 00001.jpg"})
            QTest::addRow("file %s", name) << "files" << QString(name);
    }

    void listRowsWhole() {
        QFETCH(QString, list);
        QFETCH(QString, name);
        QTemporaryDir dir(QDir::tempPath() + "/gl-XXXXXX");  // short: no row runs past the list
        QVERIFY(dir.isValid());
        for (const char* folder : {"ÁRBOL ÉPICO", "casa", "ÑU", "Égloga"})
            QVERIFY(QDir(dir.path()).mkdir(folder));
        for (const char* file : {"ÑANDÚ.jpg", "PÁJARO.jpg", "gato.jpg", "Ópalo.jpg", "Ǻngel.jpg",
                                 "A\u0301rbol.jpg", "IMG_00001.jpg", "ÉPICO 00001.jpg"}) {
            QFile f(QDir(dir.path()).filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        frmDiseño& window = frmDiseño::instance();
        QVERIFY(window.Dir1.setPath(list == "current folder" ? QDir(dir.path()).filePath(name) : dir.path()));
        window.File1.setPath(dir.path());
        tk::PathList& control = list == "files" ? static_cast<tk::PathList&>(window.File1) : window.Dir1;
        QListWidget* view = control.list();
        QListWidgetItem* item = nullptr;
        for (int i = 0; i < view->count(); ++i)
            if (view->item(i)->text().trimmed() == name) item = view->item(i);
        QVERIFY(item);
        shot(control, 0);  // lays the hidden window's list out at its own size
        view->scrollToItem(item);
        const QRect row = view->visualItemRect(item);
        QVERIFY(row.top() >= 0 && row.bottom() < view->viewport()->height());

        const Shot shown = shot(control, 0xFF00FF);
        const QRect area = deviceRect(*view->viewport(), row & view->viewport()->rect());
        const QPalette::ColorGroup group = view->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        const QRgb back =
            view->palette().color(group, item->isSelected() ? QPalette::Highlight : QPalette::Base).rgb();
        const QColor fore =
            view->palette().color(group, item->isSelected() ? QPalette::HighlightedText : QPalette::Text);
        const Ink ink = inkOf(shown.image, area.translated(-shown.origin), back, shown.origin);
        QVERIFY(sameExtentFromAPoint(*view->viewport(), view->font(), item->text(), fore, back, row, ink));

        // A plain name's row is as high as in a list of the same font and
        // style that holds nothing else.
        if (QFontMetrics(view->font()).tightBoundingRect(name).top() >=
            -QFontMetrics(view->font()).ascent()) {
            QListWidget plain;
            plain.setFont(view->font());
            plain.addItem(item->text());
            QCOMPARE(row.height(), plain.visualItemRect(plain.item(0)).height());
        }
    }
};
QTEST_MAIN(GlyphSuite)
#include "glyph_test.moc"
