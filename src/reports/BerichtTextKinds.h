#pragma once
// The five kinds of report text: body text, bold text, small text and the headings of
// levels 1 and 2. They differ in their base font size, the lines kept together, bold
// drawing, and the markup of every output form.
//
// HTML block and cell content carry the display text escaped for HTML and the style
// class escaped inside its attribute; paragraphs and inline pieces carry it converted
// with StrToHtml (line breaks as "<BR>", umlauts as entities). Some pieces look odd on
// their own (a bold paragraph in reduced size, a level-1 heading as a plain paragraph):
// the component that fills reports builds its pages from them as they are.

#include "reports/Bericht_Textdef.h"

class CBericht_Text : public CBericht_Textdef
{
public:
    // Several lines added together share one styled division: the first opens it, the last closes it.
    void WriteHtml(IHtmlSink* pSink) const override;
    void WriteHtmlCellText(IHtmlSink* pSink) const override;
    virtual void AppendHtmlInline(CString& html) const;
};

class CBericht_Fetttext : public CBericht_Textdef
{
public:
    void WriteHtml(IHtmlSink* pSink) const override;
    void AppendHtmlParagraph(CString& html) const override;
    void WriteHtmlCellText(IHtmlSink* pSink) const override;
    void AppendLatex(CString& latex) const override;
    int IsBold() const override { return 1; }
    virtual void AppendHtmlInline(CString& html) const;
};

class CBericht_Kleiner_Text : public CBericht_Textdef
{
public:
    void WriteHtml(IHtmlSink* pSink) const override;
    void WriteHtmlCellText(IHtmlSink* pSink) const override;
    void AppendRtf(CString& rtf) const override;
    void AppendLatex(CString& latex) const override;
    int GetBaseFontSize() const override;
    virtual void AppendHtmlInline(CString& html) const;
};

class CBericht_Ueberschrift : public CBericht_Textdef
{
public:
    void WriteHtml(IHtmlSink* pSink) const override;
    void WriteHtmlCellText(IHtmlSink* pSink) const override;
    void AppendRtf(CString& rtf) const override;
    void AppendLatex(CString& latex) const override;
    // The heading, its underline of "=" behind the text indent, an empty line.
    void AppendTextLines(CStringArray* pLines, int flag) const override;
    int GetBaseFontSize() const override;
    int GetKeepLines() const override { return 3; }
    int IsBold() const override { return 1; }
    virtual void AppendHtmlInline(CString& html) const;
};

class CBericht_Ueberschrift2 : public CBericht_Textdef
{
public:
    void WriteHtml(IHtmlSink* pSink) const override;
    void AppendHtmlParagraph(CString& html) const override;
    void AppendRtf(CString& rtf) const override;
    void AppendLatex(CString& latex) const override;
    // An empty line, the heading, its underline of "-" behind the text indent.
    void AppendTextLines(CStringArray* pLines, int flag) const override;
    int GetBaseFontSize() const override;
    int GetKeepLines() const override { return 2; }
    int IsBold() const override { return 1; }
    virtual void AppendHtmlInline(CString& html) const;
};
