// Every character the game shows in a fixed cell or box is drawn whole: each
// real control is rendered with its text, and its ink is compared with the
// same text drawn in the same font on a canvas with room on every side.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>
#include <functional>
#include <map>

#include "appearance/frmDiseno.h"
#include "board/frmKey.h"
#include "board/frmVesko.h"
#include "phrase/frmWord1.h"
#include "phrase/frmWord2.h"
#include "tests/support.h"
#include "toolkit/toolkit.h"

namespace {

struct Ink {
    int pixels = 0;
    QRect box;
};

// Pixels that differ from the background, and the rectangle round them.
Ink inkOf(const QImage& image, QRgb back) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == (back & 0xFFFFFF)) continue;
            ++ink.pixels;
            ink.box |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The text as the font draws it with room on every side: from a point, as a
// line edit places it, or across a row `width` wide with the alignment
// `flags`, as a label or a button face lays it out (a centred text starts
// between two pixels, and its edges are shaded by where it starts).
Ink unclipped(const QFont& font, const QString& text, const QColor& fore, QRgb back, int width, int flags) {
    const QFontMetrics fm(font);
    const int room = 2 * fm.height();
    QImage image(std::max(width, fm.horizontalAdvance(text)) + 2 * room, 2 * room, QImage::Format_RGB32);
    image.fill(back);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(fore);
    if (flags == 0)
        p.drawText(QPoint(room, room), text);
    else
        p.drawText(QRect(room, room, width, room), flags | Qt::TextDontClip, text);
    p.end();
    return inkOf(image, back);
}

// The control as it paints itself over its own back colour; `inset` pixels
// of border are left out.
Ink rendered(QWidget& w, QRgb back, int inset) {
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(back);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return inkOf(image.copy(image.rect().adjusted(inset, inset, -inset, -inset)), back);
}

// The text of a place set on its real control, which is returned with the
// colour it paints behind the text and the border it draws round it.
struct Place {
    QWidget* control = nullptr;
    QColor fore;
    QRgb back = 0;
    int border = 0;
    int flags = 0;  // of a label's layout; 0 for a line edit's
};

QColor toQColor(tk::Color c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

template <class C>
Place place(C& control, tk::Color back, int border, int flags) {
    control.setEnabled(true);
    control.setVisible(true);
    return {&control, toQColor(control.ForeColor()), toQColor(back).rgb(), border, flags};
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
                 h | Qt::AlignTop | Qt::TextWordWrap);
}

Place boxPlace(tk::TextBox& box, const QString& text) {
    box.setText(text);
    return place(box, box.BackColor(), box.BorderStyle() == tk::vbBSNone ? 0 : 2, 0);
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

const std::map<QString, std::function<Place(const QString&)>>& places() {
    static const std::map<QString, std::function<Place(const QString&)>> all = {
        {"board cell", [](const QString& t) { return labelPlace(frmVesko::instance().lblLetter[1], t); }},
        {"strike box", [](const QString& t) { return labelPlace(*frmVesko::instance().Strike(1), t); }},
        {"letter box", [](const QString& t) { return boxPlace(frmVesko::instance().txtLetter, t); }},
        {"key", [](const QString& t) { return labelPlace(keyOf(t), t); }},
        {"preview cell", [](const QString& t) { return labelPlace(frmDiseño::instance().Cell(5), t); }},
        {"theme bar", [](const QString& t) { return labelPlace(frmVesko::instance().lblTheme, t); }},
        {"theme editor", [](const QString& t) { return boxPlace(frmVesko::instance().txtTheme, t); }},
        {"player phrase theme",
         [](const QString& t) { return labelPlace(frmWord1::instance().lblTheme, t); }},
        {"typed theme", [](const QString& t) { return boxPlace(frmWord1::instance().txtTheme, t); }},
        {"drawn phrase theme", [](const QString& t) { return labelPlace(frmWord2::instance().lblTheme, t); }},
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
        const QStringList themes{"CUENTO O FÁBULA", "PAÍS DEL MUNDO", "GÉNERO MUSICAL", "MATEMÁTICAS",
                                 "ANIMAL"};
        for (const char* where :
             {"theme bar", "theme editor", "player phrase theme", "typed theme", "drawn phrase theme"})
            for (const QString& t : themes) QTest::addRow("%s %s", where, qPrintable(t)) << where << t;
    }

    void textDrawnWhole() {
        QFETCH(QString, where);
        QFETCH(QString, text);
        const Place at = places().at(where)(text);
        const Ink whole = unclipped(at.control->font(), text, at.fore, at.back,
                                    at.control->width() - 2 * at.border, at.flags);
        const Ink shown = rendered(*at.control, at.back, at.border);
        QCOMPARE(shown.box.size(), whole.box.size());
        QCOMPARE(shown.pixels, whole.pixels);
    }

    // Text that fits is drawn where the layout alone puts it, after a text
    // that had to be moved.
    void fittingTextStaysPut_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        for (const char* where : {"board cell", "strike box", "key", "preview cell"})
            QTest::addRow("%s", where) << where << "N";
        QTest::addRow("theme bar") << "theme bar"
                                   << "ANIMAL";
        QTest::addRow("letter box") << "letter box"
                                    << "N";
        QTest::addRow("theme editor") << "theme editor"
                                      << "ANIMAL";
    }

    void fittingTextStaysPut() {
        QFETCH(QString, where);
        QFETCH(QString, text);
        places().at(where)(where.contains("theme") ? "MATEMÁTICAS" : "Ñ");
        const Place at = places().at(where)(text);
        if (auto* box = dynamic_cast<tk::TextBox*>(at.control)) {
            QCOMPARE(box->edit()->textMargins(), QMargins());
            return;
        }
        QImage shown(at.control->size(), QImage::Format_RGB32);
        shown.fill(at.back);
        at.control->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        QImage laid(shown.size(), QImage::Format_RGB32);
        laid.fill(at.back);
        QPainter p(&laid);
        p.setFont(at.control->font());
        p.setPen(at.fore);
        const QRect inside = laid.rect().adjusted(at.border, at.border, -at.border, -at.border);
        p.drawText(inside, at.flags, text);
        p.end();
        QCOMPARE(shown.copy(inside), laid.copy(inside));
    }
};
QTEST_MAIN(GlyphSuite)
#include "glyph_test.moc"
