# Report templates of the member tasks: one screen template per page and
# language in <lang>/templates/<Module>_*.txt makes all its variants. The
# screen template goes in as /GRIDTEMPLATE/<LANG>_<NAME>; the workbook
# sheets are made from it: the general page <Module>_<code> becomes sheet
# <code> of book <LANG>_<Module> with the page header before its rows (no
# element line), the summary <Module>_Check_<code>_main becomes sheet MAIN
# of book <LANG>_<Module>_CHECK_<code> with the page header (without its
# picture place) and the row "checks" where the export inserts the details
# (unless the summary places that row itself),
# and every detail <Module>_Check_<code>_<n> becomes sheet <n> of that book
# as it stands. Sets MEMBER_QRC_<lang> to the generated resource list.
set(MEMBER_REPORT_MODULES MemberTension MemberColumn MemberBeamColumn)

function(velmora_member_templates lang)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/${lang}/templates)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${lang}/member)
  file(MAKE_DIRECTORY ${out})
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${lang}/workbook/PageHeader.txt header)
  string(REGEX REPLACE "[^\n]*\\[ElementName\\][^\n]*\n" "" generalHeader "${header}")
  string(REPLACE "\t\t{Picture}" "" checkHeader "${header}")
  set(entries "")
  foreach(module ${MEMBER_REPORT_MODULES})
    file(GLOB pages CONFIGURE_DEPENDS ${src}/${module}_*.txt)
    foreach(page ${pages})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page})
      get_filename_component(name ${page} NAME_WE)
      string(TOUPPER "${lang}_${name}" NAME)
      string(APPEND entries "  <file alias=\"GRIDTEMPLATE/${NAME}\">${page}</file>\n")
      file(READ ${page} text)
      string(FIND "${text}" "\n" eol)
      math(EXPR rest "${eol} + 1")
      string(SUBSTRING "${text}" 0 ${rest} columnLine)
      string(SUBSTRING "${text}" ${rest} -1 rows)
      string(TOUPPER "${lang}_${module}" BOOK)
      if(name MATCHES "^${module}_Check_([A-Z0-9]+)_main$")
        set(code ${CMAKE_MATCH_1})
        set(checksRow "checks\t \n")
        if(rows MATCHES "(^|\n)checks\t")
          set(checksRow "")
        endif()
        file(WRITE ${out}/${name}.txt "${columnLine}${checkHeader}${rows}${checksRow}")
        string(APPEND entries "  <file alias=\"EXCELTEMPLATE/${BOOK}_CHECK_${code}/MAIN\">${out}/${name}.txt</file>\n")
      elseif(name MATCHES "^${module}_Check_([A-Z0-9]+)_([0-9]+)$")
        string(APPEND entries "  <file alias=\"EXCELTEMPLATE/${BOOK}_CHECK_${CMAKE_MATCH_1}/${CMAKE_MATCH_2}\">${page}</file>\n")
      elseif(name MATCHES "^${module}_([A-Z0-9]+)$")
        file(WRITE ${out}/${name}.txt "${columnLine}${generalHeader}${rows}")
        string(APPEND entries "  <file alias=\"EXCELTEMPLATE/${BOOK}/${CMAKE_MATCH_1}\">${out}/${name}.txt</file>\n")
      endif()
    endforeach()
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${lang}/VelmoraRes${lang}Member.qrc)
  file(WRITE ${qrc} "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${entries}</qresource>\n</RCC>\n")
  set(MEMBER_QRC_${lang} ${qrc} PARENT_SCOPE)
endfunction()
