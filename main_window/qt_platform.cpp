#include "qt_platform.h"

#include "clock_text.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTime>
#include <QWidget>

namespace main_window {

QtPlatform::QtPlatform(QWidget* mainWindow) : mainWindow_(mainWindow) {}

QString QtPlatform::shortDateText() {
    return quiz::shortDateText(QDate::currentDate(), QLocale::system());
}

QString QtPlatform::longTimeText() {
    return quiz::longTimeText(QTime::currentTime(), QLocale::system());
}

void QtPlatform::beep() {
    QApplication::beep();
}

int QtPlatform::messageBox(const QString& text, const QString& title, quiz::MessageIcon icon,
                           quiz::MessageButtons buttons) {
    const bool yesNo = buttons == quiz::MessageButtons::YesNo;
    QMessageBox box(icon == quiz::MessageIcon::Information ? QMessageBox::Information
                                                           : QMessageBox::NoIcon,
                    title.isEmpty() ? QStringLiteral("Tallyroo") : title, text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, mainWindow_);
    if (yesNo)
        box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return quiz::kAnswerYes;
    case QMessageBox::No:
        return quiz::kAnswerNo;
    default:
        return quiz::kAnswerOk;
    }
}

QString QtPlatform::programDirectory() {
    return QCoreApplication::applicationDirPath();
}

bool QtPlatform::fileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

bool QtPlatform::appendLine(const QString& path, const QString& line) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QStringEncoder encode(QStringConverter::System);
    const QByteArray bytes = encode(line + QStringLiteral("\r\n"));
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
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
