#include "platform/about.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {
// The size the system's About box shows a program's icon at, in
// device-independent pixels.
constexpr int AboutIconSize = 32;

AboutResponder& Responder() {
    static AboutResponder responder;
    return responder;
}
}  // namespace

void SetAboutResponder(AboutResponder responder) {
    Responder() = std::move(responder);
}

void ShellAbout(QWidget* parent, const QString& title, const QString& text, const QIcon& icon) {
    if (Responder()) {
        Responder()(title, text);
        return;
    }
    // Laid out as the system's About box: "Acerca de" and the title in the
    // caption, the title again on the first line, then the caller's lines,
    // each kept whole on its line.
    QDialog box(parent);
    box.setWindowTitle(QStringLiteral("Acerca de ") + title);
    if (!icon.isNull()) box.setWindowIcon(icon);

    auto* picture = new QLabel(&box);
    picture->setObjectName(QStringLiteral("aboutIcon"));
    if (!icon.isNull()) picture->setPixmap(icon.pixmap(AboutIconSize, AboutIconSize));
    picture->setAlignment(Qt::AlignTop);

    auto* heading = new QLabel(title, &box);
    heading->setObjectName(QStringLiteral("aboutTitle"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    auto* body = new QLabel(lines, &box);
    body->setObjectName(QStringLiteral("aboutText"));
    for (QLabel* label : {heading, body}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
    }

    auto* texts = new QVBoxLayout;
    texts->addWidget(heading);
    texts->addSpacing(8);
    texts->addWidget(body);
    texts->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addSpacing(12);
    row->addLayout(texts, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* layout = new QVBoxLayout(&box);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    box.exec();
}

}  // namespace platform
