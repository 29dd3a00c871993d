#pragma once

#include <initializer_list>
#include <unordered_map>

namespace tessaline {

/// The rows of a configuration table under their first column. `at` throws std::out_of_range for an unknown key.
///
/// Each table hands out its rows through a static `list()`, which builds them at its first call, on whichever thread
/// that is. They never change afterwards.
template <class Row>
using Table = std::unordered_map<double, Row>;

/// Files each row under the value of its column `key`.
template <class Row>
Table<Row> MakeTable(double Row::*key, std::initializer_list<Row> rows) {
    Table<Row> table(rows.size());
    for (const Row& row : rows) table.emplace(row.*key, row);
    return table;
}

}  // namespace tessaline
