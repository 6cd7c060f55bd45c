#include "my_facts_window/my_facts_window.h"

#include "facts/child_name.h"
#include "my_facts_window/my_facts_model.h"
#include "number_pad/finger_key.h"
#include "number_pad/name_buttons.h"
#include "quiz/practice_records.h"

#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace my_facts_window {

namespace {

constexpr int kCellSide = 30;

QString operationName(records::FactOperation operation) {
    switch (operation) {
    case records::FactOperation::Addition:
        break;
    case records::FactOperation::Subtraction:
        return MyFactsWindow::tr("Subtract");
    case records::FactOperation::Multiplication:
        return MyFactsWindow::tr("Multiply");
    case records::FactOperation::Division:
        return MyFactsWindow::tr("Divide");
    }
    return MyFactsWindow::tr("Add");
}

QFont pointsBigger(QFont font, int points, bool bold) {
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

MyFactsWindow::MyFactsWindow(quiz::PracticeRecords& records, const facts::PracticeScope& scope,
                             QDate today, QWidget* parent)
    : QDialog(parent), records_(records), scope_(scope), today_(today) {
    setObjectName(QStringLiteral("frmMyFacts"));
    setWindowTitle(tr("My Facts"));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    pages_->addWidget(makeAskPage());
    pages_->addWidget(makeFactsPage());
    layout->addWidget(pages_);
    auto* close = new number_pad::FingerKey(tr("Close"), tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setFocusPolicy(Qt::StrongFocus);
    close->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    close->setMinimumWidth(120);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

QWidget* MyFactsWindow::makeAskPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    question_ = new QLabel(tr("Whose facts shall I show?"), page);
    question_->setFont(pointsBigger(question_->font(), 16, true));
    layout->addWidget(question_);

    nameBox_ = new QLineEdit(page);
    nameBox_->setObjectName(QStringLiteral("txtName"));
    nameBox_->setFont(pointsBigger(nameBox_->font(), 16, false));
    nameBox_->setAccessibleName(tr("Your name"));
    question_->setBuddy(nameBox_);
    connect(nameBox_, &QLineEdit::returnPressed, this, &MyFactsWindow::showTypedName);
    layout->addWidget(nameBox_);

    nameButtons_ = new number_pad::NameButtons;
    connect(nameButtons_, &number_pad::NameButtons::chosen, this, &MyFactsWindow::showChild);
    auto* scroll = new QScrollArea(page);
    scroll->setWidget(nameButtons_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll, 1);
    return page;
}

QWidget* MyFactsWindow::makeFactsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    summary_ = new QLabel(page);
    summary_->setObjectName(QStringLiteral("lblSummary"));
    summary_->setFont(pointsBigger(summary_->font(), 16, true));
    // One line, unwrapped: a wrapped label asks the layout for less height than it takes,
    // and the grid below came out cut off.
    layout->addWidget(summary_);
    auto* legend = new QLabel(tr("%1 I know it     %2 I am learning it")
                                  .arg(MyFactsModel::knownMark(), MyFactsModel::learningMark()),
                              page);
    legend->setFont(pointsBigger(legend->font(), 12, false));
    layout->addWidget(legend);
    grids_ = new QTabWidget(page);
    grids_->setObjectName(QStringLiteral("tabGrids"));
    layout->addWidget(grids_, 1);
    return page;
}

void MyFactsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (pages_->currentIndex() == 0) {
        offerNames();
        nameBox_->setFocus(Qt::OtherFocusReason);
        emit spoken(question_->text());
    }
}

MyFactsWindow::~MyFactsWindow() {
    delete grids_;
}

void MyFactsWindow::offerNames() {
    // Read only when the question is on screen: a window opened for a child already named
    // does not read every name in the records first.
    if (namesRead_)
        return;
    namesRead_ = true;
    // Read off the window's thread: the window answers meanwhile, and the names come in
    // when they are read.
    records_.readNames([self = QPointer(this)](facts::NamesOnRecord names) {
        if (self)
            self->takeNames(std::move(names.names));
    });
}

void MyFactsWindow::takeNames(QStringList names) {
    names_ = std::move(names);
    auto* completer = new QCompleter(names_, nameBox_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    nameBox_->setCompleter(completer);
    nameButtons_->setNames(names_);
    const auto buttons = nameButtons_->findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->setFocusPolicy(Qt::StrongFocus); // a keyboard reaches each name too
}

void MyFactsWindow::showTypedName() {
    const QString typed = nameBox_->text().trimmed();
    if (typed.isEmpty())
        return;
    // A name on record typed in another case goes by its spelling there, as practice does.
    const QString key = facts::childKey(typed);
    const auto onRecord = std::find_if(names_.cbegin(), names_.cend(), [&key](const QString& name) {
        return facts::childKey(name) == key;
    });
    showChild(onRecord == names_.cend() ? typed : *onRecord);
}

QString MyFactsWindow::summary(const MyFacts& facts) {
    QString line = tr("You know %1 of %n facts.", nullptr, facts.inPlay).arg(facts.known);
    if (facts.newThisWeek > 0)
        line += u' ' + tr("%n new this week!", nullptr, facts.newThisWeek);
    return line;
}

void MyFactsWindow::showChild(const QString& name) {
    // The child's runs are read off the window's thread; the grids come when they are in.
    records_.readHistory(name, [self = QPointer(this), name](facts::ChildHistory history) {
        if (self)
            self->showFacts(name, history);
    });
}

void MyFactsWindow::showFacts(const QString& name, const facts::ChildHistory& history) {
    // The grids' views show the facts by reference: they go before the facts change.
    while (grids_->count() > 0) {
        QWidget* page = grids_->widget(0);
        grids_->removeTab(0);
        delete page;
    }
    facts_ = myFacts(history.runs, scope_, today_);
    setWindowTitle(tr("My Facts: %1").arg(name));
    summary_->setText(summary(facts_));
    for (const MyFactsGrid& grid : facts_.grids) {
        auto* view = new QTableView;
        view->setObjectName(QStringLiteral("gridMyFacts"));
        view->setModel(new MyFactsModel(grid, view));
        view->setAccessibleName(operationName(grid.operation()));
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setTabKeyNavigation(false);
        view->setFont(pointsBigger(view->font(), 14, true));
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->horizontalHeader()->setDefaultSectionSize(kCellSide);
        view->verticalHeader()->setDefaultSectionSize(kCellSide);
        view->horizontalHeader()->setMinimumSectionSize(kCellSide);
        // The whole grid at once: a child should not have to scroll to find a fact.
        // Measured as it will be drawn: the style sets the headers' font when polished.
        view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        view->horizontalHeader()->ensurePolished();
        view->verticalHeader()->ensurePolished();
        view->ensurePolished();
        view->setMinimumSize(view->sizeHint());
        grids_->addTab(view, operationName(grid.operation()));
    }
    pages_->setCurrentIndex(1);
    if (auto* first = grids_->currentWidget())
        first->setFocus(Qt::OtherFocusReason);
    emit spoken(summary_->text());
}

} // namespace my_facts_window
