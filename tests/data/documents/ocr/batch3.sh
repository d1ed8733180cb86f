export TESSDATA_PREFIX='/opt/stub/tessdata'
echo Datei 0/2
'/opt/stub/tesseract' '/fixed/Post/Seite 6.tif' '/fixed/Post/Seite 6' '-l' 'deu'
echo Datei 1/2
'/opt/stub/tesseract' '/fixed/Post/Seite 7.tif' '/fixed/Post/Seite 7' '-l' 'deu'
echo Datei 2/2
'/opt/stub/tesseract' '/fixed/Post/Seite 8.tif' '/fixed/Post/Seite 8' '-l' 'deu'
