/*
 * Parses a binary record stream into flat lists: nodes for texts, objects and arrays, values for
 * what objects and arrays contain, and layouts for their classes. `Parser` pulls bytes through
 * `Input`, which checks the bounds, and recurses into nodes written inline. Values wait on one
 * shared stack until their object or array is complete, then move to the message as one block.
 * References carry stream ids until the end tag has been read; only then are they turned into
 * indexes.
 */
#include "platform/nrbf/message.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/nrbf/record.h"

namespace nrbf {
namespace {

using wire::Declared;
using wire::Primitive;
using wire::Tag;
using Node = Message::Node;
using Value = Message::Value;

// Writers nest only enums and other small values, and refer to everything else.
constexpr int kDeepestNesting = 64;

// Keeps every index within 32 bits.
constexpr size_t kMostBytes = INT32_MAX;

// Only for guessing how much room a message needs.
constexpr size_t kLargeProfileBytes = 2 << 20;
// At the cap of 2,097,152 bytes this reserves 419,430 values and 104,857 nodes; beyond that the
// lists grow as usual.
constexpr size_t kBytesPerValue = 5;
constexpr size_t kBytesPerNode = 20;

constexpr const char* kCutShort = "The data ends before the record is complete";

// Consumes bytes from the front without copying them. The views it returns point into the caller's
// data and last only as long as that does.
class Input {
public:
    explicit Input(std::string_view bytes) : rest_(bytes) {}

    size_t Remaining() const { return rest_.size(); }

    // The other readers all end up here, so this one check keeps every read inside the data.
    std::string_view Take(size_t count) {
        Require(count <= rest_.size(), kCutShort);
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        // Copying avoids an unaligned read. An enum filled this way may hold a value that it does
        // not name, so a switch on one needs its `default`.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    uint32_t Count() {
        const auto count = Read<int32_t>();
        Require(count >= 0, "A count is negative");
        return count;
    }

    /// The length comes first, seven bits to a byte.
    std::string_view Text() {
        // The lowest bits come first: the bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts from 0 to 28 allow five bytes; a sixth is refused.
            Require(shift <= 28, "The length of a text is malformed");
            const auto part = Read<uint8_t>();
            length |= size_t{part & 0x7fu} << shift;
            if (part < 0x80) break;
        }
        const auto text = Take(length);
        Require(wire::IsUtf8(text), "A text is not UTF-8");
        return text;
    }

    /// The bytes of a number. The game stores no characters or decimals, so those are only skipped.
    uint64_t Bits(Primitive type) {
        // Bits are widened with zeros, not converted: an Int32 of -1 becomes 0xFFFFFFFF, so a
        // reader needs the type that is kept beside them.
        switch (type) {
            case Primitive::Boolean:
            case Primitive::Byte:
            case Primitive::SByte: return Read<uint8_t>();
            case Primitive::Int16:
            case Primitive::UInt16: return Read<uint16_t>();
            case Primitive::Int32:
            case Primitive::UInt32:
            case Primitive::Single: return Read<uint32_t>();
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::Double:
            case Primitive::TimeSpan:
            case Primitive::DateTime: return Read<uint64_t>();
            // In UTF-8 the leading ones of the first byte tell the length: E2 has three, so two
            // more bytes follow. A plain letter has none, and -1 is raised to 0.
            case Primitive::Char: Take(std::max(std::countl_one(Read<uint8_t>()) - 1, 0)); return 0;
            case Primitive::Decimal: Text(); return 0;
            default: throw FormatError("A primitive type is unknown");
        }
    }

private:
    std::string_view rest_;
};

class Parser {
public:
    explicit Parser(std::string_view bytes) : input_(bytes), totalBytes_(bytes.size()) {
        Require(bytes.size() <= kMostBytes, "The data is too large");
        // Growing these step by step would double the time that a large profile takes to load.
        const size_t likelyBytes = std::min(bytes.size(), kLargeProfileBytes);
        message_.values.reserve(likelyBytes / kBytesPerValue);
        message_.nodes.reserve(likelyBytes / kBytesPerNode);
        nodesById_.reserve(likelyBytes / kBytesPerNode);
    }

