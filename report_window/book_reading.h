#pragma once

#include "report/grade_book.h"
#include "report/load_progress.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace report {

// Reads grade books on a thread of its own, so that the window is up at once, answers while
// a classroom's hundreds of megabytes are read, and shows how far reading has come; the
// book read is handed over whole. One reading at a time: starting another stops the one
// under way without waiting for it (a share that stopped answering may hold it in a read
// for long; it ends after that read, touching nothing of this); destroying this stops it
// and waits for its thread, and for those of readings stopped before.
class BookReading : public QObject {
    Q_OBJECT

public:
    // What reads the books, on the reading thread: loadGradeBooks unless set otherwise.
    using Reader = std::function<GradeBook(const QStringList& paths, LoadProgress& progress)>;

    explicit BookReading(QObject* parent = nullptr);
    ~BookReading() override;
    BookReading(const BookReading&) = delete;
    BookReading& operator=(const BookReading&) = delete;

    void setReader(Reader reader) { reader_ = std::move(reader); }
    void start(const QStringList& paths);
    // Nothing more comes of the reading under way.
    void stop();
    // The book read, once `read` has been emitted.
    [[nodiscard]] GradeBook takeBook() { return std::move(book_); }

signals:
    // Bytes read so far of all, now and then while reading.
    void progressed(qint64 done, qint64 total);
    void read();

private:
    void showProgress();
    // Cancels the reading under way; nothing more comes of it.
    void cancel();

    Reader reader_;
    std::shared_ptr<LoadProgress> progress_; // the reading thread's share keeps it alive
    QTimer poll_; // asks how far reading has come while it reads
    qint64 shownDone_ = -1;
    std::thread thread_;
    std::vector<std::thread> stopped_; // readings stopped, ending by themselves
    GradeBook book_;
    // Which reading is under way: what an earlier one posted before it stopped is passed over.
    int generation_ = 0;
};

} // namespace report
