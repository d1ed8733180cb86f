#include <gtest/gtest.h>
#include <wx/image.h>

// The image tests decode and encode without a display; only the handlers are needed.
namespace
{
class ImageHandlersEnvironment : public testing::Environment
{
public:
    void SetUp() override { wxInitAllImageHandlers(); }
};

testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new ImageHandlersEnvironment);
} // namespace
