// The program's entry: the splash window, then the event loop.
#include <QApplication>

#include "app/application.h"
#include "startup/frmInicio.h"
#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    // The game takes no command-line arguments: only the program's name is
    // handed on, so nothing typed after it changes what the program does.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    program::InitApplication(app);
    frmInicio::instance().Show();
    return app.exec();
}
