// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pthread.h>

#include <functional>

namespace platform {

// A thread for work beside the thread that starts it, joined when it is destroyed. It begins on
// another core than its starter's, and may move anywhere from then on: the kernel puts a new
// thread on its starter's core, where it waits out the starter's time slice (milliseconds) while
// the starter is busy, as the main thread is while it builds the first window.
class HelperThread {
public:
    // Runs `work`; where no thread can be started, `work` is not run at all.
    explicit HelperThread(std::function<void()> work);
    ~HelperThread();
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;
    bool started() const { return started_; }

private:
    pthread_t id_{};
    bool started_ = false;
};

} // namespace platform
