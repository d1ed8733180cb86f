// The program's registrations give every form-layout and export record the form its class
// names: the factory makes it for a record of the class and shows that record.
#include "forms/DefinitionClassConstants.h"
#include "model/ObjectFactory.h"
#include "model/TreeEntry.h"
#include "model/ui/TreeFormFactory.h"
#include "model/ui/TreeFormView.h"
#include "shell/ui/ProgramRegistrations.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include <memory>

TEST(DefinitionFormsRegistrationWindow, EveryDefinitionRecordWithAFormGetsItFromTheFactory)
{
    RegisterProgramClassesAndSelfTests();
    auto* pFrame = new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Formulare")); // destroyed below
    int forms = 0;
    for (const DefinitionClassConstants& row : DefinitionClassConstantsTable())
    {
        if (row.pFormClass == nullptr)
            continue;
        SCOPED_TRACE(testing::Message() << row.pFormClass->m_lpszClassName);
        std::unique_ptr<CTreeEntry> pRecord(dynamic_cast<CTreeEntry*>(CreateTreeObjectByTypeName(row.typeName)));
        ASSERT_NE(pRecord, nullptr);
        CTreeFormView* pForm = CreateTreeForm(CString(row.pFormClass->m_lpszClassName), pFrame, pRecord.get());
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->GetEntry(), pRecord.get());
        EXPECT_EQ(pForm->GetTemplateId(), row.formDialog);
        pForm->Destroy();
        ++forms;
    }
    EXPECT_EQ(forms, 11);
    pFrame->Destroy();
}
