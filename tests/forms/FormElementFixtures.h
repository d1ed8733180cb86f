#pragma once
// What the tests of the text, line and bitmap elements share: the kit's fixture (German
// locale, "Dezimaltrennzeichen" ",", the clock of the golden notes), the registered form
// layout classes and formats, and a container "Kopf" above the elements in the
// stand-in's project, where an element group will stand.

#include "KitFixtures.h"
#include "support/record_processing/RecordProcessingStandIn.h"

#include "forms/Formular_Bitmap.h"
#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "platform/DC.h"
#include "platform/Exceptions.h"
#include "shell/RecordClipboardFormats.h"

#include <map>
#include <string>
#include <vector>

// Answers look-ups by its designation as a group does, by the further values a test
// gives it, and "Fehler" with a framework exception, the way a failing record would. It
// counts how often each name is asked.
class CTestKopf : public CTreeEntry
{
public:
    ~CTestKopf() override
    {
        DeleteChildEntries(m_pElements);
        delete m_pElements;
    }

    CString GetDisplayName() override { return m_Bezeichnung; }

    CString GetFieldText(const CString& fieldName) override
    {
        ++asked[fieldName.str()];
        if (fieldName == L"Fehler")
            AfxThrowInvalidArgException();
        if (fieldName == L"Bezeichnung")
            return m_Bezeichnung;
        const auto value = values.find(fieldName.str());
        return value != values.end() ? value->second : CTreeEntry::GetFieldText(fieldName);
    }

    // The element goes last into the container's list, which owns it.
    template <class T> T* Add(T* pElement)
    {
        AttachAsChild(pElement, m_pElements, this, 0);
        return pElement;
    }

    CString m_Bezeichnung = L"Kopf";
    CObArray* m_pElements = nullptr;
    std::map<std::wstring, CString> values;
    std::map<std::wstring, int> asked;
};

class FormElementTest : public KitTest
{
protected:
    FormElementTest() { m_pKopf = m_Project.Root().Add(new CTestKopf); }

    CRecordProcessingProject m_Project;
    CTestKopf* m_pKopf = nullptr;
};

// Draws one element by the stand-in's draw request on a recording canvas.
class FormElementDrawingTest : public FormElementTest
{
protected:
    // The canvas's calls of the kind that one draw request on the context made.
    std::vector<CanvasCall> DrawnBy(CTreeEntry& element, CDC& dc, CanvasCall::Kind kind)
    {
        m_Canvas.calls.clear();
        EXPECT_EQ(m_StandIn.SendDraw(element, dc), 1) << "the request counts as handled";
        return m_Canvas.Of(kind);
    }

    CRecordingCanvas m_Canvas;
    CRecordProcessingStandIn m_StandIn;
};
