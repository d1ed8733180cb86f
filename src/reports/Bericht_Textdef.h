#pragma once
// The base of a report's text entries: the text (perhaps beginning with a size mark),
// its indent and spacing, its first- and last-line flags for HTML blocks of several
// lines, its style class, and an optional fixed position in centimetres.
//
// T below is the display text, R the text with its mark, N the report's text indent.
// The base renders as body text in the paragraph, RTF, LaTeX and plain-text outputs and
// writes no HTML block and no cell content.

#include "platform/Geometry.h"
#include "reports/Berichteintrag.h"

class CBericht_Textdef : public CBerichteintrag
{
public:
    void AppendHtmlParagraph(CString& html) const override;
    void AppendRtf(CString& rtf) const override;
    void AppendLatex(CString& latex) const override;
    void AppendTextLines(CStringArray* pLines, int flag) const override;
    // The extent of the drawn text in one line, in the entry's font of normal weight.
    void Measure(CDC* pDC) override;
    // The words wrapped into lines between the report's x plus the indent and the right
    // margin, below the space before and above the space after; a positioned entry first
    // moves the report's drawing position to its own. Only the words on the page to
    // draw are written; a word longer than a line runs past the right margin.
    void Draw(CDC* pDC) override;

    virtual int GetPositioned() const { return m_Positioned; }
    virtual void SetPositioned(int positioned) { m_Positioned = positioned; }
    virtual int GetIndent() const { return m_Indent; }
    virtual void SetIndent(int indent) { m_Indent = indent; }
    virtual int GetFirstLine() const { return m_FirstLine; }
    virtual void SetFirstLine(int firstLine) { m_FirstLine = firstLine; }
    virtual int GetLastLine() const { return m_LastLine; }
    virtual void SetLastLine(int lastLine) { m_LastLine = lastLine; }
    virtual int GetExtraValue() const { return m_ExtraValue; }
    virtual void SetExtraValue(int value) { m_ExtraValue = value; }
    virtual int GetSpaceBefore() const { return m_SpaceBefore; }
    virtual void SetSpaceBefore(int space) { m_SpaceBefore = space; }
    virtual int GetSpaceAfter() const { return m_SpaceAfter; }
    virtual void SetSpaceAfter(int space) { m_SpaceAfter = space; }
    virtual CSize GetMeasuredSize() const { return m_MeasuredSize; }
    virtual void SetMeasuredSize(CSize size) { m_MeasuredSize = size; }
    virtual CString GetStyleClass() const { return m_StyleClass; }
    virtual void SetStyleClass(const CString& styleClass) { m_StyleClass = styleClass; }
    virtual CString GetText() const { return m_Text; }
    virtual void SetText(const CString& text) { m_Text = text; }
    virtual double GetLeftCm() const { return m_Left; }
    virtual void SetLeftCm(double left) { m_Left = left; }
    virtual double GetTopCm() const { return m_Top; }
    virtual void SetTopCm(double top) { m_Top = top; }

    // The lines for which the page must have room before the entry starts.
    virtual int GetKeepLines() const { return 1; }
    // The text without the first eight characters when it begins with "(Size".
    virtual CString GetDisplayText() const;
    virtual int IsBold() const { return 0; }

    // The font size of measuring and drawing: the base size scaled by the size mark, in
    // whole points.
    int GetScaledFontSize() const;
    // The text as measured and drawn: without one of the six size marks.
    CString GetDrawnText() const;

protected:
    // T as plain-text lines: cut at line feeds and wrapped at 80 - N characters, each
    // line behind the blanks of N and the indent, then one empty line.
    void AppendBodyLines(CStringArray& lines) const;
    // "\pard" + the control words + "\li" + N + " " + the escaped T + the end.
    void AppendRtfParagraph(CString& rtf, const wchar_t* controlWords, const wchar_t* end) const;
    // The report's text indent; 0 outside a report.
    int GetTextIndent() const;

private:
    int m_Positioned = 0;
    int m_Indent = 5;
    int m_FirstLine = 1;
    int m_LastLine = 1;
    int m_ExtraValue = 0;
    int m_SpaceBefore = 0;
    int m_SpaceAfter = 20;
    CSize m_MeasuredSize;
    CString m_StyleClass;
    CString m_Text;
    double m_Left = 0.0;
    double m_Top = 0.0;
};
