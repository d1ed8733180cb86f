// The archived parameter values of the small dialogs: their images against the golden
// files (tests/data/panes/make_parameter_golden.py), an unknown version that throws and
// leaves the values, the store version under "NOUPDATE", copies and resets.
#include "panes/EMailDialog.h"
#include "panes/Eingabe_Dateiname.h"
#include "panes/Eingabe_Ordnername.h"
#include "panes/ParameterClassRegistration.h"
#include "panes/VerzeichnisPfad.h"
#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/MemFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace
{
// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty string,
// not an error.
std::string ReadGolden(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/panes/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Serializes the object into memory and returns the bytes; an object that writes nothing gives an
// empty string.
std::string Stored(CObject& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
        // The archive buffers its output, so it is closed before the length is taken; otherwise
        // bytes could still be missing from the file.
        ar.Close();
    }
    const auto length = static_cast<size_t>(file.GetLength());
    // Detach hands the buffer to the caller and leaves the file without it, which is why the
    // length is read first. The buffer comes from the malloc family, so it is released with free
    // and not with delete.
    BYTE* pBytes = file.Detach();
    std::string bytes(reinterpret_cast<const char*>(pBytes), length);
    free(pBytes);
    return bytes;
}

// The cause of the archive exception the load threw; -1 when it threw none.
int LoadCause(CObject& object, const std::string& bytes)
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    // Writing leaves the position at the end; without the seek the load would find no bytes.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    try
    {
        object.Serialize(ar);
    }
    catch (CArchiveException* e)
    {
        // Copied before Delete, which may free the exception object. Exceptions of other types are
        // not caught here and fail the test.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

// Works on its own copy of the bytes and replaces the first one, which holds the version. The
// argument is the byte value 2, not the digit character.
std::string WithVersion(std::string bytes, char version)
{
    bytes[0] = version;
    return bytes;
}

// The values set by these four helpers must agree with the content of the golden files, because
// the store test compares the bytes and the read test repeats the values literally.
void GoldenDateiname(CEingabe_Dateiname& value)
{
    value.SetDateiname(L"a.pdf");
}

void GoldenOrdnername(CEingabe_Ordnername& value)
{
    // The umlaut and the sharp s make the image cover text beyond ASCII.
    value.SetBezeichner(L"Über Maße");
    value.SetPfad(L"Ueber_Masse");
}

void GoldenVerzeichnisPfad(CVerzeichnisPfad& value)
{
    value.SetFirstText(L"/srv/erster");
    value.SetNumber(-7);
    // Eight different bytes, so a truncated or swapped value would show. The tests expect this
    // value to survive a Reset but not to come back from an image.
    value.SetReference(0x1122334455667788ULL);
    value.SetSecondText(L"zweiter");
}

void GoldenEMail(CEMailDialog& value)
{
    value.SetAn(L"a@b.de");
    value.SetBetreff(L"Rechnung");
    value.SetText(L"Zeile 1\r\nZeile 2");
}

// Switches the global NoUpdateMode on for a scope. The destructor also runs when a failed ASSERT
// leaves the test early, so later tests do not inherit the mode.
class NoUpdateScope
{
public:
    NoUpdateScope() : m_bBefore(NoUpdateMode) { NoUpdateMode = TRUE; }
    ~NoUpdateScope() { NoUpdateMode = m_bBefore; }

private:
    // The value found on entry, restored instead of a fixed FALSE so that scopes can be nested.
    BOOL m_bBefore;
};
} // namespace

TEST(ParameterArchive, EachValueStoresItsGoldenImage)
{
    CEingabe_Dateiname dateiname;
    GoldenDateiname(dateiname);
    CEingabe_Ordnername ordnername;
    GoldenOrdnername(ordnername);
    CVerzeichnisPfad pfad;
    GoldenVerzeichnisPfad(pfad);
    CEMailDialog mail;
    GoldenEMail(mail);
    // Strings compare by length and content, zero bytes included, so each image must match byte
    // for byte.
    EXPECT_EQ(Stored(dateiname), ReadGolden("eingabe_dateiname.bin"));
    EXPECT_EQ(Stored(ordnername), ReadGolden("eingabe_ordnername.bin"));
    EXPECT_EQ(Stored(pfad), ReadGolden("verzeichnis_pfad.bin"));
    EXPECT_EQ(Stored(mail), ReadGolden("email.bin"));
}

TEST(ParameterArchive, EachGoldenImageReadsBackItsValues)
{
    CEingabe_Dateiname dateiname;
    CEingabe_Ordnername ordnername;
    CVerzeichnisPfad pfad;
    CEMailDialog mail;
    EXPECT_EQ(LoadCause(dateiname, ReadGolden("eingabe_dateiname.bin")), -1);
    EXPECT_EQ(LoadCause(ordnername, ReadGolden("eingabe_ordnername.bin")), -1);
    EXPECT_EQ(LoadCause(pfad, ReadGolden("verzeichnis_pfad.bin")), -1);
    EXPECT_EQ(LoadCause(mail, ReadGolden("email.bin")), -1);
    EXPECT_EQ(dateiname.GetDateiname(), CString(L"a.pdf"));
    EXPECT_EQ(ordnername.GetBezeichner(), CString(L"Über Maße"));
    EXPECT_EQ(ordnername.GetPfad(), CString(L"Ueber_Masse"));
    EXPECT_EQ(pfad.GetFirstText(), CString(L"/srv/erster"));
    EXPECT_EQ(pfad.GetNumber(), -7);
    EXPECT_EQ(pfad.GetSecondText(), CString(L"zweiter"));
    // The load does not bring the reference back: a fresh object still has 0 after reading the
    // image.
    EXPECT_EQ(pfad.GetReference(), 0U);
    EXPECT_EQ(mail.GetAn(), CString(L"a@b.de"));
    EXPECT_EQ(mail.GetBetreff(), CString(L"Rechnung"));
    EXPECT_EQ(mail.GetText(), CString(L"Zeile 1\r\nZeile 2"));
}

TEST(ParameterArchive, AnImageOfVersionTwoThrowsAndLeavesTheValues)
{
    CEingabe_Dateiname dateiname;
    GoldenDateiname(dateiname);
    // Differs from the a.pdf in the image, so a load that assigned the name before it threw would
    // be noticed.
    dateiname.SetDateiname(L"bleibt.pdf");
    CEingabe_Ordnername ordnername;
    ordnername.SetBezeichner(L"bleibt");
    CVerzeichnisPfad pfad;
    pfad.SetNumber(3);
    CEMailDialog mail;
    mail.SetAn(L"bleibt@x.de");
    EXPECT_EQ(LoadCause(dateiname, WithVersion(ReadGolden("eingabe_dateiname.bin"), 2)), CArchiveException::badSchema);
    EXPECT_EQ(LoadCause(ordnername, WithVersion(ReadGolden("eingabe_ordnername.bin"), 2)),
              CArchiveException::badSchema);
    EXPECT_EQ(LoadCause(pfad, WithVersion(ReadGolden("verzeichnis_pfad.bin"), 2)), CArchiveException::badSchema);
    EXPECT_EQ(LoadCause(mail, WithVersion(ReadGolden("email.bin"), 2)), CArchiveException::badSchema);
    EXPECT_EQ(dateiname.GetDateiname(), CString(L"bleibt.pdf"));
    EXPECT_EQ(ordnername.GetBezeichner(), CString(L"bleibt"));
    EXPECT_EQ(pfad.GetNumber(), 3);
    EXPECT_EQ(mail.GetAn(), CString(L"bleibt@x.de"));
}

TEST(ParameterArchive, UnderNoUpdateTheStoreVersionFollowsTheVersionRead)
{
    // This part must run before the scope below is opened: in normal mode a load leaves the store
    // version at 3, although the image has version 1.
    CEingabe_Dateiname kept;
    kept.SetStoreVersion(3);
    ASSERT_EQ(LoadCause(kept, ReadGolden("eingabe_dateiname.bin")), -1);
    EXPECT_EQ(kept.GetStoreVersion(), 3);

    const NoUpdateScope noUpdate;
    CEingabe_Dateiname dateiname;
    CEingabe_Ordnername ordnername;
    CVerzeichnisPfad pfad;
    CEMailDialog mail;
    // Starting from 3 makes the change visible: under the mode each load must replace it with the
    // 1 read from the image.
    dateiname.SetStoreVersion(3);
    ordnername.SetStoreVersion(3);
    pfad.SetStoreVersion(3);
    mail.SetStoreVersion(3);
    ASSERT_EQ(LoadCause(dateiname, ReadGolden("eingabe_dateiname.bin")), -1);
    ASSERT_EQ(LoadCause(ordnername, ReadGolden("eingabe_ordnername.bin")), -1);
    ASSERT_EQ(LoadCause(pfad, ReadGolden("verzeichnis_pfad.bin")), -1);
    ASSERT_EQ(LoadCause(mail, ReadGolden("email.bin")), -1);
    EXPECT_EQ(dateiname.GetStoreVersion(), 1);
    EXPECT_EQ(ordnername.GetStoreVersion(), 1);
    EXPECT_EQ(pfad.GetStoreVersion(), 1);
    EXPECT_EQ(mail.GetStoreVersion(), 1);
}

TEST(ParameterArchive, AValueWithAnotherStoreVersionWritesNothing)
{
    CEingabe_Dateiname dateiname;
    GoldenDateiname(dateiname);
    // With store version 2 not even the version byte is written, and no exception reports it, so a
    // caller gets an empty image.
    dateiname.SetStoreVersion(2);
    EXPECT_EQ(Stored(dateiname), std::string());
}

TEST(ParameterArchive, ACloneHasEqualContent)
{
    EnsureParameterClassesRegistered();
    CEingabe_Dateiname dateiname;
    GoldenDateiname(dateiname);
    CEingabe_Ordnername ordnername;
    GoldenOrdnername(ordnername);
    CVerzeichnisPfad pfad;
    GoldenVerzeichnisPfad(pfad);
    CEMailDialog mail;
    GoldenEMail(mail);
    std::unique_ptr<CEingabe_Dateiname> pDateiname(dateiname.Clone());
    std::unique_ptr<CEingabe_Ordnername> pOrdnername(ordnername.Clone());
    std::unique_ptr<CVerzeichnisPfad> pPfad(pfad.Clone());
    std::unique_ptr<CEMailDialog> pMail(mail.Clone());
    // Stops here on a null clone, since the comparisons below dereference all four pointers.
    ASSERT_TRUE(pDateiname && pOrdnername && pPfad && pMail);
    EXPECT_EQ(pDateiname->GetDateiname(), dateiname.GetDateiname());
    EXPECT_EQ(pOrdnername->GetBezeichner(), ordnername.GetBezeichner());
    EXPECT_EQ(pOrdnername->GetPfad(), ordnername.GetPfad());
    // The reference is the one value set by the helper that is not compared for this clone.
    EXPECT_EQ(pPfad->GetFirstText(), pfad.GetFirstText());
    EXPECT_EQ(pPfad->GetNumber(), pfad.GetNumber());
    EXPECT_EQ(pPfad->GetSecondText(), pfad.GetSecondText());
    EXPECT_EQ(pMail->GetAn(), mail.GetAn());
    EXPECT_EQ(pMail->GetBetreff(), mail.GetBetreff());
    EXPECT_EQ(pMail->GetText(), mail.GetText());
}

TEST(ParameterArchive, ResetEmptiesTheValuesButKeepsTheReference)
{
    CVerzeichnisPfad pfad;
    GoldenVerzeichnisPfad(pfad);
    pfad.Reset();
    EXPECT_EQ(pfad.GetFirstText(), CString());
    EXPECT_EQ(pfad.GetSecondText(), CString());
    EXPECT_EQ(pfad.GetNumber(), 0);
    EXPECT_EQ(pfad.GetReference(), 0x1122334455667788ULL);
    EXPECT_EQ(pfad.GetVersion(), 1);
    CEMailDialog mail;
    GoldenEMail(mail);
    mail.Reset();
    // The joined text is empty only if all three parts are, so one comparison covers them.
    EXPECT_EQ(mail.GetAn() + mail.GetBetreff() + mail.GetText(), CString());
}

TEST(ParameterArchive, TheValuesAreRegisteredWithSchemaOne)
{
    EnsureParameterClassesRegistered();
    for (const char* name : {"CEingabe_Dateiname", "CEingabe_Ordnername", "CVerzeichnisPfad", "CEMailDialog",
                             "CCopyParameter"})
    {
        const CRuntimeClass* pFound = nullptr;
        // Searches by class name through the registered classes. The loop does not stop at a
        // match, so with a duplicate name the last one found would be checked.
        for (const CRuntimeClass* pClass : GetRegisteredClasses())
            if (std::string(pClass->m_lpszClassName) == name)
                pFound = pClass;
        ASSERT_NE(pFound, nullptr) << name;
        EXPECT_EQ(pFound->m_wSchema, 1U) << name;
    }
}
