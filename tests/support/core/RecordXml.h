#pragma once
// A record's XML element in the tests: written on its own and printed, or read back into
// a new record.

#include "model/TreeEntry.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

// The element that SaveToXML appends under that name, printed without a declaration: on
// one line, or indented as a file holds it.
inline std::string PrintedElement(CTreeEntry& record, const CString& elementName, bool indented = false)
{
    TiXmlElement root("Root");
    EXPECT_EQ(record.SaveToXML(&root, elementName), 1);
    TiXmlPrinter printer;
    if (!indented)
        printer.SetStreamPrinting();
    root.FirstChildElement()->Accept(&printer);
    return printer.CStr();
}

// The element under the record's type name, on one line.
inline std::string PrintedElement(CTreeEntry& record)
{
    return PrintedElement(record, record.GetTypeName());
}

// A new record of the class read from the element text by LoadFromXML; the caller's.
template <class T> std::unique_ptr<T> ReadElement(const std::string& xml, CTreeEntry* pParent = nullptr)
{
    TiXmlDocument document;
    document.Parse(xml.c_str());
    auto pRecord = std::make_unique<T>();
    EXPECT_EQ(pRecord->LoadFromXML(document.FirstChildElement(), pParent), 1) << xml;
    return pRecord;
}
