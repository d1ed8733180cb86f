$Outlook = New-Object -ComObject Outlook.Application
$word = New-Object -ComObject Word.Application
$FName = '/home/u/Akten/O''Neil 100%/Brief.msg'
$DocName=($FName).replace('.msg', '.doc')
$PdfName=($FName).replace('.msg', '.pdf')
$msg=$Outlook.CreateItemFromTemplate($FName)
$msg.SaveAs($DocName, 4)
$doc = $word.Documents.Open($DocName)
$doc.SaveAs([ref] $PdfName, [ref] 17)

$doc.Close()
del $DocName