    // Gives `message_` away, so a parser is good for one call.
    Message Parse() && {
        Require(input_.Read<Tag>() == Tag::Header, "The data is not a saved record");
        message_.root = Reference(input_.Read<int32_t>());
        input_.Read<int32_t>();
        // `&&` evaluates its left side first, so the two numbers are read in stream order and must
        // be 1 and 0.
        Require(input_.Read<int32_t>() == 1 && input_.Read<int32_t>() == 0, "The format version is unknown");
        // The returned references can be dropped, since `ReadNode` files each node under its id.
        for (Tag tag = NextTag(); tag != Tag::MessageEnd; tag = NextTag()) ReadNode(tag, 0);
        ResolveReferences();
        // Bytes after the end tag are no error and are not counted.
        message_.sizeInBytes = totalBytes_ - input_.Remaining();
        return std::move(message_);
    }

private:
    /// Holds the stream's own id until `ResolveReferences`, since a reference may point forwards.
    static Value Reference(int32_t id) { return {Value::Kind::Node, {}, static_cast<uint32_t>(id)}; }
    static Value Nulls(size_t count) { return {Value::Kind::Nulls, {}, count}; }

    /// Skips library names: every build of the game has had another.
    Tag NextTag() {
        Tag tag;
        // Nested values come through here too, so library records may also stand just before a
        // member or an element.
        while ((tag = input_.Read<Tag>()) == Tag::Library) {
            input_.Read<int32_t>();
            input_.Text();
        }
        return tag;
    }

    Value ReadValue(Primitive declared, int depth) {
        // A declared primitive is bare bytes without a tag; looking for one would misread the rest
        // of the stream.
        if (declared != Primitive::None) return ReadPrimitive(declared);
        switch (const Tag tag = NextTag()) {
            case Tag::Reference: return Reference(input_.Read<int32_t>());
            case Tag::BoxedPrimitive: return ReadPrimitive(input_.Read<Primitive>());
            case Tag::Null: return Nulls(1);
            case Tag::ShortNullRun: return Nulls(input_.Read<uint8_t>());
            case Tag::NullRun: return Nulls(input_.Count());
            default: return ReadNode(tag, depth + 1);
        }
    }

    Value ReadPrimitive(Primitive type) { return {Value::Kind::Primitive, type, input_.Bits(type)}; }

    Value ReadNode(Tag tag, int depth) {
        Require(depth <= kDeepestNesting, "Objects are nested too deeply");
        const auto id = input_.Read<int32_t>();
        const Node node = ReadContents(tag, id, depth);
        // Inner nodes were added while the contents were read, so the index is taken only now: a
        // text inside an object gets 0, the object 1. The cast matches the one in `Reference`, so
        // negative ids still meet.
        nodesById_.emplace_back(static_cast<uint32_t>(id), message_.nodes.size());
        message_.nodes.push_back(node);
        return Reference(id);
    }

    Node ReadContents(Tag tag, int32_t id, int depth) {
        switch (tag) {
            case Tag::String: return {.kind = Node::Kind::Text, .text = input_.Text()};
            // The object's own id has been read; the number that follows names an earlier object
            // of the same class.
            case Tag::ClassWithId: return ReadMembers(EarlierLayout(), depth);
            case Tag::SystemClassWithMembersAndTypes:
            case Tag::ClassWithMembersAndTypes: return ReadMembers(ReadLayout(tag, id), depth);
            case Tag::ObjectArray:
            case Tag::StringArray: return ReadElements(input_.Count(), Primitive::None, depth);
            case Tag::PrimitiveArray: {
                // Read in a statement of its own: the length precedes the type, and C++ does not
                // fix the order in which arguments are evaluated.
                const uint32_t length = input_.Count();
                return ReadElements(length, ReadDeclaration(Declared::Primitive), depth);
            }
            case Tag::BinaryArray: {
                constexpr uint8_t kJagged = 1;
                Require(input_.Read<uint8_t>() <= kJagged && input_.Count() == 1,
                        "An array is not a plain row");
                const uint32_t length = input_.Count();
                return ReadElements(length, ReadDeclaration(input_.Read<Declared>()), depth);
            }
            default: throw FormatError("The data holds an unknown kind of item");
        }
    }

    /// Returns the primitive that follows without a tag, if that is what is declared.
    Primitive ReadDeclaration(Declared declared) {
        // The details must be consumed even where nothing uses them, or the next read would start
        // in their middle.
        switch (declared) {
            case Declared::Primitive: {
                const auto primitive = input_.Read<Primitive>();
                Require(primitive != Primitive::None, "A primitive type is unknown");
                return primitive;
            }
            case Declared::PrimitiveArray: input_.Read<Primitive>(); break;
            case Declared::SystemClass: input_.Text(); break;
            case Declared::Class:
                input_.Text();
                input_.Read<int32_t>();
                break;
            default: Require(declared <= Declared::StringArray, "A member's type is unknown");
        }
        return Primitive::None;
    }

