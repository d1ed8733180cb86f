// The binder entries reach the program's PDF writer once the program's registrations ran.

#include "app/ui/ProgramRegistrations.h"
#include "folders/MappeMail.h"
#include "../../foundation/system/files/ScratchFolder.h"

#include <gtest/gtest.h>

// Has two images written to a PDF through the binder's entry point, which needs the program's
// registrations to have run first.
TEST(ImagesToPdfRegistration, TheBinderWriterMakesOnePageForEachImage)
{
    RegisterProgramClassesAndSelfTests();
    CScratchFolder folder;
    const CString png = FromUTF8(std::string(ORVA_TEST_DATA) + "/documents/pdf/four_by_three.png");
    const CString jpeg = FromUTF8(std::string(ORVA_TEST_DATA) + "/documents/pdf/small_rgb.jpg");
    const std::string target = folder / "mail.pdf";
    ASSERT_TRUE(WriteImagesToPdf(std::vector<CString>{png, jpeg}, FromUTF8(target)));
    const std::string pdf = CScratchFolder::Read(target);
    // Two page objects, 3 and 6, stand for the two images.
    EXPECT_NE(pdf.find("/Kids [ 3 0 R 6 0 R ] /Count 2 >>"), std::string::npos);
    EXPECT_FALSE(WriteImagesToPdf(std::vector<CString>{}, FromUTF8(folder / "none.pdf")));
    // The writer is global, so it is taken out again for later tests.
    SetImagesToPdfWriter(nullptr);
}
