#pragma once

#include "report/grade_book.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace report {

// The lines of the grade books that are not runs, each named with its line number (and
// its file, when more than one was read); hidden when every line is a run.
class NotUnderstoodPanel : public QWidget {
    Q_OBJECT

public:
    explicit NotUnderstoodPanel(QWidget* parent = nullptr);

    void showLines(const GradeBook& book);

private:
    QLabel* label_ = nullptr;
    QListWidget* list_ = nullptr;
};

} // namespace report
