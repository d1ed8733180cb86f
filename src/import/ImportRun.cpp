// The import run: the definition's UTF-16 text file read record by record, each record
// turned into a new record of the component's or applied to the record it finds.

#include "import/Import_aus_Textdatei.h"

#include "export/ExportRequests.h"
#include "export/ProgramStep.h"
#include "foundation/system/jobs/Timeout.h"
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/stringtables/StringTable.h"
#include "import/ImportColumns.h"
#include "import/ImportFileReader.h"
#include "import/ImportOnOpen.h"
#include "import/ImportRequests.h"
#include "import/Import_Feld.h"
#include "model/IProgressWindow.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/TreeModelShell.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"

#include <memory>

namespace
{
constexpr UINT ImportTitle = 10322;
constexpr UINT StoppedText = 19774;
constexpr UINT CountsText = 19775;
constexpr UINT NoReceiverText = 19776;
constexpr UINT NoTargetListText = 19777;
constexpr UINT MatchWithoutEntryText = 19778;
constexpr UINT RecordTooLongText = 19782;
constexpr UINT QuoteNotClosedText = 19783;
// On it the project tree views rebuild their items.
constexpr LPARAM kHintRebuildTree = 6;
constexpr int UpdateLimitSeconds = 2;
constexpr int CountingChunkBytes = 65536;

// Whole seconds since the start, rounded half a second toward the sign.
int ElapsedSeconds(const CTimeout& timeout)
{
    return static_cast<int>((COleDateTime::GetCurrentTime() - timeout.GetStart()).GetTotalSeconds());
}

// The LF units of the UTF-16 file: how many lines the bar counts on.
int CountLineEnds(CFile& file)
{
    int count = 0;
    BYTE bytes[CountingChunkBytes];
    UINT read = 0;
    while ((read = file.Read(bytes, sizeof bytes)) >= 2)
    {
        for (UINT i = 0; i + 1 < read; i += 2)
            count += bytes[i] == '\n' && bytes[i + 1] == 0 ? 1 : 0;
        if (read % 2 != 0)
            break;
    }
    return count;
}

// A text value of the file: backslash and n stand for a line break.
CString WithLineBreaks(CString value)
{
    value.Replace(L"\\n", L"\r\n");
    return value;
}

class CImportRun
{
public:
    explicit CImportRun(CImport_aus_Textdatei& definition)
        : m_Definition(definition), m_pDocument(definition.GetDocument()), m_Timeout(UpdateLimitSeconds)
    {
    }

    void Run();

private:
    // The fields that give a value for these columns; with columnsOnly only those with
    // a column of their own. Answers whether a text of the record changed.
    bool ApplyFields(CTreeEntry& record, const CStringArray& columns, bool columnsOnly);
    // FALSE at the end of the data. A record that cannot be read ends the data too, and
    // the run stops there, for the reason kept, once the record before it is done.
    BOOL ReadRecord(CImportFileReader& reader, CString& record);
    void ReadRecords(CImportFileReader& reader);
    // One record; false when the run ends at it.
    bool ImportRecord(const CString& record, CImportFileReader& reader, CString& next);
    void Insert(CTreeEntry* pNew, CObArray* pList);
    // Whether a record with text follows the empty one that ended the data; one that
    // cannot be read counts as one.
    bool DataFollows(CImportFileReader& reader);
    void UpdateProgress();
    void RemoveFileWhenWhollyRead() const;
    void TellViews();
    void ReportStop() const;
    void Stop(const CString& reason)
    {
        m_bStopped = true;
        m_StopReason = reason;
    }

