/*
 * Converts between wide text and bytes and reads JSON replies, where a value that parses is not
 * enough by itself.
 */
#include "ai/OllamaText.h"

#include "foundation/text/encodings/Utf8OrWindows1252.h"
#include "shell/ConfigJsonReader.h"

std::string WideToUtf8(const CString& text)
{
    if (text.IsEmpty())
        return {};
    return ToUTF8(text);
}

CString Utf8ToWide(const std::string& bytes)
{
    if (bytes.empty())
        return CString();
    return DecodeUtf8OrWindows1252(bytes);
}

bool ParseJsonReply(const std::string& body, ConfigJsonValue& root)
{
    ConfigJsonCursor cursor(body);
    if (!ParseJsonValue(cursor, root))
        return false;
    SkipJsonWhiteSpace(cursor);
    // Bytes left after the value refuse the reply: "{} x" starts with a whole object, yet the
    // cursor stops at the x.
    return cursor.pos == cursor.end;
}

std::string JsonStringMember(const ConfigJsonValue& object, const char* name)
{
    if (object.kind != ConfigJsonKind::Object)
        return {};
    const ConfigJsonValue* pMember = object.FindMember(name);
    return pMember != nullptr && pMember->kind == ConfigJsonKind::String ? pMember->text : std::string();
}
