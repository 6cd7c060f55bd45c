/*
 * Lists the grade book's unread lines under a label that counts them, and hides the panel when
 * there are none. showLines rebuilds the list on each call: one item per listed line, naming the
 * file only when more than one file was read, then a closing item for each file whose unread lines
 * go past those listed.
 */
#include "report_window/not_understood_panel.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace report {

NotUnderstoodPanel::NotUnderstoodPanel(QWidget* parent) : QWidget(parent) {
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("notUnderstoodList"));
    list_->setAccessibleName(tr("Lines not understood"));
    list_->setUniformItemSizes(true);
    label_ = new QLabel;
    label_->setTextFormat(Qt::PlainText);
    // As the label's buddy, the list takes focus from the & key in the label's text.
    label_->setBuddy(list_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    layout->addWidget(list_);
    hide();
}

void NotUnderstoodPanel::showLines(const GradeBook& book) {
    list_->clear();
    // With a single file its name would say nothing, so items give only the line number.
    const bool withFile = book.files.size() > 1;
    QStringList items;
    for (const UnreadLine& line : book.notUnderstood) {
        const QString where = withFile ? tr("%1, line %2")
                                             .arg(QFileInfo(book.files[line.file]).fileName(),
                                                  QString::number(line.lineNumber))
                                       : tr("Line %1").arg(line.lineNumber);
        items << tr("%1: %2").arg(where, line.shown);
    }
    // A file with 5 unread lines more than kMostLinesListedPerFile gets one "... and 5 more lines
    // of" item with its name; a file at or under the limit gets none.
    for (qsizetype file = 0; file < book.files.size(); ++file)
        if (const qint64 more = book.linesNotUnderstood[file] - GradeBook::kMostLinesListedPerFile;
            more > 0)
            items << tr("... and %n more lines of %1", nullptr, static_cast<int>(more))
                         .arg(QFileInfo(book.files[file]).fileName());
    list_->addItems(items);
    label_->setText(tr("Lines not &understood: %1").arg(book.allLinesNotUnderstood()));
    // The panel is shown only while at least one line went unread.
    setVisible(book.allLinesNotUnderstood() > 0);
}

} // namespace report
