export TESSDATA_PREFIX='/opt/stub/tessdata'
echo Datei 0/2
'/opt/stub/tesseract' '/fixed/Post/Seite 0.tif' '/fixed/Post/Seite 0' '-l' 'deu'
echo Datei 1/2
'/opt/stub/tesseract' '/fixed/Post/Seite 1.tif' '/fixed/Post/Seite 1' '-l' 'deu'
echo Datei 2/2
'/opt/stub/tesseract' '/fixed/Post/Seite 2.tif' '/fixed/Post/Seite 2' '-l' 'deu'
