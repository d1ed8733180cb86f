#pragma once
// One field of a definition record as the record kit handles it by name, in the archive
// and in XML: its display name (the name of GetFieldText, SetFieldText, placeholders and
// the XML export), its XML name, its kind, its default and how to reach it in a record.
// A class lists its fields once, in field order; the kit does the rest from that list.
//
// XML: texts and decimals are child elements, ints and flags attributes. A text is
// written when it is not empty, any other field when it differs from its default; a
// flag as "Y" when set, "N" when clear. Reading a missing or empty attribute, or a
// missing decimal element, gives the default; a flag is set exactly by "Y".

#include "platform/CString.h"

#include <functional>

class CDefinitionRecord;

enum class DefinitionFieldKind
{
    Text,
    Decimal,
    Int,
    Flag,
};

struct DefinitionField
{
    DefinitionField(const wchar_t* name, DefinitionFieldKind fieldKind);

    // GetFieldText also answers the name "Key " followed by the display name.
    DefinitionField& WithKeyName();
    // Known by name, but not among GetFieldNames (and so not in the XML export).
    DefinitionField& Unlisted();
    // ReplacePlaceholders leaves "[name]" alone.
    DefinitionField& NoPlaceholder();
    // The first archive layout that stores the field; earlier layouts leave it at its default.
    DefinitionField& Since(int version);
    // An XML name other than the folded display name.
    DefinitionField& WithXmlName(const wchar_t* name);

    CString displayName;
    CString xmlName;
    DefinitionFieldKind kind;
    double decimalDefault = 0.0;
    int intDefault = 0;
    std::function<CString&(CDefinitionRecord&)> text;
    std::function<double&(CDefinitionRecord&)> decimal;
    // Ints and flags.
    std::function<int&(CDefinitionRecord&)> number;
    bool keyName = false;
    bool listed = true;
    bool placeholder = true;
    int firstVersion = 1;
};

// "ä ö ü ß Ä Ö Ü" become "a o u s A O U" and every blank "_".
CString FoldXmlName(const CString& displayName);

// The upper-cased text: "FALSE", "FALSCH", "0", "", "N", "NO", "NEIN" give 0; "TRUE",
// "WAHR", "1", "X", "J", "Y", "YES", "JA" give 1; any other text 1 when its leading
// integer is above 0.
int FlagFromText(const CString& text);

// Two decimals with "," when the option "Dezimaltrennzeichen" is exactly ",", else ".".
CString DecimalFieldText(double value);

// The fields of class T, made from its members. The member pointers are taken in T's
// own scope, so its fields may stay protected.
template <class T> DefinitionField TextField(const wchar_t* name, CString T::*member)
{
    DefinitionField field(name, DefinitionFieldKind::Text);
    field.text = [member](CDefinitionRecord& record) -> CString& { return static_cast<T&>(record).*member; };
    return field;
}

template <class T> DefinitionField DecimalField(const wchar_t* name, double T::*member, double defaultValue)
{
    DefinitionField field(name, DefinitionFieldKind::Decimal);
    field.decimalDefault = defaultValue;
    field.decimal = [member](CDefinitionRecord& record) -> double&
    { return static_cast<T&>(record).*member; };
    return field;
}

template <class T> DefinitionField IntField(const wchar_t* name, int T::*member, int defaultValue)
{
    DefinitionField field(name, DefinitionFieldKind::Int);
    field.intDefault = defaultValue;
    field.number = [member](CDefinitionRecord& record) -> int& { return static_cast<T&>(record).*member; };
    return field;
}

template <class T> DefinitionField FlagField(const wchar_t* name, int T::*member, int defaultValue)
{
    DefinitionField field = IntField(name, member, defaultValue);
    field.kind = DefinitionFieldKind::Flag;
    return field;
}
