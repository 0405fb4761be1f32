/*
 * Turns one parsed message into a C++ value, led by the description of the wanted type rather than
 * by what the message declares. `ReadInto` cuts the next message off the remaining bytes, then
 * `Builder` walks down from the root and checks each stored value against the type before it fills
 * the slot. Records are built once per node and shared, while texts and lists are copied and
 * charged against one allowance for the whole message. A mismatch throws `FormatError`, by which
 * time the reader already stands past the message.
 */
#include "platform/nrbf/reader.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <unordered_map>

#include "platform/nrbf/message.h"

namespace nrbf {
namespace {

using Kind = Type::Kind;
using Node = Message::Node;
using Value = Message::Value;

// Texts and lists are copied to everyone who refers to them, so a small message could unfold without end.
constexpr size_t kBaseAllowanceBytes = 16 << 20;
// A message of 1,000 bytes may use 16,777,216 + 64 * 1,000 = 16,841,216 bytes.
constexpr size_t kAllowancePerByteRead = 64;

bool IsNull(const Value& value) {
    return value.kind == Value::Kind::Nulls;
}

[[noreturn]] void ThrowWrongType(std::string_view expected) {
    throw FormatError("Found something else where " + std::string(expected) + " belongs");
}

/// Whether `name` is `generic` of the type `argument`, from whichever library.
bool IsGenericOf(std::string_view name, std::string_view generic, std::string_view argument) {
    // Strips the three parts in turn, so that "List`1[[System.Int32, lib]]" is left with ",
    // lib]]".
    for (const std::string_view part : {generic, std::string_view("[["), argument}) {
        if (!name.starts_with(part)) return false;
        name.remove_prefix(part.size());
    }
    // The argument's name must end here, or a longer name that merely starts with it would pass
    // too.
    return name.starts_with(',') || name.starts_with(']');
}

/// Builds typed values from a parsed message.
class Builder {
public:
    explicit Builder(const Message& message)
        : message_(message),
          records_(message.nodes.size()),
          allowance_(kBaseAllowanceBytes + kAllowancePerByteRead * message.sizeInBytes) {}

    // Records, lists and arrays come back here for their members and elements. The slot must
    // already hold a constructed value, since these cases assign to it.
    void Build(const Type& type, void* slot, const Value& value) {
        switch (type.kind) {
            // Compared rather than copied, because a bool may hold no byte but 0 or 1.
            case Kind::Bool: *static_cast<bool*>(slot) = Number(type, value) != 0; break;
            case Kind::Text: *static_cast<std::string*>(slot) = Text(value); break;
            case Kind::Record: type.record.set(slot, IsNull(value) ? nullptr : Record(type, value)); break;
            case Kind::List: BuildList(type, slot, value); break;
            case Kind::Array: BuildArray(type, slot, value); break;
            case Kind::Table: BuildTable(*static_cast<TextTable*>(slot), value); break;
            default: {
                const uint64_t bits = type.kind == Kind::Enum ? EnumNumber(type, value) : Number(type, value);
                // Little-endian order puts the number in the low bytes, so an int32 or an enum
                // takes the first 4 of the 8.
                std::memcpy(slot, &bits, type.size);
            }
        }
    }

private:
    void Spend(size_t bytes) {
        // Checked before the subtraction, which would wrap round in an unsigned number.
        Require(bytes <= allowance_, "The record would take too much memory");
        allowance_ -= bytes;
    }

    const Node& NodeOf(const Value& value, Node::Kind kind, std::string_view expected) const {
        // The kind comes first because `bits` is an index only for a node.
        if (value.kind != Value::Kind::Node || message_.nodes[value.bits].kind != kind)
            ThrowWrongType(expected);
        return message_.nodes[value.bits];
    }

    const Node& ObjectOf(const Type& type, const Value& value) const {
        const Node& object = NodeOf(value, Node::Kind::Object, type.name);
        if (object.layout->name != type.name) ThrowWrongType(type.name);
        return object;
    }

