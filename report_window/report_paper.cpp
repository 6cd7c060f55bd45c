/*
 * Renders the report onto a paged paint device in points. draw() scales the painter from the
 * device's dots per inch to 72, then keeps the device, the painter and the page size in members
 * that every helper reads. It then draws either the chosen child's page, or the class's pages and
 * the children table, followed by every child's page when asked. beginPage skips the first
 * newPage, because the device opens with a page already begun. Helpers return the height they
 * took, so callers advance a running y down the page.
 */
#include "report_window/report_paper.h"

#include "facts/fact_words.h"
#include "facts/weakest_facts.h"
#include "report/child_facts.h"
#include "report/fact_grid.h"
#include "report/fact_history.h"
#include "report/shown_name.h"
#include "report/shown_run_times.h"
#include "report_window/class_grid_model.h"
#include "report_window/fact_cell_painter.h"
#include "report_window/fact_colours.h"
#include "report_window/fact_legend.h"
#include "report_window/operation_words.h"
#include "report_window/paper_grid.h"
#include "report_window/score_chart_view.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace report {

namespace {

// Sizes in points, as the painter is scaled to them.
constexpr int kTitleSize = 18;
// Text and gap sizes in points, like every size here.
constexpr int kTextSize = 9;
constexpr qreal kGap = 8;
// Tall enough that the score's labels, 0 to 100 %, stand apart: Qt hides a label that
// would touch the one before.
constexpr qreal kChartHeight = 180;
// The chart is laid out this wide in pixels, then scaled to the page: its labels come out
// at about 7 points.
constexpr int kChartPixelsWide = 720;
// Height of one row of the children table, in points.
constexpr qreal kTableRow = 13;

// A pixel size is a point here, because the painter is scaled to points.
QFont paperFont(int size, bool bold = false) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(size);
    // Letters as written, without ligatures, so the text read back from the PDF (a search,
    // a screen reader, a copy) is the text drawn.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setBold(bold);
    return font;
}

// The name as written, shortened to fit `width`.
QString fitted(const QString& name, const QFont& font, qreal width) {
    return QFontMetricsF(font).elidedText(shownName(name), Qt::ElideRight, width);
}

QString countsText(const StateCounts& counts) {
    return ReportPaper::tr("%1 known, %2 right once, %3 right but slow, %4 still missed")
        .arg(counts.known)
        .arg(counts.rightOnce)
        .arg(counts.rightButSlow)
        .arg(counts.stillMissed);
}

// The four operations' grids of `facts`, two by two from `topLeft`, `across` apart; each cell
// `cell` large, painted by paintFact(painter, box, its fact or null).
template <typename Fact, typename PaintFact>
void drawFourGrids(QPainter& painter, QPointF topLeft, qreal across, qreal cell,
                   const std::vector<Fact>& facts, const PaintFact& paintFact) {
    // operation % 2 picks the column and operation / 2 the row: operations 0 and 1 go on top, 2
    // and 3 below. Rows are spaced by the tallest grid, so the lower grids line up whatever the
    // upper grids' sizes.
    for (std::size_t operation = 0; operation < kOperations.size(); ++operation) {
        const FactGridOf<Fact> grid(facts, kOperations[operation]);
        const QPointF at =
            topLeft + QPointF(static_cast<qreal>(operation % 2) * across,
                              static_cast<qreal>(operation / 2) * paperGridHeight(nullptr, cell));
        // Shown only when the grid has no rows. If facts were met but none fall in the grid, the
        // text says what lies beyond it; otherwise it says none were met yet.
        const QString empty =
            grid.met() > 0
                ? metBeyond(grid.beyond())
                : ReportPaper::tr("No %1 met yet.").arg(operationNoun(kOperations[operation]));
        drawPaperGrid(painter, at, cell, grid, operationTitle(kOperations[operation]), empty,
                      [&](QPainter& on, const QRectF& box, int row, int column) {
                          // at() can give null for a cell with no fact; paintFact decides how that
                          // cell looks.
                          paintFact(on, box, grid.at(row, column));
                      });
    }
}

} // namespace

ReportPaper::ReportPaper(const GradeBook& book, const ClassFacts& classFacts,
                         QList<ChildSummary> children)
    : book_(book), classFacts_(classFacts), children_(std::move(children)) {}

