#pragma once
// Data received from the clipboard (or a drop): a reader asks whether a format is
// there and takes its bytes. Where the data comes from is a provider that the
// clipboard or the drop target hands in.

#include "platform/OleDataSource.h"

#include <memory>

// The plain-text formats every clipboard offers: UTF-16 text and 8-bit text in the
// ANSI code page, each ending in a zero. They lie below the registered formats.
constexpr CLIPFORMAT CF_TEXT = 1;
constexpr CLIPFORMAT CF_UNICODETEXT = 13;

class IOleDataProvider
{
public:
    virtual ~IOleDataProvider() = default;
    virtual BOOL IsDataAvailable(CLIPFORMAT format) = 0;
    // FALSE when the format is not there.
    virtual BOOL GetData(CLIPFORMAT format, std::vector<BYTE>& data) = 0;
};

class COleDataObject
{
public:
    // Reads what the installed clipboard holds; FALSE when there is none to read.
    BOOL AttachClipboard();
    void Attach(std::unique_ptr<IOleDataProvider> provider);
    void Release();

    // FALSE while nothing is attached.
    BOOL IsDataAvailable(CLIPFORMAT format);
    // The bytes under the format; FALSE, with the bytes empty, when they are not there.
    BOOL GetGlobalData(CLIPFORMAT format, std::vector<BYTE>& data);

private:
    std::unique_ptr<IOleDataProvider> m_provider;
};
