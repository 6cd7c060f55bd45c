#pragma once

#include "report/child_summary.h"
#include "report/class_facts.h"
#include "report_window/paper_content.h"

#include <QCoreApplication>
#include <QSizeF>
#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace report {

class ScoreChartView;

// The report on paper, for a printer or a PDF. A child's page: the name, the chart of the
// scores, the four grids of facts, what the marks mean and the facts to practise, in words.
// The class's pages: its four grids, then a table of the children with their facts known
// and missed. Names are drawn as text, never as markup.
class ReportPaper {
    // Looked up under the context lupdate files the texts under: the file's helpers outside
    // the class call ReportPaper::tr too, so every text of the paper has this one.
    Q_DECLARE_TR_FUNCTIONS(report::ReportPaper)

public:
    // `children` in the order their pages come; the book and its class facts must outlive
    // the paper.
    ReportPaper(const GradeBook& book, const ClassFacts& classFacts, QList<ChildSummary> children);
    ~ReportPaper();

    // Draws `content` on the pages of `device`, `chosen` being the child chosen. False when
    // the device cannot be painted on.
    bool draw(QPagedPaintDevice& device, PaperContent content, const ChildSummary* chosen);

private:
    // Starts each page after the first.
    void beginPage();
    void drawChild(const ChildSummary& child);
    void drawClass();
    void drawChildrenTable();
    // Draws `text` wrapped across the page from `top`, in `font`; returns the height taken.
    qreal drawText(qreal top, const QString& text, const QFont& font);
    // The marks and colours with their meanings, from `top`; returns the height taken.
    qreal drawLegend(qreal top);

    const GradeBook& book_;
    const ClassFacts& classFacts_;
    QList<ChildSummary> children_;
    std::unique_ptr<ScoreChartView> chart_;
    QPagedPaintDevice* device_ = nullptr;
    QPainter* painter_ = nullptr;
    QSizeF page_; // the part of the page drawn on, in points
    bool started_ = false;
};

} // namespace report
