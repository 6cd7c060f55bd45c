#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace report {

// What the window shows while it reads the grade books: how far it has come, in words and
// as a bar, both for a screen reader too.
class ReadingPanel : public QWidget {
    Q_OBJECT

public:
    explicit ReadingPanel(QWidget* parent = nullptr);

    // Bytes read so far of all there are.
    void showProgress(qint64 done, qint64 total);

private:
    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

} // namespace report
