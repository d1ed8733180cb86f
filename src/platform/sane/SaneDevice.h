#pragma once
// One opened scanner as the session drives it. The libsane side talks to a real backend;
// the fake plays scripted pages and statuses so that the transfer loop can be tested
// without a scanner.

#include <sane/sane.h>

#include <string>
#include <vector>

class ISaneDevice
{
public:
    virtual ~ISaneDevice() = default;

    // Each answers the status of setting the option; a device without the option
    // answers SANE_STATUS_UNSUPPORTED.
    virtual SANE_Status SetMode(const std::string& mode) = 0;
    virtual SANE_Status SetDepth(int depth) = 0;
    virtual SANE_Status SetResolution(int dpi) = 0;
    virtual SANE_Status SetSource(const std::string& source) = 0;
    // The current value of the option, empty or 0 when the device has none.
    virtual std::string Mode() const = 0;
    virtual int Resolution() const = 0;
    virtual std::string Source() const = 0;
    virtual bool HasMode(const std::string& mode) const = 0;
    // The values the device offers for its source, in its order; empty when it offers
    // no choice.
    virtual std::vector<std::string> Sources() const = 0;

    // Starts the next frame: SANE_STATUS_NO_DOCS when the feeder is empty.
    virtual SANE_Status Start() = 0;
    virtual SANE_Status GetParameters(SANE_Parameters& parameters) = 0;
    // SANE_STATUS_EOF once the frame is complete.
    virtual SANE_Status Read(SANE_Byte* pBuffer, SANE_Int maxLength, SANE_Int& length) = 0;
    virtual void Cancel() = 0;
};
