#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "platform/nrbf/wire.h"

namespace nrbf {

/// One message, cut into its objects but not yet given any meaning. Its memory grows only with the bytes
/// really read, whatever counts they claim, and its texts point into those bytes.
struct Message {
    struct Value {
        enum class Kind : uint8_t { Nulls, Primitive, Node };

        Kind kind;
        wire::Primitive primitive;
        /// How many nulls in a row, the primitive's bytes, or an index into `nodes`.
        uint64_t bits;
    };

    /// A class as the message declares it.
    struct Layout {
        std::string_view name;
        std::vector<std::string_view> members;
        /// `None` for a member whose value brings its own tag.
        std::vector<wire::Primitive> primitives;
    };

    struct Node {
        enum class Kind : uint8_t { Text, Object, Array };

        Kind kind;
        /// An array's elements, counting each null of a run.
        uint32_t length = 0;
        uint32_t firstValue = 0;
        uint32_t valueCount = 0;
        std::string_view text;
        const Layout* layout = nullptr;
    };

    /// Parses the message at the start of `bytes`. Throws `FormatError`.
    static Message Parse(std::string_view bytes);

    /// An object's members in the order of its layout, or an array's elements.
    std::span<const Value> ValuesOf(const Node& node) const {
        return std::span(values).subspan(node.firstValue, node.valueCount);
    }

    Value root{};
    std::vector<Node> nodes;
    std::vector<Value> values;
    std::deque<Layout> layouts;
    size_t sizeInBytes = 0;
};

}  // namespace nrbf
