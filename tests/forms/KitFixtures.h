#pragma once
// What the kit's tests share: the registered test classes, a clock fixed at 1 March 2024,
// 00:00 (the date of the notes in the golden files), the German locale and the option
// "Dezimaltrennzeichen" ",", the golden files of tests/data/forms/ and the filled records
// that tests/data/forms/make_kit_golden.py describes.

#include "../foundation/system/jobs/FakeTime.h"
#include "../platform/ArchiveBytes.h"
#include "KitTestRecords.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "model/DataNote.h"
#include "options/Options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

inline Bytes FormsGolden(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/forms/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline CString FormsGoldenText(const std::string& name)
{
    const Bytes bytes = FormsGolden(name);
    return FromUTF8(std::string(bytes.begin(), bytes.end()));
}

// "Kopf & Fuß", Höhe 12.5, Anzahl Zeichen 12, fett.
inline std::unique_ptr<CKitLeaf> GoldenLeaf()
{
    auto pLeaf = std::make_unique<CKitLeaf>();
    pLeaf->m_Bezeichnung = L"Kopf & Fuß";
    pLeaf->m_Hoehe = 12.5;
    pLeaf->m_AnzahlZeichen = 12;
    pLeaf->m_fett = 1;
    return pLeaf;
}

// "Gruppe", 16.25, Anzahl 3, no waiting, note 1; elements: leaf "A", an empty container;
// replacements: a leaf with fett.
inline std::unique_ptr<CKitContainer> GoldenContainer()
{
    auto pContainer = std::make_unique<CKitContainer>();
    pContainer->m_Bezeichnung = L"Gruppe";
    pContainer->m_SchriftgroesseUeberschrift = 16.25;
    pContainer->m_Anzahl = 3;
    pContainer->m_Warten = 0;
    auto* pNote = new CDataNote; // the container's
    pNote->SetObjectTyp(L"DataNote");
    pNote->SetId(1);
    pContainer->SetDataNote(pNote);
    auto* pA = new CKitLeaf; // the list's
    pA->m_Bezeichnung = L"A";
    CTreeEntry::AttachAsChild(pA, pContainer->Elements(), pContainer.get(), 0);
    CTreeEntry::AttachAsChild(new CKitContainer, pContainer->Elements(), pContainer.get(), 0);
    auto* pBold = new CKitLeaf; // the list's
    pBold->m_fett = 1;
    CTreeEntry::AttachAsChild(pBold, pContainer->Replacements(), pContainer.get(), 0);
    return pContainer;
}

inline Bytes FileImage(CTreeEntry& record)
{
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

// Reads the image into the record; the archive's exceptions reach the caller.
inline void ReadImage(CTreeEntry& record, const Bytes& image, const CString& archiveName = L"kit.bin")
{
    LoadingArchive loading(image);
    loading.ar->m_strFileName = archiveName;
    record.Serialize(*loading.ar);
}

class KitTest : public ::testing::Test
{
protected:
    KitTest() : m_Locale(L"de-DE")
    {
        EnsureKitTestClassesRegistered();
        m_Clock.SetLocalNow({2024, 3, 1, 0, 0, 0, 0});
        m_Separator = g_Options.GetDezimaltrennzeichen();
        g_Options.SetDezimaltrennzeichen(L",");
    }
    ~KitTest() override { g_Options.SetDezimaltrennzeichen(m_Separator); }

    CFakeClock m_Clock;
    ScopedLocaleOverride m_Locale;
    CString m_Separator;
};
