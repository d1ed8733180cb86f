#pragma once
// The user's AI prompt templates: ".txt" files in the folder of the setting
// "PythonScriptVerzeichnis", named after the template. Here are the listing, the lookup of
// a template's file, the filling of a template with a document's recognised text and the
// rules by which the editor saves a template. Everything runs on the user-interface thread.

#include "platform/CString.h"

#include <functional>
#include <vector>

class CTreeEntry;

// The folder setting with its closing "/" ; empty stays empty.
CString KiPromptFolderWithSlash(const CString& folder);

// The templates' names (file names without their last extension) of every file in the
// folder whose name ends in ".txt" in any case; folders are skipped. Sorted without regard
// to case; nothing for an empty folder setting.
std::vector<CString> ListKiPromptTemplates(const CString& folder);

// The path of the template's file: "name.txt" with its extension in any case; empty when
// there is none.
CString FindKiPromptTemplateFile(const CString& folder, const CString& name);

// Every "#Text#" of the template becomes the text; without one, a non-empty text is
// appended after a blank line. The result is trimmed at both ends.
CString FillKiPromptTemplate(const CString& templateText, const CString& recognizedText);

// Makes sure a document and its follow pages have recognised text; the program installs
// the batch recognition (with "all" set), tests a stand-in. Without one nothing is run.
using KiPromptTextRecognition = std::function<void(CTreeEntry* pDocument, bool all)>;
void SetKiPromptTextRecognition(KiPromptTextRecognition recognition);

// The prompt for the marked record and the template: false, with empty outputs, when the
// record is no document, no template is named, its file is missing or the prompt is empty.
bool BuildPromptFromTemplate(CTreeEntry* pMarked, const CString& folder, const CString& templateName,
                             CString& prompt, CString& name, CString& designation);

// Every kind of line end becomes CR LF.
CString NormalizeKiPromptLineEnds(const CString& text);

// The prompt a new template starts with.
CString DefaultKiPromptText();

// What the editor hands to the save and how the save ended.
struct KiPromptSaveRequest
{
    CString Folder;
    // Empty for a new template.
    CString PreviousName;
    bool EditMode = false;
    CString NameText;
    CString PromptText;
};

enum class KiPromptSaveOutcome
{
    Saved,
    NameMissing,
    NameInvalid,
    PromptMissing,
    OverwriteDeclined,
    WriteFailed,
};

// Checks, asks and writes as the editor's "Speichern" does; each failure is reported in a
// message box. The name saved under is set on success.
KiPromptSaveOutcome SaveKiPromptTemplate(const KiPromptSaveRequest& request, CString& savedName);
