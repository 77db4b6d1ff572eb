// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/helper_thread.h"

#include <sched.h>

#include <memory>
#include <optional>

namespace platform {

namespace {

struct Start {
    std::function<void()> work;
    // The cores the starter may use, which the thread takes back once it has begun.
    std::optional<cpu_set_t> cores;
};

void* run(void* data)
{
    const std::unique_ptr<Start> start(static_cast<Start*>(data));
    if (start->cores)
        pthread_setaffinity_np(pthread_self(), sizeof(cpu_set_t), &*start->cores);
    start->work();
    return nullptr;
}

// The starter's cores but the one it runs on, where there are others.
std::optional<cpu_set_t> otherCores(const cpu_set_t& cores)
{
    cpu_set_t others = cores;
    if (const int here = sched_getcpu(); here >= 0)
        CPU_CLR(here, &others);
    if (CPU_COUNT(&others) == 0)
        return std::nullopt;
    return others;
}

} // namespace

HelperThread::HelperThread(std::function<void()> work)
{
    auto start = std::make_unique<Start>(Start{std::move(work), std::nullopt});
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    cpu_set_t cores;
    if (pthread_getaffinity_np(pthread_self(), sizeof cores, &cores) == 0) {
        if (const auto others = otherCores(cores)) {
            pthread_attr_setaffinity_np(&attributes, sizeof *others, &*others);
            start->cores = cores;
        }
    }
    // A started thread owns what it was given.
    started_ = pthread_create(&id_, &attributes, run, start.get()) == 0;
    if (started_)
        static_cast<void>(start.release());
    pthread_attr_destroy(&attributes);
}

HelperThread::~HelperThread()
{
    if (started_)
        pthread_join(id_, nullptr);
}

} // namespace platform
