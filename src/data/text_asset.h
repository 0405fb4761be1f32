#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Built-in data is malformed. The message starts with the file and, where one is to blame, the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a comma-separated text. Its accessors throw `DataError`.
struct TextRow {
    std::vector<std::string> cells;
    std::string file;
    /// Counted from 1.
    int line = 0;

    /// As written, white space included.
    const std::string& Cell(size_t index) const;
    std::string Trimmed(size_t index) const;
    /// The rest of the line, trimmed: a last column may hold commas.
    std::string TextFrom(size_t index) const;
    /// The blank-separated words of a cell.
    std::vector<std::string> Words(size_t index) const;
    int Int(size_t index) const;
    float Float(size_t index) const;
    /// A cell that holds 1 or 0.
    bool Flag(size_t index) const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// A text that ships with the game, with the name to report its faults under.
struct TextAsset {
    std::string name;
    std::string text;

    /// Throws when there is no such asset.
    static TextAsset Read(std::string assetName);

    /// Every line that is not empty, cut at every comma.
    std::vector<TextRow> Rows() const;
    /// The same without the first line.
    std::vector<TextRow> RowsAfterHeader() const;
};
