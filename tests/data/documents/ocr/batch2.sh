export TESSDATA_PREFIX='/opt/stub/tessdata'
echo Datei 0/2
'/opt/stub/tesseract' '/fixed/Post/Seite 3.tif' '/fixed/Post/Seite 3' '-l' 'deu'
echo Datei 1/2
'/opt/stub/tesseract' '/fixed/Post/O'\''Brien Brief.tif' '/fixed/Post/O'\''Brien Brief' '-l' 'deu'
echo Datei 2/2
'/opt/stub/tesseract' '/fixed/Post/Seite 5.tif' '/fixed/Post/Seite 5' '-l' 'deu'
