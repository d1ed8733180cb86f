#pragma once
// What the tests of the export forms share: the definition form tests' frame, the export
// forms registered, the component's stand-in above the records (it names the extra flags
// as a test sets them) and a file picker that answers as the test scripts it and keeps
// the filters it was shown.

#include "../../forms/ui/DefinitionFormTestSupport.h"
#include "support/record_processing/ExportStandIn.h"

#include "export/ExportClassRegistration.h"
#include "export/ui/ExportFormsRegistration.h"
#include "ui/dialogs/FilePicker.h"

#include <deque>
#include <vector>

class CScriptedPicker : public IFilePicker
{
public:
    CScriptedPicker() { SetFilePicker(this); }
    ~CScriptedPicker() override { SetFilePicker(nullptr); }

    BOOL PickSaveFile(const CString&, const CString&, CString&) override { return FALSE; }
    // The next scripted path; an empty one or none cancels.
    BOOL PickOpenFile(const CString& filter, CString& chosenPath) override
    {
        filters.push_back(filter);
        if (answers.empty())
            return FALSE;
        const CString answer = answers.front();
        answers.pop_front();
        if (answer.IsEmpty())
            return FALSE;
        chosenPath = answer;
        return TRUE;
    }

    std::deque<CString> answers;
    std::vector<CString> filters;
};

class ExportFormTest : public DefinitionFormTest
{
protected:
    ExportFormTest()
    {
        EnsureExportClassesRegistered();
        RegisterExportForms();
        m_pContainer = Add(new CExportStandInContainer(m_StandIn));
    }

    // The record goes into the stand-in's container, which owns it.
    template <class T> T* AddUnderStandIn(T* pRecord) { return m_pContainer->Add(pRecord); }

    CExportStandIn m_StandIn;
    CExportStandInContainer* m_pContainer = nullptr;
};
