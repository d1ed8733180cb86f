// Drops and pastes onto the form elements: the check while dragging takes any of the
// form element kinds, while the drop inserts only a record of the element's own kind,
// right behind it.
#include "FormElementFixtures.h"

#include "../platform/MemoryOleClipboard.h"

#include "platform/OleDataSource.h"
#include "support/core/OfferedData.h"

#include <memory>

#include <string>
#include <vector>

namespace
{
// Every test starts with the root list "Kopf", "erste", "zweite", in which "Kopf" comes from the
// base fixture. The position of a new record is read off against this order.
class FormElementDrop : public FormElementTest
{
protected:
    FormElementDrop()
    {
        m_pFirst = AddLine(L"erste");
        m_pSecond = AddLine(L"zweite");
    }

    CFormular_Linie* AddLine(const wchar_t* bezeichnung)
    {
        // The line is handed to the root list; the pointer returned only borrows it.
        auto* pLine = m_Project.Root().Add(new CFormular_Linie);
        pLine->SetBezeichnung(bezeichnung);
        return pLine;
    }

    // The designations of the project's records in list order.
    std::vector<std::wstring> Designations()
    {
        std::vector<std::wstring> names;
        // The list is used without a null check, which holds because the constructor has already
        // put records into it.
        const CObArray* pList = m_Project.Root().m_pRecords;
        for (INT_PTR i = 0; i < pList->GetSize(); ++i)
            names.push_back(static_cast<CTreeEntry*>(pList->GetAt(i))->GetDisplayName().str());
        return names;
    }

    // The element's clipboard text under its own format, as a drag carries it.
    static COleDataObject Carrying(CDefinitionRecord& record)
    {
        // The format identifies the kind of record and the data is its XML as UTF-16 text, so a
        // receiver can judge the kind by the format alone.
        return Offering(record.GetClipboardFormat(), Utf16Bytes(record.BuildClipboardXml()));
    }

    CFormular_Linie* m_pFirst = nullptr;
    CFormular_Linie* m_pSecond = nullptr;
};
} // namespace

TEST_F(FormElementDrop, ALineDroppedOntoALineLandsBehindIt)
{
    CFormular_Linie dragged;
    dragged.SetBezeichnung(L"neu");
    dragged.SetX2(4.0);
    COleDataObject data = Carrying(dragged);
    // The check leaves the list unchanged; only the paste below inserts.
    EXPECT_EQ(m_pFirst->CanPaste(&data, 0), 1);
    EXPECT_EQ(m_pFirst->PasteFromDataObject(&data, 0, &m_Project), 1);
    EXPECT_EQ(Designations(), (std::vector<std::wstring>{L"Kopf", L"erste", L"neu", L"zweite"}));
    // "Kopf" is at 0 and the target "erste" at 1, so the new line takes 2 and "zweite" moves on to
    // 3.
    auto* pDropped = static_cast<CFormular_Linie*>(m_Project.Root().m_pRecords->GetAt(2));
    EXPECT_DOUBLE_EQ(pDropped->GetX2(), 4.0);
    // The inserted line is a new object built from the text, so paste has to give it its parent
    // and document. The dragged line on the stack stays separate from the project.
    EXPECT_EQ(pDropped->GetParent(), &m_Project.Root());
    EXPECT_EQ(pDropped->GetDocument(), &m_Project);
}

TEST_F(FormElementDrop, AnotherElementKindIsAcceptedByTheCheckButNotInserted)
{
    CFormular_Text text;
    text.SetBezeichnung(L"Text");
    COleDataObject data = Carrying(text);
    EXPECT_EQ(m_pFirst->CanPaste(&data, 0), 1) << "a form element kind";
    // A caller must go by this answer and not by CanPaste: the check has just said 1, yet nothing
    // is inserted.
    EXPECT_EQ(m_pFirst->PasteFromDataObject(&data, 0, &m_Project), 0);
    EXPECT_EQ(Designations(), (std::vector<std::wstring>{L"Kopf", L"erste", L"zweite"}));

    CFormular_Bitmap bitmap;
    COleDataObject bitmapData = Carrying(bitmap);
    // The same holds with a text as the target, so the rule is not special to lines.
    CFormular_Text* pText = m_Project.Root().Add(new CFormular_Text);
    EXPECT_EQ(pText->CanPaste(&bitmapData, 0), 1);
    EXPECT_EQ(pText->PasteFromDataObject(&bitmapData, 0, &m_Project), 0);
}

TEST_F(FormElementDrop, ARecordOfAnotherSubsystemIsRefused)
{
    CKitLeaf leaf;
    COleDataObject data = Carrying(leaf);
    // A kit leaf is no form element, so here the check itself refuses, unlike for a text dropped
    // on a line.
    EXPECT_EQ(m_pFirst->CanPaste(&data, 0), 0);
    EXPECT_EQ(m_pFirst->PasteFromDataObject(&data, 0, &m_Project), 0);
}

TEST_F(FormElementDrop, PasteInsertsTheClipboardsElementOfTheOwnKindBehind)
{
    CFormular_Bitmap bitmap;
    bitmap.SetBezeichnung(L"Logo");
    // Paste takes no argument and reads the clipboard, so this one has to exist and be filled
    // before the first call.
    CMemoryOleClipboard clipboard;
    auto source = std::make_unique<COleDataSource>();
    source->CacheGlobalData(bitmap.GetClipboardFormat(), Utf16Bytes(bitmap.BuildClipboardXml()));
    // Hands the source over to the clipboard; the local pointer is empty from here on, so all data
    // has to be cached before this line.
    clipboard.SetDataSource(std::move(source));
    auto* pTarget = m_Project.Root().Add(new CFormular_Bitmap);
    pTarget->SetBezeichnung(L"Ziel");
    m_pFirst->Paste();
    EXPECT_EQ(Designations(), (std::vector<std::wstring>{L"Kopf", L"erste", L"zweite", L"Ziel"}))
        << "a line takes no bitmap";
    // The refused paste has left the clipboard's content in place. The target is the last record,
    // so right behind it means the end of the list.
    pTarget->Paste();
    EXPECT_EQ(Designations(), (std::vector<std::wstring>{L"Kopf", L"erste", L"zweite", L"Ziel", L"Logo"}));
}
