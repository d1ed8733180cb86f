#pragma once
// XML texts as the tests write them, parsed into a document, and elements printed back.

#include "model/XmlParse.h"

#include <string>
#include <tinyxml.h>

// The parsed document of the text; its root element is the element under test.
class CParsedXml
{
public:
    explicit CParsedXml(const std::string& text) { ParseXml(m_document, text); }
    TiXmlElement* Root() { return m_document.RootElement(); }

private:
    TiXmlDocument m_document;
};

// The element as TinyXML prints it, without indentation or line breaks.
inline std::string PrintedXml(const TiXmlNode& node)
{
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    node.Accept(&printer);
    return printer.Str();
}
