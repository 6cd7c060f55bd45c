#include "report_window/book_reading.h"

#include "report/load_grade_books.h"

#include <QLocale>

namespace report {

namespace {

// Often enough to be seen moving; more often, and laying out the words and the bar each
// time would take the window's thread from its other work.
constexpr int kShownEveryMs = 100;

} // namespace

BookReading::BookReading(QObject* parent)
    : QObject(parent), reader_([](const QStringList& paths, LoadProgress& progress) {
          return loadGradeBooks(paths, QLocale::system(), &progress);
      }) {
    poll_.setInterval(kShownEveryMs);
    connect(&poll_, &QTimer::timeout, this, &BookReading::showProgress);
}

BookReading::~BookReading() {
    stop();
    for (std::thread& thread : stopped_)
        thread.join();
}

void BookReading::start(const QStringList& paths) {
    stop();
    const int generation = generation_;
    progress_ = std::make_shared<LoadProgress>();
    shownDone_ = -1;
    poll_.start();
    thread_ = std::thread([this, generation, paths, reader = reader_, progress = progress_] {
        auto book = std::make_shared<GradeBook>(reader(paths, *progress));
        // Stopped: `this` may be reading something else by now, and is not touched.
        if (progress->cancelled())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, book] {
                if (generation != generation_)
                    return;
                thread_.join(); // it ends as soon as this is posted
                poll_.stop();
                book_ = std::move(*book);
                emit read();
            },
            Qt::QueuedConnection);
    });
}

void BookReading::cancel() {
    ++generation_;
    poll_.stop();
    if (thread_.joinable())
        progress_->cancel();
}

void BookReading::stop() {
    cancel();
    // Not waited for on the window's thread: it ends by itself after its current read.
    if (thread_.joinable())
        stopped_.push_back(std::move(thread_));
}

void BookReading::showProgress() {
    const qint64 done = progress_->done();
    if (done == shownDone_)
        return;
    shownDone_ = done;
    emit progressed(done, progress_->total());
}

} // namespace report
