#pragma once
// A device opened through libsane. Options are found by their well-known names. The
// calls that end a backend's reader thread wait until that reader is done or at rest
// (SaneReaderThreads.h).

#include "platform/sane/SaneDevice.h"
#include "platform/sane/libsane/SaneReaderThreads.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CLibSaneDevice final : public ISaneDevice
{
public:
    // Null with the status when the device cannot be opened.
    static std::unique_ptr<CLibSaneDevice> Open(const std::string& name, SANE_Status& status);
    ~CLibSaneDevice() override;

    SANE_Status SetMode(const std::string& mode) override;
    SANE_Status SetDepth(int depth) override;
    SANE_Status SetResolution(int dpi) override;
    SANE_Status SetSource(const std::string& source) override;
    std::string Mode() const override;
    int Resolution() const override;
    std::string Source() const override;
    bool HasMode(const std::string& mode) const override;
    std::vector<std::string> Sources() const override;

    SANE_Status Start() override;
    SANE_Status GetParameters(SANE_Parameters& parameters) override;
    SANE_Status Read(SANE_Byte* pBuffer, SANE_Int maxLength, SANE_Int& length) override;
    void Cancel() override;

private:
    explicit CLibSaneDevice(SANE_Handle handle);
    // -1 when the device has no active option of that name.
    int FindOption(const char* name) const;
    SANE_Status SetString(const char* name, const std::string& value);
    SANE_Status SetInt(const char* name, int value);
    std::string GetString(const char* name) const;
    int GetInt(const char* name) const;
    // The values a text option is limited to; empty without such a list.
    std::vector<std::string> ListedValues(const char* name) const;

    SANE_Handle m_handle;
    CSaneReaderThreads m_readers;
    // What the started frame still holds by its parameters; -1 when it did not say.
    std::int64_t m_frameBytesLeft = -1;
};
