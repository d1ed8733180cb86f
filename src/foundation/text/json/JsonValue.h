#pragma once
// JSON values as read by the scanner's JSON reader. A CJson holder carries one value
// object of the seven kinds below and passes every question on to it; the value
// objects themselves never hold a further value.

#include "foundation/text/json/LanguageElements.h"

#include <memory>

class CJson_Class;
class CJsonArray;
class CJsonObject;

class CJson : public CSprachelement
{
public:
    explicit CJson(int position);
    CJson(int position, std::unique_ptr<CJson_Class> value);
    ~CJson() override;

    // The empty text, 0.0, null, null and FALSE while nothing is held.
    virtual CString ToString() const;
    virtual double GetDouble() const;
    virtual CJsonObject* GetObject();
    virtual CJsonArray* GetArray();
    virtual BOOL IsTrue() const;

    std::unique_ptr<CJson_Class> m_pValue;
};

// Type codes of GetType.
enum JsonType
{
    JsonTypeNull = 0,
    JsonTypeString = 1,
    JsonTypeObject = 2,
    JsonTypeArray = 3,
    JsonTypeBoolean = 4,
    JsonTypeNumber = 5
};

// The base of the value kinds; every kind answers the questions itself.
class CJson_Class : public CJson
{
public:
    using CJson::CJson;

    CString ToString() const override;
    double GetDouble() const override;
    CJsonObject* GetObject() override;
    CJsonArray* GetArray() override;
    BOOL IsTrue() const override;
    virtual int GetType() const = 0;
};

class CJsonString : public CJson_Class
{
public:
    CJsonString(int position, std::unique_ptr<Cstring_expression> string);

    CString ToString() const override;
    int GetType() const override;

private:
    std::unique_ptr<Cstring_expression> m_pString;
};

class CJsonNumber : public CJson_Class
{
public:
    CJsonNumber(int position, std::unique_ptr<Cnum_double> number);

    // Six decimals with a point whatever the user's conventions, trailing zeros and
    // then a trailing point dropped: "1.5", "3".
    CString ToString() const override;
    double GetDouble() const override;
    int GetType() const override;

private:
    std::unique_ptr<Cnum_double> m_pNumber;
};

class CJsonTrue : public CJson_Class
{
public:
    using CJson_Class::CJson_Class;

    CString ToString() const override;
    double GetDouble() const override;
    BOOL IsTrue() const override;
    int GetType() const override;
};

class CJsonFalse : public CJson_Class
{
public:
    using CJson_Class::CJson_Class;

    CString ToString() const override;
    int GetType() const override;
};

class CJsonNull : public CJson_Class
{
public:
    using CJson_Class::CJson_Class;

    int GetType() const override;
};
