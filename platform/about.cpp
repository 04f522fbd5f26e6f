#include "platform/about.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {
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
    // The system's About box: "Acerca de" and the title in the caption, the
    // title again as the first line, then the caller's lines.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Acerca de ") + title);
    box->setTextFormat(Qt::PlainText);
    box->setText(title);
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box->setInformativeText(lines);
    if (!icon.isNull()) {
        box->setWindowIcon(icon);
        box->setIconPixmap(icon.pixmap(64, 64));
    }
    box->setStandardButtons(QMessageBox::Ok);
    box->exec();
}

}  // namespace platform
