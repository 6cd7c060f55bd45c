#include "report_window/book_reading.h"

#include "report/load_grade_books.h"

#include <QLocale>

namespace report {

namespace {

// The progress shown moves in steps this fine: finer would only fill the event queue.
constexpr qint64 kSteps = 200;

} // namespace

BookReading::BookReading(QObject* parent)
    : QObject(parent), reader_([](const QStringList& paths, LoadProgress& progress) {
          return loadGradeBooks(paths, QLocale::system(), &progress);
      }) {}

BookReading::~BookReading() {
    stop();
}

void BookReading::start(const QStringList& paths) {
    stop();
    const int generation = generation_;
    // Told on the reading thread; shown on this one.
    progress_ = std::make_unique<LoadProgress>(
        [this, generation, lastStep = qint64{-1}](qint64 done, qint64 total) mutable {
            const qint64 step = total > 0 ? done * kSteps / total : kSteps;
            if (step == lastStep)
                return;
            lastStep = step;
            QMetaObject::invokeMethod(
                this,
                [this, generation, done, total] {
                    if (generation == generation_)
                        emit progressed(done, total);
                },
                Qt::QueuedConnection);
        });
    thread_ = std::thread([this, generation, paths, reader = reader_, progress = progress_.get()] {
        auto book = std::make_shared<GradeBook>(reader(paths, *progress));
        if (progress->cancelled())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, book] {
                if (generation != generation_)
                    return;
                thread_.join(); // it ends as soon as this is posted
                book_ = std::move(*book);
                emit read();
            },
            Qt::QueuedConnection);
    });
}

void BookReading::stop() {
    ++generation_;
    if (!thread_.joinable())
        return;
    progress_->cancel();
    thread_.join();
}

} // namespace report
