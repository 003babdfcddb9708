// The coefficient tables' CSV files, read as text for the tests.
#pragma once

#include <string>
#include <vector>

struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows; // each row starts with its key
};

// Reads OSTREL_DATA_DIR/<name>; an unreadable file gives an empty table.
CsvTable readOstrelTable(const std::string& name);

// The number of a cell as printed ("0.10", "967", "-1.0").
double cellNumber(const std::string& cell);
