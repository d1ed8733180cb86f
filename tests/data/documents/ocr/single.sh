export TESSDATA_PREFIX='/opt/stub/tessdata'
'/opt/stub/tesseract' '/fixed/Post/O'\''Brien Brief.tif' '/fixed/Post/O'\''Brien Brief' '-l' 'deu' 2>'/tmp/orva/4711.txt'
