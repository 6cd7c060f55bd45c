#include "app/command_line.h"
#include "app/display_loss_watch.h"
#include "app/termination_signals.h"
#include "language/translations.h"
#include "main_window/frm_tallyroo.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Before QApplication, which needs a display.
    if (const auto exitCode = command_line::answerOnTerminal(argc, argv))
        return *exitCode;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyroo"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    language::installTranslations();
    command_line::warnAboutIgnoredArguments(QApplication::arguments());

    main_window::frmTallyroo window;
    // A shutdown or a closed session still records the run.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window,
                     &main_window::frmTallyroo::endAsTheSystemAsks);
    const DisplayLossWatch displayLoss([&window] { window.recordWithoutAsking(); });
    window.show();
    // The program ends once the main window has closed.
    return QApplication::exec();
}
