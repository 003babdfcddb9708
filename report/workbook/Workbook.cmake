# The workbook export (.xlsx): model, writer, workbook template, export thread.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
file(GLOB WORKBOOK_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
target_sources(velmora_report PRIVATE ${WORKBOOK_SOURCES})
target_link_libraries(velmora_report PRIVATE PkgConfig::XLSXWRITER)
