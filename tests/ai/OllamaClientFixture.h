#pragma once
// The client pointed at a fake server of the test's own, with a time-out of one second
// for every silent stretch, so that the failing cases end quickly.

#include "FakeOllamaServer.h"

#include "ai/OllamaClient.h"
#include "ai/OllamaText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

constexpr unsigned TestTimeoutMs = 1000;

class OllamaClientTest : public ::testing::Test
{
protected:
    OllamaClientTest()
    {
        InitOllamaClient();
        ReplaceOllamaEndpointForTests(m_Server.Port(), TestTimeoutMs);
    }
    ~OllamaClientTest() override { ReplaceOllamaEndpointForTests(0, 0); }

    void PointAtClosedPort() { ReplaceOllamaEndpointForTests(FakeOllamaServer::ClosedPort(), TestTimeoutMs); }

    FakeOllamaServer m_Server;
};

inline std::string ReadAiGolden(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/ai/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A string member of a request body the client wrote, which must be one whole JSON text.
inline std::string BodyMember(const std::string& body, const char* name)
{
    ConfigJsonValue root;
    EXPECT_TRUE(ParseJsonReply(body, root)) << body;
    return JsonStringMember(root, name);
}
