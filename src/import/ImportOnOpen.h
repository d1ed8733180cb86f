#pragma once
// The import when a project is opened. An opening queues one job that walks the
// project with CspImportOnOpen; a definition that imports on opening then asks the user
// first, since its program, its file and its deletion come from the project file: the
// program and the file it names, whether the file goes afterwards. Nothing runs
// without a Yes, so unattended runs (ORVA_BATCH=1, answered No) never import.

class CImport_aus_Textdatei;
class CORVA_Dokument;

constexpr const wchar_t* ImportOnOpenJobName = L"ImportOnOpen";

// The question for this definition; true on Yes.
bool AgreesToImportOnOpen(CImport_aus_Textdatei& definition);
// The job for the opened project; dropped unrun when the project closes first.
void QueueImportOnOpen(CORVA_Dokument* pDocument);
