/*
 * Builds the project the search tests run on and plays both the shell and the search pane. The
 * constructor fills the archive, then registers the fixture as shell, as pane values and as
 * receiver of result rows, so a search takes its input from the members and its rows arrive in
 * Rows. Progress calls pass through a forwarding window, which the search owns, into LastProgress.
 * The destructor takes the registrations back, because they point at the fixture.
 */
#pragma once
// A small project for the search: the archive with the folders "Post" (three documents,
// the first with one follow page) and "Akten" (two documents). A shell answers the
// project as the active document and hands out a progress window that records what it
// is told; the pane's values are plain members, and the rows the records add are kept.

#include "../../documents/DocumentFolderFixture.h"
#include "../../foundation/system/CStringPrinter.h"

#include "folders/SearchResultRows.h"
#include "model/IProgressWindow.h"
#include "model/ProjectTreeView.h"
#include "model/TreeModelShell.h"
#include "panes/Suchen.h"
#include "shell/MarkedRecord.h"

#include <memory>
#include <utility>
#include <vector>

class CRecordingProgress : public IProgressWindow
{
public:
    void SetRange(int nLower, int nUpper) override
    {
        Lower = nLower;
        Upper = nUpper;
    }
    // Returns the step that was set before, as std::exchange hands back the old value; SetPos does
    // the same with the position.
    int SetStep(int nStep) override { return std::exchange(Step, nStep); }
    int SetPos(int nPos) override { return std::exchange(Position, nPos); }
    // Returns the position before the step: at Position 2 with Step 1 it returns 2 and leaves 3.
    // Step begins at 0, so the position stands still until SetStep is called.
    int StepIt() override { return SetPos(Position + Step); }
    void SetText(const CString& text) override { Texts.push_back(text); }
    void PumpMessages() override
    {
        ++Pumped;
        // With CancelAtPump at 2 the first pump leaves Cancel alone and the second sets it, from
        // where it stays set. At 0 no pump cancels.
        if (CancelAtPump > 0 && Pumped >= CancelAtPump)
            Cancel = TRUE;
    }
    BOOL Cancelled() const override { return Cancel; }

    int Lower = 0, Upper = 0, Step = 0, Position = 0, Pumped = 0;
    int CancelAtPump = 0;
    BOOL Cancel = FALSE;
    std::vector<CString> Texts;
};

// One result row as the receiver got it, with the four texts in the order in which they are
// passed. Record is not owned and may be null, as in the rows a test puts in by hand.
struct SearchRow
{
    CString Date, Name, Folder, File;
    CTreeEntry* Record;
};

class SearchFixture : public DocumentFolderTest, public ITreeModelShell, public ISearchPaneValues
{
protected:
    SearchFixture()
    {
        m_pAkten = new COrdner; // owned by the archive's list
        m_pAkten->SetPfad(L"Akten");
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(m_pAkten, pFolders, m_pArchive, 0);
        m_pAkten->SetDocument(m_Document.get());
        // AddAktenDocument writes its files into this directory, so it is created before the first
        // of them.
        std::filesystem::create_directories(m_Folder / "Akten");

        // The order matters: tests compare whole row lists, and these follow the order of the
        // records, with a follow page right after its document and "Akten" after "Post".
        m_pRechnung = AddDocument(L"Rechnung Meier 2024", L"r.tif");
        m_pPage = AddFollowPage(*m_pRechnung, L"Rechnung Seite 2", L"r2.tif");
        m_pBrief = AddDocument(L"Brief", L"b.pdf");
        m_pAngebot = AddDocument(L"Angebot Firma Meier", L"a.tif");
        m_pVertrag = AddAktenDocument(L"Vertrag", L"v.pdf");
        m_pMahnung = AddAktenDocument(L"Mahnung Rechnung", L"m.tif");

        // Registered last, so that the project is complete before a search can reach it.
        SetTreeModelShell(this);
        SetSearchPaneValues(this);
        SetSearchResultRowReceiver([this](const CString& a, const CString& b, const CString& c, const CString& d,
                                          CTreeEntry* pEntry) { Rows.push_back({a, b, c, d, pEntry}); });
    }
    ~SearchFixture() override
    {
        SetSearchResultRowReceiver({});
        SetSearchPaneValues(nullptr);
        SetTreeModelShell(nullptr);
        // A test may have marked one of its own records, which must not stay marked for the next
        // test.
        SetMarkedRecord(nullptr);
    }

