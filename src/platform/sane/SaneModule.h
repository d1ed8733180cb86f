#pragma once
// libsane's calls as the session makes them, from the scanner module (libsane/), which is
// loaded when the session first needs a scanner: the start loads neither libsane nor the
// libraries behind it. The module and the session share this table and nothing else.

#include "platform/sane/SaneDevice.h"

#include <memory>
#include <string>

// What the module exports, under SaneModuleTable.
struct SaneModuleFunctions
{
    SANE_Status (*init)(SANE_Int* pVersion);
    void (*exit)();
    // The devices on this machine; the list is libsane's until its next call.
    SANE_Status (*getDevices)(const SANE_Device*** pppList);
    // Null with the status when the device cannot be opened.
    std::unique_ptr<ISaneDevice> (*open)(const std::string& name, SANE_Status& status);
};
inline constexpr const char* SaneModuleFile = "orva_sane.so";
inline constexpr const char* SaneModuleTable = "OrvaSaneModule";

// The module's table; null with the failure's message (UTF-8) when it cannot be loaded.
const SaneModuleFunctions* LoadSaneModule(std::string& failure);
