#pragma once

#include <QString>

class QWidget;

namespace report {

// Asks where to save a file, in the folder saved to last, and adds the file type's suffix
// when the name typed lacks it.
class SaveFileChooser {
public:
    // Empty when the choice was cancelled. `firstFolder` is where the first choice starts.
    [[nodiscard]] QString choose(QWidget* parent, const QString& title,
                                 const QString& suggestedName, const QString& filter,
                                 const QString& suffix, const QString& firstFolder);
    // The next choice starts in the folder of `path`.
    void savedTo(const QString& path);

private:
    QString folder_; // empty before the first save
};

} // namespace report
