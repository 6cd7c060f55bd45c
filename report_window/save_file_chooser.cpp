/*
 * Starts the save dialog in the folder saved to last, or in firstFolder before any save, and adds
 * the suffix when the typed name lacks it. Call savedTo after a successful write so that the next
 * choice starts in that folder.
 */
#include "report_window/save_file_chooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace report {

QString SaveFileChooser::choose(QWidget* parent, const QString& title, const QString& suggestedName,
                                const QString& filter, const QString& suffix,
                                const QString& firstFolder) {
    const QString folder = folder_.isEmpty() ? firstFolder : folder_;
    QString path =
        QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(suggestedName), filter);
    if (path.isEmpty() || QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return path;
    // The dialog asked about replacing the name typed, not this one.
    path += u'.' + suffix;
    // A name that got the suffix added and does not exist yet needs no question. If it exists, it
    // gets its own replace question, and No returns an empty string, just as a cancel would.
    if (!QFileInfo::exists(path))
        return path;
    // Plain text: a file name may look like markup.
    QMessageBox replace(
        QMessageBox::Question, title,
        QCoreApplication::translate("report::ReportWindow", "%1 already exists. Replace it?")
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::Yes | QMessageBox::No, parent);
    replace.setTextFormat(Qt::PlainText);
    return replace.exec() == QMessageBox::Yes ? path : QString();
}

void SaveFileChooser::savedTo(const QString& path) {
    folder_ = QFileInfo(path).absolutePath();
}

} // namespace report
