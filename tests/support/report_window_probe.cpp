// The report's window, opened offscreen on the files given, shown and painted once they are
// read; then it prints what the window says and ends. Lets a test open a hostile file in the real
// window in a process of its own, under a memory limit, and see that it comes back.
// Usage: report_window_probe PATH...
#include "report_window/report_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <cstdio>

namespace {

void print(const char* what, const QString& text) {
    std::printf("%s: %s\n", what, qPrintable(text));
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    report::ReportWindow window(QStringList{});
    QEventLoop reading;
    QObject::connect(&window, &report::ReportWindow::gradeBooksShown, &reading, &QEventLoop::quit);
    window.show();
    window.openGradeBooks(QApplication::arguments().mid(1));
    reading.exec();
    QApplication::processEvents();
    window.repaint();

    print("title", window.windowTitle());
    for (const char* name :
         {"messageLabel", "countsLabel", "unreadFilesLabel", "factsNotUsedLabel"})
        if (const auto* label = window.findChild<QLabel*>(QLatin1String(name));
            label && label->isVisibleTo(&window))
            print(name, label->text());
    if (const auto* list = window.findChild<QListWidget*>(QStringLiteral("notUnderstoodList")))
        for (int row = 0; row < list->count(); ++row)
            print("notUnderstood", list->item(row)->text());
    // The first child's facts, shown on their tab.
    if (const auto* practise = window.findChild<QListWidget*>(QStringLiteral("practiseList")))
        for (int row = 0; row < practise->count(); ++row)
            print("practise", practise->item(row)->text());
    if (const auto* children = window.findChild<QTableView*>(QStringLiteral("childrenView")))
        for (int row = 0; row < children->model()->rowCount(); ++row)
            print("child", children->model()->index(row, 0).data().toString());
    return 0;
}
