#pragma once

#include <string>
#include <vector>

#include "art/ui/icons.h"
#include "art/ui/node.h"
#include "art/ui/theme.h"
#include "engine/ui/scroll_view.h"

namespace art {

/// A scrolling column that fills its room and shows `whenEmpty` while it has no active child.
/// `AsGrid` makes it a scrolling grid and `AsRow` a sideways strip.
Node<engine::ScrollView> ScrollList(engine::Object& parent, std::string whenEmpty = "",
                                    std::string icon = icon::kInbox);

/// A raised row, a finger high, to put labels and pictures in.
Node<engine::Image> ListRow(engine::Object& parent, std::string name = "row");

template <class T = engine::Button>
Node<T> ListButton(engine::Object& parent, std::string name) {
    return ListRow(parent, name).template With<T>();
}

/// Marks a row or a tile as the user's own or the chosen one, or takes the mark away.
void Highlight(engine::Object& rowOrTile, bool highlighted = true);

/// Rows of cells under a line of captions.
class Table {
public:
    struct Column {
        enum class Kind { Name, Figure, Picture };

        std::string caption;
        engine::Length width = 64;
        Kind kind = Kind::Figure;
    };

    struct Line {
        Node<engine::Image> row;
        /// Both in the order of their columns.
        std::vector<Node<engine::Text>> texts;
        std::vector<Node<engine::Image>> pictures;
    };

    static Column NameColumn(std::string caption, engine::Length width = engine::kFill) {
        return {std::move(caption), width, Column::Kind::Name};
    }
    static Column PictureColumn(float width = 34) { return {"", width, Column::Kind::Picture}; }

    Table(engine::Object& parent, std::vector<Column> columns, std::string whenEmpty = "");

    /// A text or a picture asset for each column; missing ones are left empty.
    Line Add(const std::vector<std::string>& cells = {}) const;

    Node<> root;
    /// As high as its rows, and scrolling when there is less room than that.
    Node<engine::ScrollView> rows;
    float rowHeight = 44;

private:
    std::vector<Column> columns_;
};

}  // namespace art
