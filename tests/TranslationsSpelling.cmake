# The English interface texts hold none of the misspellings that once reached
# the users ("Desing", "bucling", ...). The translation files list every text
# of both programs (translations_complete keeps them in step with the code),
# so their <source> lines are what is searched. Called by ctest with SOURCE_DIR.
set(misspellings Desing bucling accorging Numberic Arcobat netto)
set(found)
foreach(file velmora_ru.ts dunmarra_ru.ts)
  file(STRINGS ${SOURCE_DIR}/resources/translations/${file} sources REGEX "<source>")
  foreach(line IN LISTS sources)
    string(TOLOWER "${line}" lower)
    foreach(word IN LISTS misspellings)
      string(TOLOWER "${word}" w)
      # "netto" is a word of its own only in "netto cross-section".
      if(w STREQUAL "netto")
        set(w "netto cross-section")
      endif()
      string(FIND "${lower}" "${w}" at)
      if(NOT at EQUAL -1)
        string(STRIP "${line}" shown)
        list(APPEND found "${file}: ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" shown)
  message(FATAL_ERROR "misspelt interface texts:\n${shown}")
endif()
