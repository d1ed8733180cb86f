/*
 * Keeps the setter in a function-local static, so it exists before its first use.
 */
#include "shell/InfoLine.h"

namespace
{
InfoTextSetter& Setter()
{
    static InfoTextSetter setter;
    return setter;
}
} // namespace

void SetInfoTextSetter(InfoTextSetter setter)
{
    Setter() = std::move(setter);
}

void ShowInfoText(const CString& text)
{
    if (Setter())
        Setter()(text);
}