    CDokumentendatei* AddAktenDocument(const wchar_t* bezeichnung, const wchar_t* dateiname)
    {
        auto* pDocument = new CDokumentendatei; // owned by the folder's list
        pDocument->SetBezeichnung(bezeichnung);
        pDocument->SetDateiname(dateiname);
        CObArray* pList = m_pAkten->GetDokumente();
        CTreeEntry::AttachAsChild(pDocument, pList, m_pAkten, 0);
        pDocument->SetDocument(m_Document.get());
        // The file has to exist on disk, or a search for documents without a file would list this
        // one too.
        CScratchFolder::Write(m_Folder / ("Akten/" + std::string(CStringA(dateiname).GetString())), "akte");
        return pDocument;
    }

    std::vector<CString> RowNames() const
    {
        std::vector<CString> names;
        for (const SearchRow& row : Rows)
            names.push_back(row.Name);
        return names;
    }

    // The shell.
    void PostDocumentChanged() override {}
    // Clearing ActiveDocument takes the project away from the search while m_Document itself lives
    // on for the checks.
    CTreeDocument* GetActiveTreeDocument() override { return ActiveDocument ? m_Document.get() : nullptr; }
    IProjectTreeView* GetActiveProjectTree() override { return ActiveTree; }
    std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& title) override
    {
        ProgressTitles.push_back(title);
        // Each window begins with a fresh record, so LastProgress tells of the latest search
        // alone, while ProgressTitles gathers the titles of all of them.
        LastProgress = CRecordingProgress();
        return std::make_unique<CForwardingProgress>(*this);
    }

    // The pane.
    CString GetSearchText() override { return SearchText; }
    int GetScope() override { return Scope; }
    int GetMode() override { return Mode; }
    void ClearResults() override
    {
        // Counted so that a test can tell that a search ran even when it found no row.
        ++Cleared;
        Rows.clear();
    }

    CString SearchText;
    // 0 searches the whole project; other values search below the marked record.
    int Scope = 0;
    // 0 looks in the designation places, 1 in the full text, 6 lists documents whose file is gone.
    int Mode = 0;
    bool ActiveDocument = true;
    // Not owned; null means that no project tree is active.
    IProjectTreeView* ActiveTree = nullptr;
    int Cleared = 0;
    std::vector<SearchRow> Rows;
    std::vector<CString> ProgressTitles;
    // What the last progress window was told, kept after it closed.
    CRecordingProgress LastProgress;

    COrdner* m_pAkten = nullptr;
    CDokumentendatei* m_pRechnung = nullptr;
    CDokumentendatei* m_pPage = nullptr;
    CDokumentendatei* m_pBrief = nullptr;
    CDokumentendatei* m_pAngebot = nullptr;
    CDokumentendatei* m_pVertrag = nullptr;
    CDokumentendatei* m_pMahnung = nullptr;

private:
    // Tells the fixture's record of the window everything, so it outlives the window.
    class CForwardingProgress : public IProgressWindow
    {
    public:
        explicit CForwardingProgress(SearchFixture& owner) : m_owner(owner) {}
        void SetRange(int nLower, int nUpper) override { m_owner.LastProgress.SetRange(nLower, nUpper); }
        int SetStep(int nStep) override { return m_owner.LastProgress.SetStep(nStep); }
        int SetPos(int nPos) override { return m_owner.LastProgress.SetPos(nPos); }
        int StepIt() override { return m_owner.LastProgress.StepIt(); }
        void SetText(const CString& text) override { m_owner.LastProgress.SetText(text); }
        void PumpMessages() override { m_owner.LastProgress.PumpMessages(); }
        BOOL Cancelled() const override { return m_owner.LastProgress.Cancelled(); }

    private:
        // The fixture has to outlive the window, since each call is written into its LastProgress.
        SearchFixture& m_owner;
    };
};
