// A layout drawn by the stand-in's draw request through the device context on the wx
// canvas over a white bitmap of 1280 x 800 at 96 dots per inch: its settings, a group
// whose condition fails holding a text and a thick line, and a line of the layout's own.
// Only the layout's line shows. The picture goes to layout_walk.png in the build folder
// for a reviewer.
#include "support/ImagePixels.h"
#include "support/record_processing/RecordProcessingStandIn.h"

#include "forms/FormLayoutClassRegistration.h"
#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularbedingung.h"
#include "forms/Formularlayout.h"
#include "forms/Layouteinstellungen.h"
#include "platform/DC.h"
#include "platform/wx/WxDrawingCanvas.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{
constexpr int pictureWidth = 1280;
constexpr int pictureHeight = 800;

// Links the record as the last entry of the parent's list of that caption, which owns it.
template <class T> T* AddChild(CTreeEntry& parent, const wchar_t* caption, T* pRecord)
{
    CObArray* pList = parent.GetChildArrayByTypeName(caption);
    CTreeEntry::AttachAsChild(pRecord, pList, &parent, 0);
    return pRecord;
}

CFormular_Linie* AddLine(CTreeEntry& parent, double y, int width)
{
    auto* pLine = AddChild(parent, L"Berichtelement", new CFormular_Linie);
    pLine->SetX(2.0);
    pLine->SetY(y);
    pLine->SetX2(18.0);
    pLine->SetY2(y);
    pLine->SetStrichstaerke(width);
    return pLine;
}

TEST(LayoutWalkPicture, OnlyWhatTheConditionsLetThroughIsDrawnOnTheWxCanvas)
{
    EnsureFormLayoutClassesRegistered();
    CRecordProcessingProject project;
    auto* pLayout = project.Root().Add(new CFormularlayout);
    AddChild(*pLayout, L"Berichtelement", new CLayouteinstellungen)->SetStartY(4.0);
    auto* pGroup = AddChild(*pLayout, L"Berichtelement", new CFormular_Zeichenelementgruppe);
    pGroup->SetBezeichnung(L"Fuss");
    auto* pCondition = AddChild(*pGroup, L"Formularbedingung", new CFormularbedingung);
    pCondition->SetText1(L"[Bezeichnung]");
    pCondition->SetRelation(CFormularbedingung::Gleich);
    pCondition->SetText2(L"Kopf");
    auto* pText = AddChild(*pGroup, L"Berichtelement", new CFormular_Text);
    pText->SetText(L"verborgen");
    pText->SetX(2.0);
    pText->SetY(12.0);
    pText->SetSchriftname(L"DejaVu Sans");
    pText->SetSchriftgroesse(20);
    AddLine(*pGroup, 15.0, 5);
    AddLine(*pLayout, 2.0, 3);

    wxBitmap bitmap(pictureWidth, pictureHeight, 24);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        CWxDrawingCanvas canvas(
            memory,
            CanvasDeviceFacts{.dpiX = 96, .dpiY = 96, .width = pictureWidth, .height = pictureHeight});
        CDC dc(&canvas);
        CRecordProcessingStandIn standIn;
        EXPECT_EQ(standIn.SendDraw(*pLayout, dc), 1);
        memory.SelectObject(wxNullBitmap);
    }
    const wxImage image = bitmap.ConvertToImage();
    ASSERT_TRUE(image.SaveFile(wxT("layout_walk.png"), wxBITMAP_TYPE_PNG));

    // 2 cm at 96 dpi is y 76: the layout's line from x 76 to 680, three pixels wide.
    EXPECT_GT(DarkPixels(image, wxRect(76, 74, 604, 5)), 1500) << "the layout's own line";
    // Everything else stays white: the group's text at 12 cm (y 454) and its line at 15 cm.
    EXPECT_EQ(DarkPixels(image, wxRect(0, 100, pictureWidth, pictureHeight - 100)), 0)
        << "the group whose condition fails draws nothing";
    EXPECT_EQ(DarkPixels(image, wxRect(0, 0, pictureWidth, 70)), 0);
}
} // namespace
