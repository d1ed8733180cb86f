#pragma once
// Moving the documents marked in the active project into a folder of the folder list:
// each document's file goes into the folder's directory and its record becomes a child
// of the folder. Image documents (".JPG", ".TIF") take the folder's next numbered name
// with their ".txt", ".doc" and ".ki" files; every other document keeps its name and
// takes its companions "_000" to "_098", its ".ki" and its "Preview_" file along. A
// name taken in the target, a file that can be neither moved nor copied, or a name
// leading out of its directory stops the command after its message; what moved before
// stays moved. Half a second later the target folder and every folder that documents
// left are told that they changed, so that their info files are written again.

#include "platform/CString.h"

#include <vector>

class CDokumentendatei;
class COrdner;
class CTreeDocument;
class CTreeEntry;

// The whole command for the folder of the selected row; nothing without folder or
// active project.
void OnMoveMarkedDocumentsHere(COrdner* pFolder);

// One document; the record it left is added to the sources. False when the command
// must stop; nothing happens, and true, when any of the last three is missing.
bool MoveDocumentIntoFolder(std::vector<CTreeEntry*>& sources, COrdner* pFolder, CDokumentendatei* pDocument,
                            CTreeDocument* pProjectDocument);
bool MoveImageDocumentIntoFolder(const CString& drive, const CString& folderPart, const CString& name,
                                 const CString& extension, COrdner* pFolder, CDokumentendatei* pDocument,
                                 const CString& oldPath, CTreeDocument* pProjectDocument);
bool MoveOtherDocumentIntoFolder(const CString& drive, const CString& folderPart, const CString& name,
                                 const CString& extension, COrdner* pFolder, CDokumentendatei* pDocument,
                                 const CString& oldPath, CTreeDocument* pProjectDocument);
// The path in the folder's directory under the same name, the directory made; empty,
// after the error window, when a file of that name is there already.
CString GetMoveTargetPath(COrdner* pFolder, const CString& name, const CString& extension);
// The file, then its companions "_000" to "_098" that exist; false when the file is
// there but could be neither moved nor copied.
bool MoveFileWithNumberedCompanions(const CString& oldPath, const CString& newPath);
// The record out of its list into the folder's documents, unmarked, with the views told.
void ReattachDocumentToFolder(CDokumentendatei* pDocument, COrdner* pFolder, CTreeDocument* pProjectDocument);
