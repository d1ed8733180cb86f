#!/usr/bin/env python3
# Writes the office automation scripts for the source "/home/u/Akten/O'Neil 100%/Brief.DOCX"
# (mail: ".../Brief.MSG", sheet: ".../Tabelle.XLSX") as the program must build them:
# UTF-8, the quote doubled inside the single-quoted path, the "%" unchanged.
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = "/home/u/Akten/O''Neil 100%/"

word = [
    "$Word = New-Object -ComObject Word.Application",
    "$FName = '" + FOLDER + "Brief.docx'",
    "$Doc = $Word.Documents.Open($FName)",
    "$Name=($FName).replace('.docx', '.pdf')",
    "$Doc.SaveAs($Name, 17)",
    "$Doc.Close()",
    "$Word.Quit()",
]
excel = [
    "$E = New-Object -ComObject Excel.Application",
    "$FName = '" + FOLDER + "Tabelle.xlsx'",
    "$D = $E.Workbooks.Open($FName)",
    "$Name=($FName).replace('.xlsx', '.pdf')",
    "$E.ActiveSheet.ExportAsFixedFormat($xlFixedFormat::xlTypePDF,$Name)",
    "$D.Close()",
    "$E.Quit()",
]
mail = [
    "$Outlook = New-Object -ComObject Outlook.Application",
    "$word = New-Object -ComObject Word.Application",
    "$FName = '" + FOLDER + "Brief.msg'",
    "$DocName=($FName).replace('.msg', '.doc')",
    "$PdfName=($FName).replace('.msg', '.pdf')",
    "$msg=$Outlook.CreateItemFromTemplate($FName)",
    "$msg.SaveAs($DocName, 4)",
    "$doc = $word.Documents.Open($DocName)",
    "$doc.SaveAs([ref] $PdfName, [ref] 17)",
    "",
    "$doc.Close()",
    "del $DocName",
]
for name, lines, end in (("word.ps1", word, "\r\n"), ("excel.ps1", excel, "\r\n"), ("mail.ps1", mail, "\n")):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write("".join(line + end for line in lines).encode("utf-8"))
