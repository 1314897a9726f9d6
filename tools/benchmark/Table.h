// Prints a table row by row, as its figures come in: a label, then cells under their headings.
#pragma once

#include <string>
#include <vector>

namespace Velmora::Benchmark {

class Table {
public:
    Table(std::string_view title, std::vector<std::string> headings);

    void Row(std::string_view label, const std::vector<std::string>& cells) const;

private:
    std::vector<std::string> _headings;
};

/// A cell.
std::string Figure(double value, int decimals = 0, std::string_view unit = "");

}  // namespace Velmora::Benchmark
