#include "import/ImportHeadings.h"

#include "export/ExportRequests.h"
#include "import/ImportColumns.h"
#include "model/TreeEntry.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"

void ReadColumnHeadings(CTreeEntry& record, CStringArray& headings)
{
    headings.RemoveAll();
    CDateiInfo info;
    record.AcceptToTop(&info);
    if (info.GetDateiname().IsEmpty())
        return;
    try
    {
        CFile file(info.GetDateiname(), CFile::modeRead | CFile::shareDenyNone);
        CArchive archive(&file, CArchive::load, ImportFileBufferBytes);
        CString line;
        if (archive.ReadString(line))
            SplitImportRecord(line, info.GetTrennzeichen(), headings);
        archive.Close();
    }
    catch (CException* e)
    {
        headings.RemoveAll();
        e->Delete();
    }
}
