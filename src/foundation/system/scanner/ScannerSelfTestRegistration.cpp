/*
 * Enters the test classes of three headers into the self-test list, each under its own class name.
 * A function-local flag guards the whole list, so all entries are made together by the first call
 * that completes. The names are written by hand beside the template arguments, and nothing here
 * checks that the two agree. A new test class needs its own line in the list to be entered from
 * here.
 */
#include "foundation/system/scanner/ScannerSelfTestRegistration.h"

#include "foundation/system/scanner/JsonSelfTests.h"
#include "foundation/system/scanner/ScannedWordsSelfTests.h"
#include "foundation/system/scanner/ScannerSelfTests.h"

#include <mutex>

void RegisterScannerSelfTests()
{
    static std::once_flag once;
    // Callers on other threads wait here until the running registration is done. If an entry
    // throws, the flag stays unset and the next call runs the list again from its first line.
    std::call_once(once,
                   []
                   {
                       // These first twenty entries, up to CTest_MoveToWord, are the classes
                       // declared in ScannerSelfTests.h, in alphabetical order.
                       RegisterSelfTestClass<CTest_CountChar>(L"CTest_CountChar");
                       RegisterSelfTestClass<CTest_ErrorCol>(L"CTest_ErrorCol");
                       RegisterSelfTestClass<CTest_ErrorLine>(L"CTest_ErrorLine");
                       RegisterSelfTestClass<CTest_ExistsId>(L"CTest_ExistsId");
                       RegisterSelfTestClass<CTest_FromFile>(L"CTest_FromFile");
                       RegisterSelfTestClass<CTest_GetChar>(L"CTest_GetChar");
                       RegisterSelfTestClass<CTest_GetInteger>(L"CTest_GetInteger");
                       RegisterSelfTestClass<CTest_GetLine>(L"CTest_GetLine");
                       RegisterSelfTestClass<CTest_GetNextChars>(L"CTest_GetNextChars");
                       RegisterSelfTestClass<CTest_GetUntil>(L"CTest_GetUntil");
                       RegisterSelfTestClass<CTest_GetUntilEof>(L"CTest_GetUntilEof");
                       RegisterSelfTestClass<CTest_GetUntilNotBlank>(L"CTest_GetUntilNotBlank");
                       RegisterSelfTestClass<CTest_GetWord>(L"CTest_GetWord");
                       RegisterSelfTestClass<CTest_IsAlpha>(L"CTest_IsAlpha");
                       RegisterSelfTestClass<CTest_IsNext>(L"CTest_IsNext");
                       RegisterSelfTestClass<CTest_IsNextWord>(L"CTest_IsNextWord");
                       RegisterSelfTestClass<CTest_LookNextChars>(L"CTest_LookNextChars");
                       RegisterSelfTestClass<CTest_LookWord>(L"CTest_LookWord");
                       RegisterSelfTestClass<CTest_MoveToNextWord>(L"CTest_MoveToNextWord");
                       RegisterSelfTestClass<CTest_MoveToWord>(L"CTest_MoveToWord");
                       // From here on the classes come from the two other headers, for the JSON
                       // reader and the word helpers.
                       RegisterSelfTestClass<CTest_NurText>(L"CTest_NurText");
                       RegisterSelfTestClass<CTest_NurZahl>(L"CTest_NurZahl");
                       RegisterSelfTestClass<CTest_true>(L"CTest_true");
                       RegisterSelfTestClass<CTest_false>(L"CTest_false");
                       RegisterSelfTestClass<CTest_Null>(L"CTest_Null");
                       RegisterSelfTestClass<CTest_Objekt>(L"CTest_Objekt");
                       RegisterSelfTestClass<CTest_Array>(L"CTest_Array");
                       RegisterSelfTestClass<CTest_ArrayGemischt>(L"CTest_ArrayGemischt");
                       RegisterSelfTestClass<CTest_TestEqualSyntax>(L"CTest_TestEqualSyntax");
                       RegisterSelfTestClass<CTest_IntBehind>(L"CTest_IntBehind");
                       RegisterSelfTestClass<CTest_WordBehind>(L"CTest_WordBehind");
                       RegisterSelfTestClass<CTest_ZeilenumbruchStr>(L"CTest_ZeilenumbruchStr");
                   });
}
