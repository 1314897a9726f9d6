/*
 * Writes a table straight to standard output, the title and headings on construction and then each
 * row when it is given.
 */
#include "benchmark/Table.h"

#include <fmt/format.h>

#include <iostream>

namespace Velmora::Benchmark {

Table::Table(std::string_view title, std::vector<std::string> headings) : _headings(std::move(headings))
{
    std::cout << '\n' << title << '\n';
    Row("", _headings);
}

void Table::Row(std::string_view label, const std::vector<std::string>& cells) const
{
    constexpr std::size_t LabelWidth = 30;
    constexpr std::size_t NarrowestCell = 6;
    std::cout << fmt::format("  {:<{}}", label, LabelWidth);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        // A column is as wide as its heading but at least 6: "ms" gets 6, "triangles" 9. More
        // cells than headings make at() throw; fewer leave the row short.
        std::cout << fmt::format("  {:>{}}", cells[column], std::max(_headings.at(column).size(), NarrowestCell));
    }
    std::cout << std::endl;
}

std::string Figure(double value, int decimals, std::string_view unit)
{
    return fmt::format("{:.{}f}{}", value, decimals, unit);
}

}  // namespace Velmora::Benchmark
