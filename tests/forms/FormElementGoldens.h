#pragma once
// The filled elements of the golden files that tests/data/forms/make_element_golden.py
// writes, each with note 1 of the fixture's clock.

#include "FormElementFixtures.h"

#include <memory>

inline void AddGoldenNote(CTreeEntry& record)
{
    auto* pNote = new CDataNote; // the record's
    pNote->SetObjectTyp(L"DataNote");
    pNote->SetId(1);
    record.SetDataNote(pNote);
}

// "Überschrift", "Preis [EUR]", x 2.5, y 1.25, "DejaVu Sans", 12 pt, centred, bold.
inline std::unique_ptr<CTreeEntry> GoldenText(int ausrichtung)
{
    auto pText = std::make_unique<CFormular_Text>();
    pText->SetBezeichnung(L"Überschrift");
    pText->SetText(L"Preis [EUR]");
    pText->SetX(2.5);
    pText->SetY(1.25);
    pText->SetSchriftname(L"DejaVu Sans");
    pText->SetSchriftgroesse(12);
    pText->SetAusrichtung(ausrichtung);
    pText->SetFett(1);
    AddGoldenNote(*pText);
    return pText;
}

// "Rahmen" from (1, 2) to (18.5, 2), width 3.
inline std::unique_ptr<CTreeEntry> GoldenLine(int rechteck)
{
    auto pLine = std::make_unique<CFormular_Linie>();
    pLine->SetBezeichnung(L"Rahmen");
    pLine->SetX(1.0);
    pLine->SetY(2.0);
    pLine->SetX2(18.5);
    pLine->SetY2(2.0);
    pLine->SetStrichstaerke(3);
    pLine->SetRechteck(rechteck);
    AddGoldenNote(*pLine);
    return pLine;
}

// "Logo", "bilder/logo.bmp" at (1.5, 0.5), 2 high, 3 wide.
inline std::unique_ptr<CTreeEntry> GoldenBitmap(int nichtIsometrisch)
{
    auto pBitmap = std::make_unique<CFormular_Bitmap>();
    pBitmap->SetBezeichnung(L"Logo");
    pBitmap->SetDateiname(L"bilder/logo.bmp");
    pBitmap->SetX(1.5);
    pBitmap->SetY(0.5);
    pBitmap->SetHoehe(2.0);
    pBitmap->SetNichtIsometrisch(nichtIsometrisch);
    pBitmap->SetBreite(3.0);
    AddGoldenNote(*pBitmap);
    return pBitmap;
}
