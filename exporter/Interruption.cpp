#include "exporter/Interruption.h"

#include <QMutex>

#include <csignal>
#include <map>
#include <thread>

#include <pthread.h>
#include <unistd.h>

namespace {

sigset_t interruptions()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

struct Undos
{
    QMutex lock;
    std::map<int, std::function<void()>> byKey; // keys grow with registration
    int nextKey = 0;
};

Undos &undos()
{
    static Undos instance;
    return instance;
}

[[noreturn]] void takeSignals()
{
    const sigset_t set = interruptions();
    int signal = 0;
    while (sigwait(&set, &signal) != 0) { }
    // Held until the process ends: nothing registers or forgets meanwhile.
    undos().lock.lock();
    const auto &byKey = undos().byKey;
    for (auto undo = byKey.crbegin(); undo != byKey.crend(); ++undo)
        undo->second();
    // Ends as the signal would have ended it unhandled, so that the caller sees which it was.
    std::signal(signal, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(signal);
    _exit(128 + signal);
}

} // namespace

namespace Interruption {

void watch()
{
    const sigset_t set = interruptions();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(takeSignals).detach();
}

int onInterruption(std::function<void()> undo)
{
    const QMutexLocker locker(&undos().lock);
    const int key = undos().nextKey++;
    undos().byKey.emplace(key, std::move(undo));
    return key;
}

void forget(int key)
{
    const QMutexLocker locker(&undos().lock);
    undos().byKey.erase(key);
}

void unblockInChild()
{
    const sigset_t set = interruptions();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace Interruption
