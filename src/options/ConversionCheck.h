#pragma once
// The check of the settings that convert office and mail files for the preview, over
// the switches and the LibreOffice path as the user set them. The quick check starts
// no program; the full check runs LibreOffice with "--version".

#include "options/ToolCheckResult.h"

struct ConversionSettings
{
    bool msOffice = false;
    bool word = false;
    bool excel = false;
    bool outlook = false;
    bool libreOffice = false;
    bool convertBat = false;
    CString libreOfficePath;
};

ToolCheckResult CheckConversionTools(const ConversionSettings& settings, bool full,
                                     unsigned timeoutMs = ToolCheckTimeoutMs);