ReportPaper::~ReportPaper() = default;

bool ReportPaper::draw(QPagedPaintDevice& device, PaperContent content,
                       const ChildSummary* chosen) {
    QPainter painter;
    // A failed begin returns before any member points at the device.
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // A 300 dpi printer gives a scale of about 4.17, so one unit is one point.
    const qreal scale = device.logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    device_ = &device;
    painter_ = &painter;
    // The device's size in its own pixels, divided by the scale, gives the page in points.
    page_ = QSizeF(device.width() / scale, device.height() / scale);
    started_ = false;
    if (content == PaperContent::ChosenChild) {
        // A null `chosen` draws nothing, but the painter is still ended and its result returned.
        if (chosen)
            drawChild(*chosen);
    } else {
        drawClass();
        drawChildrenTable();
        if (content == PaperContent::ClassAndEveryChild)
            for (const ChildSummary& child : std::as_const(children_))
                drawChild(child);
    }
    // Cleared because the painter is local and ends with this call.
    painter_ = nullptr;
    device_ = nullptr;
    return painter.end();
}

void ReportPaper::beginPage() {
    // The first page is already open, so only later pages call newPage.
    if (started_)
        device_->newPage();
    started_ = true;
}

qreal ReportPaper::drawText(qreal top, const QString& text, const QFont& font) {
    painter_->setFont(font);
    painter_->setPen(Qt::black);
    const QRectF area(0, top, page_.width(), page_.height() - top);
    QRectF taken;
    painter_->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &taken);
    return taken.height();
}

qreal ReportPaper::drawLegend(qreal top) {
    const QList<std::pair<facts::FactState, QString>> meanings = stateMeanings();
    const QFont font = paperFont(kTextSize - 1);
    const qreal line = QFontMetricsF(font).lineSpacing();
    qreal y = top;
    for (const auto& [state, words] : meanings) {
        painter_->setFont(font);
        paintFactCell(*painter_, QRectF(0, y, line, line), state);
        painter_->setPen(QColor(0x80, 0x80, 0x80));
        painter_->drawRect(QRectF(0, y, line, line));
        painter_->setPen(Qt::black);
        QRectF taken;
        painter_->drawText(QRectF(line * 1.5, y, page_.width() - line * 1.5, 3 * line),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, words, &taken);
        // Each row advances by the taller of its wrapped words and its square, plus 2 points.
        y += std::max(taken.height(), line) + 2;
    }
    return y - top;
}

