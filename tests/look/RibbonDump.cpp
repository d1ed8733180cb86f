/*
 * Turns a ribbon model into plain text that can be compared line by line. DumpRibbonModel walks
 * the application menu, the categories, the search button and the quick access commands in this
 * order, and DumpElement appends to one shared string, calling itself for sub-items. Texts are
 * picked in the language current during the dump, not when the model was built, so the language
 * must be set before the call and stay set until it returns.
 */
#include "RibbonDump.h"

#include "foundation/text/encodings/Utf8Codec.h"

namespace
{
const char* KindName(RibbonElementKind kind)
{
    switch (kind)
    {
    case RibbonElementKind::SmallButton:
        return "small";
    case RibbonElementKind::LargeButton:
        return "large";
    case RibbonElementKind::MenuButton:
        return "menu";
    case RibbonElementKind::MenuBottomButton:
        return "bottom";
    case RibbonElementKind::Separator:
        return "separator";
    case RibbonElementKind::RecentFiles:
        return "recent";
    case RibbonElementKind::SubItem:
        return "subitem";
    case RibbonElementKind::SearchButton:
        return "search";
    }
    // Reached only for a value that no case names.
    return "?";
}

std::string Text(const RibbonText& text)
{
    std::string out;
    // Going byte by byte cannot split a character, because UTF-8 uses no byte below 0x80 inside a
    // longer sequence.
    for (char ch : EncodeUtf8(text.Pick().GetString()))
    {
        if (ch == '\t')
            out += "\\t";
        else
            out += ch;
    }
    return out;
}

void DumpElement(std::string& out, const std::string& category, const std::string& panel, const RibbonElement& element)
{
    out += category + "|" + panel + "|" + KindName(element.Kind) + "|" + std::to_string(element.Id) + "|" +
           std::to_string(element.SmallImage) + "/" + std::to_string(element.LargeImage) + "|" + Text(element.Label) +
           "|" + Text(element.ToolTip) + "|" + Text(element.Description) + "\n";
    // Sub-items follow their parent directly and repeat its category and panel; nothing else in
    // the line marks the nesting.
    for (const RibbonElement& item : element.SubItems)
        DumpElement(out, category, panel, item);
}
} // namespace

std::string DumpRibbonModel(const RibbonModel& model)
{
    std::string out;
    const std::string main = Text(model.ApplicationButton);
    for (const RibbonElement& element : model.ApplicationMenu)
        DumpElement(out, main, "", element);
    for (const RibbonCategory& category : model.Categories)
        for (const RibbonPanel& panel : category.Panels)
            for (const RibbonElement& element : panel.Elements)
                DumpElement(out, Text(category.Name), Text(panel.Name), element);
    DumpElement(out, "", "", model.SearchButton);
    // The model holds only ids here, so the line is filled up to the usual eight fields with no
    // images and empty texts.
    for (UINT nId : model.QuickAccessCommands)
        out += "||qat|" + std::to_string(nId) + "|-1/-1|||\n";
    return out;
}