    const Value* FindMember(const Node& object, std::string_view name) {
        const auto& members = object.layout->members;
        // Many objects can share one long layout, so each search through its names is charged as
        // well.
        Spend(members.size());
        const auto found = std::find(members.begin(), members.end(), name);
        // Values stand in the layout's order, so the position of the name is also that of its
        // value.
        return found != members.end() ? &message_.ValuesOf(object)[found - members.begin()] : nullptr;
    }

    const Value& Member(const Node& object, std::string_view name) {
        const Value* member = FindMember(object, name);
        if (!member) throw FormatError("An object lacks its member " + std::string(name));
        return *member;
    }

    uint64_t Number(const Type& type, const Value& value) {
        // On its own at the top of a message, a number is wrapped in an object.
        const Value& bare =
            value.kind == Value::Kind::Node ? Member(ObjectOf(type, value), "m_value") : value;
        // Nothing is converted: an int64 where an int32 is wanted is refused, and so is a wrapper
        // inside a wrapper.
        if (bare.kind != Value::Kind::Primitive || bare.primitive != type.primitive)
            ThrowWrongType(type.name);
        return bare.bits;
    }

    uint64_t EnumNumber(const Type& type, const Value& value) {
        return Number(TypeOf<int32_t>(), Member(ObjectOf(type, value), "value__"));
    }

    std::string_view Text(const Value& value) {
        // A null reads as an empty text. `Record` looks at the stored value itself to remember
        // which of the two it was.
        if (IsNull(value)) return {};
        const auto text = NodeOf(value, Node::Kind::Text, "a text").text;
        Spend(text.size());
        return text;
    }

    const std::shared_ptr<void>& Record(const Type& type, const Value& value) {
        // The class is checked even for a record built earlier, since `records_` holds untyped
        // pointers that the slot casts to its own type.
        const Node& object = ObjectOf(type, value);
        // This reference survives the building of further records, as the vector gets its full
        // size in the constructor.
        auto& record = records_[value.bits];
        if (record) return record;

        Spend(type.record.size);
        record = type.record.make(nullptr);
        auto& forms = *static_cast<EmptyForms*>(At(record.get(), type.record.emptyFormsOffset));
        const auto members = message_.ValuesOf(object);
        for (const auto& [member, index] : Matches(type, *object.layout)) {
            const Field& field = type.record.fields[index];
            void* slot = At(record.get(), field.offset);
            Build(*field.type, slot, members[member]);
            // Notes only the exceptions. An empty list that came as null sets the bit if its field
            // is normally stored empty, and leaves it clear if the field is null when empty.
            if (field.type->IsEmpty(slot) && IsNull(members[member]) != field.nullWhenEmpty) {
                forms.unusual |= uint64_t{1} << index;
            }
        }
        type.record.validate(record.get());
        return record;
    }

    /// Pairs each member that the type knows with the index of its field.
    using MemberMatches = std::vector<std::pair<size_t, size_t>>;

    // Works the pairs out once for each layout, which is key enough because `ObjectOf` has tied
    // its name to the type. `Record` walks the result while its members may add more layouts; an
    // `unordered_map` keeps its elements in place through that.
    const MemberMatches& Matches(const Type& type, const Message::Layout& layout) {
        const auto [entry, isNew] = matches_.try_emplace(&layout);
        const auto& fields = type.record.fields;
        for (size_t index = 0; isNew && index < fields.size(); ++index) {
            // An inherited member may be stored as "Base+name".
            const auto found = std::find_if(layout.members.begin(), layout.members.end(), [&](auto member) {
                // Without a '+', `rfind` gives npos and npos + 1 is 0, so the whole name is
                // compared; "Base+score" is compared as "score".
                return member.substr(member.rfind('+') + 1) == fields[index].name;
            });
            if (found != layout.members.end())
                entry->second.emplace_back(found - layout.members.begin(), index);
        }
        return entry->second;
    }

