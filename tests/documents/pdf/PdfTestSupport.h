/*
 * Gives the PDF tests a scratch folder, paths to golden files and a record of the error messages
 * raised while a test runs. The constructor installs the recorder and the destructor removes it,
 * so a test reads m_Errors after calling the writer.
 */
#pragma once
// The writer's test fixture: a scratch folder, the golden files of
// tests/data/documents/pdf/ and the error window replaced by a recorder.

#include "../../foundation/system/files/ScratchFolder.h"
#include "PdfStructure.h"
#include "PdfTestImages.h"
#include "PopplerTools.h"

#include "model/ErrorWindow.h"
#include "platform/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::string PdfGoldenPath(const std::string& name)
{
    return std::string(ORVA_TEST_DATA) + "/documents/pdf/" + name;
}

struct ShownError
{
    CString message;
    CString title;
};

class PdfTest : public ::testing::Test
{
protected:
    PdfTest()
    {
        // The lambda holds this fixture's address, so it must not stay installed longer than the
        // fixture lives.
        SetErrorWindowShower(
            [this](const CString& message, const CString& title)
            {
                m_Errors.push_back({message, title});
                return 1;
            });
    }
    ~PdfTest() override { SetErrorWindowShower(nullptr); }

    std::string Path(const std::string& name) const { return m_Folder / name; }
    static CString Wide(const std::string& path) { return FromUTF8(path); }

    CScratchFolder m_Folder;
    std::vector<ShownError> m_Errors;
};
