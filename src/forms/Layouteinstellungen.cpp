/*
 * Hands the page geometry of a printed form to whoever asks for it. A CGetLayouteinstellungen
 * visitor reaches AnswerRequest, which copies all seven values into it; other visitors pass
 * without effect. Settings placed inside an element group are reached only if that group's
 * conditions hold, so a layout can switch its geometry by condition.
 */
#include "forms/Layouteinstellungen.h"

#include "forms/FormElement.h"
#include "forms/RecordProcessingRequests.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ObjectFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CLayouteinstellungen, CRahmenelement, 1)

namespace
{
const TreeObjectTypeRegistration<CLayouteinstellungen> registration(L"Layouteinstellungen");

constexpr UINT LayouteinstellungenTitleId = 10473;
} // namespace

CLayouteinstellungen::CLayouteinstellungen() : CRahmenelement(1) {}

const DefinitionClassTable& CLayouteinstellungen::GetClassTable() const
{
    using C = CLayouteinstellungen;
    // The defaults given here repeat the member initialisers in the header, 5.0 for "Start Y" for
    // example; change both together.
    static const DefinitionClassTable table = FormElementClassTable(
        L"Layouteinstellungen",
        {DecimalField(L"Start Y", &C::m_StartY, 5.0), DecimalField(L"Abstand unten", &C::m_AbstandUnten, 3.0),
         DecimalField(L"Abstand links", &C::m_AbstandLinks, 2.0),
         DecimalField(L"Abstand rechts", &C::m_AbstandRechts, 2.0),
         DecimalField(L"Spalteneinzug links", &C::m_SpalteneinzugLinks, 0.5),
         DecimalField(L"Spalteneinzug rechts", &C::m_SpalteneinzugRechts, 0.1),
         DecimalField(L"Zeilenabstand", &C::m_Zeilenabstand, 0.2)});
    return table;
}

CString CLayouteinstellungen::GetDisplayName()
{
    return LoadResString(LayouteinstellungenTitleId);
}

bool CLayouteinstellungen::AnswerRequest(CSpider* pVisitor)
{
    if (auto* pRequest = EnabledVisitorOfKind<CGetLayouteinstellungen>(pVisitor))
    {
        // Written without looking at what the request already holds, so a later record replaces
        // all seven values and not just some.
        pRequest->SetStartY(m_StartY);
        pRequest->SetAbstandUnten(m_AbstandUnten);
        pRequest->SetAbstandLinks(m_AbstandLinks);
        pRequest->SetAbstandRechts(m_AbstandRechts);
        pRequest->SetSpalteneinzugLinks(m_SpalteneinzugLinks);
        pRequest->SetSpalteneinzugRechts(m_SpalteneinzugRechts);
        pRequest->SetZeilenabstand(m_Zeilenabstand);
    }
    return true;
}
