#pragma once

#include <functional>

// When the connection to the X server breaks (the server stopped at a logout that no
// session manager announced, a remote display that dropped), Qt ends the program on its
// own, at once, past every event loop and signal handler; all it does first is say so in
// a warning. That warning is the last moment the program has: beforeTheEnd runs there,
// once, on the GUI thread, for as long as the watch lasts.
class DisplayLossWatch {
public:
    explicit DisplayLossWatch(std::function<void()> beforeTheEnd);
    ~DisplayLossWatch();

    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;
};
