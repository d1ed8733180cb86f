#pragma once
// A directory that refuses every write for the test's lifetime of it, the superuser's
// too: for root a read-only bind mount of the directory onto itself, made in a mount
// namespace of the test's own thread so that nothing outside the process sees it and a
// crash leaves no mount behind; for other users its permission bits. Stops() probes with
// a real write, so a test never passes on a directory that still takes files.

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

class CReadOnlyDirectory
{
public:
    explicit CReadOnlyDirectory(std::string path) : m_path(std::move(path))
    {
        if (::geteuid() != 0)
        {
            m_chmodded = ::chmod(m_path.c_str(), 0555) == 0;
            return;
        }
        m_mounted = ::unshare(CLONE_NEWNS) == 0 &&
                    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    ::mount(m_path.c_str(), m_path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (m_mounted &&
            ::mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            Release();
    }
    ~CReadOnlyDirectory() { Release(); }
    CReadOnlyDirectory(const CReadOnlyDirectory&) = delete;
    CReadOnlyDirectory& operator=(const CReadOnlyDirectory&) = delete;

    // Whether a new file in the directory is refused now; ProbeError() then says why.
    bool Stops()
    {
        const std::string probe = m_path + "/.probe";
        const int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        m_probeError = fd < 0 ? errno : 0;
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }
    int ProbeError() const { return m_probeError; }

    // Writable again before the end of the test.
    void Release()
    {
        if (m_mounted)
            ::umount2(m_path.c_str(), MNT_DETACH);
        if (m_chmodded)
            ::chmod(m_path.c_str(), 0755);
        m_mounted = m_chmodded = false;
    }

private:
    std::string m_path;
    bool m_mounted = false;
    bool m_chmodded = false;
    int m_probeError = 0;
};
