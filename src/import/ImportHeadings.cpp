/*
 * Finds the import file that belongs to a record and splits its first line into headings, leaving
 * the list empty on any failure.
 */
#include "import/ImportHeadings.h"

#include "export/ExportRequests.h"
#include "import/ImportColumns.h"
#include "import/ImportFileReader.h"
#include "model/TreeEntry.h"
#include "platform/Exceptions.h"
#include "platform/File.h"

void ReadColumnHeadings(CTreeEntry& record, CStringArray& headings)
{
    headings.RemoveAll();
    CDateiInfo info;
    // The entries from the record upwards fill info; an empty file name means that none did.
    record.AcceptToTop(&info);
    if (info.GetDateiname().IsEmpty() || !ImportFileRefusal(info.GetDateiname()).IsEmpty())
        return;
    try
    {
        CFile file(info.GetDateiname(), CFile::modeRead | CFile::shareDenyNone);
        CImportFileReader reader(file);
        CString line;
        if (reader.ReadLine(line) == ImportRead::Record)
            SplitImportRecord(line, info.GetTrennzeichen(), headings);
    }
    catch (CException* e)
    {
        // Drops headings that a failed split may have left.
        headings.RemoveAll();
        e->Delete();
    }
}
