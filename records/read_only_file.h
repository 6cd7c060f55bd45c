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

    // Hands the file to `take` block by block, so that memory does not grow with the file,
    // until the end or until `take` returns false. Returns why reading stopped part way, or
    // an empty text.
    [[nodiscard]] QString readBlocks(const std::function<bool(QByteArrayView block)>& take);

private:
    QString path_;
    int descriptor_ = -1;
    qint64 bytes_ = 0;
    QString error_;
};

} // namespace records