    CImport_aus_Textdatei& m_Definition;
    CTreeDocument* m_pDocument;
    CTimeout m_Timeout;
    std::unique_ptr<IProgressWindow> m_pProgress;
    CString m_FileName;
    char m_Separator = 0;
    int m_nRecord = 0;
    int m_nInserted = 0;
    int m_nUpdated = 0;
    bool m_bCancelled = false;
    bool m_bDataAfterEmptyRecord = false;
    // Why the record after the last one read could not be read; empty when it could.
    CString m_UnreadReason;
    // The run ended before the end of the data, for the reason given.
    bool m_bStopped = false;
    CString m_StopReason;
};

void CImportRun::Run()
{
    if (m_Definition.GetProgrammVorImport() != 0)
    {
        const ProgramStepResult program =
            RunProgramStep(m_Definition.GetProgramm(), m_Definition.GetWartenNachProgramm() != 0);
        // A file the program may still be writing is not read.
        if (program.outcome == ProgramStepOutcome::TimedOut ||
            program.outcome == ProgramStepOutcome::Cancelled)
            return;
    }
    CDateiInfo info;
    m_Definition.AcceptToTop(&info);
    m_FileName = info.GetDateiname();
    m_Separator = info.GetTrennzeichen();
    if (!FileExists(m_FileName))
        return;
    // Refused before CImport_Begin: the receiver hears of no run that reads nothing.
    const CString refusal = ImportFileRefusal(m_FileName);
    if (!refusal.IsEmpty())
    {
        AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    CImport_Begin begin;
    m_Definition.AcceptToTop(&begin);
    if (ITreeModelShell* pShell = GetTreeModelShell())
        m_pProgress = pShell->CreateHiddenProgressWindow(LoadResString(ImportTitle));
    try
    {
        CFile counted(m_FileName, CFile::modeRead | CFile::shareDenyNone);
        const int lines = CountLineEnds(counted);
        if (m_pProgress != nullptr)
        {
            m_pProgress->SetRange(0, lines);
            m_pProgress->SetStep(1);
        }
    }
    catch (CException* e)
    {
        CImport_End end;
        m_Definition.AcceptToTop(&end);
        m_pProgress.reset();
        e->ReportError();
        e->Delete();
        return;
    }

    try
    {
        CFile file(m_FileName, CFile::modeRead | CFile::shareDenyNone);
        {
            CImportFileReader reader(file);
            ReadRecords(reader);
        }
        file.Close();
    }
    catch (CException* e)
    {
        Stop(e->GetErrorMessageText());
        e->Delete();
    }
    RemoveFileWhenWhollyRead();
    CImport_End end;
    m_Definition.AcceptToTop(&end);
    TellViews();
    m_pProgress.reset();
    ReportStop();
}

BOOL CImportRun::ReadRecord(CImportFileReader& reader, CString& record)
{
    const ImportRead read = reader.ReadRecord(record);
    const CString line = IntToStr(reader.GetRecordLine());
    if (read == ImportRead::TooLong)
        m_UnreadReason = FormatStr(LoadResString(RecordTooLongText), line,
                                   IntToStr(static_cast<int>(MaxImportRecordUnits)));
    else if (read == ImportRead::OpenQuote)
        m_UnreadReason = FormatStr(LoadResString(QuoteNotClosedText), line);
    return read == ImportRead::Record ? TRUE : FALSE;
}

void CImportRun::ReadRecords(CImportFileReader& reader)
{
    CString record;
    if (ReadRecord(reader, record) && m_Definition.GetKopfzeile() != 0)
        ReadRecord(reader, record);
    while (!record.IsEmpty())
    {
        if (m_pProgress != nullptr)
        {
            m_pProgress->PumpMessages();
            if (m_pProgress->Cancelled())
            {
                m_bCancelled = true;
                return;
            }
        }
        ++m_nRecord;
        if (ElapsedSeconds(m_Timeout) > m_Timeout.GetLimit())
            UpdateProgress();
        CString next;
        if (!ImportRecord(record, reader, next))
            return;
        record = next;
    }
    if (!m_UnreadReason.IsEmpty())
    {
        // The record that could not be read is the one the run stops at.
        ++m_nRecord;
        Stop(m_UnreadReason);
        return;
    }
    m_bDataAfterEmptyRecord = DataFollows(reader);
}

bool CImportRun::ImportRecord(const CString& record, CImportFileReader& reader, CString& next)
{
    CTreeEntry* pAnswer = m_Definition.RequestNewEntry();
    if (pAnswer == nullptr)
    {
        Stop(LoadResString(NoReceiverText));
        return false;
    }
    // The run's until a list takes it.
    std::unique_ptr<CTreeEntry> pNew(pAnswer);
    pNew->SetDocument(m_pDocument);
    pNew->OnCreated();
    CStringArray columns;
    SplitImportRecord(record, m_Separator, columns);
    ApplyFields(*pNew, columns, false);
    ReadRecord(reader, next);

    CImport_Find_Identity identity;
    identity.SetEntry(pNew.get());
    identity.SetFound(0);
    m_Definition.AcceptToTop(&identity);
    if (identity.GetFound() != 0)
    {
        CTreeEntry* pFound = identity.GetEntry();
        if (pFound == nullptr || pFound == pNew.get())
        {
            Stop(LoadResString(MatchWithoutEntryText));
            return false;
        }
        // Updates are lost at closing unless the project knows of them.
        if (ApplyFields(*pFound, columns, true) && m_pDocument != nullptr)
            m_pDocument->SetModifiedFlag(TRUE);
        ++m_nUpdated;
        return true;
    }
    CObArray* pList = m_Definition.RequestTargetList();
    if (pList == nullptr)
    {
        Stop(LoadResString(NoTargetListText));
        return false;
    }
    Insert(pNew.release(), pList);
    return true;
}

bool CImportRun::ApplyFields(CTreeEntry& record, const CStringArray& columns, bool columnsOnly)
{
    bool changed = false;
    const CObArray* pFields = m_Definition.GetImportFelder();
    for (INT_PTR i = 0; pFields != nullptr && i < pFields->GetSize(); ++i)
    {
        auto* pField = DYNAMIC_DOWNCAST(CImport_Feld, pFields->GetAt(i));
        if (pField == nullptr)
            continue;
        const CObArray* pRules = pField->GetImportfelderganzungen();
        const bool hasRules = pRules != nullptr && pRules->GetSize() > 0;
        const bool gives = columnsOnly ? pField->GetSpalte() > 0 : pField->GetSpalte() > 0 || hasRules;
        if (!gives || static_cast<INT_PTR>(pField->GetSpalte()) - 1 >= columns.GetSize())
            continue;
        const CString value = WithLineBreaks(pField->ComputeValue(columns));
        const CString name = pField->GetImportname();
        const CString before = record.GetFieldText(name);
        record.SetFieldText(name, value);
        changed = changed || record.GetFieldText(name) != before;
    }
    return changed;
}

void CImportRun::Insert(CTreeEntry* pNew, CObArray* pList)
{
    if (m_Definition.GetObenEinfuegen() != 0)
        pList->InsertAt(0, pNew);
    else
        pList->Add(pNew);
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
    pNew->SetParent(m_Definition.RequestTargetParent());
    pNew->SetDocument(m_pDocument);
    pNew->SetParentArray(m_Definition.RequestTargetList());
    pNew->CheckDataNoteInSubtree();
    m_Definition.RequestTargetParent();
    ++m_nInserted;
}

bool CImportRun::DataFollows(CImportFileReader& reader)
{
    CString record;
    for (;;)
    {
        const ImportRead read = reader.ReadRecord(record);
        if (read != ImportRead::Record)
            return read != ImportRead::End;
        if (!record.IsEmpty())
            return true;
    }
}

void CImportRun::UpdateProgress()
{
    if (m_pProgress != nullptr)
        m_pProgress->SetPos(m_nRecord);
    PumpMessagesOnce();
    m_Timeout.SetStart(COleDateTime::GetCurrentTime());
}

void CImportRun::RemoveFileWhenWhollyRead() const
{
    if (m_Definition.GetDateiLoeschen() == 0 || m_bCancelled || m_bStopped || m_bDataAfterEmptyRecord)
        return;
    // Only the plain file itself: a link would remove what it names elsewhere.
    EntryInfo entry;
    if (ExamineEntry(m_FileName, entry) != 0 || entry.kind != EntryKind::File)
        return;
    // A file that stays only means the next run reads it again.
    DeleteFileEntry(m_FileName);
}

void CImportRun::TellViews()
{
    if (m_pDocument != nullptr)
        m_pDocument->UpdateAllViews(nullptr, kHintRebuildTree, nullptr);
    MarkInViews(&m_Definition, 0);
}

void CImportRun::ReportStop() const
{
    if (!m_bStopped)
        return;
    CString stopped;
    stopped.Format(LoadResString(StoppedText), m_nRecord, m_StopReason.GetString());
    CString counts;
    counts.Format(LoadResString(CountsText), m_nInserted, m_nUpdated);
    AfxMessageBox(stopped + L"\n" + counts, MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

void CImport_aus_Textdatei::RunImport(ImportTrigger trigger)
{
    if (trigger == ImportTrigger::ProjectOpen && !AgreesToImportOnOpen(*this))
        return;
    CImportRun(*this).Run();
}
