#pragma once
// A scanner that plays a script: the pages in its feeder, each with its frame and bytes
// or the status its start answers (jammed, busy, I/O error), then SANE_STATUS_NO_DOCS.
// It records the calls the session makes so that tests can check them.

#include "platform/sane/SaneDevice.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct FakeSanePage
{
    SANE_Status startStatus = SANE_STATUS_GOOD;
    SANE_Parameters parameters{};
    std::vector<SANE_Byte> bytes;
};

class CFakeSaneDevice final : public ISaneDevice
{
public:
    std::deque<FakeSanePage> feeder;
    std::vector<std::string> modes{"Lineart", "Gray", "Color"};
    std::string mode = "Gray";
    int depth = 8;
    int resolution = 150;
    std::string source = "Flatbed";
    std::vector<std::string> sources{"Flatbed", "Automatic Document Feeder"};
    // Bytes handed out per read, to show that frames arrive in pieces.
    SANE_Int chunk = 5;
    // Called once per read, before any bytes are handed out (a test cancels from it).
    std::function<void()> onRead;
    int cancelCalls = 0;
    int startCalls = 0;

    SANE_Status SetMode(const std::string& value) override;
    SANE_Status SetDepth(int value) override;
    SANE_Status SetResolution(int dpi) override;
    SANE_Status SetSource(const std::string& value) override;
    std::string Mode() const override { return mode; }
    int Resolution() const override { return resolution; }
    std::string Source() const override { return source; }
    bool HasMode(const std::string& value) const override;
    std::vector<std::string> Sources() const override { return sources; }

    SANE_Status Start() override;
    SANE_Status GetParameters(SANE_Parameters& parameters) override;
    SANE_Status Read(SANE_Byte* pBuffer, SANE_Int maxLength, SANE_Int& length) override;
    void Cancel() override;

private:
    bool m_scanning = false;
    bool m_cancelled = false;
    FakeSanePage m_current;
    std::size_t m_readPosition = 0;
};
