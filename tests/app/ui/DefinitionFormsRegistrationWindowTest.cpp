// The program's registrations give every form-layout, export and import record the form
// its class names: the factory makes it for a record of the class and shows that record.
#include "forms/DefinitionClassConstants.h"
#include "import/ImportKinds.h"
#include "model/ObjectFactory.h"
#include "model/TreeEntry.h"
#include "model/ui/TreeFormFactory.h"
#include "model/ui/TreeFormView.h"
#include "app/ui/ProgramRegistrations.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include <memory>

namespace
{
// The form of the row's class made for a new record of the class, showing it; false for
// a class without form.
bool MadeByTheFactory(const DefinitionClassConstants& row, wxWindow* pFrame)
{
    if (row.pFormClass == nullptr)
        return false;
    SCOPED_TRACE(testing::Message() << row.pFormClass->m_lpszClassName);
    std::unique_ptr<CTreeEntry> pRecord(dynamic_cast<CTreeEntry*>(CreateTreeObjectByTypeName(row.typeName)));
    EXPECT_NE(pRecord, nullptr);
    if (pRecord == nullptr)
        return false;
    CTreeFormView* pForm = CreateTreeForm(CString(row.pFormClass->m_lpszClassName), pFrame, pRecord.get());
    EXPECT_NE(pForm, nullptr);
    if (pForm == nullptr)
        return false;
    EXPECT_EQ(pForm->GetEntry(), pRecord.get());
    EXPECT_EQ(pForm->GetTemplateId(), row.formDialog);
    pForm->Destroy();
    return true;
}
} // namespace

TEST(DefinitionFormsRegistrationWindow, EveryDefinitionRecordWithAFormGetsItFromTheFactory)
{
    RegisterProgramClassesAndSelfTests();
    auto* pFrame = new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Formulare")); // destroyed below
    int forms = 0;
    for (const DefinitionClassConstants& row : DefinitionClassConstantsTable())
        forms += MadeByTheFactory(row, pFrame) ? 1 : 0;
    EXPECT_EQ(forms, 11);
    pFrame->Destroy();
}

TEST(DefinitionFormsRegistrationWindow, EveryImportRecordWithAFormGetsItFromTheFactory)
{
    RegisterProgramClassesAndSelfTests();
    auto* pFrame = new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Formulare")); // destroyed below
    int forms = 0;
    for (const DefinitionKind& kind : {Import_aus_TextdateiKind(), Import_FeldKind(), ZusatzspalteKind(),
                                       ImportfelderganzungKind(), NummernkreisKind(), SuchtextKind(), VorzeichenKind()})
        forms += MadeByTheFactory(*kind.pConstants, pFrame) ? 1 : 0;
    EXPECT_EQ(forms, 6);
    pFrame->Destroy();
}
