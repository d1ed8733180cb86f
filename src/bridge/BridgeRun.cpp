/*
 * Carries out one selection or one scan and turns its outcome into info file text and exit code.
 * The source manager is opened first, since both modes need it. Selection wins if both modes are
 * set and never creates the parent link; a scan reports its page count.
 */
#include "bridge/BridgeRun.h"

#include "bridge/BridgeInfoFile.h"
#include "bridge/BridgeParentLink.h"
#include "bridge/BridgeStopWatch.h"
#include "bridge/BridgeTwainSession.h"

int AnswerInvalidCall(const BridgeOptions& options)
{
    WriteBridgeInfoFile(options.info, "Ungültiger Aufruf der 32-Bit-TWAIN-Bridge.");
    return 1;
}

int RunBridge(const BridgeOptions& options, IBridgeLoop& loop)
{
    if (!options.select && !options.acquire)
        return AnswerInvalidCall(options);
    BridgeTwainSession session;
    std::string failure;
    if (!session.OpenSourceManager(failure))
    {
        WriteBridgeInfoFile(options.info, failure);
        return 1;
    }
    if (options.select)
    {
        std::string productName;
        const int result = session.SelectSource(options.source, productName, failure);
        // Result 2, a cancelled selection, writes no info file; the exit code alone tells it.
        if (result == 0)
            WriteBridgeInfoFile(options.info, productName);
        else if (result == 1)
            WriteBridgeInfoFile(options.info, failure);
        return result;
    }

    CBridgeParentLink link;
    // A failed connect is not an error: Acquire then gets a null link and the scan runs without
    // page lines.
    if (options.parent != 0)
        link.Connect(options.outDir);
    // Declared after the link because it keeps a pointer to it and so must be destroyed first.
    CBridgeStopWatch watch(options.parentProcess, &link);
    int pageCounter = 0;
    if (!session.Acquire(options.source, options.outDir, loop, link.IsConnected() ? &link : nullptr,
                         [&watch] { return watch.StopRequested(); }, pageCounter, failure))
    {
        WriteBridgeInfoFile(options.info, failure);
        return 1;
    }
    WriteBridgeInfoFile(options.info, std::to_string(pageCounter));
    return 0;
}
