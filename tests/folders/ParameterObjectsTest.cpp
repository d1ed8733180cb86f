// The parameter objects of the folder-name and index-tab dialogs: their archive images
// against the golden files, round trips, and an unknown version that reads nothing.
#include "FolderTestSupport.h"

#include "folders/NameDesOrdners.h"
#include "folders/Register_Optionen.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/MemFile.h"

#include <fstream>
#include <iterator>
#include <string>

namespace
{
// Compares the archive images of two parameter objects byte for byte with golden files and loads
// those files back. Stored and Load run Serialize through a memory file, and WithVersion changes
// the leading version byte to provoke a refused read. The objects are given values before such a
// read, so the tests can tell values that were kept from values that were cleared.
std::string ReadGolden(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/folders/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Stored(CObject& object)
{
    CMemFile file;
    {
        // The archive buffers its output, so it is closed before the file's length is read.
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
        ar.Close();
    }
    const auto length = static_cast<size_t>(file.GetLength());
    // Detach hands the buffer to the caller, who has to free it. The length is taken beforehand,
    // while the file still holds the data.
    BYTE* pBytes = file.Detach();
    std::string bytes(reinterpret_cast<const char*>(pBytes), length);
    free(pBytes);
    return bytes;
}

// Reads the bytes into the object; false when the read threw an archive exception.
bool Load(CObject& object, const std::string& bytes)
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    // Writing leaves the position at the end, where a load would find nothing.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    try
    {
        object.Serialize(ar);
    }
    catch (CException* e)
    {
        // Thrown by pointer, so it is deleted here. The caller only learns that the read failed.
        e->Delete();
        return false;
    }
    return true;
}

std::string WithVersion(std::string bytes, char version)
{
    // The version is the first byte of the image, so the bytes must not be empty.
    bytes[0] = version;
    return bytes;
}

// Fills five of the seven values. Alphabetisch and Monatsnamen keep their default of 0, which the
// golden file holds as well.
void SetGoldenValues(CRegister_Optionen& options)
{
    options.SetZahlen(1);
    options.SetTextVor(L"Fach ");
    options.SetVon(3);
    options.SetBis(12);
    options.SetTextNach(L" ab");
}

TEST(NameDesOrdnersTest, StoresTheGoldenImageAndReadsItBack)
{
    CNameDesOrdners name;
    name.SetName(L"Verträge 2024");
    EXPECT_EQ(Stored(name), ReadGolden("name_des_ordners.bin"));
    CNameDesOrdners read;
    ASSERT_TRUE(Load(read, ReadGolden("name_des_ordners.bin")));
    EXPECT_EQ(read.GetName(), CString(L"Verträge 2024"));
}

TEST(NameDesOrdnersTest, AnUnknownVersionThrowsAndKeepsTheName)
{
    CNameDesOrdners name;
    name.SetName(L"bisher");
    EXPECT_FALSE(Load(name, WithVersion(ReadGolden("name_des_ordners.bin"), 2)));
    EXPECT_EQ(name.GetName(), CString(L"bisher"));
}

TEST(NameDesOrdnersTest, AnotherStoreVersionWritesNothing)
{
    CNameDesOrdners name;
    name.SetName(L"x");
    // Storing under a version the object does not know writes no bytes at all, not even the
    // version.
    name.SetStoreVersion(2);
    EXPECT_EQ(Stored(name), std::string());
}

TEST(RegisterOptionenTest, AFreshObjectHoldsTheDefaults)
{
    const CRegister_Optionen options;
    EXPECT_EQ(options.GetBis(), 10);
    EXPECT_EQ(options.GetVon(), 0);
    // One sum checks that all three switches are off.
    EXPECT_EQ(options.GetAlphabetisch() + options.GetZahlen() + options.GetMonatsnamen(), 0);
    EXPECT_TRUE(options.GetTextVor().IsEmpty() && options.GetTextNach().IsEmpty());
}

TEST(RegisterOptionenTest, StoresTheGoldenImageAndReadsTheSevenValuesBack)
{
    CRegister_Optionen options;
    SetGoldenValues(options);
    EXPECT_EQ(Stored(options), ReadGolden("register_optionen.bin"));
    CRegister_Optionen read;
    ASSERT_TRUE(Load(read, ReadGolden("register_optionen.bin")));
    EXPECT_EQ(read.GetAlphabetisch(), 0);
    EXPECT_EQ(read.GetZahlen(), 1);
    EXPECT_EQ(read.GetTextVor(), CString(L"Fach "));
    EXPECT_EQ(read.GetVon(), 3);
    EXPECT_EQ(read.GetBis(), 12);
    EXPECT_EQ(read.GetTextNach(), CString(L" ab"));
    EXPECT_EQ(read.GetMonatsnamen(), 0);
}

TEST(RegisterOptionenTest, AnUnknownVersionThrowsAndKeepsTheValues)
{
    CRegister_Optionen options;
    SetGoldenValues(options);
    // The golden file holds 0 here, so a 1 after the failed load shows that the value was not
    // overwritten.
    options.SetAlphabetisch(1);
    EXPECT_FALSE(Load(options, WithVersion(ReadGolden("register_optionen.bin"), 2)));
    EXPECT_EQ(options.GetAlphabetisch(), 1);
    EXPECT_EQ(options.GetBis(), 12);
    EXPECT_EQ(options.GetTextVor(), CString(L"Fach "));
}

TEST(RegisterOptionenTest, CloneAndResetAndTheIndexTabValues)
{
    CRegister_Optionen options;
    SetGoldenValues(options);
    // Clone returns a new object that the caller owns.
    std::unique_ptr<CRegister_Optionen> pCopy(options.Clone());
    // Equal images mean that every stored value was copied, without comparing them one by one.
    EXPECT_EQ(Stored(*pCopy), Stored(options));
    const CIndexTabOptions tabs = options.ToIndexTabOptions();
    EXPECT_TRUE(tabs.Zahlen);
    EXPECT_EQ(tabs.Von, 3);
    EXPECT_EQ(tabs.Bis, 12);
    // Starts from the defaults, so whatever matches afterwards must have come through the index
    // tab values.
    CRegister_Optionen back;
    back.SetFrom(tabs);
    EXPECT_EQ(Stored(back), Stored(options));
    options.Reset();
    CRegister_Optionen fresh;
    EXPECT_EQ(Stored(options), Stored(fresh));
}
} // namespace
