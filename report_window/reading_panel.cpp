/*
 * Shows a centred line of text and a percentage bar while the grade books are read. The
 * constructor builds both and then calls showProgress(0, 0), so the panel starts with the wordless
 * text and an empty bar. Each later call rewrites the label, its accessible name and the bar
 * together.
 */
#include "report_window/reading_panel.h"

#include "report_window/report_widgets.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QVBoxLayout>

namespace report {

ReadingPanel::ReadingPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("readingPanel"));
    text_ = createPlainLabel(QStringLiteral("readingLabel"));
    text_->setAlignment(Qt::AlignCenter);
    bar_ = new QProgressBar;
    bar_->setObjectName(QStringLiteral("readingProgress"));
    bar_->setAccessibleName(tr("Reading the grade books"));
    bar_->setRange(0, 100);
    bar_->setMaximumWidth(480);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(text_);
    layout->addWidget(bar_, 0, Qt::AlignHCenter);
    layout->addStretch();
    showProgress(0, 0);
}

void ReadingPanel::showProgress(qint64 done, qint64 total) {
    const QLocale locale;
    const auto size = [&locale](qint64 bytes) {
        // SI units with no decimals, so 2000000 bytes reads as 2 MB.
        return locale.formattedDataSize(bytes, 0, QLocale::DataSizeSIFormat);
    };
    const QString text =
        total > 0
            ? tr("Reading the grade books and their facts: %1 of %2").arg(size(done), size(total))
            : tr("Reading the grade books and their facts");
    text_->setText(text);
    text_->setAccessibleName(text);
    // Multiplied in qint64 before dividing, so large byte counts keep their precision; 300 of 1200
    // gives 25. A total of 0 gives 0 instead of dividing by zero.
    bar_->setValue(total > 0 ? static_cast<int>(done * 100 / total) : 0);
}

} // namespace report
