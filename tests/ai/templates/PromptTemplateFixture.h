/*
 * Gives the template tests a folder of their own beneath a scratch folder, made on construction.
 * Setting yields its path as the options would hold it, with or without a final slash.
 */
#pragma once
// A template folder in the test's scratch folder, files written byte for byte.

#include "../../foundation/system/files/ScratchFolder.h"

#include "platform/CString.h"

#include <filesystem>
#include <string>

class PromptTemplateFolder
{
public:
    PromptTemplateFolder() { std::filesystem::create_directories(Dir()); }

    std::string Dir() const { return m_Scratch / "vorlagen"; }
    CString Setting(bool withSlash = false) const
    {
        return CString(Dir().c_str()) + (withSlash ? L"/" : L"");
    }
    void Write(const std::string& name, const std::string& bytes) const
    {
        CScratchFolder::Write(Dir() + "/" + name, bytes);
    }
    std::string Read(const std::string& name) const { return CScratchFolder::Read(Dir() + "/" + name); }
    bool Has(const std::string& name) const { return std::filesystem::exists(Dir() + "/" + name); }
    size_t FileCount() const
    {
        // Subfolders count as one entry each and are not entered.
        size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Dir()))
            ++n;
        return n;
    }

private:
    // Built before the constructor's body runs, which Dir() relies on.
    CScratchFolder m_Scratch;
};
