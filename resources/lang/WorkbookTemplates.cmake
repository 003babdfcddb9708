# Workbook templates of the shared report pages, one text per sheet under
# /EXCELTEMPLATE/<BOOK>/<SHEET>. The rows come from the screen templates of
# the same pages (one text serves both): a section page's sheet is its screen
# template with the language's page header (<lang>/workbook/PageHeader.txt:
# header variables, "ElementName", "page" and the picture place, in rows
# tagged PageHeader that every printed page of the sheet repeats) after the
# column line; the inserted rows (profile, holes, steel) are the screen
# templates themselves. Sets WORKBOOK_QRC_<lang> to the generated resource list.
set(WORKBOOK_CODES EC3 AISI SP16 SP260)
# Task windows whose general page is a screen template <Module>_<code>.txt:
# the book <lang>_<Module> with a sheet per code.
set(WORKBOOK_TASK_MODULES SectionProperties)
set(WORKBOOK_PROFILE_TYPES Channel LippedChannelFlate LippedChannelRif SigmaProfileLip LippedZedFlate
    DoubleChannelFlate DoubleLippedChannelFlate DoubleLippedChannelRif DoubleSigmaPrfLip
    LippedChannelPLUS DoubleLippedChannelPLUS)

function(velmora_workbook_templates lang)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/${lang}/templates)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${lang}/workbook)
  file(MAKE_DIRECTORY ${out})
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${lang}/workbook/PageHeader.txt header)
  set(entries "")
  foreach(page geomfull geomeff geomnet)
    foreach(sd Single SingleZed Double)
      set(screen ${src}/${page}_${sd}.txt)
      if(NOT EXISTS ${screen})
        continue()
      endif()
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${screen})
      file(READ ${screen} text)
      string(FIND "${text}" "\n" eol)
      math(EXPR rest "${eol} + 1")
      string(SUBSTRING "${text}" 0 ${rest} columnLine)
      string(SUBSTRING "${text}" ${rest} -1 rows)
      file(WRITE ${out}/${page}_${sd}.txt "${columnLine}${header}${rows}")
      string(TOUPPER "${sd}" SHEET)
      string(TOUPPER "${page}" PAGE)
      foreach(code ${WORKBOOK_CODES})
        string(APPEND entries "  <file alias=\"EXCELTEMPLATE/${lang}_${PAGE}_${code}/${SHEET}\">${out}/${page}_${sd}.txt</file>\n")
      endforeach()
    endforeach()
  endforeach()
  # The general page names its element in its own rows: its header has no
  # element line (nor that line's picture place).
  string(REGEX REPLACE "[^\n]*\\[ElementName\\][^\n]*\n" "" generalHeader "${header}")
  foreach(module ${WORKBOOK_TASK_MODULES})
    string(TOUPPER "${module}" MODULE)
    foreach(code ${WORKBOOK_CODES})
      set(screen ${src}/${module}_${code}.txt)
      if(NOT EXISTS ${screen})
        continue()
      endif()
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${screen})
      file(READ ${screen} text)
      string(FIND "${text}" "\n" eol)
      math(EXPR rest "${eol} + 1")
      string(SUBSTRING "${text}" 0 ${rest} columnLine)
      string(SUBSTRING "${text}" ${rest} -1 rows)
      file(WRITE ${out}/${module}_${code}.txt "${columnLine}${generalHeader}${rows}")
      string(APPEND entries "  <file alias=\"EXCELTEMPLATE/${lang}_${MODULE}/${code}\">${out}/${module}_${code}.txt</file>\n")
    endforeach()
  endforeach()
  foreach(type ${WORKBOOK_PROFILE_TYPES})
    if(EXISTS ${src}/SectionParams_${type}.txt)
      string(TOUPPER "${type}" TYPE)
      string(APPEND entries "  <file alias=\"EXCELTEMPLATE/SECTIONPARAMS/${TYPE}\">${src}/SectionParams_${type}.txt</file>\n")
    endif()
  endforeach()
  if(EXISTS ${src}/NetSectionParams_All.txt)
    string(APPEND entries "  <file alias=\"EXCELTEMPLATE/${lang}_NETSECTIONPARAMS/ALL\">${src}/NetSectionParams_All.txt</file>\n")
  endif()
  # The steel rows per code: their strength symbols are the code's.
  foreach(code ${WORKBOOK_CODES})
    if(EXISTS ${src}/SteelParams_${code}.txt)
      string(APPEND entries "  <file alias=\"EXCELTEMPLATE/${lang}_STEELPARAMS/${code}\">${src}/SteelParams_${code}.txt</file>\n")
    endif()
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${lang}/VelmoraRes${lang}Workbook.qrc)
  file(WRITE ${qrc} "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${entries}</qresource>\n</RCC>\n")
  set(WORKBOOK_QRC_${lang} ${qrc} PARENT_SCOPE)
endfunction()

foreach(lang EN RU)
  velmora_workbook_templates(${lang})
endforeach()
