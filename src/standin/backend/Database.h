#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <variant>

struct sqlite3;

namespace tessaline::standin::backend {

using Json = nlohmann::json;

/// The backend's SQLite file, opened and given its tables by the first statement.
/// A statement that fails throws std::runtime_error, and the next one opens the file afresh.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    explicit Database(std::filesystem::path file);

    /// Runs a statement with `values` bound to its parameters. Returns an array of objects keyed by column name.
    Json Rows(std::string_view sql, Values values);

    /// The first of those rows, or null.
    Json Row(std::string_view sql, Values values);

    /// Runs a statement that writes, and tells whether it touched a row.
    bool Write(std::string_view sql, Values values);

private:
    void Open();
    void Check(int result, int expected);

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace tessaline::standin::backend
