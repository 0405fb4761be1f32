/*
 * Builds scrolling lists, raised rows and captioned tables by chaining calls on Node handles,
 * which write straight to widget fields, so that a later call overrides an earlier one. ScrollList
 * can put a notice on the list's own object, where a component keeps it in step with the rows. A
 * Table stores its columns when constructed, and Add reads them again for each line of cells.
 */
#include "art/ui/lists.h"

#include <algorithm>

#include "art/ui/basics.h"

namespace art {
namespace {

using engine::Image;
using engine::Object;

/// Leaves the scroll bar a lane beside the rows.
constexpr float kScrollLane = 10;
// Captions and rows share this gap and the inset below, so that cells stand under their captions.
constexpr float kCellGap = 10;
constexpr float kCellInset = 14;

/// Words on the list itself, so that its children are all rows.
class EmptyNotice : public engine::Component {
public:
    engine::Ref<engine::Text> notice;

    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override {
        // True for a list without children as well as for one whose rows are all inactive, so
        // hiding the last active row brings the notice back.
        notice->SetEnabled(std::ranges::none_of(Self().Children(), &Object::IsActiveSelf));
    }
};

}  // namespace

Node<engine::ScrollView> ScrollList(Object& parent, std::string whenEmpty, std::string icon) {
    auto list = Column(parent, kSmallGap).Named("list").Fill().With<engine::ScrollView>();
    // The padding keeps the lane free of rows, and the equal negative margin widens the list by as
    // much, so the rows lose no width.
    list.Pad({0, 0, kScrollLane, 0}).Margin({0, 0, -kScrollLane, 0});
    // Without words the icon is dropped too.
    if (whenEmpty.empty()) return list;

    auto notice = list.With<engine::Text>().Ink(kMuted);
    notice->format = {.size = kBodySize, .align = engine::Align::Center, .lineSpacing = 1.4f, .wrap = true};
    notice->text = icon.empty() ? whenEmpty : "<big>" + icon + "</big>\n" + whenEmpty;
    list.With<EmptyNotice>()->notice = notice;
    return list;
}

Node<Image> ListRow(Object& parent, std::string name) {
    auto row = Shape(parent, kRaised).Named(std::move(name)).Round(kRadius - 2);
    return row.AsRow().Gap(14).Pad({18, 8}).MinSize(0, kTargetSize);
}

void Highlight(Object& rowOrTile, bool highlighted) {
    // Taking the mark away leaves a thin line, not the outline that was there before.
    Node(Ensure<Image>(rowOrTile)).Outline(highlighted ? kAccent : kLine, highlighted ? 2.5f : 1);
}

// Inside the class, Column means the struct, hence art::Column for the builder. The captions loop
// over columns_, since the parameter has been moved from.
Table::Table(Object& parent, std::vector<Column> columns, std::string whenEmpty)
    : root(art::Column(parent, 6).Named("table")), columns_(std::move(columns)) {
    auto captions = Row(root, kCellGap).Pad({kCellInset, 2});
    for (const Column& column : columns_) {
        auto caption = Caption(captions, column.caption).Width(column.width);
        if (column.kind == Column::Kind::Figure) caption.Centered();
    }
    rows = ScrollList(root, std::move(whenEmpty)).Gap(4);
}

// Texts and pictures are counted apart: with the columns Picture, Name, Figure, the figure is
// texts[1] and the picture pictures[0]. A change of rowHeight reaches only the lines added after
// it.
Table::Line Table::Add(const std::vector<std::string>& cells) const {
    Line line{ListRow(rows).Height(rowHeight).Gap(kCellGap).Pad({kCellInset, 0}).Round(6)};
    for (size_t i = 0; i < columns_.size(); ++i) {
        // Cells beyond the last column are ignored.
        const std::string cell = i < cells.size() ? cells[i] : "";
        const engine::Length width = columns_[i].width;
        switch (columns_[i].kind) {
            case Column::Kind::Name: line.texts.push_back(Label(line.row, cell, 20).Width(width)); break;
            case Column::Kind::Figure:
                line.texts.push_back(Heading(line.row, cell, 26).Width(width).Centered());
                break;
            case Column::Kind::Picture:
                line.pictures.push_back(Picture(line.row, cell).Width(width).Margin({0, 4}));
                break;
        }
    }
    return line;
}

}  // namespace art
