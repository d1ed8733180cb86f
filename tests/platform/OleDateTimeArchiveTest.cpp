/*
 * Pins down the archive form of COleDateTime: 12 bytes, a 4-byte status (0 valid, 1 invalid, 2
 * null) followed by the 8-byte day number, both little-endian. Store writes dates through a
 * CArchive into a memory file and returns the raw bytes; Load runs the opposite way. The tests
 * compare both directions with hand-written bytes and a fixture file, then feed Load damaged and
 * shortened records.
 */
#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "platform/OleDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace
{
using Bytes = std::vector<BYTE>;

Bytes Store(const std::vector<COleDateTime>& dates)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        for (const auto& date : dates)
            ar << date;
        // The archive buffers its output, so it is closed before the file length is read;
        // otherwise bytes could be missing from the result.
        ar.Close();
    }
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Takes the bytes by value because the memory file is given a writable buffer, which has to
// outlive both file and archive. Running out of bytes surfaces as the CArchiveException thrown by
// the extraction.
std::vector<COleDateTime> Load(Bytes bytes, size_t count)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    std::vector<COleDateTime> dates(count);
    for (auto& date : dates)
        ar >> date;
    return dates;
}

// Builds one record by hand, so that a status outside the enumeration, such as 3, can be fed to
// Load. The copies use the byte order of the machine.
Bytes StatusAndDay(LONG status, double dt)
{
    Bytes bytes(12);
    std::memcpy(bytes.data(), &status, 4);
    std::memcpy(bytes.data() + 4, &dt, 8);
    return bytes;
}

COleDateTime WithStatus(COleDateTime::DateTimeStatus status, DATE dt = 0.0)
{
    COleDateTime date;
    date.m_dt = dt;
    date.SetStatus(status);
    return date;
}

Bytes ReadFixture(const char* name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/platform/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(COleDateTimeArchive, GoldenBytes)
{
    struct Row
    {
        COleDateTime date;
        Bytes bytes;
    };
    // As a double, 36182 is 0x40E1AAC000000000, hence the C0 AA E1 40 that ends the first row.
    const Row table[] = {
        {COleDateTime(1999, 1, 22, 0, 0, 0), {0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xAA, 0xE1, 0x40}},
        {COleDateTime(1899, 12, 30, 0, 0, 0), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {COleDateTime(1899, 12, 29, 12, 0, 0), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0xBF}},
        {WithStatus(COleDateTime::invalid), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {WithStatus(COleDateTime::null), {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message()
                     << "day number " << row.date.m_dt << ", status " << row.date.m_status);
        EXPECT_EQ(Store({row.date}), row.bytes);
        const COleDateTime loaded = Load(row.bytes, 1)[0];
        EXPECT_EQ(loaded.m_status, row.date.m_status);
        EXPECT_EQ(loaded.m_dt, row.date.m_dt);
    }
}

TEST(COleDateTimeArchive, GoldenFile)
{
    // OleDateTimes.bin holds the five rows of GoldenBytes, made with Python:
    // b''.join(struct.pack('<id', s, d) for s, d in
    //          [(0, 36182.0), (0, 0.0), (0, -1.5), (1, 0.0), (2, 0.0)])
    const std::vector<COleDateTime> dates = {COleDateTime(1999, 1, 22, 0, 0, 0), COleDateTime(),
                                             COleDateTime(-1.5), WithStatus(COleDateTime::invalid),
                                             WithStatus(COleDateTime::null)};
    const Bytes fixture = ReadFixture("OleDateTimes.bin");
    // Five rows of 12 bytes. A fixture that cannot be opened reads as an empty vector and stops
    // the test here, before Load runs out of data.
    ASSERT_EQ(fixture.size(), 60u);
    EXPECT_EQ(Store(dates), fixture);

    const std::vector<COleDateTime> loaded = Load(fixture, dates.size());
    for (size_t i = 0; i < dates.size(); ++i)
    {
        EXPECT_EQ(loaded[i].m_status, dates[i].m_status);
        EXPECT_EQ(loaded[i].m_dt, dates[i].m_dt);
    }
}

TEST(COleDateTimeArchive, RoundTripsKeepStatusAndDayNumber)
{
    const std::vector<COleDateTime> dates = {
        COleDateTime(1999, 1, 22, 14, 5, 9),
        COleDateTime(1899, 12, 28, 6, 0, 0),
        COleDateTime(100, 1, 1, 12, 0, 0),
        COleDateTime(9999, 12, 31, 23, 59, 59),
        COleDateTime(2024, 2, 29, 0, 0, 0),
        WithStatus(COleDateTime::invalid, -1.0), // what a failed parse leaves
        WithStatus(COleDateTime::null, 0.0),
    };
    // The day numbers are compared exactly because the archive copies the double without
    // converting it. The number under an invalid status has to survive as well.
    const std::vector<COleDateTime> loaded = Load(Store(dates), dates.size());
    for (size_t i = 0; i < dates.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(loaded[i].m_status, dates[i].m_status);
        EXPECT_EQ(loaded[i].m_dt, dates[i].m_dt);
    }
}

TEST(COleDateTimeArchive, DamagedValuesLoadAsInvalid)
{
    struct Row
    {
        LONG status;
        double dt;
    };
    // The first three rows have a good status but a number out of range or NaN; -657435 is one day
    // before 100-01-01. The last two have a good number but a status outside 0 to 2.
    const Row table[] = {
        {0, 1e12}, {0, -657435.0}, {0, std::numeric_limits<double>::quiet_NaN()}, {3, 36182.0}, {-1, 36182.0},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message() << "status " << row.status << ", day number " << row.dt);
        const COleDateTime loaded = Load(StatusAndDay(row.status, row.dt), 1)[0];
        EXPECT_EQ(loaded.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(loaded.GetYear(), -1);
        EXPECT_EQ(loaded.Format(L"%d.%m.%Y").str(), L"Invalid DateTime");
    }
}

TEST(COleDateTimeArchive, CutOffDateThrows)
{
    Bytes bytes = StatusAndDay(0, 36182.0);
    // The cuts fall before the status, inside it, between status and day number, and one byte
    // before the end.
    for (const size_t length : {size_t(0), size_t(3), size_t(4), size_t(11)})
    {
        SCOPED_TRACE(testing::Message() << length << " bytes");
        int cause = -1;
        try
        {
            Load(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)), 1);
        }
        catch (CArchiveException* e)
        {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, CArchiveException::endOfFile);
    }
}
