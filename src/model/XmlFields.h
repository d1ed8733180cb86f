#pragma once
// The typed fields of a record's XML element. Flags, integers and dates are attributes
// written only when they differ from the field's default (dates: only when valid);
// texts are child elements holding the escaped text. Readers take a flag, integer or
// date from the attribute, else from a child element of that name, a text only from
// the child element, and give the default when nothing is there or the element is null.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

class TiXmlElement;
class TiXmlNode;

// "Y" for any non-zero value, "N" for 0.
void XmlWriteBool(TiXmlElement* pElement, const CString& fieldName, int value, int defaultValue);
void XmlWriteInt(TiXmlElement* pElement, const CString& fieldName, int value, int defaultValue);
// The date part in the user locale; the time of day is not written.
void XmlWriteDate(TiXmlElement* pElement, const CString& fieldName, const COleDateTime& date);
// Appends the child element as the last child of the node.
void XmlWriteText(TiXmlNode* pNode, const CString& fieldName, const CString& value, const CString& defaultValue);

// 1 when the first character is "1", "Y", "J" or "y", else 0.
void XmlReadBool(const TiXmlElement* pElement, const CString& fieldName, int& result, int defaultValue);
// A text that is no date gives an invalid date, not the default.
void XmlReadDate(const TiXmlElement* pElement, const CString& fieldName, COleDateTime& result,
                 const COleDateTime& defaultValue);
void XmlReadDateTime(const TiXmlElement* pElement, const CString& fieldName, COleDateTime& result,
                     const COleDateTime& defaultValue);
// The leading decimal number; 0 without digits.
void XmlReadInt(const TiXmlElement* pElement, const CString& fieldName, int& result, int defaultValue);
void XmlReadString(const TiXmlElement* pElement, const CString& fieldName, CString& result,
                   const CString& defaultValue);

// Dates differ when their statuses differ or both are invalid; two null dates do not,
// and two valid dates differ only when they are half a second or more apart.
BOOL DateValuesDiffer(const COleDateTime& a, const COleDateTime& b);
