# Turns the SP 16.13330 table files of ostrel/data/ into a C++ header of
# constant arrays, so that the numbers are never typed twice.
#
#   cmake -DDATA_DIR=<ostrel/data> -DOUTPUT=<generated header> -P OstrelTables.cmake
#
# Every CSV: first line = headers, first column = row key, decimal point ".",
# an empty cell = no value printed. The cells are copied as text into the
# header (no conversion here); an empty cell becomes kNoValue.

cmake_minimum_required(VERSION 3.22)  # list() keeps empty cells

if(NOT DATA_DIR OR NOT OUTPUT)
  message(FATAL_ERROR "OstrelTables.cmake needs -DDATA_DIR=... and -DOUTPUT=...")
endif()

set(_number_regex "^-?[0-9]+(\\.[0-9]+)?$")

# Reads <file> into <prefix>_HEADER (list of header cells) and <prefix>_ROWS
# (number of data rows) and <prefix>_ROW_<i> (list of cells of data row i).
function(ostrel_read_csv file prefix)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "Missing table file ${file}")
  endif()
  file(STRINGS "${file}" lines ENCODING UTF-8)
  set(row -1)
  foreach(line IN LISTS lines)
    string(REPLACE "\r" "" line "${line}")
    if(line STREQUAL "")
      continue()
    endif()
    string(REPLACE "," ";" cells "${line}")
    if(row EQUAL -1)
      set(${prefix}_HEADER "${cells}" PARENT_SCOPE)
      list(LENGTH cells width)
    else()
      list(LENGTH cells n)
      if(NOT n EQUAL width)
        message(FATAL_ERROR "${file}: row ${row} has ${n} cells, the header ${width}")
      endif()
      set(${prefix}_ROW_${row} "${cells}" PARENT_SCOPE)
    endif()
    math(EXPR row "${row} + 1")
  endforeach()
  set(${prefix}_ROWS ${row} PARENT_SCOPE)
endfunction()

# Appends "{c1, c2, ...}" of the numeric cells <cells> to <out>; an empty cell
# is written as kNoValue.
function(ostrel_numbers_initializer cells file out)
  set(items "")
  foreach(cell IN LISTS cells)
    if(cell STREQUAL "")
      list(APPEND items "kNoValue")
    elseif(cell MATCHES "${_number_regex}")
      list(APPEND items "${cell}")
    else()
      message(FATAL_ERROR "${file}: '${cell}' is not a number")
    endif()
  endforeach()
  list(JOIN items ", " joined)
  set(${out} "{${joined}}" PARENT_SCOPE)
endfunction()

# A grid with numeric row keys and numeric column keys:
#   k<Name>RowKey[rows], k<Name>ColumnKey[columns], k<Name>Cell[rows][columns].
function(ostrel_emit_grid name file comment out_text)
  ostrel_read_csv("${file}" T)
  set(columns "${T_HEADER}")
  list(REMOVE_AT columns 0)
  list(LENGTH columns ncol)
  ostrel_numbers_initializer("${columns}" "${file}" column_init)
  set(row_keys "")
  set(row_inits "")
  math(EXPR last "${T_ROWS} - 1")
  foreach(i RANGE ${last})
    set(cells "${T_ROW_${i}}")
    list(GET cells 0 key)
    list(APPEND row_keys "${key}")
    list(REMOVE_AT cells 0)
    ostrel_numbers_initializer("${cells}" "${file}" init)
    string(APPEND row_inits "    ${init},\n")
  endforeach()
  ostrel_numbers_initializer("${row_keys}" "${file}" row_init)
  get_filename_component(base "${file}" NAME)
  set(text "${${out_text}}")
  string(APPEND text
    "// ${comment} (file ${base})\n"
    "inline constexpr int k${name}Rows = ${T_ROWS};\n"
    "inline constexpr int k${name}Columns = ${ncol};\n"
    "inline constexpr double k${name}RowKey[${T_ROWS}] = ${row_init};\n"
    "inline constexpr double k${name}ColumnKey[${ncol}] = ${column_init};\n"
    "inline constexpr double k${name}Cell[${T_ROWS}][${ncol}] = {\n${row_inits}};\n\n")
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

set(text "// Generated at build time from ostrel/data/*.csv by\n")
string(APPEND text "// tools/ostrel_tables/OstrelTables.cmake. Do not edit: change the CSV files.\n")
string(APPEND text "#pragma once\n\nnamespace ostrel::tables {\n\n")
string(APPEND text "// An empty cell of a table file: the table prints no value there.\n")
string(APPEND text "inline constexpr double kNoValue = -1.0;\n\n")