void ReportPaper::drawChild(const ChildSummary& child) {
    beginPage();
    const QFont title = paperFont(kTitleSize, true);
    painter_->setFont(title);
    painter_->setPen(Qt::black);
    // The title's line is one line spacing of the title font, and the name is elided to the page
    // width.
    const qreal titleHeight = QFontMetricsF(title).lineSpacing();
    painter_->drawText(QRectF(0, 0, page_.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       fitted(child.name, title, page_.width()));
    qreal y = titleHeight + 4;

    // The child's facts are picked out of the book by nameNumber.
    const std::vector<facts::MetFact> met = childFacts(book_.facts, child.nameNumber);
    StateCounts counts;
    for (const facts::MetFact& fact : met)
        counts.add(fact.state);
    QString summary;
    if (!child.runs.isEmpty()) {
        // `runs` holds indices into book_.runs; the first and last entries give the span in the
        // summary.
        const ReportRun& first = book_.runs[static_cast<std::size_t>(child.runs.constFirst())];
        const ReportRun& last = book_.runs[static_cast<std::size_t>(child.runs.constLast())];
        // Dates in the reader's forms, as in the window, whatever the writer's were.
        summary = child.runs.size() == 1
                      ? tr("1 run, on %1.").arg(shownStartDate(book_, first))
                      : tr("%n runs, from %1 to %2.", nullptr, static_cast<int>(child.runs.size()))
                            .arg(shownStartDate(book_, first), shownStartDate(book_, last));
        summary +=
            u' ' + tr("Latest score %1 %, best %2 %.")
                       .arg(QString::number(child.latestScore), QString::number(child.bestScore));
    }
    // The facts part is added only when the child met any facts.
    if (!met.empty())
        summary +=
            u' ' + tr("Facts met: %1; %2.").arg(QString::number(met.size()), countsText(counts));
    y += drawText(y, summary, paperFont(kTextSize)) + kGap;

    // A chart of its own for each child: the axes taken off a chart leave its scene only
    // when the event loop comes round, and would be drawn under the next child's.
    chart_ = std::make_unique<ScoreChartView>();
    // Keeps the widget's shape equal to the band on paper: a page 523 points wide gives 720 * 180
    // / 523, or 248 pixels.
    chart_->resize(kChartPixelsWide, qRound(kChartPixelsWide * kChartHeight / page_.width()));
    chart_->showRuns(book_, child.name, child.runs);
    // A hidden chart lays out its new title and axes only when the event loop comes round;
    // on paper that would be the last child's.
    chart_->chart()->layout()->activate();
    painter_->save();
    painter_->translate(0, y);
    // Maps the widget's pixels onto the page width and kChartHeight points, which are nearly equal
    // factors given the size set above.
    painter_->scale(page_.width() / chart_->width(), kChartHeight / chart_->height());
    // The widget's own render lays the chart out first, hidden as it is.
    chart_->QWidget::render(painter_, QPoint(), QRegion(), QWidget::DrawChildren);
    painter_->restore();
    y += kChartHeight + kGap;

    // Without facts, the page ends with the explanation and has no grids, legend or list.
    if (met.empty()) {
        drawText(y,
                 tr("No problems of %1's runs were found, so there are no facts to show. "
                    "Tallyroo keeps every problem of a run in %2 beside the grade book; runs "
                    "played before it did, or whose file was deleted, have none.")
                     .arg(shownName(child.name), records::kFactsFileName),
                 paperFont(kTextSize));
        return;
    }

    // The practise list and the legend below the grids; the grids take what is left.
    const std::vector<const facts::MetFact*> weakest = facts::weakestFacts(met);
    QStringList practise;
    for (const facts::MetFact* fact : weakest)
        practise << practiseText(*fact);
    const QFont text = paperFont(kTextSize);
    const qreal line = QFontMetricsF(text).lineSpacing();
    // Reserves the practise lines plus two, seven lines of the legend's smaller font, and three
    // gaps below the grids.
    const qreal below = (weakest.size() + 2) * line +
                        7 * QFontMetricsF(paperFont(kTextSize - 1)).lineSpacing() + 3 * kGap;
    const qreal gridsHeight = page_.height() - y - below;
    const qreal halfWidth = (page_.width() - kGap) / 2;
    // The smaller of a width fit and a height fit for two rows of grids. A page 523 points wide
    // gives halfWidth 257.5 and a width fit of 18.4.
    const qreal cell = std::min(halfWidth / 14, gridsHeight / 2 / paperGridHeight(nullptr, 1));
    drawFourGrids(*painter_, QPointF(0, y), halfWidth + kGap, cell, met,
                  [](QPainter& painter, const QRectF& box, const facts::MetFact* fact) {
                      // A null fact is painted as NotMet.
                      paintFactCell(painter, box, fact ? fact->state : facts::FactState::NotMet);
                  });
    // Two grid rows of the tallest grid, matching drawFourGrids' spacing.
    y += 2 * paperGridHeight(nullptr, cell) + kGap;
    y += drawLegend(y) + kGap;
    y += drawText(y, tr("Facts to practise next, weakest first:"), paperFont(kTextSize, true));
    drawText(y, practise.join(u'\n'), text);
}

void ReportPaper::drawClass() {
    beginPage();
    qreal y = drawText(0, tr("The class: the facts of %n children", nullptr, classFacts_.children),
                       paperFont(kTitleSize, true)) +
              4;
    // Without class facts, only the message is drawn; draw() still goes on to the children table.
    if (classFacts_.facts.empty()) {
        drawText(y,
                 tr("No problems of the runs read were found. Tallyroo keeps every problem of a "
                    "run in %1 beside the grade book.")
                     .arg(records::kFactsFileName),
                 paperFont(kTextSize));
        return;
    }
    y += drawText(y,
                  tr("Each cell: \u2713 how many children know the fact, \u2717 how many still "
                     "miss it; its colours, left to right, the share of the children who met it "
                     "in each state."),
                  paperFont(kTextSize)) +
         kGap;
    y += drawLegend(y) + kGap;
    const qreal halfWidth = (page_.width() - kGap) / 2;
    // Sized as on a child's page, but here the grids take all the height that is left.
    const qreal cell =
        std::min(halfWidth / 14, (page_.height() - y) / 2 / paperGridHeight(nullptr, 1));
    drawFourGrids(*painter_, QPointF(0, y), halfWidth + kGap, cell, classFacts_.facts,
                  [cell](QPainter& painter, const QRectF& box, const ClassFact* fact) {
                      // The marks' font follows the cell size and stays at least 1 point.
                      painter.setFont(paperFont(qMax(1, qRound(cell * 0.36))));
                      paintClassCell(painter, box, fact);
                  });
}

void ReportPaper::drawChildrenTable() {
    const QStringList titles{tr("Child"),          tr("Runs"),        tr("Latest"),
                             tr("Best"),           tr("Known"),       tr("Right once"),
                             tr("Right but slow"), tr("Still missed")};
    // The name takes what the numbers leave.
    const qreal numberWidth = page_.width() * 0.09;
    // Seven number columns of 9 % each leave 37 % of the width for the name.
    const qreal nameWidth = page_.width() - numberWidth * static_cast<qreal>(titles.size() - 1);
    const QFont text = paperFont(kTextSize);
    // The header is as tall as its longest title wrapped in its column: two lines in
    // English, three in some languages.
    const QFont header = paperFont(kTextSize - 1, true);
    // The header is at least two rows tall, and grows to the tallest wrapped title.
    qreal headerHeight = 2 * kTableRow;
    for (qsizetype i = 0; i < titles.size(); ++i)
        headerHeight = std::max(
            headerHeight,
            QFontMetricsF(header)
                .boundingRect(QRectF(0, 0, i == 0 ? nameWidth : numberWidth, page_.height()),
                              Qt::TextWordWrap, titles[i])
                .height());
    // Cells are aligned to the bottom, so short titles sit on the same line as wrapped ones; a
    // light rule is drawn under each row.
    const auto drawRow = [&](qreal y, qreal height, const QStringList& cells, const QFont& font) {
        painter_->setFont(font);
        painter_->setPen(Qt::black);
        painter_->drawText(QRectF(0, y, nameWidth, height),
                           Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, cells[0]);
        for (qsizetype i = 1; i < cells.size(); ++i)
            painter_->drawText(
                QRectF(nameWidth + numberWidth * static_cast<qreal>(i - 1), y, numberWidth, height),
                Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap, cells[i]);
        painter_->setPen(QPen(QColor(0xc0, 0xc0, 0xc0), 0.5));
        painter_->drawLine(QPointF(0, y + height), QPointF(page_.width(), y + height));
    };
    // Starting at the bottom makes the first child open a page with its heading and header; with
    // no children the table draws nothing.
    qreal y = page_.height();
    int row = 0;
    for (const ChildSummary& child : std::as_const(children_)) {
        // A row that would pass the page's bottom starts a new page, which repeats the header
        // under a "continued" heading.
        if (y + kTableRow > page_.height()) {
            beginPage();
            y = drawText(0,
                         row == 0 ? tr("The children, with their facts")
                                  : tr("The children, with their facts (continued)"),
                         paperFont(kTitleSize - 4, true)) +
                kGap;
            drawRow(y, headerHeight, titles, header);
            y += headerHeight + 2;
        }
        const StateCounts counts = classFacts_.ofChild(child.nameNumber);
        // The name is elided 4 points short of its column, leaving a gap before the first number.
        QStringList cells{fitted(child.name, text, nameWidth - 4),
                          QString::number(child.runs.size()),
                          QStringLiteral("%1 %").arg(child.latestScore),
                          QStringLiteral("%1 %").arg(child.bestScore)};
        for (const facts::FactState state :
             {facts::FactState::Known, facts::FactState::RightOnce, facts::FactState::RightButSlow,
              facts::FactState::StillMissed})
            cells << (counts.met() == 0 ? QString() : QString::number(counts.of(state)));
        drawRow(y, kTableRow, cells, text);
        y += kTableRow;
        ++row;
    }
}

} // namespace report
