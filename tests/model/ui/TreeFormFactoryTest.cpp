/*
 * Checks that a form class registered under a name can be created by that name with its parent and
 * record, and that an unregistered name gives null. A further test checks that the simulated
 * command state remembers what an update handler sets.
 */
#include "../../ui/controls/wx/EditTestSupport.h"
#include "TestForm.h"

#include "model/ui/CmdUISimulation.h"
#include "model/ui/TreeFormFactory.h"

#include <gtest/gtest.h>

namespace
{
TEST(TreeFormFactory, RegisteredFormIsCreatedByNameForTheRecord)
{
    RegisterTreeForm<CTestForm>(L"CTestRecord_Dialog");
    CTestFrame frame;
    CTestRecord record;
    CTreeFormView* pForm = CreateTreeForm(L"CTestRecord_Dialog", frame.Panel(), &record);
    ASSERT_NE(dynamic_cast<CTestForm*>(pForm), nullptr);
    EXPECT_EQ(pForm->GetEntry(), &record);
    EXPECT_EQ(pForm->GetParent(), frame.Panel());
    EXPECT_TRUE(pForm->IsKindOf(RUNTIME_CLASS(CTreeFormView)));
    delete pForm;

    // An empty creator under the same name ends the registration, which also keeps it from
    // reaching later tests.
    RegisterTreeForm(L"CTestRecord_Dialog", TreeFormCreator());
    EXPECT_EQ(CreateTreeForm(L"CTestRecord_Dialog", frame.Panel(), &record), nullptr);
}

TEST(TreeFormFactory, UnknownFormClassAnswersNull)
{
    CTestFrame frame;
    EXPECT_EQ(CreateTreeForm(L"COrdner_Dialog", frame.Panel(), nullptr), nullptr);
}

TEST(CmdUISimulation, KeepsWhatTheUpdateHandlerSet)
{
    CCmdUISimulation probe;
    EXPECT_EQ(probe.GetCheckState(), -1);
    EXPECT_TRUE(probe.GetEnabled());
    EXPECT_EQ(probe.GetFurtherValue(), -1);
    EXPECT_FALSE(probe.GetEnableCalled());
    EXPECT_FALSE(probe.GetCheckCalled());

    // The calls go through the base reference, as an update handler makes them.
    CCmdUI& state = probe;
    state.Enable(FALSE);
    state.SetRadio(TRUE);
    EXPECT_FALSE(probe.GetEnabled());
    EXPECT_TRUE(probe.GetEnableCalled());
    EXPECT_TRUE(probe.GetCheckCalled());
    EXPECT_EQ(probe.GetCheckState(), 1);
    state.SetCheck(0);
    EXPECT_EQ(probe.GetCheckState(), 0);
}
} // namespace
