#include <QApplication>

#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tk::InitApplication(app);
    auto* form = new tk::Form;
    form->setCaption(tk::AppTitle());
    form->Show();
    return app.exec();
}
