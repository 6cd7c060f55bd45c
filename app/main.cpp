#include "frm_tallyroo.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyroo"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));

    main_window::frmTallyroo window;
    window.show();
    // The program ends once the main window has closed.
    return QApplication::exec();
}
