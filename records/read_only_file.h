#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <functional>

namespace records {

// A record opened for reading, read-only: a reader never changes a record. Only a regular
// file is taken, and it is opened without waiting, so that a named pipe or a
// device (a link to /dev/zero, say) is refused at once instead of hanging or growing
// without end.
class ReadOnlyFile {
    // Looked up under the context lupdate files the texts under: the file's helpers outside
    // the class call ReadOnlyFile::tr too, so every text of the file has this one.
    Q_DECLARE_TR_FUNCTIONS(records::ReadOnlyFile)

public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Why the file cannot be read; empty when it can.
    [[nodiscard]] const QString& error() const { return error_; }
    [[nodiscard]] const QString& path() const { return path_; }
    [[nodiscard]] qint64 bytes() const { return bytes_; }
    // Who owns the file opened (meaningful when error() is empty).
    [[nodiscard]] uint owner() const { return owner_; }

    // The most of a file that is read: three times what a class's computers write in a
    // school year (about 330 MB), so no true record is cut short, and a file grown far
    // beyond that by accident or on purpose is read in seconds, not hours.
    static constexpr qint64 kMostBytes = qint64{1} << 30;

    // Hands the file to `take` block by block, so that memory does not grow with the file,
    // until the end, until kMostBytes were handed, or until `take` returns false. A hole of
    // a sparse file (zeros that take no disk) is passed over unread and handed as one NUL
    // byte, which no record holds. Returns why reading stopped part way, or an empty text.
    [[nodiscard]] QString readBlocks(const std::function<bool(QByteArrayView block)>& take);

private:
    QString path_;
    int descriptor_ = -1;
    qint64 bytes_ = 0;
    uint owner_ = 0;
    QString error_;
};

} // namespace records
