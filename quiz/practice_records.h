#pragma once

#include "facts/child_history.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace quiz {

class Platform;

// Where practice finds what the records hold of the children: the names, and one child's
// history. Each is handed to `done` on the window's thread, when read; a request made while
// another is being read replaces it, and the one replaced is never handed over.
class PracticeRecords {
public:
    virtual ~PracticeRecords() = default;

    virtual void readNames(std::function<void(facts::NamesOnRecord)> done) = 0;
    virtual void readHistory(const QString& child,
                             std::function<void(facts::ChildHistory)> done) = 0;
};

// The facts file of every place the records rule reaches, in the rule's order, read on a
// thread of its own: a class's year of facts takes seconds to read, a share may be slow,
// and meanwhile the window must answer and a shutdown must still record the run.
class FactsFilesOfThePlaces final : public PracticeRecords {
public:
    explicit FactsFilesOfThePlaces(Platform& platform) : platform_(platform) {}
    ~FactsFilesOfThePlaces() override;
    FactsFilesOfThePlaces(const FactsFilesOfThePlaces&) = delete;
    FactsFilesOfThePlaces& operator=(const FactsFilesOfThePlaces&) = delete;

    void readNames(std::function<void(facts::NamesOnRecord)> done) override;
    void readHistory(const QString& child, std::function<void(facts::ChildHistory)> done) override;

private:
    [[nodiscard]] QStringList paths() const;
    // Stops the reading under way, if any, and reads with `read` instead.
    void start(std::function<std::function<void()>(const std::atomic<bool>& stop)> read);
    void stop();

    Platform& platform_;
    QObject receiver_; // on the window's thread: the results are handed over there
    std::thread reader_;
    std::shared_ptr<std::atomic<bool>> stop_;
};

} // namespace quiz
