#pragma once
// How an archive copies a binder in as its child. Binders come with the folders, which
// build on the projects; the folders' start-up registration installs the copy-in
// (a new binder through the factory, given the source's content). None installed:
// the archive takes no copy.

class CObArray;
class CObject;
class CTreeEntry;

// The new binder at the end of the list, or null for a source that is no binder.
using ArchiveBinderCopyIn = CTreeEntry* (*)(CTreeEntry* pParent, CObArray** ppList, CObject* pSource);

void SetArchiveBinderCopyIn(ArchiveBinderCopyIn copyIn);
ArchiveBinderCopyIn GetArchiveBinderCopyIn();