    const Message::Layout& ReadLayout(Tag tag, int32_t id) {
        // Nodes and `layoutsById_` keep pointers to this element, so `layouts` must hold its
        // elements in place while it grows and when the message is moved.
        auto& layout = message_.layouts.emplace_back();
        layout.name = input_.Text();
        const size_t count = input_.Count();
        // Each member takes at least one byte, so a count above what remains is refused before the
        // loop stores anything.
        Require(count <= input_.Remaining(), kCutShort);
        for (size_t i = 0; i < count; ++i) layout.members.push_back(input_.Text());
        // The kinds stand together, ahead of all details: for three members `Take` removes three
        // bytes, and `ReadDeclaration` reads on behind them.
        for (const char declared : input_.Take(count)) {
            layout.primitives.push_back(ReadDeclaration(static_cast<Declared>(declared)));
        }
        if (tag == Tag::ClassWithMembersAndTypes) input_.Read<int32_t>();
        return *(layoutsById_[id] = &layout);
    }

    const Message::Layout& EarlierLayout() {
        const auto found = layoutsById_.find(input_.Read<int32_t>());
        Require(found != layoutsById_.end(), "An object's class has not been declared");
        return *found->second;
    }

    Node ReadMembers(const Message::Layout& layout, int depth) {
        // Values from here up belong to this object. Inner ones push above them and are cut back
        // by `Close`, so these are intact when reading resumes.
        const size_t mark = open_.size();
        for (const Primitive declared : layout.primitives) {
            const Value member = ReadValue(declared, depth);
            // A member needs exactly one value; a run of any other length would shift the members
            // after it.
            Require(member.kind != Value::Kind::Nulls || member.bits == 1,
                    "A run of nulls is outside an array");
            open_.push_back(member);
        }
        return Close({.kind = Node::Kind::Object, .layout = &layout}, mark);
    }

    Node ReadElements(uint32_t length, Primitive declared, int depth) {
        const size_t mark = open_.size();
        // Counts elements, not values: in an array of 10, an item, a run of 8 nulls and another
        // item are kept as three values. `filled` never passes `length`, so the subtraction below
        // cannot wrap.
        for (size_t filled = 0; filled < length;) {
            const Value element = ReadValue(declared, depth);
            const size_t count = element.kind == Value::Kind::Nulls ? element.bits : 1;
            Require(count > 0 && count <= length - filled, "A run of nulls does not fit its array");
            filled += count;
            open_.push_back(element);
        }
        return Close({.kind = Node::Kind::Array, .length = length}, mark);
    }

    /// Moves the values gathered since `mark` to their lasting place.
    Node Close(Node node, size_t mark) {
        // Inner nodes close first, which keeps each block unbroken: for an object (a, (b, c), d)
        // the list becomes b, c, a, reference, d, and the outer object starts at 2 with 3 values.
        node.firstValue = message_.values.size();
        node.valueCount = open_.size() - mark;
        message_.values.insert(message_.values.end(), open_.begin() + mark, open_.end());
        open_.resize(mark);
        return node;
    }

    // Must run once, after the last node: it overwrites ids with indexes, and a second pass would
    // take those for ids.
    void ResolveReferences() {
        // A sorted list, because chosen ids could make a hash table crawl.
        std::sort(nodesById_.begin(), nodesById_.end());
        const auto sameId = [](const auto& a, const auto& b) { return a.first == b.first; };
        Require(std::adjacent_find(nodesById_.begin(), nodesById_.end(), sameId) == nodesById_.end(),
                "Two objects have the same id");
        // The root is looked up like the rest, so a message without its root node is refused.
        Resolve(message_.root);
        for (Value& value : message_.values) {
            if (value.kind == Value::Kind::Node) Resolve(value);
        }
    }

    void Resolve(Value& reference) const {
        // A binary search, which needs the sorted list. If nodes 5 and 3 were filed in that order,
        // the list is (3, 1), (5, 0), and a reference to 5 becomes 0.
        const auto found = std::partition_point(nodesById_.begin(), nodesById_.end(), [&](const auto& entry) {
            return entry.first < reference.bits;
        });
        Require(found != nodesById_.end() && found->first == reference.bits, "A reference leads nowhere");
        reference.bits = found->second;
    }

    Input input_;
    size_t totalBytes_;
    Message message_;
    /// The values of the objects and arrays that are still being read, innermost last.
    std::vector<Value> open_;
    // Pairs of stream id and index in `message_.nodes`.
    std::vector<std::pair<uint32_t, uint32_t>> nodesById_;
    // Keyed by the id of the object that declared the class.
    std::map<int32_t, const Message::Layout*> layoutsById_;
};

}  // namespace

Message Message::Parse(std::string_view bytes) {
    return Parser(bytes).Parse();
}

}  // namespace nrbf
