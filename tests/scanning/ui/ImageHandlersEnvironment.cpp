#include <gtest/gtest.h>
#include <wx/image.h>

// The intake encodes and decodes pages without a display; only the handlers are needed.
// The BMP handler is added by the image module at program start, which a test does not run.
namespace
{
class ImageHandlersEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        if (wxImage::FindHandler(wxBITMAP_TYPE_BMP) == nullptr)
            wxImage::AddHandler(new wxBMPHandler);
    }
    // Without the toolkit started nothing else frees them at exit.
    void TearDown() override { wxImage::CleanUpHandlers(); }
};

testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new ImageHandlersEnvironment);
} // namespace
