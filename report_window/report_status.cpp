#include "report_window/report_status.h"

#include "report/book_status.h"
#include "report_window/report_widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTextDocument>

namespace report {

ReportStatus::ReportStatus(QStatusBar* bar) {
    bar->setAccessibleName(QCoreApplication::translate("report::ReportWindow", "Status bar"));
    if (auto* grip = bar->findChild<QSizeGrip*>())
        grip->setAccessibleName(
            QCoreApplication::translate("report::ReportWindow", "Window size grip"));
    notice_ = createPlainLabel(QStringLiteral("noticeLabel"));
    notice_->hide();
    bar->addWidget(notice_, 1);
    unreadFiles_ = createPlainLabel(QStringLiteral("unreadFilesLabel"));
    unreadFiles_->hide();
    bar->addWidget(unreadFiles_, 1);
    madeByOthers_ = createPlainLabel(QStringLiteral("madeByOthersLabel"));
    madeByOthers_->hide();
    bar->addWidget(madeByOthers_, 1);
    copies_ = createPlainLabel(QStringLiteral("copiesLabel"));
    copies_->hide();
    bar->addWidget(copies_);
    factsNotUsed_ = createPlainLabel(QStringLiteral("factsNotUsedLabel"));
    factsNotUsed_->hide();
    bar->addWidget(factsNotUsed_);
    counts_ = createPlainLabel(QStringLiteral("countsLabel"));
    // On two lines where the language's words are longer than the bar is wide; its last
    // count, of runs whose dates were not understood, is never cut off.
    counts_->setWordWrap(true);
    counts_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addPermanentWidget(counts_, 1);
}

void ReportStatus::showBook(const GradeBook& book, qsizetype children) {
    counts_->setText(book.files.isEmpty() ? QString() : countsText(book, children));
    // The names in the status bar; where they are and why, on the pointer and to a screen
    // reader.
    const QString unread = unreadFilesText(book);
    unreadFiles_->setText(unread);
    // Escaped: a file's name is no markup, whatever Qt would guess of it.
    unreadFiles_->setToolTip(unread.isEmpty() ? QString()
                                              : Qt::convertFromPlainText(unreadFilesDetails(book)));
    unreadFiles_->setAccessibleName(unread);
    unreadFiles_->setAccessibleDescription(unreadFilesDetails(book));
    unreadFiles_->setVisible(!unread.isEmpty());
    showCount(madeByOthers_, madeByOthersText(book), madeByOthersDetails(book));
    // Escaped: a file's name is no markup.
    madeByOthers_->setToolTip(Qt::convertFromPlainText(madeByOthersDetails(book)));
    showCount(copies_, copiesText(book), copiesDetails(book));
    showCount(factsNotUsed_, factsNotUsedText(book.facts), factsNotUsedDetails(book.facts));
}

void ReportStatus::showCount(QLabel* label, const QString& text, const QString& details) {
    label->setText(text);
    label->setToolTip(details);
    label->setAccessibleName(text);
    label->setAccessibleDescription(details);
    label->setVisible(!text.isEmpty());
}

void ReportStatus::showNotice(const QString& text) {
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty()); // nothing for a screen reader to read out
}

} // namespace report
