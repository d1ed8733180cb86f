/*
 * Gathers the control pointers through which the form's methods reach its fields, so that they
 * need no lookup by id. The pointers start as null, which UpdateErfassenDependents uses to return
 * early. Nothing is deleted here, since wxWidgets destroys child windows with their parent.
 */
#pragma once
// The controls of the folder's form, children of the form; the form's two source files
// share them.

#include "folders/ui/Ordner_Dialog.h"

struct COrdner_Dialog::Controls
{
    CTransparentStatic* pNameLabel = nullptr;
    CNotifyChangeEdit* pNameEdit = nullptr;
    // Visible for a top folder; pPfadLabel, pPfadEdit and pRenameButton take their place for any
    // other.
    CTransparentStatic* pDirectoryLabel = nullptr;
    CNotifyChangeEdit* pDirectoryEdit = nullptr;
    CMFCButton* pBrowseButton = nullptr;
    CCheckBox* pScanAtOnceBox = nullptr;
    CTransparentStatic* pPfadLabel = nullptr;
    CNotifyChangeEdit* pPfadEdit = nullptr;
    CMFCButton* pRenameButton = nullptr;
    CTransparentStatic* pPfadExistsLabel = nullptr;
    CMFCButton* pExplorerButton = nullptr;
    CTransparentStatic* pPfadMissingLabel = nullptr;
    CMFCButton* pCreateButton = nullptr;
    // Shown with pWarningLabel when a sibling already uses the typed Pfad.
    CStaticBitmap* pWarningBitmap = nullptr;
    CTransparentStatic* pWarningLabel = nullptr;
    CCheckBox* pCurrentBox = nullptr;
    CCheckBox* pMarkedBox = nullptr;
    CTransparentStatic* pMemoLabel = nullptr;
    CMemoEdit* pMemoEdit = nullptr;
    CTransparentStatic* pFileNameLabel = nullptr;
    CNotifyChangeEdit* pFileNameEdit = nullptr;
    CTransparentStatic* pDigitsLabel = nullptr;
    CNumEdit* pDigitsEdit = nullptr;
    CTransparentStatic* pNextIdLabel = nullptr;
    CNumEdit* pNextIdEdit = nullptr;
    CCheckBox* pCaptureWithBox = nullptr;
    // Like pInsertAtTopBox, enabled while pCaptureWithBox is on and the record may be edited.
    CCheckBox* pScanDateBox = nullptr;
    CCheckBox* pInsertAtTopBox = nullptr;
    CCheckBox* pManualNamesBox = nullptr;
    CCheckBox* pSortFoldersBox = nullptr;
    CCheckBox* pNotSearchedBox = nullptr;
    CTransparentStatic* pColourLabel = nullptr;
    wxChoice* pColourList = nullptr;
};
