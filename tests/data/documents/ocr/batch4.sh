export TESSDATA_PREFIX='/opt/stub/tessdata'
echo Datei 0/2
'/opt/stub/tesseract' '/fixed/Post/Seite 9.tif' '/fixed/Post/Seite 9' '-l' 'deu'
