/*
 * Checks the exception classes from the throw to the message the user sees. The helpers throw
 * pointers, which a handler catches as the base class, identifies by runtime class and releases
 * with Delete. Further tests cover the German texts with the file name put in, their copy into a
 * limited buffer, their display by message box, and the translation of system error numbers into
 * causes.
 */
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(Exceptions, ThrownAsPointersAndCaughtAsTheirBase)
{
    // The lambdas capture nothing, so they convert to plain function pointers and each row can
    // carry its own throw.
    struct Case
    {
        void (*thrower)();
        const CRuntimeClass* pClass;
    };
    const Case cases[] = {
        {[] { AfxThrowMemoryException(); }, RUNTIME_CLASS(CMemoryException)},
        {[] { AfxThrowNotSupportedException(); }, RUNTIME_CLASS(CNotSupportedException)},
        {[] { AfxThrowInvalidArgException(); }, RUNTIME_CLASS(CInvalidArgException)},
        {[] { AfxThrowFileException(CFileException::diskFull, ENOSPC, L"/tmp/x"); },
         RUNTIME_CLASS(CFileException)},
        {[] { AfxThrowArchiveException(CArchiveException::badSchema, L"a.orva"); },
         RUNTIME_CLASS(CArchiveException)},
    };
    for (const Case& c : cases)
    {
        // Stays null if nothing is thrown, and the comparison after the handler then fails.
        const CRuntimeClass* caught = nullptr;
        try
        {
            c.thrower();
        }
        catch (CException* e)
        {
            EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
            // The class record is static and outlives the exception, so its address can still be
            // compared after Delete.
            caught = e->GetRuntimeClass();
            e->Delete();
        }
        EXPECT_EQ(caught, c.pClass);
    }
}

TEST(Exceptions, MessagesNameTheFileOrAnUnnamedFile)
{
    CArchiveException schema(CArchiveException::badSchema, L"/home/a/Projekt.orva");
    // Without a file name, a fixed phrase for an unnamed file takes its place in the sentence.
    CArchiveException unnamed(CArchiveException::endOfFile);
    CFileException missing(CFileException::fileNotFound, ENOENT, L"/home/a/fehlt.txt");
    // 99 is none of the known causes and must give the text for an unknown error. The file name
    // still appears in it.
    CFileException outOfRange(99, -1, L"x");
    EXPECT_EQ(schema.GetErrorMessageText(), CString(L"/home/a/Projekt.orva enthält ein ungültiges Schema."));
    EXPECT_EQ(unnamed.GetErrorMessageText(),
              CString(L"Es wurde versucht, über das Ende von eine unbenannte Datei hinaus zuzugreifen."));
    EXPECT_EQ(missing.GetErrorMessageText(), CString(L"/home/a/fehlt.txt wurde nicht gefunden."));
    EXPECT_EQ(outOfRange.GetErrorMessageText(),
              CString(L"Beim Zugriff auf x ist ein unbekannter Fehler aufgetreten."));
    EXPECT_EQ(CMemoryException().GetErrorMessageText(), CString(L"Nicht genügend Arbeitsspeicher."));
}

TEST(Exceptions, GetErrorMessageCutsToTheBufferAndTerminates)
{
    CFileException missing(CFileException::fileNotFound, ENOENT, L"abc");
    // Six places hold five characters and the terminating zero, so the text that starts with "abc
    // wurde" is cut to "abc w".
    wchar_t buffer[6];
    // Starts at 7 so that the 0 written by the call can be seen.
    UINT helpContext = 7;
    EXPECT_TRUE(missing.GetErrorMessage(buffer, 6, &helpContext));
    EXPECT_STREQ(buffer, L"abc w");
    EXPECT_EQ(helpContext, 0u);
    // The plain base class has no message. It answers FALSE and empties the buffer, so the text
    // from the call before does not remain. The FALSE given here says that the object is not on
    // the heap.
    CException plain(FALSE);
    EXPECT_FALSE(plain.GetErrorMessage(buffer, 6));
    EXPECT_STREQ(buffer, L"");
}

TEST(Exceptions, ReportErrorShowsTheMessageThroughTheMessageBox)
{
    // One answer is scripted and goes to the first box. The second box finds none left and is
    // answered with IDOK.
    ScopedMessageBoxScript script({IDCANCEL});
    CArchiveException badClass(CArchiveException::badClass, L"p.orva");
    EXPECT_EQ(badClass.ReportError(MB_OKCANCEL), IDCANCEL);
    // An exception without a message is still reported, with a general sentence in place of its
    // own text.
    CException plain(FALSE);
    EXPECT_EQ(plain.ReportError(), IDOK);
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(script.Shown()[0], CString(L"p.orva enthält ein unerwartetes Objekt."));
    EXPECT_EQ(script.Shown()[1], CString(L"Es ist keine Fehlermeldung verfügbar."));
}

TEST(Exceptions, DeleteLeavesExceptionsThatAreNotOnTheHeapAlone)
{
    CException onStack(FALSE);
    onStack.Delete(); // must not free a stack object
    // The object can still be used after Delete, which frees only exceptions that were marked as
    // living on the heap.
    EXPECT_TRUE(onStack.IsKindOf(RUNTIME_CLASS(CException)));
}

TEST(Exceptions, OperatingSystemErrorsMapToTheFrameworksCauses)
{
    // Several system errors can share a cause, as EACCES and EISDIR do. EXDEV has no cause of its
    // own here and becomes the generic one.
    const std::pair<LONG, int> cases[] = {
        {ENOENT, CFileException::fileNotFound},
        {ENOTDIR, CFileException::badPath},
        {EMFILE, CFileException::tooManyOpenFiles},
        {EACCES, CFileException::accessDenied},
        {EISDIR, CFileException::accessDenied},
        {EBADF, CFileException::invalidFile},
        {EIO, CFileException::hardIO},
        {EWOULDBLOCK, CFileException::sharingViolation},
        {ENOLCK, CFileException::lockViolation},
        {ENOSPC, CFileException::diskFull},
        {ESPIPE, CFileException::badSeek},
        {EXDEV, CFileException::genericException},
    };
    for (const auto& [osError, cause] : cases)
        EXPECT_EQ(CFileException::OsErrorToException(osError), cause) << osError;

    try
    {
        // Translates the error and throws in one step. The exception keeps the original number and
        // the path beside the cause, so the detail that the translation drops is still there.
        CFileException::ThrowOsError(EACCES, L"/root/x");
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(e->m_cause, CFileException::accessDenied);
        EXPECT_EQ(e->m_lOsError, EACCES);
        EXPECT_EQ(e->m_strFileName, CString(L"/root/x"));
        e->Delete();
    }
}
