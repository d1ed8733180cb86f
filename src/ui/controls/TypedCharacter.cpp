/*
 * Carries out a typed character on an edit and tells the caller whether the toolkit should still
 * get the event. ApplyTypedCharacter sorts in a fixed order: keys that belong to the toolkit, then
 * select all and copy, then the test for a read-only edit, and last the commands that change the
 * text. Ctrl with a letter arrives as the letter's place in the alphabet, so Ctrl+C is 3 and
 * Ctrl+V is 22.
 */
#include "ui/controls/TypedCharacter.h"

#include "ui/controls/EditEx.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace
{
constexpr wchar_t CtrlA = 1;
constexpr wchar_t CtrlC = 3;
constexpr wchar_t Backspace = 8;
constexpr wchar_t Tab = 9;
constexpr wchar_t LineFeed = 10;
constexpr wchar_t Return = 13;
constexpr wchar_t CtrlV = 22;
constexpr wchar_t CtrlX = 24;
constexpr wchar_t CtrlZ = 26;
constexpr wchar_t Escape = 27;
constexpr wchar_t Delete = 127;

void DeleteBackwards(CEditEx& edit)
{
    long from = 0;
    long to = 0;
    edit.GetSelection(&from, &to);
    // A selection is removed as a whole. Without one, a caret at 2 in "abc" removes the range 1 to
    // 2, the "b"; a caret at 0 removes nothing.
    if (from != to)
        edit.Remove(from, to);
    else if (from > 0)
        edit.Remove(from - 1, from);
}

// Read here rather than by the toolkit's own paste, which may deliver the text later.
void PasteClipboardText(CEditEx& edit)
{
    wxClipboard* pClipboard = wxTheClipboard;
    if (pClipboard == nullptr || !pClipboard->Open())
        return;
    wxTextDataObject data;
    const bool bHasText = pClipboard->IsSupported(wxDF_UNICODETEXT) && pClipboard->GetData(data);
    // Closed before the text is written, so that the clipboard is not held open while handlers
    // react to the change.
    pClipboard->Close();
    if (bHasText)
        edit.WriteText(data.GetText());
}
} // namespace

wchar_t GetTypedCharacter(const wxKeyEvent& event)
{
    const wxChar unicode = event.GetUnicodeKey();
    return unicode != WXK_NONE ? static_cast<wchar_t>(unicode) : static_cast<wchar_t>(event.GetKeyCode());
}

bool ApplyTypedCharacter(CEditEx& edit, const wxKeyEvent& event)
{
    const wchar_t ch = GetTypedCharacter(event);
    // The Unicode key is tested directly, because for a key without a character ch holds a key
    // code that could pass for a character.
    if (event.GetUnicodeKey() == WXK_NONE || ch == Tab || ch == Escape || ch == Delete)
        return true;
    if (ch == CtrlA)
    {
        edit.SelectAll();
        return false;
    }
    if (ch == CtrlC)
    {
        edit.Copy();
        return false;
    }
    // From here on the text would change, so a read-only edit swallows the character.
    if (!edit.IsEditable())
        return false;
    switch (ch)
    {
    case Backspace:
        DeleteBackwards(edit);
        break;
    case CtrlV:
        PasteClipboardText(edit);
        break;
    case CtrlX:
        edit.Cut();
        break;
    case CtrlZ:
        edit.Undo();
        break;
    case Return:
    case LineFeed:
        // A single-line edit leaves Enter to the toolkit, which presses the default
        // button; a multi-line one would start a new line unasked.
        if (!edit.IsMultiLine())
            return true;
        // A multi-line edit that does not want Enter still answers false, so the key has no effect
        // there.
        if (edit.WantsReturn())
            edit.WriteText(wxT("\n"));
        break;
    default:
        // Codes below 32 without a case above, such as Ctrl+B (2), go back to the toolkit instead
        // of into the text.
        if (ch >= 32)
            edit.WriteText(wxString(ch));
        else
            return true;
        break;
    }
    return false;
}
