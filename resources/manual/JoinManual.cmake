cmake_minimum_required(VERSION 3.22)
# Joins the manual's HTML body fragments of one language into one document:
#   cmake -DLANG=EN -DTITLE=... -DSOURCE_DIR=<resources/manual/en>
#         -DGENERATED_DIR=<build/manual/generated/en> -DOUTPUT=<build/manual/helpEN.html> -P JoinManual.cmake
# Fragments are the files NN-name.html of both folders, taken in file-name
# order; a name found in both folders is an error, so generated chapters
# never hide a written one.
file(GLOB written RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/[0-9][0-9]-*.html)
file(GLOB generated RELATIVE ${GENERATED_DIR} ${GENERATED_DIR}/[0-9][0-9]-*.html)
set(names ${written} ${generated})
list(SORT names)
set(seen "")
set(body "")
foreach(name IN LISTS names)
  if(name IN_LIST seen)
    message(FATAL_ERROR "manual: ${name} is both written and generated")
  endif()
  list(APPEND seen ${name})
  if(name IN_LIST written)
    file(READ ${SOURCE_DIR}/${name} text)
  else()
    file(READ ${GENERATED_DIR}/${name} text)
  endif()
  string(APPEND body "<!-- ${name} -->\n${text}\n")
endforeach()
# A table's leading row of header cells becomes its <thead>, which WeasyPrint
# repeats at the top of every page the table continues on.
string(REGEX REPLACE "(<table[^>]*>[ \t\r\n]*)<tr>(<th[^\n]*</th>)</tr>" "\\1<thead><tr>\\2</tr></thead>" body "${body}")
string(TOLOWER "${LANG}" lang)
file(WRITE ${OUTPUT}.tmp
"<!DOCTYPE html>
<html lang=\"${lang}\">
<head>
<meta charset=\"utf-8\">
<title>${TITLE}</title>
<link rel=\"stylesheet\" href=\"manual.css\">
</head>
<body>
${body}</body>
</html>
")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
