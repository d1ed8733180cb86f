#pragma once
// One page to recognise. Everything the worker needs is copied in while the job is
// queued, so the worker touches no record, pane or option.

#include "folders/AiBatchProgress.h"
#include "platform/CString.h"

#include <vector>

struct OcrJob
{
    // Full path of tesseract.
    CString Program;
    // The words after the program, and the command line as it is shown.
    std::vector<CString> Arguments;
    CString CommandLine;
    // The image tesseract reads.
    CString Image;
    // TESSDATA_PREFIX for the child; empty: the child inherits the environment.
    CString TessdataFolder;
    // Output base + ".txt" and + ".ki".
    CString TextFile;
    CString AnswerFile;
    // The stored page file.
    CString DocumentPath;
    CString Model;
    CString SiblingHint;
    // The analysis of the recognised text; set only when RunAi is.
    AiDocumentAnalyser Analyse;
    // Replies go to the main window; without one nothing is reported.
    bool ReplyWindow = false;
    // The image is a temporary copy, deleted after tesseract ran.
    bool DeleteImage = false;
    bool RunAi = false;
};
