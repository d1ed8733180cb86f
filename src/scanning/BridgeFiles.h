#pragma once
// What the main program needs to start the bridge program OrvaTwain32 and to read its
// answers: where the program is, a private work directory per run, the argument vectors
// of its two modes and the info file it leaves behind.

#include "platform/CString.h"

#include <cstdint>
#include <string>
#include <vector>

// The program folder followed by "OrvaTwain32"; empty when the program's own path is unknown.
CString GetBridgeExePath();
// Where GetBridgeExePath looks in place of the program folder (ending in "/"); empty
// restores the program folder. For test programs, which do not sit beside the bridge.
void SetBridgeProgramFolder(const CString& folder);
bool BridgeProgramExists(const CString& path);

// A directory of its own below the temporary folder, "ORVA_TWAIN32_<pid>_" and a unique
// ending, made by this call (mode 0700); empty when none could be made.
CString CreateBridgeWorkDir();
CString BridgeInfoFilePath(const CString& workDirectory);

// Only files of 1 to 65535 bytes are read; any other size, or a file that cannot be
// read, gives an empty text. The file stays.
CString ReadBridgeInfoFile(const CString& path);
// Each invalid sequence becomes U+FFFD; empty bytes give an empty text.
CString Utf8BytesToString(const std::string& bytes);

// The arguments after the program's path. A source name is one element whatever it
// holds, so no quote or blank in it can add an option.
std::vector<CString> BridgeSelectArguments(std::uint64_t parent, const CString& infoPath, const CString& source);
std::vector<CString> BridgeAcquireArguments(std::uint64_t parent, std::uint32_t parentProcess, const CString& outDir,
                                            const CString& infoPath, const CString& source);

// The exit code of an ended bridge from its wait status: a bridge that died by a signal
// it was not sent by the cancel has 128 + the signal; one the cancel ended has 0.
int BridgeExitCode(int waitStatus, bool endedByCancel);
