#pragma once

#include "facts/child_history.h"
#include "facts/practice_scope.h"
#include "my_facts_window/my_facts.h"

#include <QDate>
#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;

namespace quiz {
class PracticeRecords;
}

namespace number_pad {
class NameButtons;
}

namespace my_facts_window {

// "My Facts": asks whose facts to show, as practice asks, then shows that child's facts in
// play, a grid for each operation, with one line in words of how many are known. The
// facts come from the records as practice reads them and are judged by the one known rule.
class MyFactsWindow final : public QDialog {
    Q_OBJECT

public:
    MyFactsWindow(quiz::PracticeRecords& records, const facts::PracticeScope& scope, QDate today,
                  QWidget* parent = nullptr);
    // The grids' views show the facts by reference: they go before the facts do.
    ~MyFactsWindow() override;

    // Reads the child's runs and shows their facts. Shown first, the window asks whose.
    void showChild(const QString& name);

    [[nodiscard]] const MyFacts& facts() const { return facts_; }
    // "You know 48 of 81 facts. 3 new this week!"
    [[nodiscard]] static QString summary(const MyFacts& facts);

signals:
    // What a child who cannot read would want said: the question, then the summary.
    void spoken(const QString& words);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeAskPage();
    QWidget* makeFactsPage();
    void offerNames();
    void takeNames(QStringList names);
    void showFacts(const QString& name, const facts::ChildHistory& history);
    void showTypedName();

    quiz::PracticeRecords& records_;
    facts::PracticeScope scope_;
    QDate today_;
    QStringList names_;
    bool namesRead_ = false;
    MyFacts facts_;
    QStackedWidget* pages_ = nullptr;
    QLabel* question_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    number_pad::NameButtons* nameButtons_ = nullptr;
    QLabel* summary_ = nullptr;
    QTabWidget* grids_ = nullptr;
};

} // namespace my_facts_window
