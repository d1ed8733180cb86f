/*
 * Runs the poppler command line tools through the shell and turns their results into values a test
 * can compare. Both entry points quote their paths and call Run, which collects standard output
 * and error output in one string, and both also search that string for error words.
 */
#include "PopplerTools.h"

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sys/wait.h>

namespace
{
// The test's paths come from mkdtemp and hold no quote.
std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

bool Run(const std::string& command, std::string& output)
{
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return false;
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    const int status = pclose(pipe);
    // pclose gives a wait status rather than an exit code, so a tool ended by a signal counts as
    // failed too.
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

PdfInfo RunPdfInfo(const std::string& pdf)
{
    PdfInfo info;
    info.ok = Run("pdfinfo " + Quoted(pdf), info.text) && info.text.find("Error") == std::string::npos &&
              info.text.find("Syntax Warning") == std::string::npos;
    std::smatch match;
    // Without a match the page count stays 0.
    if (std::regex_search(info.text, match, std::regex("Pages: +([0-9]+)")))
        info.pages = std::stoi(match[1]);
    return info;
}

bool RenderPage(const std::string& pdf, int page, RgbRaster& rendered)
{
    const std::string prefix = pdf + ".page" + std::to_string(page);
    std::string output;
    const std::string number = std::to_string(page);
    if (!Run("pdftoppm -r 72 -png -singlefile -f " + number + " -l " + number + " " + Quoted(pdf) + " " + Quoted(prefix),
             output) ||
        output.find("Error") != std::string::npos)
        return false;
    const bool decoded = DecodePng(prefix + ".png", rendered);
    // Removed whether or not it could be decoded.
    std::filesystem::remove(prefix + ".png");
    return decoded;
}
