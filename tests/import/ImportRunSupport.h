#pragma once
// What the import-run tests share: the component that makes, finds and places the
// imported records, played by a record above the definition that answers the five
// messages from its tables and logs every message that reaches it; the records it
// makes; UTF-16 fixture files written by the tests; and a definition under it in a
// test project with a recording view.

#include "ImportTestSupport.h"

#include "../foundation/system/files/ScratchFolder.h"

#include "export/ExportRequests.h"
#include "import/ImportRequests.h"
#include "model/IProgressWindow.h"
#include "model/TreeModelShell.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A record the component makes: its texts by name, as SetFieldText gave them.
class CImportedRecord : public CTreeEntry
{
public:
    CString GetFieldText(const CString& name) override
    {
        const auto found = values.find(name.GetString());
        return found != values.end() ? CString(found->second.c_str()) : CString();
    }
    int SetFieldText(const CString& name, const CString& value) override
    {
        values[name.GetString()] = value.GetString();
        return 1;
    }
    CString GetTypeName() override { return L"ImportedRecord"; }

    std::map<std::wstring, std::wstring> values;
};

class CImportReceiver : public CTreeEntry
{
public:
    ~CImportReceiver() override
    {
        DeleteChildEntries(m_pDefinitions);
        delete m_pDefinitions;
        DeleteChildEntries(m_pRecords);
        delete m_pRecords;
    }

    int AcceptToTop(CToTop* pVisitor) override
    {
        if (auto* pInfo = VisitorOfKind<CDateiInfo>(pVisitor))
            log.push_back("CDateiInfo " + ToUTF8(pInfo->GetDateiname()));
        else if (VisitorOfKind<CImport_Begin>(pVisitor) != nullptr)
            log.push_back("CImport_Begin");
        else if (auto* pNew = VisitorOfKind<CImport_NewTreeEntry>(pVisitor))
            AnswerNewEntry(*pNew);
        else if (auto* pIdentity = VisitorOfKind<CImport_Find_Identity>(pVisitor))
            AnswerIdentity(*pIdentity);
        else if (auto* pInfo = VisitorOfKind<CImport_Info>(pVisitor))
        {
            log.push_back("CImport_Info");
            if (answerList)
                pInfo->SetList(Records());
            pInfo->SetParent(this);
        }
        else if (VisitorOfKind<CImport_End>(pVisitor) != nullptr)
            log.push_back("CImport_End");
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    int Accept(CSpider* pVisitor) override
    {
        AcceptEachChild(m_pDefinitions, pVisitor);
        return CTreeEntry::Accept(pVisitor);
    }
    int AcceptChildren(CSpider* pVisitor) override
    {
        AcceptEachChild(m_pDefinitions, pVisitor);
        return CTreeEntry::AcceptChildren(pVisitor);
    }
    CString GetTypeName() override { return L"ImportReceiver"; }

    CObArray* Records()
    {
        if (m_pRecords == nullptr)
            m_pRecords = new CObArray; // the receiver's
        return m_pRecords;
    }
    // A record the project holds already, matched by its "Nr".
    CImportedRecord* AddExisting(const std::wstring& number, const std::wstring& name)
    {
        auto* pRecord = new CImportedRecord; // the list's
        pRecord->values[L"Nr"] = number;
        pRecord->values[L"Name"] = name;
        Records();
        AttachAsChild(pRecord, m_pRecords, this, 0);
        return pRecord;
    }
    void ClearRecords()
    {
        DeleteChildEntries(m_pRecords);
        Records()->RemoveAll();
    }
    // The "Name" texts of the list, in list order.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (INT_PTR i = 0; m_pRecords != nullptr && i < m_pRecords->GetSize(); ++i)
            names.push_back(
                ToUTF8(dynamic_cast<CImportedRecord*>(m_pRecords->GetAt(i))->GetFieldText(L"Name")));
        return names;
    }

    CObArray* m_pDefinitions = nullptr;
    std::vector<std::string> log;
    // The tables: from which record on no new record is given, whether a list is named,
    // the record numbers found without naming a record.
    int noNewEntryFrom = 0;
    bool answerList = true;
    std::set<int> matchWithoutEntry;
    // Runs before each new record is handed out, with its number.
    std::function<void(int)> beforeNewEntry;
    int newEntries = 0;

private:
    void AnswerNewEntry(CImport_NewTreeEntry& request)
    {
        log.push_back("CImport_NewTreeEntry");
        ++newEntries;
        if (beforeNewEntry)
            beforeNewEntry(newEntries);
        if (noNewEntryFrom == 0 || newEntries < noNewEntryFrom)
            request.SetEntry(new CImportedRecord); // the run's
    }
    void AnswerIdentity(CImport_Find_Identity& request)
    {
        log.push_back("CImport_Find_Identity");
        auto* pNew = dynamic_cast<CImportedRecord*>(request.GetEntry());
        if (matchWithoutEntry.count(newEntries) != 0)
        {
            request.SetFound(1);
            return;
        }
        for (INT_PTR i = 0; pNew != nullptr && m_pRecords != nullptr && i < m_pRecords->GetSize(); ++i)
        {
            auto* pOld = dynamic_cast<CImportedRecord*>(m_pRecords->GetAt(i));
            if (pOld != nullptr && pOld != pNew && pNew->values.count(L"Nr") != 0 &&
                pOld->values[L"Nr"] == pNew->values[L"Nr"])
            {
                request.SetFound(1);
                request.SetEntry(pOld);
                return;
            }
        }
    }

