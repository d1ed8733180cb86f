#pragma once
// The document whose summary the preview pane shows last. The record is not owned: it
// drops out of here when it is destroyed, so the pointer is either null or a live record.

class CDokumentendatei;

CDokumentendatei* GetCurrentSummaryRecord();
// Null forgets the record.
void SetCurrentSummaryRecord(CDokumentendatei* pRecord);
