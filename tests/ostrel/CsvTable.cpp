/*
 * Reads a comma-separated file from OSTREL_DATA_DIR into one header row and data rows of text
 * cells, skipping blank lines. Cells stay strings until a caller converts one with cellNumber, so
 * empty cells can be told apart from zeros.
 */
#include "CsvTable.h"

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <sstream>
#include <string>

namespace {

std::vector<std::string> splitCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    // getline yields no empty last cell after a trailing comma, so "1,2," would give two cells;
    // this adds the third, empty one.
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

} // namespace

CsvTable readOstrelTable(const std::string& name)
{
    CsvTable table;
    std::ifstream file(std::string(OSTREL_DATA_DIR) + "/" + name);
    std::string line;
    bool first = true;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (first)
            table.header = splitCells(line);
        else
            table.rows.push_back(splitCells(line));
        first = false;
    }
    return table;
}

double cellNumber(const std::string& cell)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell must be consumed, so "" or "1.5x" throws instead of giving 0 or 1.5.
    if (error != std::errc() || end != cell.data() + cell.size())
        throw std::invalid_argument("not a number: '" + cell + "'");
    return value;
}
