/*
 * Reads the facts files of the record places on one background thread and hands each result back
 * on the window's thread through receiver_. readNames and readHistory each wrap their read in a
 * function passed to start. start stops any earlier read, gives the new thread its own stop flag,
 * and posts the returned hand-over to receiver_, which runs it only while that flag stays clear.
 * stop raises the flag and joins the thread, so the destructor waits for the reader while
 * receiver_ still exists.
 */
#include "quiz/practice_records.h"

#include "quiz/platform.h"

#include <QMetaObject>

namespace quiz {

FactsFilesOfThePlaces::~FactsFilesOfThePlaces() {
    stop();
}

QStringList FactsFilesOfThePlaces::paths() const {
    QStringList paths;
    for (const records::RecordPlace& place : platform_.recordPlaces())
        paths << records::factsPath(place);
    return paths;
}

void FactsFilesOfThePlaces::stop() {
    if (!stop_)
        return;
    stop_->store(true);
    // It stops within one block read.
    if (reader_.joinable())
        reader_.join();
    // Dropping the flag makes a second stop, such as the destructor's after a finished read,
    // return at once.
    stop_.reset();
}

void FactsFilesOfThePlaces::start(
    std::function<std::function<void()>(const std::atomic<bool>& stop)> read) {
    stop();
    // Each read gets a fresh flag, so a hand-over already queued by an earlier read still sees its
    // own flag raised and stays silent.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    reader_ = std::thread([this, read = std::move(read), stop = stop_] {
        std::function<void()> handOver = read(*stop);
        if (stop->load())
            return;
        // Handed over on the window's thread, unless a later request stopped this one
        // meanwhile; the destructor waits for this thread, so the receiver is still there.
        QMetaObject::invokeMethod(
            &receiver_,
            [stop, handOver = std::move(handOver)] {
                if (!stop->load())
                    handOver();
            },
            Qt::QueuedConnection);
    });
}

void FactsFilesOfThePlaces::readNames(std::function<void(facts::NamesOnRecord)> done) {
    // The paths are taken here on the caller's thread, before the reader starts, so the reader
    // never touches platform_.
    start([paths = paths(), done = std::move(done)](const std::atomic<bool>& stop) {
        // The result is held in a shared_ptr so the copyable std::function need not copy it; the
        // hand-over moves it out when called.
        auto names = std::make_shared<facts::NamesOnRecord>(facts::namesOnRecord(paths, &stop));
        return std::function<void()>([done, names] { done(std::move(*names)); });
    });
}

void FactsFilesOfThePlaces::readHistory(const QString& child,
                                        std::function<void(facts::ChildHistory)> done) {
    start([paths = paths(), child, done = std::move(done)](const std::atomic<bool>& stop) {
        auto history =
            std::make_shared<facts::ChildHistory>(facts::readChildHistory(paths, child, &stop));
        return std::function<void()>([done, history] { done(std::move(*history)); });
    });
}

} // namespace quiz
