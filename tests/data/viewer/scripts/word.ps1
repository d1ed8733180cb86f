$Word = New-Object -ComObject Word.Application
$FName = '/home/u/Akten/O''Neil 100%/Brief.docx'
$Doc = $Word.Documents.Open($FName)
$Name=($FName).replace('.docx', '.pdf')
$Doc.SaveAs($Name, 17)
$Doc.Close()
$Word.Quit()
