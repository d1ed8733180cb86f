/*
 * Enters the self-test classes of the text foundation into the program's self-test list, each as a
 * class type paired with its name as wide text. The work hangs on a single once flag, so a first
 * call makes the entries and later calls leave the list alone. No test is called from here;
 * whoever runs the self-tests must have called this function first, or the text tests are missing
 * from the list.
 */
#include "foundation/text/selftest/TextSelfTestRegistration.h"

#include "foundation/text/drawing/AsciiDrawingSelfTests.h"
#include "foundation/text/casing/CaseConversionSelfTests.h"
#include "foundation/text/encodings/CodePageSelfTests.h"
#include "foundation/text/program/CommandLineSelfTests.h"
#include "foundation/text/html/HtmlBuilderSelfTests.h"
#include "foundation/text/html/HtmlTextSelfTests.h"
#include "foundation/text/numbers/NumberTextSelfTests.h"
#include "foundation/text/patterns/RegExSelfTests.h"
#include "foundation/text/splitting/SplitTextSelfTests.h"
#include "foundation/text/patterns/TextFormattingSelfTests.h"

#include <mutex>

void RegisterTextSelfTests()
{
    // The flag is shared by all calls and needs no setup at run time, so calls from several
    // threads can meet here. A second caller waits until the first has made its entries, and so
    // finds them complete on return.
    static std::once_flag once;
    // If an entry throws, the flag stays unset and the next call starts again at the first entry.
    // The lambda must not call RegisterTextSelfTests itself, since it would then wait for its own
    // end.
    std::call_once(once, [] {
        // Type and text are two separate arguments that the compiler does not compare, so renaming
        // a test class means changing both. A new test needs its line here and its header among
        // the includes above.
        RegisterSelfTestClass<CTest_PaletteFarbe>(L"CTest_PaletteFarbe");
        RegisterSelfTestClass<CTest_rgb>(L"CTest_rgb");
        RegisterSelfTestClass<CTest_FilenameParameter>(L"CTest_FilenameParameter");
        RegisterSelfTestClass<CTest_GetParam>(L"CTest_GetParam");
        RegisterSelfTestClass<CTest_StringParam>(L"CTest_StringParam");
        RegisterSelfTestClass<CTest_Locale>(L"CTest_Locale");
        RegisterSelfTestClass<CTest__atof>(L"CTest__atof");
        RegisterSelfTestClass<CTest_RoundDouble>(L"CTest_RoundDouble");
        RegisterSelfTestClass<CTest_RoundDoubleNk>(L"CTest_RoundDoubleNk");
        RegisterSelfTestClass<CTest_IsNumber>(L"CTest_IsNumber");
        RegisterSelfTestClass<CTest_StrToHTTP>(L"CTest_StrToHTTP");
        RegisterSelfTestClass<CTest_ConvertMultiByteToUTF8>(L"CTest_ConvertMultiByteToUTF8");
        RegisterSelfTestClass<CTest_ConvertUTF8ToUnicode>(L"CTest_ConvertUTF8ToUnicode");
        RegisterSelfTestClass<CTest_Unicode>(L"CTest_Unicode");
        RegisterSelfTestClass<CTest_Utf8>(L"CTest_Utf8");
        RegisterSelfTestClass<CTest_DoubleShortStr>(L"CTest_DoubleShortStr");
        RegisterSelfTestClass<CTest_DoubleStrPoint>(L"CTest_DoubleStrPoint");
        RegisterSelfTestClass<CTest_DoubleToTimeStr>(L"CTest_DoubleToTimeStr");
        RegisterSelfTestClass<CTest_ExcelColumnStr>(L"CTest_ExcelColumnStr");
        RegisterSelfTestClass<CTest_HexStringToInt>(L"CTest_HexStringToInt");
        RegisterSelfTestClass<CTest_HexStringToLong>(L"CTest_HexStringToLong");
        RegisterSelfTestClass<CTest_IntStr>(L"CTest_IntStr");
        // This is a class of its own beside CTest_DoubleStrPoint, as CTest_TextExcelColumnStr is
        // beside CTest_ExcelColumnStr; neither line repeats the other.
        RegisterSelfTestClass<CTest_TestDoubleStrPoint>(L"CTest_TestDoubleStrPoint");
        RegisterSelfTestClass<CTest_TextExcelColumnStr>(L"CTest_TextExcelColumnStr");
        RegisterSelfTestClass<CTest_FormatStr>(L"CTest_FormatStr");
        RegisterSelfTestClass<CTest_MatchStr>(L"CTest_MatchStr");
        RegisterSelfTestClass<CTest_LowString>(L"CTest_LowString");
        RegisterSelfTestClass<CTest_ToLowerTest>(L"CTest_ToLowerTest");
        RegisterSelfTestClass<CTest_ToUpperTest>(L"CTest_ToUpperTest");
        RegisterSelfTestClass<CTest_HTMLToPlainTxt>(L"CTest_HTMLToPlainTxt");
        RegisterSelfTestClass<CTest_Test_BezeichnerStr>(L"CTest_Test_BezeichnerStr");
        // The classes from here to CTest_Split draw their cases from the tables in
        // SplitTextCases.cpp.
        RegisterSelfTestClass<CTest_OnlyOnce>(L"CTest_OnlyOnce");
        RegisterSelfTestClass<CTest_SortMultilineText>(L"CTest_SortMultilineText");
        RegisterSelfTestClass<CTest_StringToStringArray>(L"CTest_StringToStringArray");
        RegisterSelfTestClass<CTest_Shift>(L"CTest_Shift");
        RegisterSelfTestClass<CTest_TrimLeftSpace>(L"CTest_TrimLeftSpace");
        RegisterSelfTestClass<CTest_Find>(L"CTest_Find");
        RegisterSelfTestClass<CTest_Split>(L"CTest_Split");
        RegisterSelfTestClass<CTest_AsciiDrawing>(L"CTest_AsciiDrawing");
        RegisterSelfTestClass<CTest_Add>(L"CTest_Add");
        RegisterSelfTestClass<CTest_Begin>(L"CTest_Begin");
        RegisterSelfTestClass<CTest_HTMLStr>(L"CTest_HTMLStr");
        RegisterSelfTestClass<CTest_HtmlString>(L"CTest_HtmlString");
        RegisterSelfTestClass<CTest_RegExFind>(L"CTest_RegExFind");
        RegisterSelfTestClass<CTest_RegExMatch>(L"CTest_RegExMatch");
        RegisterSelfTestClass<CTest_RegExRebuild>(L"CTest_RegExRebuild");
        RegisterSelfTestClass<CTest_RegExReplace>(L"CTest_RegExReplace");
    });
}