    CObArray* m_pRecords = nullptr;
};

// A progress window that keeps its range and position and cancels at a given pump.
class CScriptedProgress : public IProgressWindow
{
public:
    CScriptedProgress(std::vector<std::string>& log, int cancelAtPump)
        : m_log(log), m_cancelAtPump(cancelAtPump)
    {
    }
    ~CScriptedProgress() override { m_log.push_back("closed"); }
    void SetRange(int lower, int upper) override
    {
        m_log.push_back("range " + std::to_string(lower) + " " + std::to_string(upper));
    }
    int SetStep(int step) override
    {
        m_log.push_back("step " + std::to_string(step));
        return 1;
    }
    int SetPos(int position) override
    {
        m_log.push_back("pos " + std::to_string(position));
        return 0;
    }
    int StepIt() override { return 0; }
    void SetText(const CString&) override {}
    void PumpMessages() override { m_bCancelled = ++m_pumps == m_cancelAtPump; }
    BOOL Cancelled() const override { return m_bCancelled ? TRUE : FALSE; }

private:
    std::vector<std::string>& m_log;
    int m_cancelAtPump;
    int m_pumps = 0;
    bool m_bCancelled = false;
};

class CProgressShell : public ITreeModelShell
{
public:
    CProgressShell() { SetTreeModelShell(this); }
    ~CProgressShell() override { SetTreeModelShell(nullptr); }
    CProgressShell(const CProgressShell&) = delete;
    CProgressShell& operator=(const CProgressShell&) = delete;

    void PostDocumentChanged() override {}
    std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& title) override
    {
        log.push_back("shown " + ToUTF8(title));
        return std::make_unique<CScriptedProgress>(log, cancelAtPump);
    }
    std::unique_ptr<IProgressWindow> CreateHiddenProgressWindow(const CString& title) override
    {
        log.push_back("hidden " + ToUTF8(title));
        return std::make_unique<CScriptedProgress>(log, cancelAtPump);
    }

    std::vector<std::string> log;
    int cancelAtPump = 0;
};

// The text as UTF-16LE units, without byte-order mark.
inline std::string Utf16File(const std::u16string& text)
{
    std::string bytes;
    for (char16_t unit : text)
    {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// A definition under the receiver in the test project, reading "daten.txt" of a scratch
// folder with its fields "Nr" from column 1 and "Name" from column 2.
class ImportRunTest : public ImportTest
{
protected:
    ImportRunTest() : m_View(&m_Project)
    {
        m_pReceiver = m_Project.Root().Add(new CImportReceiver);
        m_pDefinition = new CImport_aus_Textdatei; // the receiver's
        CTreeEntry::AttachAsChild(m_pDefinition, m_pReceiver->m_pDefinitions, m_pReceiver, 0);
        m_pReceiver->SetDocument(&m_Project);
        m_pDefinition->SetDocument(&m_Project);
        m_pDefinition->SetDateiname(CString(DataFile().c_str()));
        AddField(*m_pDefinition, NewField(L"Nr", 1));
        AddField(*m_pDefinition, NewField(L"Name", 2));
        m_Project.SetModifiedFlag(FALSE);
    }

    std::string DataFile() const { return m_Folder / "daten.txt"; }
    void WriteData(const std::u16string& text) const { CScratchFolder::Write(DataFile(), Utf16File(text)); }
    bool DataFileExists() const { return std::filesystem::exists(DataFile()); }
    void Import() { m_pDefinition->OnCommand(ID_IMPORT_IMPORTIEREN); }
    // The log without the file request's file name.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (const std::string& line : m_pReceiver->log)
            messages.push_back(line.rfind("CDateiInfo", 0) == 0 ? "CDateiInfo" : line);
        return messages;
    }
    std::vector<LPARAM> Hints() const
    {
        std::vector<LPARAM> hints;
        for (const RecordedHint& hint : m_View.hints)
            hints.push_back(hint.hint);
        return hints;
    }
    CImportedRecord* RecordAt(INT_PTR index)
    {
        return dynamic_cast<CImportedRecord*>(m_pReceiver->Records()->GetAt(index));
    }

    CScratchFolder m_Folder;
    CRecordProcessingProject m_Project;
    CRecordingView m_View;
    CImportReceiver* m_pReceiver = nullptr;
    CImport_aus_Textdatei* m_pDefinition = nullptr;
};
