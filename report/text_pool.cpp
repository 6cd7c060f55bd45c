/*
 * add compares with the last text first, then looks it up in the map; a new text is appended and
 * numbered by its position.
 */
#include "report/text_pool.h"

namespace report {

int TextPool::add(QStringView text) {
    if (last_ >= 0 && texts_[static_cast<std::size_t>(last_)] == text)
        return last_;
    if (const auto known = numbers_.find(text); known != numbers_.end())
        return last_ = known->second;
    last_ = size();
    texts_.push_back(text.toString());
    numbers_.emplace(texts_.back(), last_);
    return last_;
}

} // namespace report
