#pragma once
// A document file that holds a secret (a web user's password, a session's id) is kept
// readable by its owner only. The document's save watches the archive it writes; a record
// that writes a secret into an archive says so, and the save then gives the file the
// owner-only mode. An archive that no save watches (a copy in memory, the clipboard's)
// takes the mark without effect.

class CArchive;

// The innermost watch of this thread on the archive notes that it holds a secret.
void MarkArchiveHoldsSecret(const CArchive& ar);

// Watches one archive while this thread writes it.
class CSecretFileWatch
{
public:
    explicit CSecretFileWatch(const CArchive& ar);
    ~CSecretFileWatch();
    CSecretFileWatch(const CSecretFileWatch&) = delete;
    CSecretFileWatch& operator=(const CSecretFileWatch&) = delete;

    // Whether a record wrote a secret into the archive since the watch began.
    bool HoldsSecret() const { return m_bHoldsSecret; }

private:
    friend void MarkArchiveHoldsSecret(const CArchive& ar);

    const CArchive* m_pArchive;
    CSecretFileWatch* m_pOuter;
    bool m_bHoldsSecret = false;
};
