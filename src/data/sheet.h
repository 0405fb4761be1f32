#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace DataTypes {

/// A built-in table whose rows have a text `id` and never change.
template <class Row>
class Sheet {
public:
    explicit Sheet(std::vector<Row> rows) : rows_(std::move(rows)) {}
    /// Rows are referred to by address.
    Sheet(const Sheet&) = delete;

    int Length() const { return static_cast<int>(rows_.size()); }
    /// Throws when there is no such position.
    const Row& Item(int index) const { return rows_.at(index); }
    /// The first row with exactly that id, or null.
    const Row* Item(std::string_view id) const {
        for (const Row& row : rows_) {
            if (row.id == id) return &row;
        }
        return nullptr;
    }
    bool ContainsKey(std::string_view key) const { return Item(key) != nullptr; }
    const std::vector<Row>& ToArray() const { return rows_; }
    const Row& Random() const { return Item(engine::Random().Range(0, Length())); }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
};

}  // namespace DataTypes
