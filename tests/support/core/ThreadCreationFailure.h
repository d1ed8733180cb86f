#pragma once
// While it lives, no new thread can be made in this process: every thread asks for a
// stack larger than the address space, so std::thread throws std::system_error as it
// does when the system has no room for another thread. Nothing else may start threads
// meanwhile (the toolkit's own among them), so keep it around the one call under test.

#include <pthread.h>
#include <unistd.h>

#include <cstdint>

class ScopedThreadCreationFailure
{
public:
    ScopedThreadCreationFailure()
    {
        pthread_getattr_default_np(&m_previous);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        pthread_attr_setstacksize(&huge, (SIZE_MAX / 2) & ~(page - 1));
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~ScopedThreadCreationFailure()
    {
        pthread_setattr_default_np(&m_previous);
        pthread_attr_destroy(&m_previous);
    }
    ScopedThreadCreationFailure(const ScopedThreadCreationFailure&) = delete;
    ScopedThreadCreationFailure& operator=(const ScopedThreadCreationFailure&) = delete;

private:
    pthread_attr_t m_previous;
};
