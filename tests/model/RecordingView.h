/*
 * Turns the updates a document sends to its views into plain structs that a test can compare
 * afterwards. The view registers with the document when it is built; from then on OnUpdate finds
 * out the class of the hint object, reads its values out and appends one entry to hints, in order
 * of arrival.
 */
#pragma once
// A view that records every hint it gets, with a copy of what the hint object says.

#include "model/TreeEntry.h"
#include "model/ViewHints.h"
#include "platform/Document.h"
#include "platform/View.h"

#include <vector>

struct RecordedHint
{
    CView* sender = nullptr;
    LPARAM hint = 0;
    CObject* object = nullptr;
    // Stays -1 when the hint object carries no integers, which keeps that case apart from a real
    // 0.
    int firstInteger = -1;
    int secondInteger = -1;
    CTreeEntry* entry = nullptr;       // the record concerned, or the new record
    CTreeEntry* parent = nullptr;      // hints 2 and 3
    CTreeEntry* predecessor = nullptr; // hint 2
};

class CRecordingView : public CView
{
public:
    // The document is used at once, so it must not be null.
    explicit CRecordingView(CDocument* document) { document->AddView(this); }

    std::vector<RecordedHint> hints;

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        RecordedHint r;
        r.sender = pSender;
        r.hint = lHint;
        r.object = pHint;
        // The cast gives null for a null pointer as well as for another class. A hint without an
        // object therefore passes all branches and is still recorded, with the defaults in its
        // integers and records.
        if (auto* behind = DYNAMIC_DOWNCAST(CTreeAddBehind, pHint))
        {
            r.firstInteger = behind->GetSelect();
            r.secondInteger = behind->GetBehind();
            r.predecessor = behind->GetPredecessor();
            r.parent = behind->GetParent();
            r.entry = behind->GetNewEntry();
        }
        else if (auto* child = DYNAMIC_DOWNCAST(CTreeAddChild, pHint))
        {
            r.firstInteger = child->GetSelect();
            r.secondInteger = child->GetBehind();
            r.parent = child->GetParent();
            r.entry = child->GetNewEntry();
        }
        else if (auto* modify = DYNAMIC_DOWNCAST(CTreeModify, pHint))
            r.entry = modify->GetEntry();
        else if (auto* deleted = DYNAMIC_DOWNCAST(CTreeDelete, pHint))
            r.entry = deleted->GetEntry();
        else if (auto* mark = DYNAMIC_DOWNCAST(CTreeMark, pHint))
        {
            r.firstInteger = mark->GetActivate();
            r.secondInteger = mark->GetRefill();
            r.entry = mark->GetEntry();
        }
        hints.push_back(r);
    }
};