    void BuildList(const Type& type, void* slot, const Value& value) {
        if (IsNull(value)) return Fill(type, slot, {}, 0);
        const Node& list = NodeOf(value, Node::Kind::Object, "a list");
        const std::string& element = type.sequence.element->name;
        if (!IsGenericOf(list.layout->name, wire::kListClass, element))
            ThrowWrongType("a list of " + element);
        const Node& items = NodeOf(Member(list, "_items"), Node::Kind::Array, "an array");
        const size_t count = Number(TypeOf<int32_t>(), Member(list, "_size"));
        // `Fill` has no check of its own for the end of the elements and relies on this one.
        Require(count <= items.length, "A list is longer than its array");
        Fill(type, slot, message_.ValuesOf(items), count);
    }

    void BuildArray(const Type& type, void* slot, const Value& value) {
        // A null counts as no elements, which a `std::array` refuses unless its length is 0.
        if (IsNull(value)) return Fill(type, slot, {}, 0);
        const Node& array = NodeOf(value, Node::Kind::Array, "an array");
        Fill(type, slot, message_.ValuesOf(array), array.length);
    }

    /// Takes the first `count` elements; what lies beyond them is a list's spare capacity.
    void Fill(const Type& type, void* slot, std::span<const Value> elements, size_t count) {
        const Type& element = *type.sequence.element;
        // Charged before the resize, because a run of nulls lets a few bytes claim a huge count.
        Spend(count * element.size);
        void* items = type.sequence.resize(slot, count);
        size_t filled = 0;
        // One value may stand for many elements: a text, a run of 3 nulls and a text fill slot 0,
        // skip 1 to 3 and fill 4. Skipped texts stay empty, and a run that reaches beyond `count`
        // just ends the loop.
        for (auto next = elements.begin(); filled < count; ++next) {
            if (IsNull(*next)) {
                Require(element.kind == Kind::Text, "A list has a gap");
                filled += next->bits;
            } else {
                Build(element, At(items, filled++ * element.size), *next);
            }
        }
    }

    void BuildTable(TextTable& table, const Value& value) {
        const Node& dictionary = NodeOf(value, Node::Kind::Object, "a dictionary");
        if (!IsGenericOf(dictionary.layout->name, wire::kDictionaryClass, TypeOf<std::string>().name)) {
            ThrowWrongType("a dictionary of texts");
        }
        const Value* pairs = FindMember(dictionary, "KeyValuePairs");
        // A dictionary without this member leaves the table empty.
        if (!pairs) return;
        std::set<std::string_view> keys;
        for (const Value& entry : message_.ValuesOf(NodeOf(*pairs, Node::Kind::Array, "an array"))) {
            const Node& pair = NodeOf(entry, Node::Kind::Object, "a dictionary entry");
            // A null key reads as an empty one, so the two together count as a duplicate.
            const auto key = Text(Member(pair, "key"));
            Require(keys.insert(key).second, "A dictionary has the same key twice");
            table.emplace_back(key, Text(Member(pair, "value")));
        }
    }

    const Message& message_;
    /// By node, so that what the message shares is shared again.
    std::vector<std::shared_ptr<void>> records_;
    std::unordered_map<const Message::Layout*, MemberMatches> matches_;
    size_t allowance_;
};

Message TakeMessage(std::string_view& bytes) {
    try {
        Message message = Message::Parse(bytes);
        bytes.remove_prefix(message.sizeInBytes);
        return message;
    } catch (const FormatError&) {
        // The length of a broken message is unknown, so the next header is searched for, from 1 on
        // to pass over the one at the start. If there is none, npos is cut down to the size and
        // nothing remains.
        bytes.remove_prefix(std::min(bytes.find(wire::kUsualHeader, 1), bytes.size()));
        throw;
    }
}

}  // namespace

void Reader::ReadInto(const Type& type, void* slot) {
    // The message has to outlive the builder, which keeps a reference to it.
    const Message message = TakeMessage(rest_);
    Builder(message).Build(type, slot, message.root);
}

}  // namespace nrbf
