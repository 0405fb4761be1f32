/*
 * Cuts a text into rows and cells and converts cells on request. The accessors all reach their
 * cell through `Cell`, so a row that is too short fails there, with its file and line in the
 * message. Quotes have no special meaning: every comma cuts.
 */
#include "data/text_asset.h"

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/strings.h"

const std::string& TextRow::Cell(size_t index) const {
    if (index >= cells.size())
        Fail(fmt::format("expected at least {} cells, found {}", index + 1, cells.size()));
    return cells[index];
}

std::string TextRow::Trimmed(size_t index) const {
    return std::string(engine::Trim(Cell(index)));
}

std::string TextRow::TextFrom(size_t index) const {
    // `Cell` checks the first index. The loop then puts back the commas that the cutting removed,
    // so the cells "a" and "b" become "a,b".
    std::string text = Cell(index);
    while (++index < cells.size()) text += "," + cells[index];
    return std::string(engine::Trim(text));
}

std::vector<std::string> TextRow::Words(size_t index) const {
    std::vector<std::string> words = engine::Split(Trimmed(index), ' ');
    // Blanks in a row would otherwise count as empty words.
    std::erase(words, "");
    return words;
}

int TextRow::Int(size_t index) const {
    const auto number = engine::ParseInt(Cell(index));
    if (!number) Fail(fmt::format("\"{}\" is not a whole number", Trimmed(index)));
    // `Fail` does not return, so there is a number here.
    return *number;
}

float TextRow::Float(size_t index) const {
    const auto number = engine::ParseFloat(Cell(index));
    if (!number) Fail(fmt::format("\"{}\" is not a number", Trimmed(index)));
    return *number;
}

bool TextRow::Flag(size_t index) const {
    const int number = Int(index);
    if (number != 0 && number != 1) Fail(fmt::format("expected 0 or 1, found {}", number));
    return number == 1;
}

void TextRow::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}", file, line, problem));
}

TextAsset TextAsset::Read(std::string assetName) {
    std::string text = engine::ReadAsset(assetName);
    return {std::move(assetName), std::move(text)};
}

std::vector<TextRow> TextAsset::Rows() const {
    std::vector<TextRow> rows;
    int number = 0;
    for (const std::string& line : engine::Split(text, '\n')) {
        // Counted before the test for emptiness, so skipped lines still count and messages give
        // the line's place in the text.
        ++number;
        if (!line.empty()) rows.push_back({engine::Split(line, ','), name, number});
    }
    return rows;
}

std::vector<TextRow> TextAsset::RowsAfterHeader() const {
    std::vector<TextRow> rows = Rows();
    if (!rows.empty() && rows.front().line == 1) rows.erase(rows.begin());
    return rows;
}