# SP 16.13330 clause 7.1.3, Table 7: alpha and beta of formula (9) per section
# type. Rows must be a, b, c in this order (the library numbers them 1, 2, 3).
ostrel_read_csv("${DATA_DIR}/sp16_table7_alpha_beta.csv" T7)
set(alpha_cells "")
set(beta_cells "")
set(expected_keys a b c)
if(NOT T7_ROWS EQUAL 3)
  message(FATAL_ERROR "sp16_table7_alpha_beta.csv: expected the rows a, b, c")
endif()
foreach(i RANGE 2)
  set(cells "${T7_ROW_${i}}")
  list(GET cells 0 key)
  list(GET expected_keys ${i} expected)
  if(NOT key STREQUAL expected)
    message(FATAL_ERROR "sp16_table7_alpha_beta.csv: row ${i} is '${key}', expected '${expected}'")
  endif()
  list(GET cells 1 alpha)
  list(GET cells 2 beta)
  list(APPEND alpha_cells "${alpha}")
  list(APPEND beta_cells "${beta}")
endforeach()
ostrel_numbers_initializer("${alpha_cells}" "sp16_table7_alpha_beta.csv" alpha_init)
ostrel_numbers_initializer("${beta_cells}" "sp16_table7_alpha_beta.csv" beta_init)
string(APPEND text
  "// SP 16.13330.2017 Table 7: alpha, beta of formula (9) for section types a, b, c\n"
  "// (file sp16_table7_alpha_beta.csv)\n"
  "inline constexpr double kTable7Alpha[3] = ${alpha_init};\n"
  "inline constexpr double kTable7Beta[3] = ${beta_init};\n\n")

# Table D.3, phi_e x 1000: rows lambda_bar, columns mef.
ostrel_emit_grid(PhiEAmended "${DATA_DIR}/sp16_2017_D3_phi_e.csv"
  "SP 16.13330.2017 as amended, Table D.3: phi_e x 1000, rows lambda_bar, columns mef" text)
ostrel_emit_grid(PhiE2011 "${DATA_DIR}/sp16_2011_D3_phi_e.csv"
  "SP 16.13330.2011, Table D.3: phi_e x 1000, rows lambda_bar, columns mef" text)

# Table D.5, mef: row key "delta|lambda_bar", columns mef,1.
ostrel_read_csv("${DATA_DIR}/sp16_2017_D5_mef.csv" T5)
set(columns "${T5_HEADER}")
list(REMOVE_AT columns 0)
list(LENGTH columns ncol)
ostrel_numbers_initializer("${columns}" "sp16_2017_D5_mef.csv" column_init)
set(deltas "")
set(lambdas "")
set(row_inits "")
math(EXPR last "${T5_ROWS} - 1")
foreach(i RANGE ${last})
  set(cells "${T5_ROW_${i}}")
  list(GET cells 0 key)
  if(NOT key MATCHES "^(-?[0-9.]+)\\|([0-9.]+)$")
    message(FATAL_ERROR "sp16_2017_D5_mef.csv: row key '${key}' is not delta|lambda_bar")
  endif()
  list(APPEND deltas "${CMAKE_MATCH_1}")
  list(APPEND lambdas "${CMAKE_MATCH_2}")
  list(REMOVE_AT cells 0)
  ostrel_numbers_initializer("${cells}" "sp16_2017_D5_mef.csv" init)
  string(APPEND row_inits "    ${init},\n")
endforeach()
ostrel_numbers_initializer("${deltas}" "sp16_2017_D5_mef.csv" delta_init)
ostrel_numbers_initializer("${lambdas}" "sp16_2017_D5_mef.csv" lambda_init)
string(APPEND text
  "// SP 16.13330.2017 as amended, Table D.5: mef, rows (delta, lambda_bar), columns mef,1\n"
  "// (file sp16_2017_D5_mef.csv; values as printed)\n"
  "inline constexpr int kMefRows = ${T5_ROWS};\n"
  "inline constexpr int kMefColumns = ${ncol};\n"
  "inline constexpr double kMefRowDelta[${T5_ROWS}] = ${delta_init};\n"
  "inline constexpr double kMefRowLambdaBar[${T5_ROWS}] = ${lambda_init};\n"
  "inline constexpr double kMefColumnKey[${ncol}] = ${column_init};\n"
  "inline constexpr double kMefCell[${T5_ROWS}][${ncol}] = {\n${row_inits}};\n\n")

string(APPEND text "} // namespace ostrel::tables\n")

# Rewrite only on change, so that a re-run does not rebuild the library.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
