#include "main_window/qt_platform.h"

#include "main_window/saving_off_the_window.h"
#include "records/clock_text.h"
#include "records/locale_encoding.h"
#include "records/record_appender.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTime>
#include <QWidget>

namespace main_window {

namespace {
// Long enough for any other copy of the program to finish its one line; short enough
// that a lock stuck on this computer never keeps the run from the next place for long.
// On a file server the appender waits longer (records::kShareLockWait).
constexpr std::chrono::seconds kLockWait{3};

QMessageBox::Icon iconOf(quiz::MessageIcon icon) {
    switch (icon) {
    case quiz::MessageIcon::Information:
        return QMessageBox::Information;
    case quiz::MessageIcon::Warning:
        return QMessageBox::Warning;
    case quiz::MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A message box is as wide as its text and buttons need, and the window manager cuts a
// longer title ("Po kolei cz… ymieszane"). Room is made for the title as a title bar
// shows it: in bold, beside the window's icon and its buttons.
void makeRoomForTheTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    constexpr int kTitleBarItems = 8; // icon, buttons and margins, in text lines
    const int wanted =
        metrics.horizontalAdvance(box.windowTitle()) + kTitleBarItems * metrics.height();
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

QtPlatform::QtPlatform(QWidget* mainWindow) : mainWindow_(mainWindow) {}

QString QtPlatform::shortDateText() {
    return records::shortDateText(QDate::currentDate(), QLocale::system());
}

QString QtPlatform::longTimeText() {
    return records::longTimeText(QTime::currentTime(), QLocale::system());
}

QDateTime QtPlatform::localDateTime() {
    return QDateTime::currentDateTime();
}

std::int64_t QtPlatform::monotonicMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void QtPlatform::beep() {
    QApplication::beep();
}

int QtPlatform::messageBox(const QString& text, const QString& title, quiz::MessageIcon icon,
                           quiz::MessageButtons buttons) {
    const bool yesNo = buttons == quiz::MessageButtons::YesNo;
    QMessageBox box(iconOf(icon), title.isEmpty() ? QStringLiteral("Tallyroo") : title, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, mainWindow_);
    if (yesNo)
        box.setDefaultButton(QMessageBox::Yes);
    makeRoomForTheTitle(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return quiz::kAnswerYes;
    case QMessageBox::No:
        return quiz::kAnswerNo;
    default:
        return quiz::kAnswerOk;
    }
}

QList<records::RecordPlace> QtPlatform::recordPlaces() {
    return records::recordPlaces(records::placeFactsOfThisProgram());
}

QString QtPlatform::nextGradeBook() {
    return records::nextGradeBook(recordPlaces());
}

quiz::AppendResult QtPlatform::appendLine(const QString& path, const QString& line,
                                          const records::AppendRules& rules) {
    const QByteArray bytes = records::encodeInSystemLocale(line + QStringLiteral("\r\n"));
    return savedOffTheWindow(mainWindow_, [&] {
        return records::appendLocked(path, bytes, kLockWait, rules);
    });
}

QString QtPlatform::asWritten(const QString& line) {
    return records::asWrittenInSystemLocale(line);
}

quiz::AppendResult QtPlatform::appendJsonLine(const QString& path, const QByteArray& json,
                                              const records::AppendRules& rules) {
    return savedOffTheWindow(mainWindow_, [&] {
        return records::appendLocked(path, json + '\n', kLockWait, rules);
    });
}

QString QtPlatform::findProgram(const QString& name) {
    // A relative entry of the search path could name a file of the working directory.
    const QString path = QStandardPaths::findExecutable(name);
    return QDir::isAbsolutePath(path) ? path : QString();
}

bool QtPlatform::startProgram(const QString& path) {
    return QProcess::startDetached(path, {});
}

quiz::ProgramVersion QtPlatform::programVersion() {
    return {TALLYROO_VERSION_MAJOR, TALLYROO_VERSION_MINOR, TALLYROO_VERSION_PATCH};
}

void QtPlatform::processEvents() {
    QCoreApplication::processEvents();
}

void QtPlatform::requestUnload() {
    mainWindow_->close();
}

} // namespace main_window
