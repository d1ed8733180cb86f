/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction,
 * so its lifetime is that of the object.
 */
#pragma once
// A fresh folder below $TMPDIR for one test, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class CScratchFolder
{
public:
    CScratchFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        // An empty TMPDIR counts like an unset one. mkdtemp overwrites the six X in place; if it
        // fails, m_path stays empty.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orva-system-test-XXXXXX";
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~CScratchFolder()
    {
        std::error_code ignored;
        // Gives the owner full rights on the folder again, without which its entries could not be
        // listed or deleted. The error_code forms keep the destructor from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string m_path;
};
