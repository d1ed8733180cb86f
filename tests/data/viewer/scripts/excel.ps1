$E = New-Object -ComObject Excel.Application
$FName = '/home/u/Akten/O''Neil 100%/Tabelle.xlsx'
$D = $E.Workbooks.Open($FName)
$Name=($FName).replace('.xlsx', '.pdf')
$E.ActiveSheet.ExportAsFixedFormat($xlFixedFormat::xlTypePDF,$Name)
$D.Close()
$E.Quit()
